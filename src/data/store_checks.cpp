#include "data/store_checks.h"

#include "data/schema.h"
#include "data/season_store.h"
#include "data/team_columns.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace tv::data {
namespace {

QString text(const SQLite::Column& column)
{
    return QString::fromStdString(column.getString());
}

// The values one number column may hold.
struct NumberRule {
    bool whole = true;
    std::int64_t lowest = -kLargestFigure;
    std::int64_t highest = kLargestFigure;
};

constexpr NumberRule kCount{true, 0, kLargestFigure};
constexpr NumberRule kFigure{};
constexpr NumberRule kWeek{true, INT_MIN, INT_MAX};

bool follows(const SQLite::Column& value, const NumberRule& rule)
{
    if (value.isInteger())
        return value.getInt64() >= rule.lowest && value.getInt64() <= rule.highest;
    if (!value.isFloat() || rule.whole)
        return false;
    const double number = value.getDouble();
    return number >= static_cast<double>(rule.lowest) && number <= static_cast<double>(rule.highest);
}

// A stored value as SQL would write it, for the user to find it.
QString shown(const SQLite::Column& value)
{
    if (value.isNull())
        return QStringLiteral("nothing");
    if (value.isText())
        return QStringLiteral("'%1'").arg(text(value));
    if (value.isBlob())
        return QStringLiteral("binary data");
    return text(value);
}

// Checks the number columns of each row it is shown, and keeps the first fault.
class NumberChecks {
public:
    void check(const SQLite::Column& value, const NumberRule& rule, const std::function<QString()>& where)
    {
        if (m_problem.isEmpty() && !follows(value, rule)) {
            m_problem = QStringLiteral("%1 holds %2, which is not %3 from %4 to %5")
                            .arg(where(), shown(value),
                                 rule.whole ? QStringLiteral("a whole number") : QStringLiteral("a number"))
                            .arg(rule.lowest)
                            .arg(rule.highest);
        }
    }
    const QString& problem() const { return m_problem; }

private:
    QString m_problem;
};

// What the season's files hold, read once for every check after the structure's.
struct Season {
    std::map<QString, std::int64_t> record;                      // Wins + Losses + Ties of each team
    std::map<QString, std::int64_t> logged;                      // its rows in the scores log
    std::map<std::pair<QString, QString>, std::int64_t> played;  // this season, between two teams
    std::map<std::pair<QString, QString>, std::int64_t> history; // all seasons, by the team's table
};

void readTeams(SQLite::Database& db, NumberChecks& numbers, Season& season)
{
    SQLite::Statement teams(db, "SELECT " + teamColumnList() + " FROM TeamInformation ORDER BY rowid");
    while (teams.executeStep()) {
        const QString team = text(teams.getColumn(0));
        int index = 3;
        for (const TeamColumn& column : teamColumns()) {
            const std::string name = column.name;
            const bool record = name == "Wins" || name == "Losses" || name == "Ties";
            const NumberRule rule = name == "Perc" ? NumberRule{false, 0, 1}
                                    : record       ? kCount
                                                   : NumberRule{column.integer != nullptr};
            const SQLite::Column value = teams.getColumn(index++);
            numbers.check(value, rule, [&] {
                return QStringLiteral("in %1, the %2 of %3 in TeamInformation")
                    .arg(QLatin1String(SeasonStore::kSeasonFile), QLatin1String(column.name), team);
            });
            if (record && value.isInteger())
                season.record[team] += value.getInt64();
        }
    }
}

void readSchedule(SQLite::Database& db, NumberChecks& numbers)
{
    SQLite::Statement weeks(db, "SELECT rowid, Week FROM Schedule ORDER BY rowid");
    while (weeks.executeStep()) {
        numbers.check(weeks.getColumn(1), kWeek, [&] {
            return QStringLiteral("in %1, the Week of row %2 in Schedule")
                .arg(QLatin1String(SeasonStore::kSeasonFile), text(weeks.getColumn(0)));
        });
    }
}

void readScores(SQLite::Database& db, NumberChecks& numbers, Season& season)
{
    SQLite::Statement scores(db, "SELECT rowid, Week, Teamaway, awayscore, Teamhome, homescore FROM scores");
    while (scores.executeStep()) {
        for (const auto& [index, column, rule] :
             {std::tuple{1, "Week", kWeek}, std::tuple{3, "awayscore", kFigure}, std::tuple{5, "homescore", kFigure}}) {
            numbers.check(scores.getColumn(index), rule, [&] {
                return QStringLiteral("in %1, the %2 of row %3 in scores")
                    .arg(QLatin1String(SeasonStore::kSeasonFile), QLatin1String(column), text(scores.getColumn(0)));
            });
        }
        const QString away = text(scores.getColumn(2));
        const QString home = text(scores.getColumn(4));
        ++season.logged[away];
        ++season.logged[home];
        if (away != home) {
            ++season.played[{away, home}];
            ++season.played[{home, away}];
        }
    }
}

// Every history table in one statement, the team of each row bound as its first column. A
// team without a table is named by the posting that needs it.
void readHistory(SQLite::Database& db, NumberChecks& numbers, Season& season)
{
    QStringList teams;
    SQLite::Statement names(db,
                            std::string("SELECT TeamName FROM TeamInformation WHERE TeamName IN (SELECT name FROM ") +
                                kHistorySchema + ".sqlite_master WHERE type = 'table') ORDER BY rowid");
    while (names.executeStep())
        teams << text(names.getColumn(0));
    if (teams.isEmpty())
        return;
    std::string sql;
    for (int i = 0; i < teams.size(); ++i) {
        sql += (i ? " UNION ALL " : "") + ("SELECT ?" + std::to_string(i + 1)) +
               ", Opponent, Wins, Losses, Ties FROM " + historyTable(teams[i]);
    }
    SQLite::Statement rows(db, sql);
    for (int i = 0; i < teams.size(); ++i)
        rows.bind(i + 1, teams[i].toStdString());
    while (rows.executeStep()) {
        const QString team = text(rows.getColumn(0));
        const QString opponent = text(rows.getColumn(1));
        std::int64_t games = 0;
        for (const auto& [index, column] : {std::pair{2, "Wins"}, std::pair{3, "Losses"}, std::pair{4, "Ties"}}) {
            const SQLite::Column value = rows.getColumn(index);
            numbers.check(value, kCount, [&] {
                return QStringLiteral("in %1, the %2 against %3 in the history of %4")
                    .arg(QLatin1String(SeasonStore::kHistoryFile), QLatin1String(column), opponent, team);
            });
            games += value.isInteger() ? value.getInt64() : 0;
        }
        season.history[{team, opponent}] = games;
    }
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

// Each team's Wins, Losses and Ties count its rows in the scores log.
std::optional<QString> recordProblem(const Season& season)
{
    for (const auto& [team, record] : season.record) {
        const auto logged = season.logged.find(team);
        const std::int64_t games = logged == season.logged.end() ? 0 : logged->second;
        if (record != games) {
            return QStringLiteral("the season does not add up: the Wins, Losses and Ties of %1 come to %2, but the "
                                  "scores log holds %3 of its games")
                .arg(team)
                .arg(record)
                .arg(games);
        }
    }
    return std::nullopt;
}

// The history holds every season, so it can never hold fewer games between two teams than
// this season's scores log does.
std::optional<QString> historyProblem(const Season& season)
{
    for (const auto& [pair, games] : season.played) {
        const auto kept = season.history.find(pair);
        if (kept == season.history.end())
            continue; // a posting names the missing table or row itself
        if (kept->second < games) {
            return QStringLiteral("the history does not add up: it holds %1 games of %2 against %3, but this "
                                  "season's scores log alone holds %4")
                .arg(kept->second)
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
        NumberChecks numbers;
        Season season;
        readTeams(db, numbers, season);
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
    for (const TeamColumn& column : teamColumns()) {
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
