#include "data/connection.h"

#include "common/checked_files.h"
#include "data/season_store.h"

#include <SQLiteCpp/Database.h>

#include <cerrno>
#include <sqlite3.h>

namespace tv::data {

std::unique_ptr<SQLite::Database> openConnection(const std::string& location, int flags)
{
    // SQLite's tally of the memory it holds, which the program never asks for, takes a lock
    // around every allocation. It can be turned off only before SQLite's first use.
    [[maybe_unused]] static const int untallied = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    // One thread uses a connection (the outlook's worker computes on a copy of the season), so
    // SQLite need not lock around every call.
    auto db = std::make_unique<SQLite::Database>(location, flags | SQLITE_OPEN_NOMUTEX);
    int defensive = 0;
    if (sqlite3_db_config(db->getHandle(), SQLITE_DBCONFIG_DEFENSIVE, 1, &defensive) != SQLITE_OK || defensive != 1)
        throw StoreError("The data files could not be opened safely: SQLite's defences could not be turned on.");
    db->exec("PRAGMA trusted_schema = OFF");
    return db;
}

QString failureText(const std::exception& error)
{
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&error);
    if (sqlite && sqlite->getErrorCode() == SQLITE_FULL)
        return common::failureText(ENOSPC);
    return QString::fromUtf8(error.what());
}

} // namespace tv::data
