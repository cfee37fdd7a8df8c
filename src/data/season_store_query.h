#pragma once

// The store's statement cache, shared by the translation units of SeasonStore; not for use
// outside src/data.

#include "data/result_rows.h"
#include "data/season_store.h"

#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string_view>

namespace tv::data {

// A statement from the store's cache, borrowed for one use: it comes back reset with its
// values cleared, so it holds no lock between uses. A statement already on loan is never
// handed out twice; a second, uncached one serves the nested use.
class SeasonStore::Query {
public:
    Query(SQLite::Statement& cached, bool& onLoan) : m_statement(&cached), m_onLoan(&onLoan) { onLoan = true; }
    explicit Query(std::unique_ptr<SQLite::Statement> own) : m_own(std::move(own)), m_statement(m_own.get()) {}
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    ~Query()
    {
        m_statement->tryReset();
        m_statement->clearBindings();
        if (m_onLoan)
            *m_onLoan = false;
    }
    SQLite::Statement* operator->() const { return m_statement; }
    SQLite::Statement& operator*() const { return *m_statement; }

private:
    std::unique_ptr<SQLite::Statement> m_own;
    SQLite::Statement* m_statement;
    bool* m_onLoan = nullptr;
};

struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using RawStatement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// The same for a read of many rows, its values read through SQLite's C interface: the
// wrapper's object for each value costs more than the value.
class SeasonStore::RawQuery {
public:
    RawQuery(sqlite3_stmt& cached, bool& onLoan) : m_statement(&cached), m_onLoan(&onLoan) { onLoan = true; }
    explicit RawQuery(RawStatement own) : m_own(std::move(own)), m_statement(m_own.get()) {}
    RawQuery(const RawQuery&) = delete;
    RawQuery& operator=(const RawQuery&) = delete;
    ~RawQuery()
    {
        sqlite3_reset(m_statement);
        if (m_onLoan)
            *m_onLoan = false;
    }
    // Whether a row came; throws SQLite::Exception as the wrapper does.
    bool step() { return ResultRows::step(m_statement); }
    int integer(int column) const { return sqlite3_column_int(m_statement, column); }
    std::int64_t integer64(int column) const { return sqlite3_column_int64(m_statement, column); }
    // Through the column's value, read once: its own calls need no second look-up of the
    // column. Safe as the connection serves one thread.
    std::string_view text(int column) const { return ResultRows::textOf(sqlite3_column_value(m_statement, column)); }
    std::optional<int> optionalInteger(int column) const
    {
        sqlite3_value* value = sqlite3_column_value(m_statement, column);
        if (sqlite3_value_type(value) == SQLITE_NULL)
            return std::nullopt;
        return sqlite3_value_int(value);
    }

private:
    RawStatement m_own;
    sqlite3_stmt* m_statement;
    bool* m_onLoan = nullptr;
};

// A text is kept either as the wrapper's statement or as a raw one, whichever its reads use.
struct SeasonStore::CachedStatement {
    std::unique_ptr<SQLite::Statement> statement;
    RawStatement raw;
    bool onLoan = false;
};

} // namespace tv::data
