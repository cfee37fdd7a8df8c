/*
 * Builds the SQL for the tables of the season and history files, runs it to create and fill new
 * files, and checks that opened files have what the program needs. Column lists come from the
 * league's layout and from teamColumns, so creation and the checks follow the same source.
 * recordedLeague reads back the league that createInitialContents stored, and schemaProblem uses
 * the answer to choose the columns it looks for. History tables are addressed through
 * kHistorySchema, so the history file must be attached to the connection before they are created
 * or checked.
 */
#include "data/schema.h"

#include "common/league_layout.h"
#include "common/slots.h"
#include "data/added_columns.h"
#include "data/initial_contents.h"
#include "data/season_store.h"
#include "data/team_columns.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <set>

namespace tv::data {
namespace {

// Each statement creates one table or index only where it is missing.
const std::vector<std::string>& addedTables()
{
    // GameBox has to come before its two indexes. hasAddedTables compares the size of this list
    // with a count of objects it names itself, so an entry added here needs its name added there.
    static const std::vector<std::string> statements = {
        // The entry bookmark as committed with the data: one row. Previous is the bookmark the
        // last change replaced, left empty when GTL.tv already named the new one.
        tableCreation("EntryBookmark", bookmarkColumns()),
        // Last season's final points rating of each team, the prior of this season's forecast.
        "CREATE TABLE IF NOT EXISTS RatingCarry (TeamName TEXT NOT NULL PRIMARY KEY, Rating REAL NOT NULL)",
        // The whole entry of each posted game, one row per scores row (ScoresRow is its rowid);
        // written by posting, emptied by the new-season reset, rewritten by a correction.
        tableCreation("GameBox", storedEntryColumns()),
        // A correction replays the games of its two teams only.
        "CREATE INDEX IF NOT EXISTS GameBoxAway ON GameBox (Teamaway)",
        "CREATE INDEX IF NOT EXISTS GameBoxHome ON GameBox (Teamhome)",
    };
    return statements;
}

std::string text(const QString& value)
{
    return value.toStdString();
}

// The league of a season other than the 1997 one: one row.
constexpr const char* kLeagueTable = "CREATE TABLE LeagueLayout (Layout TEXT NOT NULL)";

} // namespace

QString slotColumnName(int ordinal)
{
    // Odd ordinals are away slots and even ones home slots. The first game has no number, so the
    // suffix is one less than the game: ordinal 3 belongs to game 2 and gives "Away1".
    const int game = common::gameOfOrdinal(ordinal);
    QString name = ordinal % 2 == 1 ? QStringLiteral("Away") : QStringLiteral("Home");
    if (game > 1)
        name += QString::number(game - 1);
    return name;
}

namespace {

std::string scheduleColumnsDdl(const common::LeagueLayout& layout)
{
    std::string ddl = "Week INTEGER NOT NULL";
    // The defaults let a week be inserted with its number alone, every slot then reading "No
    // Game".
    for (int ordinal = 1; ordinal <= layout.slotsPerWeek(); ++ordinal)
        ddl += ", " + text(slotColumnName(ordinal)) + " TEXT NOT NULL DEFAULT 'No Game'";
    return ddl;
}

std::string teamInformationDdl(common::League league)
{
    std::string ddl = "CREATE TABLE TeamInformation (TeamName TEXT NOT NULL, Division TEXT NOT NULL, "
                      "FieldType TEXT NOT NULL";
    // Uses the same list in the same order as teamColumnList, so the names given there match the
    // table made here.
    for (const TeamColumn& column : teamColumns(league))
        ddl += std::string(", ") + column.name + (column.integer ? " INTEGER" : " REAL") + " NOT NULL DEFAULT 0";
    return ddl + ")";
}

constexpr const char* kScoresTable = "CREATE TABLE scores (Week INTEGER NOT NULL, Teamaway TEXT NOT NULL, "
                                     "awayscore INTEGER NOT NULL, Teamhome TEXT NOT NULL, homescore INTEGER NOT NULL)";

// The tables every season file was made with, and their index.
std::vector<std::string> tableStatements(const common::LeagueLayout& layout)
{
    // TeamInformation must exist before its index. These statements lack IF NOT EXISTS, so running
    // them on a file that already has the tables fails.
    return {teamInformationDdl(layout.league),
            "CREATE UNIQUE INDEX TeamName ON TeamInformation (TeamName)",
            "CREATE TABLE Schedule (" + scheduleColumnsDdl(layout) + ")",
            kScoresTable,
            "CREATE TABLE TeamURL (TeamName TEXT NOT NULL PRIMARY KEY, URL TEXT NOT NULL DEFAULT '')",
            "CREATE TABLE Lineurl (LineURL TEXT NOT NULL DEFAULT '')"};
}

void createTables(SQLite::Database& db, const common::LeagueLayout& layout)
{
    for (const std::string& statement : tableStatements(layout))
        db.exec(statement);
}

// A team's history table, `table` quoted (and qualified where it must be).
std::string historyTableDdl(const std::string& table)
{
    // The primary key allows one row for each opponent, and the zero defaults let createHistory
    // insert the name alone.
    return "CREATE TABLE " + table +
           " (Opponent TEXT NOT NULL PRIMARY KEY, Wins INTEGER NOT NULL DEFAULT 0, "
           "Losses INTEGER NOT NULL DEFAULT 0, Ties INTEGER NOT NULL DEFAULT 0)";
}

void fillTables(SQLite::Database& db, const common::LeagueLayout& layout)
{
    // Only the identity columns are given; the figures start at 0 through the column defaults.
    SQLite::Statement team(db, "INSERT INTO TeamInformation (TeamName, Division, FieldType) VALUES (?, ?, ?)");
    SQLite::Statement url(db, "INSERT INTO TeamURL (TeamName, URL) VALUES (?, ?)");
    for (const common::LayoutTeam& t : layout.teams) {
        team.bind(1, text(t.name));
        team.bind(2, text(t.division));
        team.bind(3, text(t.fieldType));
        team.exec();
        // A statement that has run must be reset before new values can be bound to it for the next
        // team.
        team.reset();
        url.bind(1, text(t.name));
        url.bind(2, text(initialWeatherUrl(t)));
        url.exec();
        url.reset();
    }
    SQLite::Statement week(db, "INSERT INTO Schedule (Week) VALUES (?)");
    // Weeks are inserted in ascending order, so the stored order of the rows is also the order of
    // the season.
    for (int n = 1; n <= layout.weekCount; ++n) {
        week.bind(1, n);
        week.exec();
        week.reset();
    }
    SQLite::Statement line(db, "INSERT INTO Lineurl (LineURL) VALUES (?)");
    line.bind(1, text(initialLineUrl()));
    line.exec();
}

void createHistory(SQLite::Database& db, const common::LeagueLayout& layout)
{
    for (const common::LayoutTeam& t : layout.teams) {
        // A table name cannot be bound as a parameter, so it is quoted into the SQL and the insert
        // is prepared anew for each team.
        const std::string table = historyTable(t.name);
        db.exec(historyTableDdl(table));
        SQLite::Statement row(db, "INSERT INTO " + table + " (Opponent) VALUES (?)");
        for (const common::LayoutTeam& opponent : layout.teams) {
            // A team has no row against itself: a layout of 30 teams would give each history table
            // 29 rows.
            if (opponent.name == t.name)
                continue;
            row.bind(1, text(opponent.name));
            row.exec();
            row.reset();
        }
    }
}

// Tables added since the first release, each created when missing.
std::set<std::string> columnsOf(SQLite::Database& db, const char* table)
{
    // An unknown table gives no rows here, so an empty set tells schemaProblem that the table is
    // missing. Names are lowered because SQLite ignores their case.
    std::set<std::string> columns;
    SQLite::Statement info(db, std::string("SELECT lower(name) FROM pragma_table_info(?)"));
    info.bind(1, table);
    while (info.executeStep())
        columns.insert(info.getColumn(0).getString());
    return columns;
}

QString lower(const char* name)
{
    return QString::fromLatin1(name).toLower();
}

} // namespace

std::string quoteIdentifier(const QString& name)
{
    // The view passed on refers to this string, which therefore has to outlive the call.
    const std::string utf8 = name.toStdString();
    return quoteIdentifier(std::string_view(utf8));
}

std::string quoteIdentifier(std::string_view name)
{
    // A quote inside the name is doubled, so that it does not end the identifier: A"B becomes
    // "A""B".
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

std::string historyTable(const QString& team)
{
    return std::string(kHistorySchema) + "." + quoteIdentifier(team);
}

std::string historyTable(std::string_view team)
{
    return std::string(kHistorySchema) + "." + quoteIdentifier(team);
}

const std::string& teamColumnList(common::League league)
{
    const auto list = [](common::League of) {
        std::string columns = "TeamName, Division, FieldType";
        for (const TeamColumn& column : teamColumns(of))
            columns += std::string(", ") + column.name;
        return columns;
    };
    // Both lists are built on the first call and kept for the life of the program, so the returned
    // reference stays valid.
    static const std::string y1997 = list(common::League::Y1997);
    static const std::string current = list(common::League::Current);
    return league == common::League::Current ? current : y1997;
}

void createInitialContents(SQLite::Database& db, common::League league)
{
    // The tables must exist before they are filled. No transaction is opened here, so one that is
    // to undo a failure part-way has to be the caller's.
    const common::LeagueLayout& layout = common::leagueLayout(league);
    createTables(db, layout);
    fillTables(db, layout);
    createHistory(db, layout);
    createAddedTables(db);
    // The 1997 league is what a file without the record is: its files stay as they always were.
    if (league != common::League::Y1997) {
        db.exec(kLeagueTable);
        SQLite::Statement record(db, "INSERT INTO LeagueLayout (Layout) VALUES (?)");
        record.bind(1, text(layout.key));
        record.exec();
    }
}

std::optional<common::League> recordedLeague(SQLite::Database& db)
{
    if (!db.tableExists("LeagueLayout"))
        return common::League::Y1997;
    SQLite::Statement query(db, "SELECT Layout FROM LeagueLayout ORDER BY rowid LIMIT 1");
    // An empty table, or a value that is not text, counts as naming no league; it is not taken for
    // 1997, which only the absence of the table means.
    if (!query.executeStep() || !query.getColumn(0).isText())
        return std::nullopt;
    return common::leagueFromKey(QString::fromStdString(query.getColumn(0).getString()));
}

std::vector<std::string> seasonSchemaStatements(common::League league)
{
    // Has to list what createInitialContents makes in the season file, in the same order: the
    // layout's tables, the added ones, then the league table where there is one. History tables
    // belong to the other file and are left out.
    std::vector<std::string> statements = tableStatements(common::leagueLayout(league));
    statements.insert(statements.end(), addedTables().begin(), addedTables().end());
    if (league != common::League::Y1997)
        statements.emplace_back(kLeagueTable);
    return statements;
}

std::string storedHistoryTableDdl(std::string_view team)
{
    // The name goes in without its schema, because SQLite leaves the schema out of the statement
    // text it stores.
    return historyTableDdl(quoteIdentifier(team));
}

void createAddedTables(SQLite::Database& db)
{
    for (const std::string& statement : addedTables())
        db.exec(statement);
}

bool hasAddedTables(SQLite::Database& db)
{
    const int present = db.execAndGet("SELECT count(*) FROM main.sqlite_master WHERE name IN ('EntryBookmark', "
                                      "'RatingCarry', 'GameBox', 'GameBoxAway', 'GameBoxHome')")
                            .getInt();
    // The bookmark is counted only once the objects are known to be there; without the table that
    // query would throw.
    return present == static_cast<int>(addedTables().size()) &&
           db.execAndGet("SELECT count(*) FROM EntryBookmark").getInt() > 0;
}

QString schemaProblem(SQLite::Database& db)
{
    const auto league = recordedLeague(db);
    if (!league)
        return QStringLiteral("its table LeagueLayout names no league Tallyvane knows");
    const common::LeagueLayout& layout = common::leagueLayout(*league);
    // The loops below add to the first two entries by index, so TeamInformation and Schedule must
    // stay in these places. The names are in lower case to match what columnsOf returns.
    std::vector<std::pair<const char*, std::vector<QString>>> required = {
        {"TeamInformation", {"teamname", "division", "fieldtype"}},
        {"Schedule", {"week"}},
        {"scores", {"week", "teamaway", "awayscore", "teamhome", "homescore"}},
        {"TeamURL", {"teamname", "url"}},
        {"Lineurl", {"lineurl"}},
    };
    for (const TeamColumn& column : teamColumns(*league))
        required[0].second.push_back(lower(column.name));
    for (int ordinal = 1; ordinal <= layout.slotsPerWeek(); ++ordinal)
        required[1].second.push_back(slotColumnName(ordinal).toLower());

    // Stops at the first missing table or column, so the text names one problem even when there
    // are several.
    for (const auto& [table, columns] : required) {
        const std::set<std::string> present = columnsOf(db, table);
        if (present.empty())
            return QStringLiteral("%1 has no table %2")
                .arg(QLatin1String(SeasonStore::kSeasonFile), QLatin1String(table));
        for (const QString& column : columns) {
            if (!present.count(column.toStdString()))
                return QStringLiteral("the table %1 of %2 has no column %3")
                    .arg(QLatin1String(table), QLatin1String(SeasonStore::kSeasonFile), column);
        }
    }
    // Asks only whether the history file holds anything at all, not whether each team has its
    // table.
    if (db.execAndGet(std::string("SELECT count(*) FROM ") + kHistorySchema + ".sqlite_master").getInt() == 0)
        return QStringLiteral("%1 holds no history tables").arg(QLatin1String(SeasonStore::kHistoryFile));
    return {};
}

} // namespace tv::data
