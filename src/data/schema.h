#pragma once

#include <QString>

#include <string>

namespace SQLite {
class Database;
}

namespace tv::data {

// The history file is attached under this schema name.
inline constexpr const char* kHistorySchema = "hist";

// `name` quoted as an SQL identifier: the one way a team name becomes a history table name.
std::string quoteIdentifier(const QString& name);
// The history table of `team`, qualified with its schema.
std::string historyTable(const QString& team);

// The columns of TeamInformation in table order, comma-separated.
const std::string& teamColumnList();

// Creates every table and index of both files and fills them with the initial contents.
void createInitialContents(SQLite::Database& db);

// Creates the tables added since the first release when a file lacks them; runs at creation
// and at every opening, inside the caller's transaction. Never alters an existing table.
void createAddedTables(SQLite::Database& db);

// Empty when both files have the tables and columns the program needs; else what is wrong.
QString schemaProblem(SQLite::Database& db);

} // namespace tv::data
