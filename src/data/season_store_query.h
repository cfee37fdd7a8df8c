#pragma once

// The store's statement cache, shared by the translation units of SeasonStore; not for use
// outside src/data.

#include "data/season_store.h"

#include <SQLiteCpp/Statement.h>

#include <memory>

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

struct SeasonStore::CachedStatement {
    std::unique_ptr<SQLite::Statement> statement;
    bool onLoan = false;
};

} // namespace tv::data
