/*
 * These tests build a report from the fixture's season and bookmark, render it to a PDF and
 * compare the text of each page with figures written out here or worked out again from the stored
 * rows. Data flows one way: a test changes the store or the bookmark first, then calls pages(),
 * which reads both afresh. lineWith, row and cells then pick single lines out of a page, row
 * giving them as cells joined by " | ". Page counts are asserted before a page is taken by index,
 * so a short document fails the test instead of reading past the list. The parameterised suites
 * run one body over several trend reports and several states of the bookmark file.
 */
#include "common/league.h"
#include "matchup/prediction.h"
#include "matchup/statistics_figures.h"
#include "report_fixture.h"
#include "shell/reports/report_definitions.h"

#include <algorithm>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

// Each report laid out as a PDF on both papers and read back as text.
namespace tv::shell {
namespace {

using test::cells;
using test::lineWith;
using test::row;

// The page header check in expectPageFrames holds this date spelled out as "21 December 2024", so
// the two must change together.
const QDate kProduced(2024, 12, 21);
const QPageSize::PageSizeId kPapers[] = {QPageSize::A4, QPageSize::Letter};

class ReportPdfTest : public test::ReportSeasonTest {
protected:
    // Returns one string per page. The bookmark is read at each call, so a test that needs a
    // certain week must write it beforehand.
    QStringList pages(ReportKind kind, QPageSize::PageSizeId paper)
    {
        return renderedPages(buildReport(kind, store(), kProduced, bookmark().read()), paper);
    }

    // Every page carries the title and the date at the top and its number of the count at the bottom.
    static void expectPageFrames(const QStringList& pages, const QString& title)
    {
        // An empty list would pass without a single comparison, which is why the callers assert
        // the page count first.
        for (int i = 0; i < pages.size(); ++i) {
            // Trimming first drops blank lines above the header, so that section 0 is the first
            // line with text on it.
            const QStringList header = cells(pages[i].trimmed().section(QLatin1Char('\n'), 0, 0));
            EXPECT_EQ(header.join(" | ").toStdString(), (title + " | Produced 21 December 2024").toStdString())
                << "page " << i + 1;
            // Section -1 is the last line after trimming. The second of 30 pages must read "Page 2
            // of 30".
            EXPECT_EQ(pages[i].trimmed().section(QLatin1Char('\n'), -1).trimmed().toStdString(),
                      QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size()).toStdString());
        }
    }
};

TEST_F(ReportPdfTest, ScheduleListsEveryWeekWithGamesAwayAtHomeWithPostedScores)
{
    for (const auto paper : kPapers) {
        SCOPED_TRACE(paper);
        const QStringList text = pages(ReportKind::Schedule, paper);
        ASSERT_EQ(text.size(), 1);
        expectPageFrames(text, "Schedule");
        const QString& page = text.front();
        // Gives the first position of a text on the page, or -1 when it is absent; the Week 4
        // check below relies on the -1.
        const auto at = [&page](const QString& s) { return page.indexOf(s); };
        EXPECT_LT(at("Week 1"), at("Week 2"));
        EXPECT_LT(at("Week 2"), at("Week 3"));
        EXPECT_LT(at("Week 3"), at("Week 5"));
        EXPECT_EQ(at("Week 4"), -1) << "a week without games is left out";

        // A posted game carries a score after each team, a tie such as 10 to 10 included.
        EXPECT_EQ(row(page, "Dallas Cowboys"), "1 | Dallas Cowboys | 21 | at | New York Giants | 17");
        EXPECT_EQ(row(page, "Detroit Lions"), "2 | Detroit Lions | 10 | at | Minnesota Vikings | 10");
        EXPECT_LT(at("Dallas Cowboys"), at("Detroit Lions"));
        EXPECT_LT(at("Detroit Lions"), at("Oakland Raiders"));
        // A game without a posted score has no score cells at all, so its row is shorter; it shows
        // no zero and no placeholder.
        EXPECT_EQ(row(page, "Chicago Bears"), "1 | Chicago Bears | at | Green Bay Packers");
        EXPECT_EQ(row(page, "Miami Dolphins"), "2 | Miami Dolphins | 24 | at | Buffalo Bills | 27");
        EXPECT_EQ(row(page, "Tennessee Oilers"), "1 | Tennessee Oilers | at | Baltimore Ravens");
    }
}

TEST_F(ReportPdfTest, AnEmptyScheduleSaysSo)
{
    // The schedule must be cleared before pages() runs, because the report takes its games from
    // the store at that moment.
    store().clearSchedule();
    const QStringList text = pages(ReportKind::Schedule, QPageSize::A4);
    ASSERT_EQ(text.size(), 1);
    EXPECT_TRUE(text.front().contains("No games have been scheduled yet."));
}

TEST_F(ReportPdfTest, TeamReportsGiveEachTeamAPageInDivisionOrder)
{
    // The order the pages must follow: divisions as kDivisionNames lists them, and within a
    // division the teams as the store returns them.
    std::vector<data::TeamRow> expected;
    for (const QString& division : common::kDivisionNames) {
        for (const data::TeamRow& team : store().teams()) {
            if (team.division == division)
                expected.push_back(team);
        }
    }
    // A team whose division matches none of the names would drop out of the list above; the count
    // catches that before the pages are compared by index.
    ASSERT_EQ(expected.size(), 30u);

    for (const auto paper : kPapers) {
        SCOPED_TRACE(paper);
        const QStringList text = pages(ReportKind::TeamReports, paper);
        ASSERT_EQ(text.size(), 30);
        expectPageFrames(text, "Team Reports");
        // Page i belongs to expected[i], which holds as long as no team runs over onto a second
        // page; the count of 30 above guards that.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const data::TeamRow& team = expected[i];
            const QString& page = text[static_cast<int>(i)];
            SCOPED_TRACE(team.name.toStdString());
            // With empty lines skipped, section 1 is the second line of text, just below the page
            // header.
            EXPECT_EQ(page.trimmed().section('\n', 1, 1, QString::SectionSkipEmpty).trimmed().toStdString(),
                      team.name.toStdString());
            EXPECT_TRUE(page.contains(QStringLiteral("%1, home field %2").arg(team.division, team.fieldType)));
            // The figures the Team Matchup screen's Current Statistics tab shows, row for row.
            const matchup::StatisticsTexts texts = matchup::statisticsTexts(team);
            // The texts and the captions are parallel lists: the same index gives a figure and its
            // label. Inside this loop the index hides the helper function row.
            for (std::size_t row = 0; row < texts.size(); ++row) {
                const QString& caption = matchup::kStatisticsCaptions[row];
                // The statistics stand in the right-hand column, so the figure is the last cell
                // whatever the left column holds on that line.
                EXPECT_EQ(cells(lineWith(page, caption)).last().toStdString(), texts[row].toStdString())
                    << caption.toStdString();
            }
        }
    }
}

