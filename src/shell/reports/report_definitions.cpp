/*
 * Builds the content of each report from the season store, as sections and tables of finished text
 * with no layout. buildReport() looks the kind up in kDefinitions and calls its section function
 * with the store; Week Forecasts branches off first because it also needs the bookmark. The four
 * trend reports share trendSections(), which ranks the teams and fills a common frame, and differ
 * in the columns they pass, each a heading paired with a function that words one team's cell.
 * Column widths are percentages, and those of each table built here add up to 100.
 */
#include "shell/reports/report_definitions.h"

#include "common/display_patterns.h"
#include "common/league.h"
#include "data/season_store.h"
#include "matchup/figure_text.h"
#include "matchup/statistics_figures.h"
#include "shell/reports/season_outlook_report.h"
#include "shell/reports/trends.h"
#include "shell/reports/week_forecasts.h"

#include <algorithm>
#include <functional>

// The reports, each one definition: what it reads, its tables and their columns; the table at
// the end names them.
namespace tv::shell {
namespace {

using data::TeamRow;
using data::WinLossTie;
using matchup::kNoData;

QString whole(std::int64_t value)
{
    return QString::number(value);
}

// A rate shown with a fixed number of decimals, or "No Data" without a divisor.
QString rate(double numerator, std::int64_t divisor, int decimals)
{
    if (divisor == 0)
        return kNoData;
    return QString::fromStdString(common::fixedDecimalText(numerator / static_cast<double>(divisor), decimals));
}

// Converts to double before dividing, so 250 yards in 3 games give 83.3 at one decimal and not a
// truncated 83.
QString rate(std::int64_t numerator, std::int64_t divisor, int decimals)
{
    return rate(static_cast<double>(numerator), divisor, decimals);
}

ReportColumn left(const QString& heading, int widthPercent = 0)
{
    return {heading, Align::Left, widthPercent};
}

ReportColumn centre(const QString& heading, int widthPercent = 0)
{
    return {heading, Align::Centre, widthPercent};
}

ReportColumn right(const QString& heading, int widthPercent = 0)
{
    return {heading, Align::Right, widthPercent};
}

// ---- "Schedule": every week that has games, each game away at home, with its posted score.

// The posted score of a game, taken out of `scores` so that a rematch in the same week finds
// its own row.
std::optional<data::ScoreRow> takeScore(std::vector<data::ScoreRow>& scores, int week, const QString& away,
                                        const QString& home)
{
    // Week and both teams must match, since the same pairing can recur in another week. The row is
    // copied before erase() invalidates the iterator.
    for (auto it = scores.begin(); it != scores.end(); ++it) {
        if (it->week == week && it->away == away && it->home == home) {
            data::ScoreRow found = *it;
            scores.erase(it);
            return found;
        }
    }
    return std::nullopt;
}

std::vector<ReportSection> scheduleSections(const data::SeasonStore& store)
{
    // A list of its own, since takeScore() removes rows from it; it is read once and shared by all
    // the weeks.
    std::vector<data::ScoreRow> scores = store.allScores();
    std::vector<ReportSection> sections;
    for (const data::WeekRow& week : store.weeks()) {
        ReportTable table{
            {},
            {centre("Game", 8), left("Away", 34), right("", 8), centre("", 6), left("Home", 34), right("", 10)},
            {}};
        // Games are numbered from 1, and the first empty slot ends the week: with 14 slots and no
        // game in slot 13, rows 1 to 12 are printed.
        for (int game = 1; game <= week.games && !common::isNoGame(week.away(game)); ++game) {
            const auto score = takeScore(scores, week.week, week.away(game), week.home(game));
            table.rows.push_back({whole(game), week.away(game), score ? whole(score->awayScore) : QString(),
                                  QStringLiteral("at"), week.home(game), score ? whole(score->homeScore) : QString()});
        }
        // A week without games gets no section, so the list can come out empty; the note below
        // then stands in for it.
        if (!table.rows.empty())
            sections.push_back({QStringLiteral("Week %1").arg(week.week), {}, {table}, {}});
    }
    if (sections.empty())
        sections.push_back({{}, QStringLiteral("No games have been scheduled yet."), {}, {}});
    return sections;
}

// ---- "Team Reports": one page per team, in division order.

QString fraction(const WinLossTie& record)
{
    // Wins over games(): 9 wins in 12 games are 0.75 before formatDotThree() words them. Without
    // games there is no quotient to show.
    return record.games() == 0
               ? kNoData
               : common::formatDotThree(static_cast<double>(record.wins) / static_cast<double>(record.games()));
}

QStringList recordRow(const QString& caption, const WinLossTie& record)
{
    return {caption, whole(record.wins), whole(record.losses), whole(record.ties), fraction(record)};
}

ReportTable recordTable(const QString& caption)
{
    return {caption, {left("", 40), right("W", 12), right("L", 12), right("T", 12), right("Pct", 24)}, {}};
}

ReportTable figureTable(const QString& caption)
{
    return {caption, {left("", 50), right("", 50)}, {}};
}

// One team's page: records on the left, points, spread and statistics on the right, in the two
// table lists of the section. Each page but the first asks for a page break, so that the report
// does not open with one.
ReportSection teamSection(const TeamRow& team, bool first)
{
    ReportTable season = recordTable(QStringLiteral("This season"));
    // Written out instead of going through recordRow(), because its percentage is the stored
    // team.perc and not wins over games().
    season.rows.push_back({QStringLiteral("Record"), whole(team.season.wins), whole(team.season.losses),
                           whole(team.season.ties), common::formatDotThree(team.perc)});
    season.rows.push_back(recordRow(QStringLiteral("Home"), team.home));
    season.rows.push_back(recordRow(QStringLiteral("Away"), team.away));

    ReportTable allSeasons = recordTable(QStringLiteral("All seasons"));
    allSeasons.rows.push_back(recordRow(QStringLiteral("On grass"), team.grass));
    allSeasons.rows.push_back(recordRow(QStringLiteral("On turf"), team.turf));
    const common::LeagueLayout& layout = common::leagueLayout(team.league);
    // vsDivision is indexed in the order of the layout's divisions, so caption and record must be
    // taken with the same d. The layout is that of the team's own league, which settles how many
    // rows there are.
    for (std::size_t d = 0; d < layout.divisions.size(); ++d)
        allSeasons.rows.push_back(recordRow(QStringLiteral("Versus %1").arg(layout.divisions[d]), team.vsDivision[d]));

    ReportTable points = figureTable(QStringLiteral("Points this season"));
    points.rows = {{QStringLiteral("Games played"), whole(team.gamesPlayed)},
                   {QStringLiteral("Points for"), whole(team.pointsFor)},
                   {QStringLiteral("Points against"), whole(team.pointsAgainst)}};

    const auto spreadRow = [](const QString& caption, const data::SpreadRecord& r) {
        return QStringList{caption, whole(r.covered), whole(r.notCovered), whole(r.pushes)};
    };
    const ReportTable spread{QStringLiteral("Against the spread"),
                             {left("", 34), right("Covered", 22), right("Not covered", 28), right("Push", 16)},
                             {spreadRow(QStringLiteral("This season"), team.spreadSeason),
                              spreadRow(QStringLiteral("All seasons"), team.spreadAllSeasons)}};

    ReportTable statistics = figureTable(QStringLiteral("Current statistics"));
    const matchup::StatisticsTexts texts = matchup::statisticsTexts(team);
    // Captions and texts run in parallel: an entry of one belongs to the entry at the same index
    // in the other.
    for (std::size_t row = 0; row < texts.size(); ++row)
        statistics.rows.push_back({matchup::kStatisticsCaptions[row], texts[row]});

    return {team.name,
            QStringLiteral("%1, home field %2").arg(team.division, team.fieldType),
            {season, allSeasons},
            {points, spread, statistics},
            !first};
}

std::vector<ReportSection> teamSections(const data::SeasonStore& store)
{
    std::vector<TeamRow> teams = store.teams();
    // Division order; a team of no known division comes last rather than not at all.
    const common::LeagueLayout& layout = store.layout();
    // An unknown division takes the index divisionCount(), one past the last: with eight divisions
    // the known ones sort as 0 to 7 and the unknown as 8. The stable sort keeps the store's order
    // within a division.
    std::stable_sort(teams.begin(), teams.end(), [&layout](const TeamRow& a, const TeamRow& b) {
        return layout.divisionIndex(a.division).value_or(layout.divisionCount()) <
               layout.divisionIndex(b.division).value_or(layout.divisionCount());
    });
    std::vector<ReportSection> sections;
    sections.reserve(teams.size());
    for (const TeamRow& team : teams)
        sections.push_back(teamSection(team, sections.empty()));
    return sections;
}

// ---- "NFL Trends": all teams ranked on one measure, the supporting totals beside it.

struct TrendColumn {
    ReportColumn column;
    std::function<QString(const TeamRow&)> cell;
};

std::vector<ReportSection> trendSections(const data::SeasonStore& store, TrendMeasure measure, const QString& note,
                                         const std::vector<TrendColumn>& figures)
{
    // The three fixed columns take 40 percent of the width, which leaves 60 for the figures a
    // report passes in: Passing uses 10 + 10 + 10 + 8 + 10 + 12.
    ReportTable table{{}, {centre("Rank", 7), left("Team", 27), right("G", 6)}, {}};
    for (const TrendColumn& figure : figures)
        table.columns.push_back(figure.column);
    for (const RankedTeam& ranked : rankTeams(store.teams(), measure)) {
        // Cells must follow the order of the columns, fixed ones first. A team whose rank is not
        // above zero is listed with a blank in the rank column.
        QStringList row{ranked.rank > 0 ? whole(ranked.rank) : QString(), ranked.team.name,
                        whole(ranked.team.gamesPlayed)};
        for (const TrendColumn& figure : figures)
            row << figure.cell(ranked.team);
        table.rows.push_back(row);
    }
    // A single section without a heading: the note explains the ranking and the one table follows
    // it.
    return {{{}, note, {table}, {}}};
}

// For the column the teams are ranked on: the last field marks it as emphasised, which sets its
// cells in bold.
ReportColumn measureColumn(const QString& heading, int widthPercent)
{
    return {heading, Align::Right, widthPercent, true};
}

std::vector<ReportSection> passingSections(const data::SeasonStore& store)
{
    // Pct scales before it divides: 18 of 30 is 1800 / 30, shown as 60.0. Without attempts or
    // games a rate is No Data, while the plain totals still show.
    return trendSections(
        store, TrendMeasure::Passing,
        QStringLiteral("Ranked on passing yards per game (Yds/G), most first. G: games played; Comp, Att, Int: "
                       "passes completed, attempted, intercepted; Pct: completion percentage."),
        {{right("Comp", 10), [](const TeamRow& t) { return whole(t.completions); }},
         {right("Att", 10), [](const TeamRow& t) { return whole(t.attempts); }},
         {right("Pct", 10), [](const TeamRow& t) { return rate(100 * t.completions, t.attempts, 1); }},
         {right("Int", 8), [](const TeamRow& t) { return whole(t.interceptions); }},
         {right("Yds", 10), [](const TeamRow& t) { return whole(t.passing); }},
         {measureColumn("Yds/G", 12), [](const TeamRow& t) { return rate(t.passing, t.gamesPlayed, 1); }}});
}

std::vector<ReportSection> rushingSections(const data::SeasonStore& store)
{
    // Yards are divided twice, by rushes to two decimals and by games to one: 450 yards on 100
    // rushes in 4 games are 4.50 and 112.5.
    return trendSections(
        store, TrendMeasure::Rushing,
        QStringLiteral("Ranked on rushing yards per game (Yds/G), most first. G: games played."),
        {{right("Rushes", 15), [](const TeamRow& t) { return whole(t.offensiveRushes); }},
         {right("Yds", 15), [](const TeamRow& t) { return whole(t.offensiveRushingYards); }},
         {right("Yds/Rush", 15), [](const TeamRow& t) { return rate(t.offensiveRushingYards, t.offensiveRushes, 2); }},
         {measureColumn("Yds/G", 15),
          [](const TeamRow& t) { return rate(t.offensiveRushingYards, t.gamesPlayed, 1); }}});
}

std::vector<ReportSection> totalOffenseSections(const data::SeasonStore& store)
{
    // Shared by several cells, so that the total, the yards per play and the yards per game come
    // from one sum.
    const auto yards = [](const TeamRow& t) { return t.passing + t.offensiveRushingYards; };
    const auto plays = [](const TeamRow& t) { return t.offensiveRushes + t.attempts; };
    return trendSections(
        store, TrendMeasure::TotalOffense,
        QStringLiteral("Ranked on yards gained per game (Yds/G), rushing and passing, most first. G: games "
                       "played; Plays: rushes and pass attempts; Pts: points scored."),
        {{right("Yds", 9), [=](const TeamRow& t) { return whole(yards(t)); }},
         {right("Plays", 9), [=](const TeamRow& t) { return whole(plays(t)); }},
         {right("Yds/Play", 12), [=](const TeamRow& t) { return rate(yards(t), plays(t), 2); }},
         {right("Pts", 8), [](const TeamRow& t) { return whole(t.pointsFor); }},
         {right("Pts/G", 10), [](const TeamRow& t) { return rate(t.pointsFor, t.gamesPlayed, 1); }},
         {measureColumn("Yds/G", 12), [=](const TeamRow& t) { return rate(yards(t), t.gamesPlayed, 1); }}});
}

std::vector<ReportSection> totalDefenseSections(const data::SeasonStore& store)
{
    // Takes passingAgainst where total offense takes passing, so both reports count passing plus
    // rushing yards.
    const auto yards = [](const TeamRow& t) { return t.passingAgainst + t.defensiveRushingYards; };
    return trendSections(
        store, TrendMeasure::TotalDefense,
        QStringLiteral("Ranked on yards allowed per game (Yds/G), rushing and passing, fewest first. G: games "
                       "played; every other figure is the opponents'."),
        {{right("Rush Yds", 11), [](const TeamRow& t) { return whole(t.defensiveRushingYards); }},
         {right("Pass Yds", 11), [](const TeamRow& t) { return whole(t.passingAgainst); }},
         {right("Yds", 9), [=](const TeamRow& t) { return whole(yards(t)); }},
         {right("Pts", 8), [](const TeamRow& t) { return whole(t.pointsAgainst); }},
         {right("Pts/G", 9), [](const TeamRow& t) { return rate(t.pointsAgainst, t.gamesPlayed, 1); }},
         {measureColumn("Yds/G", 12), [=](const TeamRow& t) { return rate(yards(t), t.gamesPlayed, 1); }}});
}

// The eight reports: each one's title and what it holds.
struct ReportDefinition {
    ReportKind kind;
    // Latin-1 text, since reportTitle() and buildReport() convert it with fromLatin1().
    const char* title;
    // Null where the sections need more than the store; such a kind must be handled in
    // buildReport() before this is called.
    std::vector<ReportSection> (*sections)(const data::SeasonStore&);
};

constexpr ReportDefinition kDefinitions[] = {
    {ReportKind::Schedule, "Schedule", scheduleSections},
    {ReportKind::TeamReports, "Team Reports", teamSections},
    {ReportKind::Passing, "NFL Trends: Passing", passingSections},
    {ReportKind::Rushing, "NFL Trends: Rushing", rushingSections},
    {ReportKind::TotalOffense, "NFL Trends: Total Offense", totalOffenseSections},
    {ReportKind::TotalDefense, "NFL Trends: Total Defense", totalDefenseSections},
    {ReportKind::WeekForecasts, "Week Forecasts", nullptr}, // of the bookmark's week: week_forecasts.cpp
    {ReportKind::SeasonOutlook, "Season Outlook", seasonOutlookSections},
};

// The search result is dereferenced without a test, so a ReportKind passed in must have a row in
// kDefinitions; a new kind needs one there. The reference is to static data and stays valid.
const ReportDefinition& definition(ReportKind kind)
{
    return *std::find_if(std::begin(kDefinitions), std::end(kDefinitions),
                         [kind](const ReportDefinition& d) { return d.kind == kind; });
}

} // namespace

QString reportTitle(ReportKind kind)
{
    return QString::fromLatin1(definition(kind).title);
}

Report buildReport(ReportKind kind, const data::SeasonStore& store, const QDate& produced,
                   const data::BookmarkReading& bookmark)
{
    // Must come before the call through the table: the sections pointer of this kind is null.
    if (kind == ReportKind::WeekForecasts)
        return {reportTitle(kind), produced, weekForecastSections(store, bookmark)};
    const ReportDefinition& report = definition(kind);
    return {QString::fromLatin1(report.title), produced, report.sections(store)};
}

} // namespace tv::shell
