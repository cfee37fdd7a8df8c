#include "data/store_checks.h"

#include "data/result_rows.h"
#include "data/schema.h"
#include "data/season_store.h"
#include "data/shared_names.h"
#include "data/team_columns.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <climits>
#include <cmath>
#include <numeric>
#include <optional>
#include <sqlite3.h>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tv::data {
namespace {

// The values one number column may hold.
struct NumberRule {
    bool whole = true;
    std::int64_t lowest = -kLargestFigure;
    std::int64_t highest = kLargestFigure;
};

constexpr NumberRule kCount{true, 0, kLargestFigure};
constexpr NumberRule kFigure{};
constexpr NumberRule kWeek{true, INT_MIN, INT_MAX};

bool follows(sqlite3_value* value, const NumberRule& rule)
{
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_INTEGER) {
        const std::int64_t number = sqlite3_value_int64(value);
        return number >= rule.lowest && number <= rule.highest;
    }
    if (type != SQLITE_FLOAT || rule.whole)
        return false;
    const double number = sqlite3_value_double(value);
    return number >= static_cast<double>(rule.lowest) && number <= static_cast<double>(rule.highest);
}

// The whole number `value` holds, 0 for any other value.
std::int64_t wholeOrZero(sqlite3_value* value)
{
    return sqlite3_value_type(value) == SQLITE_INTEGER ? sqlite3_value_int64(value) : 0;
}

// A stored value as SQL would write it, for the user to find it.
QString shown(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return QStringLiteral("nothing");
    case SQLITE_TEXT:
        return QStringLiteral("'%1'").arg(ResultRows::shownText(value));
    case SQLITE_BLOB:
        return QStringLiteral("binary data");
    default:
        return ResultRows::shownText(value);
    }
}

// Checks the number columns of each row it is shown, and keeps the first fault. `where` names
// the value for the user; it is called only for a fault.
class NumberChecks {
public:
    template <typename Where> void check(sqlite3_value* value, const NumberRule& rule, const Where& where)
    {
        if (m_problem.isEmpty() && !follows(value, rule))
            keep(where(), value, rule);
    }
    const QString& problem() const { return m_problem; }

private:
    // Kept out of check(), which runs for every value.
    [[gnu::noinline]] void keep(const QString& where, sqlite3_value* value, const NumberRule& rule)
    {
        m_problem =
            QStringLiteral("%1 holds %2, which is not %3 from %4 to %5")
                .arg(where, shown(value), rule.whole ? QStringLiteral("a whole number") : QStringLiteral("a number"))
                .arg(rule.lowest)
                .arg(rule.highest);
    }

    QString m_problem;
};

// What the season's files hold, read once for every check after the structure's. Teams are
// kept by their place in TeamInformation; a name found nowhere there is passed over.
struct Season {
    std::vector<QString> names;
    std::vector<std::string> stored; // the names as the files hold them
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> place;
    std::vector<std::int64_t> record;  // Wins + Losses + Ties of each team
    std::vector<std::int64_t> logged;  // its rows in the scores log
    std::vector<std::int64_t> played;  // this season, team by opponent
    std::vector<std::int64_t> history; // all seasons, team by opponent; -1 without a row

    int count() const { return static_cast<int>(names.size()); }
    int placeOf(std::string_view name) const
    {
        const auto found = place.find(name);
        return found == place.end() ? -1 : found->second;
    }
    std::size_t pair(int team, int opponent) const { return static_cast<std::size_t>(team * count() + opponent); }
};

