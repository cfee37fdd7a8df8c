#pragma once

#include <QString>

#include <cstdint>
#include <sqlite3.h>
#include <string>
#include <string_view>

namespace SQLite {
class Database;
}

namespace tv::data {

// A query stepped through SQLite's own calls, and the values of the row it stands on: for the
// checks that read every row of the files, each value looked at once, nothing copied. Throws
// SQLite::Exception as the store's statements do.
class ResultRows {
public:
    ResultRows(SQLite::Database& db, const std::string& sql);
    ~ResultRows();
    ResultRows(const ResultRows&) = delete;
    ResultRows& operator=(const ResultRows&) = delete;

    // A statement of `db`, for the caller to finalise; throws SQLite::Exception.
    static sqlite3_stmt* prepare(SQLite::Database& db, const std::string& sql, unsigned flags = 0);

    // Steps to the next row; false after the last.
    bool next() { return step(m_row); }
    // The same for any statement of the connection.
    static bool step(sqlite3_stmt* row);

    // Valid until the next step; read only on the connection's one thread.
    sqlite3_value* value(int index) const { return sqlite3_column_value(m_row, index); }
    std::int64_t number(int index) const { return sqlite3_column_int64(m_row, index); }
    std::string_view text(int index) const { return textOf(value(index)); }
    QString shownText(int index) const { return shownText(value(index)); }

    static std::string_view textOf(sqlite3_value* value)
    {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return chars ? std::string_view(chars, static_cast<std::size_t>(sqlite3_value_bytes(value)))
                     : std::string_view();
    }
    static QString shownText(sqlite3_value* value)
    {
        const std::string_view chars = textOf(value);
        return QString::fromUtf8(chars.data(), static_cast<qsizetype>(chars.size()));
    }

private:
    sqlite3_stmt* m_row = nullptr;
};

} // namespace tv::data