TEST_F(ReportPdfTest, ATeamPageHoldsItsRecordsPointsAndSpread)
{
    // Indianapolis Colts: twelfth team stored, three games, three wins.
    const QStringList text = pages(ReportKind::TeamReports, QPageSize::A4);
    // Guards both indexes used below, 1 and 19.
    ASSERT_EQ(text.size(), 30);
    const QString& page = text[1];
    ASSERT_TRUE(page.contains("Indianapolis Colts"));
    // Each line holds a row of the left column, then one of the right.
    EXPECT_EQ(row(page, "Games played"), "W | L | T | Pct | Games played | 3");
    // The share is wins over games, to three places: 3 of 3 gives 1.000.
    EXPECT_EQ(row(page, "Record"), "Record | 3 | 0 | 0 | 1.000 | Points for | 45");
    EXPECT_EQ(row(page, "Home "), "Home | 1 | 0 | 0 | 1.000 | Points against | 66");
    EXPECT_EQ(row(page, "Away "), "Away | 2 | 0 | 0 | 1.000");
    // 4 wins in 5 games give .800; a share below one is printed without its leading zero.
    EXPECT_EQ(row(page, "On grass"), "On grass | 4 | 1 | 0 | .800 | All seasons | 18 | 5 | 1");
    // The line below the spread headings also starts with cells of the left column. mid(4) drops
    // those four and leaves the record against the spread.
    EXPECT_EQ(cells(test::lineAfter(page, "Not covered")).mid(4).join(" | ").toStdString(), "This season | 2 | 1 | 0");
    // A tie counts as a game but not as a win: 1 win, 3 losses and 1 tie give 1 / 5 = .200, where
    // half a win for the tie would give .300.
    EXPECT_EQ(row(page, "On turf"), "On turf | 1 | 3 | 1 | .200");
    // The per-game figures here are not rounded to one place as in the trend reports: 65 first
    // downs in 3 games print as 21.6666666666667. One loss and no win is .000, which differs from
    // having no games.
    EXPECT_EQ(row(page, "First Downs/Game"),
              "Versus AFC East | 0 | 1 | 0 | .000 | First Downs/Game | 21.6666666666667");
    // 5 wins in 6 games give .833.
    EXPECT_EQ(row(page, "Versus NFC West"), "Versus NFC West | 5 | 1 | 0 | .833 | Interceptions/Game | 1");

    const QString& idle = text[19]; // Washington Redskins, last of NFC East, the fourth division: no games yet
    ASSERT_TRUE(idle.contains("Washington Redskins"));
    // With no games there is nothing to divide by, so the share reads "No Data", while plain
    // counts such as the points still print as 0.
    EXPECT_EQ(row(idle, "Home "), "Home | 0 | 0 | 0 | No Data | Points against | 0");
    EXPECT_EQ(cells(lineWith(idle, "Passing Yards/Game")).last().toStdString(), "No Data");
}