void readTeams(SQLite::Database& db, common::League league, NumberChecks& numbers, Season& season)
{
    // The rule of each column, and whether it counts the team's games.
    struct ColumnRule {
        NumberRule rule;
        bool counted = false;
    };
    const std::vector<TeamColumn>& columns = teamColumns(league);
    std::vector<ColumnRule> rules;
    for (const TeamColumn& column : columns) {
        const std::string_view name = column.name;
        const bool counted = name == "Wins" || name == "Losses" || name == "Ties";
        rules.push_back({name == "Perc" ? NumberRule{false, 0, 1}
                         : counted      ? kCount
                                        : NumberRule{column.integer != nullptr},
                         counted});
    }
    // The name and the figures, each as an expression (a unary + leaves a value as it is), so
    // that SQLite does not look up the declared type and origin of every column for a caller
    // that never asks.
    std::string values = "+TeamName";
    for (const TeamColumn& column : columns) {
        values += ", +";
        values += column.name;
    }
    ResultRows row(db, "SELECT " + values + " FROM TeamInformation ORDER BY rowid");
    while (row.next()) {
        const std::string_view name = row.text(0);
        season.place.emplace(name, season.count());
        season.stored.emplace_back(name);
        season.names.push_back(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        const QString& team = season.names.back();
        std::int64_t record = 0;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            sqlite3_value* value = row.value(static_cast<int>(i) + 1);
            numbers.check(value, rules[i].rule, [&] {
                return QStringLiteral("in %1, the %2 of %3 in TeamInformation")
                    .arg(QLatin1String(SeasonStore::kSeasonFile), QLatin1String(columns[i].name), team);
            });
            if (rules[i].counted)
                record += wholeOrZero(value);
        }
        season.record.push_back(record);
    }
    const std::size_t pairs = static_cast<std::size_t>(season.count() * season.count());
    season.logged.assign(season.names.size(), 0);
    season.played.assign(pairs, 0);
    season.history.assign(pairs, -1);
}

void readSchedule(SQLite::Database& db, NumberChecks& numbers)
{
    ResultRows row(db, "SELECT rowid, Week FROM Schedule ORDER BY rowid");
    while (row.next()) {
        numbers.check(row.value(1), kWeek, [&] {
            return QStringLiteral("in %1, the Week of row %2 in Schedule")
                .arg(QLatin1String(SeasonStore::kSeasonFile), row.shownText(0));
        });
    }
}

void readScores(SQLite::Database& db, NumberChecks& numbers, Season& season)
{
    ResultRows row(db, "SELECT rowid, Week, Teamaway, awayscore, Teamhome, homescore FROM scores");
    while (row.next()) {
        for (const auto& [index, column, rule] :
             {std::tuple{1, "Week", kWeek}, std::tuple{3, "awayscore", kFigure}, std::tuple{5, "homescore", kFigure}}) {
            numbers.check(row.value(index), rule, [&, column = column] {
                return QStringLiteral("in %1, the %2 of row %3 in scores")
                    .arg(QLatin1String(SeasonStore::kSeasonFile), QLatin1String(column), row.shownText(0));
            });
        }
        const int away = season.placeOf(row.text(2));
        const int home = season.placeOf(row.text(4));
        for (const int team : {away, home}) {
            if (team >= 0)
                ++season.logged[static_cast<std::size_t>(team)];
        }
        if (away >= 0 && home >= 0 && away != home) {
            ++season.played[season.pair(away, home)];
            ++season.played[season.pair(home, away)];
        }
    }
}

// The history tables of `teams` in one statement, the place of each row's team as its first
// column.
std::string historyOf(const std::vector<int>& teams, const Season& season)
{
    std::string sql;
    for (std::size_t i = 0; i < teams.size(); ++i) {
        sql += (i ? " UNION ALL SELECT " : "SELECT ") + std::to_string(teams[i]) +
               ", Opponent, Wins, Losses, Ties FROM " + historyTable(season.stored[static_cast<std::size_t>(teams[i])]);
    }
    return sql;
}

// Every team's history table, read in one statement. A team without a table is named by the
// posting that needs it; the tables are listed only when a team has none.
std::optional<ResultRows> historyRows(SQLite::Database& db, const Season& season)
{
    std::vector<int> teams(season.names.size());
    std::iota(teams.begin(), teams.end(), 0);
    try {
        return std::optional<ResultRows>(std::in_place, db, historyOf(teams, season));
    } catch (const SQLite::Exception&) {
    }
    teams.clear();
    ResultRows table(db, std::string("SELECT name FROM ") + kHistorySchema + ".sqlite_master WHERE type = 'table'");
    while (table.next()) {
        if (const int team = season.placeOf(table.text(0)); team >= 0)
            teams.push_back(team);
    }
    if (teams.empty())
        return std::nullopt;
    return std::optional<ResultRows>(std::in_place, db, historyOf(teams, season));
}

