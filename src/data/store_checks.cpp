#include "data/store_checks.h"

#include "data/schema.h"
#include "data/season_store.h"
#include "data/team_columns.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <climits>
#include <cmath>
#include <map>
#include <vector>

namespace tv::data {
namespace {

QString text(const SQLite::Column& column)
{
    return QString::fromStdString(column.getString());
}

// One number column and the values it may hold.
struct NumberColumn {
    std::string name;
    bool whole = true;
    std::int64_t lowest = -kLargestFigure;
    std::int64_t highest = kLargestFigure;
};

// A table's number columns, and how a row of it is named in a message.
struct NumberTable {
    const char* file;
    std::string table;   // as written in SQL
    QString place;       // where a row is, for the user, the row's name at %1
    std::string rowName; // SQL giving the row's name
    std::vector<NumberColumn> columns;
};

constexpr std::int64_t kLargestWeek = INT_MAX;

// The teams that have a history table; a missing one is named by the posting that needs it.
const std::string kHistoryTablesQuery = std::string("SELECT TeamName FROM TeamInformation WHERE TeamName IN (SELECT "
                                                    "name FROM ") +
                                        kHistorySchema + ".sqlite_master WHERE type = 'table') ORDER BY rowid";

std::string condition(const NumberColumn& column)
{
    const std::string bounds =
        column.name + " BETWEEN " + std::to_string(column.lowest) + " AND " + std::to_string(column.highest);
    if (column.whole)
        return "typeof(" + column.name + ") = 'integer' AND " + bounds;
    return "typeof(" + column.name + ") IN ('integer', 'real') AND " + bounds;
}

// The name of the first column of the row that breaks its rule, NULL when none does.
std::string firstBrokenColumn(const NumberTable& table)
{
    std::string sql = "CASE";
    for (const NumberColumn& column : table.columns)
        sql += " WHEN NOT (" + condition(column) + ") THEN '" + column.name + "'";
    return sql + " END";
}

std::vector<NumberTable> numberTables(SQLite::Database& db)
{
    NumberTable teams{
        SeasonStore::kSeasonFile, "TeamInformation", QStringLiteral("of %1 in TeamInformation"), "TeamName", {}};
    for (const TeamColumn& column : teamColumns()) {
        const std::string name = column.name;
        const bool record = name == "Wins" || name == "Losses" || name == "Ties";
        if (name == "Perc")
            teams.columns.push_back({name, false, 0, 1});
        else
            teams.columns.push_back({name, column.integer != nullptr, record ? 0 : -kLargestFigure, kLargestFigure});
    }

    std::vector<NumberTable> tables = {
        teams,
        {SeasonStore::kSeasonFile,
         "Schedule",
         QStringLiteral("of %1 in Schedule"),
         "'row ' || rowid",
         {{"Week", true, -kLargestWeek, kLargestWeek}}},
        {SeasonStore::kSeasonFile,
         "scores",
         QStringLiteral("of %1 in scores"),
         "'row ' || rowid",
         {{"Week", true, -kLargestWeek, kLargestWeek}, {"awayscore"}, {"homescore"}}},
    };
    SQLite::Statement names(db, kHistoryTablesQuery);
    while (names.executeStep()) {
        const QString team = text(names.getColumn(0));
        tables.push_back({SeasonStore::kHistoryFile,
                          historyTable(team),
                          QStringLiteral("against %1 in the history of ") + team,
                          "Opponent",
                          {{"Wins", true, 0}, {"Losses", true, 0}, {"Ties", true, 0}}});
    }
    return tables;
}

std::optional<QString> numberProblem(SQLite::Database& db, const NumberTable& table)
{
    const std::string broken = firstBrokenColumn(table);
    SQLite::Statement find(db, "SELECT " + table.rowName + ", broken, rowid FROM (SELECT *, rowid, " + broken +
                                   " AS broken FROM " + table.table + ") WHERE broken IS NOT NULL LIMIT 1");
    if (!find.executeStep())
        return std::nullopt;
    const QString row = text(find.getColumn(0));
    const std::string column = find.getColumn(1).getString();
    SQLite::Statement value(db, "SELECT quote(" + column + ") FROM " + table.table + " WHERE rowid = ?");
    value.bind(1, find.getColumn(2).getInt64());
    value.executeStep();
    for (const NumberColumn& rule : table.columns) {
        if (rule.name != column)
            continue;
        return QStringLiteral("in %1, the %2 %3 holds %4, which is not %5 from %6 to %7")
            .arg(QLatin1String(table.file), QString::fromStdString(column), table.place.arg(row),
                 text(value.getColumn(0)), rule.whole ? QStringLiteral("a whole number") : QStringLiteral("a number"))
            .arg(rule.lowest)
            .arg(rule.highest);
    }
    return std::nullopt;
}

std::optional<QString> integrityProblem(SQLite::Database& db, const char* schema, const char* file)
{
    try {
        const std::string verdict = db.execAndGet(std::string("PRAGMA ") + schema + ".quick_check(1)").getString();
        if (verdict == "ok")
            return std::nullopt;
        return QStringLiteral("%1 is damaged (%2)").arg(QLatin1String(file), QString::fromStdString(verdict));
    } catch (const std::exception& e) {
        return QStringLiteral("%1 is damaged (%2)").arg(QLatin1String(file), QString::fromUtf8(e.what()));
    }
}

// Each team's games this season, by Wins, Losses and Ties, against its rows in the scores log.
std::optional<QString> recordProblem(SQLite::Database& db)
{
    SQLite::Statement teams(db, "SELECT TeamName, Wins + Losses + Ties, "
                                "(SELECT count(*) FROM scores WHERE Teamaway = t.TeamName) + "
                                "(SELECT count(*) FROM scores WHERE Teamhome = t.TeamName) "
                                "FROM TeamInformation t ORDER BY rowid");
    while (teams.executeStep()) {
        const std::int64_t record = teams.getColumn(1).getInt64();
        const std::int64_t logged = teams.getColumn(2).getInt64();
        if (record != logged) {
            return QStringLiteral("the season does not add up: the Wins, Losses and Ties of %1 come to %2, but the "
                                  "scores log holds %3 of its games")
                .arg(text(teams.getColumn(0)))
                .arg(record)
                .arg(logged);
        }
    }
    return std::nullopt;
}

// The history holds every season, so it can never hold fewer games between two teams than
// this season's scores log does.
std::optional<QString> historyProblem(SQLite::Database& db)
{
    std::map<std::pair<QString, QString>, std::int64_t> played;
    SQLite::Statement scores(db, "SELECT Teamaway, Teamhome FROM scores");
    while (scores.executeStep()) {
        const QString away = text(scores.getColumn(0));
        const QString home = text(scores.getColumn(1));
        if (away == home)
            continue;
        ++played[{away, home}];
        ++played[{home, away}];
    }
    if (played.empty())
        return std::nullopt;
    std::map<std::pair<QString, QString>, std::int64_t> kept;
    SQLite::Statement tables(db, kHistoryTablesQuery);
    while (tables.executeStep()) {
        const QString team = text(tables.getColumn(0));
        SQLite::Statement rows(db, "SELECT Opponent, Wins + Losses + Ties FROM " + historyTable(team));
        while (rows.executeStep())
            kept[{team, text(rows.getColumn(0))}] = rows.getColumn(1).getInt64();
    }
    for (const auto& [pair, games] : played) {
        const auto found = kept.find(pair);
        if (found == kept.end())
            continue; // a posting names the missing table or row itself
        if (found->second < games) {
            return QStringLiteral("the history does not add up: it holds %1 games of %2 against %3, but this "
                                  "season's scores log alone holds %4")
                .arg(found->second)
                .arg(pair.first, pair.second)
                .arg(games);
        }
    }
    return std::nullopt;
}

} // namespace

QStringList damageFound(SQLite::Database& db)
{
    QStringList found;
    for (const auto& [schema, file] :
         {std::pair{"main", SeasonStore::kSeasonFile}, std::pair{kHistorySchema, SeasonStore::kHistoryFile}}) {
        if (auto problem = integrityProblem(db, schema, file))
            found << *problem;
    }
    if (!found.isEmpty())
        return found;
    try {
        for (const NumberTable& table : numberTables(db)) {
            if (auto problem = numberProblem(db, table))
                found << *problem;
        }
        if (!found.isEmpty())
            return found;
        for (auto* check : {recordProblem, historyProblem}) {
            if (auto problem = check(db))
                found << *problem;
        }
    } catch (const std::exception& e) {
        found << QStringLiteral("the files could not be checked (%1)").arg(QString::fromUtf8(e.what()));
    }
    return found;
}

std::optional<QString> figureBeyondRange(const TeamRow& row)
{
    TeamRow values = row;
    for (const TeamColumn& column : teamColumns()) {
        const bool beyond = column.integer ? std::llabs(column.integer(values)) > kLargestFigure
                                           : !(std::fabs(column.real(values)) <= static_cast<double>(kLargestFigure));
        if (beyond)
            return QStringLiteral("the %1 of %2").arg(QLatin1String(column.name), row.name);
    }
    return std::nullopt;
}

} // namespace tv::data
