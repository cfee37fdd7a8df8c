/*
 * Builds reports of a season in the current 32-team layout, lays them out as PDF and checks the
 * text read back from the pages. The fixture schedules week 1 so that each team plays once, and
 * posts a single game, so the tests see teams with and without results side by side. The pages
 * helper runs the whole way from store to text, and the tests pick out rows by a team or division
 * name.
 */
#include "common/league_layout.h"
#include "entry/posting.h"
#include "entry_test_support.h"
#include "report_fixture.h"
#include "shell/reports/report_definitions.h"

#include <gtest/gtest.h>

// The reports of a season of today's league, laid out as PDF and read back.
namespace tv::shell {
namespace {

using common::League;
using test::cells;
using test::lineWith;

// A fixed day of production, so that the reports do not depend on the day the tests run.
const QDate kProduced(2024, 12, 21);

// Week 1 of sixteen games, the last of them, Houston at Dallas, posted.
class CurrentSeasonReports : public test::DataFolderTest {
protected:
    CurrentSeasonReports() : DataFolderTest(League::Current)
    {
        QStringList others;
        for (const common::LayoutTeam& team : common::leagueLayout(League::Current).teams) {
            if (team.name != "Houston Texans" && team.name != "Dallas Cowboys")
                others << team.name;
        }
        // The other 30 teams are paired 0 with 15, 1 with 16 and so on up to 14 with 29, which
        // uses each of them once.
        for (int i = 0; i < 15; ++i)
            m_games.emplace_back(others[i], others[i + 15]);
        m_games.emplace_back("Houston Texans", "Dallas Cowboys");
        scheduleWeek(1, m_games);
        // Houston, the away team, wins 24-17; the tests below count on this one result.
        entry::postGame(store(), {1, m_games[15].first, m_games[15].second,
                                  entry::test::sampleBox(24, 17, entry::Spread::AwayCovered), 16});
        // The pages helper reads the bookmark back on each call, so it has to be written before a
        // report is built.
        bookmark().write({2, 1});
    }

    // Builds the report from the store as it is at the call, so a week scheduled between two calls
    // shows in the second. The PDF goes to the same file name in the fixture's folder each time.
    QStringList pages(ReportKind kind)
    {
        return test::reportPages(buildReport(kind, store(), kProduced, bookmark().read()), QPageSize::A4,
                                 path(QStringLiteral("report.pdf")));
    }

    std::vector<std::pair<QString, QString>> m_games;
};

TEST_F(CurrentSeasonReports, TheScheduleListsTheSixteenGamesOfTheWeek)
{
    const QStringList text = pages(ReportKind::Schedule);
    ASSERT_EQ(text.size(), 1);
    const QString& page = text.front();
    int listed = 0;
    for (const QString& line : page.split(QLatin1Char('\n')))
        listed += line.contains(QStringLiteral(" at "));
    EXPECT_EQ(listed, 16);
    // Games without a result have no score cells. The sixteenth was posted, so it is checked apart
    // with its scores.
    for (std::size_t g = 0; g < 15; ++g) {
        EXPECT_EQ(
            test::row(page, m_games[g].first),
            QStringLiteral("%1 | %2 | at | %3").arg(g + 1).arg(m_games[g].first, m_games[g].second).toStdString());
    }
    EXPECT_EQ(test::row(page, "Houston Texans"), "16 | Houston Texans | 24 | at | Dallas Cowboys | 17");
}

TEST_F(CurrentSeasonReports, EachTeamSheetKeepsItsRecordsVersusTheEightDivisions)
{
    const common::LeagueLayout& layout = common::leagueLayout(League::Current);
    // The sheets are expected in this order, so a team's position here is also the index of its
    // page, which versusRow uses.
    QStringList order; // division by division
    for (const QString& division : layout.divisions) {
        for (const common::LayoutTeam& team : layout.teams) {
            if (team.division == division)
                order << team.name;
        }
    }
    const QStringList text = pages(ReportKind::TeamReports);
    ASSERT_EQ(text.size(), 32);
    for (int i = 0; i < text.size(); ++i) {
        const QString& page = text[i];
        SCOPED_TRACE(order[i].toStdString());
        // The second line of the page that is not empty holds the team's name.
        EXPECT_EQ(page.trimmed().section('\n', 1, 1, QString::SectionSkipEmpty).trimmed(), order[i]);
        QStringList versus;
        for (const QString& line : page.split(QLatin1Char('\n'))) {
            // Seven is the length of "Versus " with its space, which leaves the division's name.
            if (const QString first = cells(line).value(0); first.startsWith(QStringLiteral("Versus ")))
                versus << first.mid(7);
        }
        EXPECT_EQ(versus, QStringList(layout.divisions.begin(), layout.divisions.end()));
    }
    const auto versusRow = [&](const QString& team, const QString& division) {
        const QString& page = text[order.indexOf(team)];
        return cells(lineWith(page, QStringLiteral("Versus ") + division)).mid(0, 5).join(" | ").toStdString();
    };
    // Houston's one win came against a team of the NFC East, giving 1-0 and 1.000. It has not met
    // the AFC South, which reads No Data, while Dallas lost its one game there and shows .000, so
    // a lost record and no record stay distinct.
    EXPECT_EQ(versusRow("Houston Texans", "NFC East"), "Versus NFC East | 1 | 0 | 0 | 1.000");
    EXPECT_EQ(versusRow("Houston Texans", "AFC South"), "Versus AFC South | 0 | 0 | 0 | No Data");
    EXPECT_EQ(versusRow("Dallas Cowboys", "AFC South"), "Versus AFC South | 0 | 1 | 0 | .000");
}

// The next week's sixteen games, each with its forecast; the trends rank all 32 teams.
TEST_F(CurrentSeasonReports, WeekForecastsGiveSixteenGamesAndTheTrendsAllTeams)
{
    // The forecasts need games in the week after the posted one, so the same pairings are
    // scheduled again.
    scheduleWeek(2, m_games);
    const QStringList forecasts = pages(ReportKind::WeekForecasts);
    ASSERT_EQ(forecasts.size(), 1);
    EXPECT_TRUE(forecasts.front().contains("Week 2"));
    // A long name wraps under itself; each game's first line holds its number and its chance.
    QStringList numbered;
    for (const QString& line : forecasts.front().split(QLatin1Char('\n'))) {
        const QStringList row = cells(line);
        // Text that is not a number converts to 0, so headings and the wrapped rest of a long name
        // drop out. The test for an empty row comes first, as front and back need at least one
        // cell.
        if (!row.isEmpty() && row.front().toInt() > 0 && row.back().endsWith(QLatin1Char('%')))
            numbered << row.front();
    }
    QStringList games;
    for (int game = 1; game <= 16; ++game)
        games << QString::number(game);
    EXPECT_EQ(numbered, games);
    EXPECT_EQ(cells(lineWith(forecasts.front(), "Houston Texans")).mid(0, 3).join(" | ").toStdString(),
              "16 | Houston Texans | Dallas Cowboys");

    const QStringList passing = pages(ReportKind::Passing);
    ASSERT_EQ(passing.size(), 1);
    // Teams that have not played yet must be listed too, not just the two with a result.
    for (const common::LayoutTeam& team : common::leagueLayout(League::Current).teams)
        EXPECT_TRUE(passing.front().contains(team.name)) << team.name.toStdString();
    EXPECT_EQ(cells(lineWith(passing.front(), "Dallas Cowboys")).mid(0, 3).join(" | ").toStdString(),
              "1 | Dallas Cowboys | 1");
}

} // namespace
} // namespace tv::shell