void readHistory(SQLite::Database& db, NumberChecks& numbers, Season& season)
{
    std::optional<ResultRows> rows = season.names.empty() ? std::nullopt : historyRows(db, season);
    if (!rows)
        return;
    ResultRows& row = *rows;
    // A history table made by the program lists the opponents in the teams' order: each row's
    // opponent is tried as the one after the row before's, then looked up.
    int previous = -1;
    int previousTeam = -1;
    while (row.next()) {
        const int team = static_cast<int>(row.number(0));
        if (team != std::exchange(previousTeam, team))
            previous = -1;
        std::int64_t games = 0;
        for (const auto& [index, column] : {std::pair{2, "Wins"}, std::pair{3, "Losses"}, std::pair{4, "Ties"}}) {
            sqlite3_value* value = row.value(index);
            numbers.check(value, kCount, [&, column = column] {
                return QStringLiteral("in %1, the %2 against %3 in the history of %4")
                    .arg(QLatin1String(SeasonStore::kHistoryFile), QLatin1String(column), row.shownText(1),
                         season.names[static_cast<std::size_t>(team)]);
            });
            games += wholeOrZero(value);
        }
        const int guess = previous + 1 == team ? previous + 2 : previous + 1;
        const std::string_view opponent = row.text(1);
        previous = guess < season.count() && season.stored[static_cast<std::size_t>(guess)] == opponent
                       ? guess
                       : season.placeOf(opponent);
        if (previous >= 0)
            season.history[season.pair(team, previous)] = games;
    }
}

QString damaged(const char* file, const QString& what)
{
    return QStringLiteral("%1 is damaged (%2)").arg(QLatin1String(file), what);
}

// The largest page SQLite makes.
constexpr std::int64_t kLargestPage = 65536;

std::int64_t pragmaValue(SQLite::Database& db, const char* schema, const char* pragma)
{
    return db.execAndGet(std::string("PRAGMA ") + schema + "." + pragma).getInt64();
}

// SQLite's own check of a file's structure; it reads every row of every table as well.
std::optional<QString> quickCheckProblem(SQLite::Database& db, const char* schema, const char* file)
{
    const std::string verdict = db.execAndGet(std::string("PRAGMA ") + schema + ".quick_check(1)").getString();
    if (verdict == "ok")
        return std::nullopt;
    return damaged(file, QString::fromStdString(verdict));
}

// The structure of one file, each page read once: every page of its b-trees (tables, indexes,
// overflow chains) one SQLite's page statistics can decode, and every page of the file in a
// b-tree or on the free list, so that none was lost or taken over. quick_check finds the same
// damage in files this small, but reads every row again on top; the rows are read once, by
// the checks of the contents. Files laid out for auto-vacuum (never made by the program), or
// an SQLite without page statistics, get quick_check.
std::optional<QString> structureProblem(SQLite::Database& db, std::optional<SQLite::Statement>& pages,
                                        const char* schema, const char* file)
{
    try {
        if (!pages || pragmaValue(db, schema, "auto_vacuum") != 0)
            return quickCheckProblem(db, schema, file);
        pages->tryReset(); // a fault of the file before is that file's
        pages->bind(1, schema);
        pages->executeStep();
        if (pages->getColumn(1).getInt64() > 0) {
            SQLite::Statement first(db, "SELECT pageno, name FROM dbstat(?) WHERE pagetype = 'corrupted' "
                                        "ORDER BY pageno LIMIT 1");
            first.bind(1, schema);
            first.executeStep();
            return damaged(file, QStringLiteral("page %1, of %2, cannot be read")
                                     .arg(first.getColumn(0).getInt64())
                                     .arg(QString::fromStdString(first.getColumn(1).getString())));
        }
        std::int64_t total = pragmaValue(db, schema, "page_count");
        // Files beyond 1 GiB hold a page SQLite keeps unused for its locks (asked only of files
        // that may be that large with the largest pages).
        constexpr std::int64_t kGiB = std::int64_t{1} << 30;
        if (total > kGiB / kLargestPage && total >= kGiB / pragmaValue(db, schema, "page_size") + 1)
            --total;
        const std::int64_t used = pages->getColumn(0).getInt64() + pragmaValue(db, schema, "freelist_count");
        if (used != total) {
            return damaged(
                file, QStringLiteral("its b-trees and free list account for %1 of its %2 pages").arg(used).arg(total));
        }
        return std::nullopt;
    } catch (const std::exception& e) {
        return damaged(file, QString::fromUtf8(e.what()));
    }
}

