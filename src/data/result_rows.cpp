#include "data/result_rows.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

namespace tv::data {

ResultRows::ResultRows(SQLite::Database& db, const std::string& sql)
{
    if (const int result = sqlite3_prepare_v2(db.getHandle(), sql.c_str(), -1, &m_row, nullptr); result != SQLITE_OK)
        throw SQLite::Exception(db.getHandle(), result);
}

ResultRows::~ResultRows()
{
    sqlite3_finalize(m_row);
}

bool ResultRows::step(sqlite3_stmt* row)
{
    const int result = sqlite3_step(row);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        throw SQLite::Exception(sqlite3_db_handle(row), result);
    return result == SQLITE_ROW;
}

} // namespace tv::data