// Each trend, with the measure worked out here from the stored totals, and how it is shown.
struct TrendCase {
    // Becomes the last part of the test's name, where the test library accepts letters, digits and
    // underscores.
    std::string name;
    ReportKind kind;
    QString title;
    std::function<double(const data::TeamRow&)> yards; // the season's total behind the measure
    // Turns the ranking round: true puts the lowest figure per game at rank 1, as for the yards a
    // defense gives up.
    bool fewerIsBetter;
    // In column order. Their number is also the number of cells a ranked team's row must have.
    QStringList headings;
};

// The test library finds this overload through the type's namespace and prints the case name in
// place of the object's raw bytes.
void PrintTo(const TrendCase& c, std::ostream* os)
{
    *os << c.name;
}

// ReportPdfTest already derives from the library's Test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in Test a second time.
class TrendReportTest : public ReportPdfTest, public ::testing::WithParamInterface<TrendCase> {};

TEST_P(TrendReportTest, RanksAllThirtyTeamsBestFirst)
{
    const TrendCase& trend = GetParam();
    // perGame stays unrounded, so that order and ties are judged on the exact figure and not on
    // the one decimal printed.
    struct Expected {
        QString team;
        double perGame;
    };
    std::vector<Expected> expected;
    std::vector<QString> idle;
    for (const data::TeamRow& team : store().teams()) {
        // Teams without a game are kept apart: they have no figure per game, and dividing by zero
        // would upset the sort.
        if (team.gamesPlayed > 0)
            expected.push_back({team.name, trend.yards(team) / double(team.gamesPlayed)});
        else
            idle.push_back(team.name);
    }
    // The stable sort leaves teams with equal figures in stored order, which the position check
    // further down expects of the report as well.
    std::stable_sort(expected.begin(), expected.end(), [&trend](const Expected& a, const Expected& b) {
        return trend.fewerIsBetter ? a.perGame < b.perGame : a.perGame > b.perGame;
    });

    for (const auto paper : kPapers) {
        SCOPED_TRACE(paper);
        const QStringList text = pages(trend.kind, paper);
        ASSERT_EQ(text.size(), 1);
        expectPageFrames(text, trend.title);
        const QString& page = text.front();
        // Every heading on the one header line, in order: none is wrapped onto a second line.
        const QString header = lineWith(page, "Rank ");
        // Each search starts behind the heading found before. Otherwise "Yds" in the defense
        // report would match inside "Rush Yds" and the order would go unchecked. A missing heading
        // gives -1, which is below any start and fails.
        qsizetype at = 0;
        for (const QString& heading : trend.headings) {
            EXPECT_GE(header.indexOf(heading, at), at) << heading.toStdString() << " in " << header.toStdString();
            at = header.indexOf(heading, at) + heading.size();
        }

        qsizetype lastAt = -1;
        int rank = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // Equal figures share a rank and the next team skips ahead: 200, 195, 195 and 180 rank
            // 1, 2, 2 and 4, because a new rank is taken from the position i + 1 and not from the
            // rank before.
            if (i == 0 || expected[i].perGame != expected[i - 1].perGame)
                rank = static_cast<int>(i) + 1;
            const QString line = lineWith(page, expected[i].team);
            SCOPED_TRACE(expected[i].team.toStdString());
            const QStringList figures = cells(line);
            // Must pass before the first and last cells are read; an empty figure would also shift
            // the cells.
            ASSERT_EQ(figures.size(), trend.headings.size());
            EXPECT_EQ(figures.front().toStdString(), std::to_string(rank));
            EXPECT_EQ(figures.back().toStdString(), QString::number(expected[i].perGame, 'f', 1).toStdString());
            // Rows are compared by where they start on the page, so tied teams must also follow
            // the expected order.
            EXPECT_GT(page.indexOf(line), lastAt) << "out of order";
            lastAt = page.indexOf(line);
        }
        // The empty rank leaves no cell, so such a row starts with the team's name. lastAt stays
        // at the last ranked team here: the teams without games are held to come after it, in no
        // set order among themselves.
        for (const QString& team : idle) {
            const QStringList figures = cells(lineWith(page, team));
            EXPECT_EQ(figures.front().toStdString(), team.toStdString()) << "no rank before the first game";
            EXPECT_EQ(figures.back().toStdString(), "No Data");
            EXPECT_GT(page.indexOf(team), lastAt) << "teams without games come last";
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Trends, TrendReportTest,
    ::testing::Values(
        TrendCase{"Passing",
                  ReportKind::Passing,
                  "NFL Trends: Passing",
                  [](const data::TeamRow& t) { return double(t.passing); },
                  false,
                  {"Rank", "Team", "G", "Comp", "Att", "Pct", "Int", "Yds", "Yds/G"}},
        TrendCase{"Rushing",
                  ReportKind::Rushing,
                  "NFL Trends: Rushing",
                  [](const data::TeamRow& t) { return double(t.offensiveRushingYards); },
                  false,
                  {"Rank", "Team", "G", "Rushes", "Yds", "Yds/Rush", "Yds/G"}},
        TrendCase{"TotalOffense",
                  ReportKind::TotalOffense,
                  "NFL Trends: Total Offense",
                  [](const data::TeamRow& t) { return double(t.passing + t.offensiveRushingYards); },
                  false,
                  {"Rank", "Team", "G", "Yds", "Plays", "Yds/Play", "Pts", "Pts/G", "Yds/G"}},
        TrendCase{"TotalDefense",
                  ReportKind::TotalDefense,
                  "NFL Trends: Total Defense",
                  [](const data::TeamRow& t) { return double(t.passingAgainst + t.defensiveRushingYards); },
                  true,
                  {"Rank", "Team", "G", "Rush Yds", "Pass Yds", "Yds", "Pts", "Pts/G", "Yds/G"}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST_F(ReportPdfTest, TrendsShowTheSupportingTotals)
{
    // Buffalo Bills: two games; 390 passing yards on 39 of 63, 3 intercepted.
    const QString passing = pages(ReportKind::Passing, QPageSize::A4).value(0);
    // 39 of 63 is 61.9 percent, and 390 yards in 2 games are 195.0 a game. The headings give the
    // order of the cells.
    EXPECT_EQ(row(passing, "Buffalo Bills"), "19 | Buffalo Bills | 2 | 39 | 63 | 61.9 | 3 | 390 | 195.0");
    // The rank is cut off with mid(1) before comparing. From the totals below, 696 / 116 is 6.00
    // yards a play, 34 / 2 is 17.0 points and 696 / 2 is 348.0 yards a game.
    const QString offense = pages(ReportKind::TotalOffense, QPageSize::A4).value(0);
    // 390 + 2 * (90 + 3 * 21) = 696 yards on 50 + 3 rushes and 63 attempts; 2 * 17 points.
    EXPECT_EQ(cells(lineWith(offense, "Buffalo Bills")).mid(1).join(" | ").toStdString(),
              "Buffalo Bills | 2 | 696 | 116 | 6.00 | 34 | 17.0 | 348.0");
}

// Week 2 of the fixture season: Bears and Packers have not played, so their rating forecast is
// the home edge alone, on the scoring level of the three games of week 1; Dolphins at Bills is
// posted, and shows its final score instead of a forecast.
TEST_F(ReportPdfTest, WeekForecastsForecastTheGamesToPlayAndShowThePlayedOnes)
{
    // Week 2, game 1. The report takes its week from here, so this must precede the calls to
    // pages().
    ASSERT_TRUE(bookmark().write({2, 1}));
    for (const auto paper : kPapers) {
        SCOPED_TRACE(paper);
        const QStringList text = pages(ReportKind::WeekForecasts, paper);
        ASSERT_EQ(text.size(), 1);
        expectPageFrames(text, "Week Forecasts");
        const QString& page = text.front();
        EXPECT_TRUE(page.contains("Week 2"));
        // simplified() reduces the gaps between columns to single spaces, so the heading line
        // compares as plain text whatever the paper's width.
        EXPECT_EQ(lineWith(page, "Away").simplified().toStdString(), "Game Away Home Predicted Rating Margin Chance");
        // The formula's scores as the Prediction tab shows them.
        const auto [away, home] =
            matchup::predictedTexts(store().team("Chicago Bears"), store().team("Green Bay Packers"), true);
        // The scores of the formula are computed by the same function as on the screen, while the
        // rating columns are fixed values. The percent sign in "58%" has no digit behind it, so
        // arg() leaves it alone.
        EXPECT_EQ(row(page, "Chicago Bears"),
                  QStringLiteral("1 | Chicago Bears | Green Bay Packers | %1 - %2 | 20 - 23 | Green Bay Packers by "
                                 "2.5 | 58%")
                      .arg(away, home)
                      .toStdString());
        // For a posted game the final score stands in the forecast's place and "Played" in that of
        // the margin and chance, which makes the row two cells shorter.
        EXPECT_EQ(row(page, "Miami Dolphins"), "2 | Miami Dolphins | Buffalo Bills | Final 24 - 27 | Played");
        EXPECT_LT(page.indexOf("Chicago Bears"), page.indexOf("Miami Dolphins"));
    }
}

// A season of scores alone: the formula has nothing to work from, and says so.
TEST_F(ReportPdfTest, WeekForecastsSayWhenTheSeasonHoldsNoBoxFigures)
{
    // Each team is a copy, so its zeroed totals count only once saveTeam has stored them.
    for (data::TeamRow team : store().teams()) {
        team.passing = 0;
        team.offensiveRushingYards = 0;
        store().saveTeam(team);
    }
    ASSERT_TRUE(bookmark().write({2, 1}));
    const QString page = pages(ReportKind::WeekForecasts, QPageSize::A4).value(0);
    // Only the formula's cell changes; the rating columns are the same as in the test before,
    // since they do not depend on these totals.
    EXPECT_EQ(row(page, "Chicago Bears"),
              "1 | Chicago Bears | Green Bay Packers | No box figures | 20 - 23 | Green Bay Packers by 2.5 | 58%");
}

struct UnforecastCase {
    const char* name;
    QByteArray bookmark; // empty: no file
    // A part of the page's text, not the whole of it; it is looked for after line breaks have been
    // turned into spaces.
    QString note;
};

void PrintTo(const UnforecastCase& c, std::ostream* os)
{
    *os << c.name;
}

class WeekForecastsWithoutAWeek : public ReportPdfTest, public ::testing::WithParamInterface<UnforecastCase> {};

TEST_P(WeekForecastsWithoutAWeek, SayWhy)
{
    // The file is removed in each case, so that the case with no bytes really runs without one.
    QFile::remove(bookmark().path());
    if (!GetParam().bookmark.isEmpty()) {
        // The file object ends with this block, which writes out its buffer and closes it before
        // the report reads the bookmark.
        QFile file(bookmark().path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes go in as they are, week and game on a line each, without passing through the
        // bookmark's own write().
        file.write(GetParam().bookmark);
    }
    const QStringList text = pages(ReportKind::WeekForecasts, QPageSize::A4);
    ASSERT_EQ(text.size(), 1);
    // A long note is wrapped on the page; simplified() joins its lines again so that it can be
    // found as one sentence.
    EXPECT_TRUE(text.front().simplified().contains(GetParam().note)) << text.front().toStdString();
}

// The week is the one Team Matchup opens on.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Bookmarks, WeekForecastsWithoutAWeek, ::testing::Values(
    UnforecastCase{"missing", {}, "The entry bookmark is missing; the games of week 2 are shown. Scores are away - home."},
    UnforecastCase{"week_1_as_week_2", "1\r\n1\r\n", "the results before week 2"},
    UnforecastCase{"beyond_the_schedule", "40\r\n1\r\n", "The entry bookmark names week 40, which is not in the schedule; the games of week 24 are shown. No games are scheduled this week."},
    UnforecastCase{"week_without_games", "4\r\n1\r\n", "No games are scheduled this week."}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace tv::shell