// Each team's Wins, Losses and Ties count its rows in the scores log.
std::optional<QString> recordProblem(const Season& season)
{
    for (std::size_t team = 0; team < season.names.size(); ++team) {
        if (season.record[team] != season.logged[team]) {
            return QStringLiteral("the season does not add up: the Wins, Losses and Ties of %1 come to %2, but the "
                                  "scores log holds %3 of its games")
                .arg(season.names[team])
                .arg(season.record[team])
                .arg(season.logged[team]);
        }
    }
    return std::nullopt;
}

// The history holds every season, so it can never hold fewer games between two teams than
// this season's scores log does. A missing row is named by the posting that needs it.
std::optional<QString> historyProblem(const Season& season)
{
    for (int team = 0; team < season.count(); ++team) {
        for (int opponent = 0; opponent < season.count(); ++opponent) {
            const std::int64_t games = season.played[season.pair(team, opponent)];
            const std::int64_t kept = season.history[season.pair(team, opponent)];
            if (games == 0 || kept < 0 || kept >= games)
                continue;
            return QStringLiteral("the history does not add up: it holds %1 games of %2 against %3, but this "
                                  "season's scores log alone holds %4")
                .arg(kept)
                .arg(season.names[static_cast<std::size_t>(team)], season.names[static_cast<std::size_t>(opponent)])
                .arg(games);
        }
    }
    return std::nullopt;
}

} // namespace

QStringList damageFound(SQLite::Database& db, std::optional<common::League> league)
{
    QStringList found;
    // SQLite's page statistics, when it has them, made once for both files.
    std::optional<SQLite::Statement> pages;
    try {
        pages.emplace(db, "SELECT count(*), sum(pagetype = 'corrupted') FROM dbstat(?)");
    } catch (const SQLite::Exception&) {
    }
    for (const auto& [schema, file] :
         {std::pair{"main", SeasonStore::kSeasonFile}, std::pair{kHistorySchema, SeasonStore::kHistoryFile}}) {
        if (auto problem = structureProblem(db, pages, schema, file))
            found << *problem;
    }
    if (!found.isEmpty())
        return found;
    try {
        NumberChecks numbers;
        Season season;
        readTeams(db, league ? *league : recordedLeague(db).value_or(common::League::Y1997), numbers, season);
        readSchedule(db, numbers);
        readScores(db, numbers, season);
        readHistory(db, numbers, season);
        // Sums over figures that break their rule mean nothing.
        if (!numbers.problem().isEmpty())
            return {numbers.problem()};
        for (const auto& problem : {recordProblem(season), historyProblem(season)}) {
            if (problem)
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
    for (const TeamColumn& column : teamColumns(row.league)) {
        const bool beyond = column.integer ? std::llabs(column.integer(values)) > kLargestFigure
                                           : !(std::fabs(column.real(values)) <= static_cast<double>(kLargestFigure));
        if (beyond)
            return QStringLiteral("the %1 of %2").arg(QLatin1String(column.name), row.name);
    }
    return std::nullopt;
}

namespace {

[[noreturn]] void refuseFigure(const QString& figure)
{
    throw StoreError(
        QStringLiteral("The files hold a figure Tallyvane cannot count with: %1.").arg(figure).toStdString());
}

} // namespace

TeamRow countable(TeamRow row)
{
    if (const auto beyond = figureBeyondRange(row))
        refuseFigure(*beyond);
    return row;
}

HistoryRow countable(const HistoryRow& row, const QString& team, const QString& opponent)
{
    for (const auto& [figure, name] :
         {std::pair{row.wins, "Wins"}, std::pair{row.losses, "Losses"}, std::pair{row.ties, "Ties"}}) {
        if (std::llabs(figure) > kLargestFigure)
            refuseFigure(QStringLiteral("the %1 of %2 against %3").arg(QLatin1String(name), team, opponent));
    }
    return row;
}

} // namespace tv::data
