#include "data/result_rows.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

namespace tv::data {

ResultRows::ResultRows(SQLite::Database& db, const std::string& sql) : m_db(db.getHandle())
{
    if (const int result = sqlite3_prepare_v2(m_db, sql.c_str(), -1, &m_row, nullptr); result != SQLITE_OK)
        throw SQLite::Exception(m_db, result);
}

ResultRows::~ResultRows()
{
    sqlite3_finalize(m_row);
}

bool ResultRows::next()
{
    const int result = sqlite3_step(m_row);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        throw SQLite::Exception(m_db, result);
    return result == SQLITE_ROW;
}

} // namespace tv::data
