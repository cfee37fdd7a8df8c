#pragma once

#include "common/league_layout.h"
#include "data/recorded_bookmark.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace SQLite {
class Database;
}

namespace tv::data {

// The history file is attached under this schema name.
inline constexpr const char* kHistorySchema = "hist";

// `name` quoted as an SQL identifier: the one way a team name becomes a history table name.
std::string quoteIdentifier(const QString& name);
std::string quoteIdentifier(std::string_view name);
// The history table of `team`, qualified with its schema.
std::string historyTable(const QString& team);
std::string historyTable(std::string_view team);

// Column name of Schedule slot ordinal 1, 2, 3 ...: "Away", "Home", "Away1", "Home1", ... "Home14"
// (1997) or "Home15" (current).
QString slotColumnName(int ordinal);

// The columns of a layout's TeamInformation in table order, comma-separated.
const std::string& teamColumnList(common::League league);

// Creates every table and index of both files and fills them with the initial contents of
// the layout; a layout other than 1997 is recorded in the table LeagueLayout.
void createInitialContents(SQLite::Database& db, common::League league);

// The layout the files follow: 1997 without a LeagueLayout table; none when the table
// names no layout.
std::optional<common::League> recordedLeague(SQLite::Database& db);

// The statements that create every table and index of the season file of `league`, in order:
// the objects the program makes there, which are the only ones a season file of that league may
// hold.
std::vector<std::string> seasonSchemaStatements(common::League league);
// The statement of `team`'s history table as SQLite keeps it in the history file's schema.
std::string storedHistoryTableDdl(std::string_view team);

// Creates the tables added since the first release when a file lacks them; runs at creation
// and at every opening, inside the caller's transaction. Never alters an existing table.
void createAddedTables(SQLite::Database& db);
// Whether `db` has every added table and its recorded bookmark, so that an opening has
// nothing to add.
bool hasAddedTables(SQLite::Database& db);

// The recorded entry bookmark of `db` (in EntryBookmark); the store's methods of the same
// names use these, and so does the first start, before there is a store.
std::optional<RecordedBookmark> readRecordedBookmark(SQLite::Database& db);
std::int64_t writeRecordedBookmark(SQLite::Database& db, const Bookmark& next, BookmarkChange change);

// Empty when both files have the tables and columns the program needs; else what is wrong.
QString schemaProblem(SQLite::Database& db);

} // namespace tv::data
