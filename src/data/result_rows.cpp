/*
 * Wraps a prepared SQLite statement that the object owns from constructor to destructor, and turns
 * SQLite's error codes into exceptions.
 */
#include "data/result_rows.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

namespace tv::data {

sqlite3_stmt* ResultRows::prepare(SQLite::Database& db, const std::string& sql, unsigned flags)
{
    sqlite3_stmt* statement = nullptr;
    // The length counts the terminating null, which spares SQLite a copy of the text.
    const int result =
        sqlite3_prepare_v3(db.getHandle(), sql.c_str(), static_cast<int>(sql.size()) + 1, flags, &statement, nullptr);
    if (result != SQLITE_OK) {
        sqlite3_finalize(statement);
        throw SQLite::Exception(db.getHandle(), result);
    }
    return statement;
}

ResultRows::ResultRows(SQLite::Database& db, const std::string& sql) : m_row(prepare(db, sql))
{
}

ResultRows::~ResultRows()
{
    sqlite3_finalize(m_row);
}

bool ResultRows::step(sqlite3_stmt* row)
{
    const int result = sqlite3_step(row);
    // Only a row or the end of the rows is a normal outcome.
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        throw SQLite::Exception(sqlite3_db_handle(row), result);
    return result == SQLITE_ROW;
}

} // namespace tv::data
