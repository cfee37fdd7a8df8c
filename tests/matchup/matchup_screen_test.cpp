#include "common/league.h"
#include "data/schema.h"
#include "matchup/matchup_screen.h"
#include "season_totals.h"
#include "support/recording_desktop.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <SQLiteCpp/Database.h>

#include <memory>

#include <gtest/gtest.h>

namespace tv::matchup {
namespace {

using test::find;

// Reported when a step in either direction lands on an empty game.
const ui::Message kFinalGame = ui::information("That Was the Final Game Scheduled For this Week!");
// Reported at opening, when the week's first game is empty.
const ui::Message kNoGames = ui::information("No games scheduled please edit schedule to fix!");
// Reported when a measure has no value for one of the two teams. Tests that count messages
// therefore post a season first, since a step to another game draws a graph too.
const ui::Message kCannotGraph = ui::information("Data can not be graphed not enough Information!", "");

const std::vector<const char*> kOptionNames = {"Option1", "Option2", "Option3", "Option4", "Option5",
                                               "Option6", "Option7", "Option8", "Option9"};

class MatchupScreenTest : public test::DataFolderTest {
protected:
    // The bookmark names week 3 by default, so most tests schedule that week; a test that needs
    // another one writes the bookmark again before opening.
    MatchupScreenTest() : m_teams(store().teamNames()) { bookmark().write({3, 1}); }

    // Game g of a schedule of distinct pairs: team 2g-2 at team 2g-1.
    QString awayOf(int game) const { return m_teams.at(2 * game - 2); }
    // Game 1 uses teams 0 and 1, game 12 teams 22 and 23. No team appears twice, so a name on the
    // screen identifies its game; 15 games need 30 teams.
    QString homeOf(int game) const { return m_teams.at(2 * game - 1); }
    // Games before `firstGame` become "No Game" pairs and the later ones keep their own numbers:
    // scheduleGames(3, 2, 2) leaves game 1 empty and puts awayOf(2) at homeOf(2) in game 2.
    void scheduleGames(int week, int games, int firstGame = 1)
    {
        std::vector<std::pair<QString, QString>> pairs;
        for (int game = 1; game <= games; ++game) {
            if (game < firstGame)
                pairs.emplace_back(common::kNoGame, common::kNoGame);
            else
                pairs.emplace_back(awayOf(game), homeOf(game));
        }
        scheduleWeek(week, pairs);
    }

    // Builds the screen from what is stored at this moment, so the schedule and bookmark have to
    // be ready. The result of open() is kept in m_opened rather than asserted, which leaves the
    // check to the tests that care.
    MatchupScreen& openScreen()
    {
        m_screen = std::make_unique<MatchupScreen>(store(), bookmark(), m_messenger, m_desktop);
        m_opened = m_screen->open();
        test::showActive(m_screen.get());
        return *m_screen;
    }

    QString text(const char* name) const { return find<QLabel>(m_screen.get(), name)->text(); }
    QPushButton* button(const char* name) const { return find<QPushButton>(m_screen.get(), name); }
    QRadioButton* option(const char* name) const { return find<QRadioButton>(m_screen.get(), name); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // On its indicator: a radio button takes clicks on its indicator and caption only.
    void clickOption(const char* name)
    {
        QRadioButton* radio = option(name);
        // Half the height in from the left edge falls on the round indicator. The default target,
        // the middle of the widget, could lie to the right of a short caption and select nothing.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(radio->height() / 2, radio->height() / 2));
    }

    void showTab(int index) { find<QTabWidget>(m_screen.get(), "SSTab1")->setCurrentIndex(index); }
    // The chart's two values, away then home.
    std::pair<double, double> chartValues() const
    {
        // The chart is built when its tab is first seen, so showTab(3) must come before this.
        auto* view = find<QChartView>(m_screen.get(), "MSChart1");
        auto* series = qobject_cast<QBarSeries*>(view->chart()->series().at(0));
        // Each team is a bar set of its own holding a single value, hence index 0 inside both
        // sets.
        return {series->barSets().at(0)->at(0), series->barSets().at(1)->at(0)};
    }

    const QStringList m_teams;
    test::RecordingMessenger m_messenger;
    test::RecordingDesktop m_desktop;
    // Declared after the messenger and the desktop so that it is destroyed before them, as it is
    // built on both.
    std::unique_ptr<MatchupScreen> m_screen;
    bool m_opened = false;
};

TEST_F(MatchupScreenTest, WeekOneBookmarkOpensAtGameOneOfWeekTwo)
{
    // Week 1 gets a different pair from week 2's first game, so showing the wrong week would show
    // the wrong names.
    scheduleWeek(1, {{awayOf(2), homeOf(2)}});
    scheduleGames(2, 3);
    bookmark().write({1, 1});

    openScreen();

    EXPECT_TRUE(m_opened);
    EXPECT_EQ(m_screen->objectName(), "Matchup");
    EXPECT_EQ(m_screen->windowTitle(), "Team Matchup");
    EXPECT_EQ(text("Label40"), "2");
    EXPECT_EQ(text("Label39"), "1");
    // The team names are repeated in three places, and all copies have to agree.
    for (const char* name : {"Label1(0)", "Label1(1)", "Label1(2)"})
        EXPECT_EQ(text(name), awayOf(1)) << name;
    for (const char* name : {"Label2(0)", "Label2(1)", "Label2(2)"})
        EXPECT_EQ(text(name), homeOf(1)) << name;
    EXPECT_FALSE(button("SSCommand1")->isEnabled());
    EXPECT_TRUE(button("SSCommand2")->isEnabled());
    auto* tabs = find<QTabWidget>(m_screen.get(), "SSTab1");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), "Overview");
    EXPECT_EQ(tabs->tabText(1), "Current Statistics");
    EXPECT_EQ(tabs->tabText(2), "Prediction");
    EXPECT_EQ(tabs->tabText(3), "Graph Matchup");
    // Opening selects no graph; a measure is first chosen by the user or by a step to another
    // game.
    for (const char* name : kOptionNames)
        EXPECT_FALSE(option(name)->isChecked()) << name;
    EXPECT_TRUE(m_messenger.messages().empty());
}

TEST_F(MatchupScreenTest, MissingBookmarkOpensAtWeekTwoAndSaysSo)
{
    scheduleGames(2, 1);
    QFile::remove(bookmark().path());
    // Writable files would have it written again from the record.
    closeStore();
    // The store must be closed before this and reopened after it: a file already open for writing
    // would stay writable despite the new permissions.
    QFile::setPermissions(path(data::SeasonStore::kSeasonFile), QFile::ReadOwner);
    reopenStore();

    openScreen();

    EXPECT_TRUE(m_opened);
    EXPECT_EQ(text("Label40"), "2");
    ASSERT_EQ(m_messenger.messages().size(), 1u);
    EXPECT_EQ(m_messenger.last(), ui::information("The entry bookmark is missing; the games of week 2 are shown."));
}

// Uses figures with easily checked results: 96 points in 4 games show as 24, 100 in 4 as 25, 2
// wins in 2 home games as 1.000, and 49 completions of 80 as 61.3.
TEST_F(MatchupScreenTest, ShowsTheFiguresOfBothTeams)
{
    scheduleGames(3, 1);
    data::TeamRow away = *store().team(awayOf(1));
    away.season = {3, 1, 0};
    away.home = {2, 0, 0};
    away.pointsFor = 96;
    away.pointsAgainst = 80;
    away.offensiveRushes = 100;
    away.offensiveRushingYards = 480;
    away.defensiveRushingYards = 440;
    away.passing = 880;
    away.passingAgainst = 800;
    away.completions = 49;
    away.attempts = 80;
    away.gamesPlayed = 4;
    away.spreadAllSeasons = {9, 8, 1};
    data::TeamRow home = *store().team(homeOf(1));
    home.pointsFor = 100;
    home.pointsAgainst = 70;
    home.offensiveRushingYards = 500;
    home.defensiveRushingYards = 400;
    home.passing = 900;
    home.passingAgainst = 760;
    home.gamesPlayed = 4;
    // Each team's record is stored under the opponent's division. The away row's 1-2-0 therefore
    // appears beside home.division, and the home row's 4-0-1 beside away.division.
    away.vsDivision[static_cast<std::size_t>(*common::divisionIndex(home.division))] = {1, 2, 0};
    home.vsDivision[static_cast<std::size_t>(*common::divisionIndex(away.division))] = {4, 0, 1};
    store().saveTeam(away);
    store().saveTeam(home);
    // The two tables disagree; each side shows its own.
    store().addToHistory(awayOf(1), homeOf(1), {2, 1, 0});
    store().addToHistory(homeOf(1), awayOf(1), {1, 3, 0});

    openScreen();

    EXPECT_EQ(text("Label3(1)") + text("Label4(1)") + text("Label5(1)"), "310");
    EXPECT_EQ(text("SSPanel1") + text("SSPanel2") + text("SSPanel3"), "210");
    EXPECT_EQ(text("SSPanel15") + text("SSPanel16") + text("SSPanel17"), "130");
    EXPECT_EQ(text("SSPanel5"), "1.000");
    EXPECT_EQ(text("SSPanel8"), "No Data");
    EXPECT_EQ(text("SSPanel11"), "24");
    EXPECT_EQ(text("SSPanel25"), "25");
    EXPECT_EQ(text("SSPanel18"), "61.3");
    EXPECT_EQ(text("SSPanel33"), "No Data");
    EXPECT_EQ(text("SSPanel41") + "-" + text("SSPanel42") + "-" + text("SSPanel43"), "9-8-1");
    EXPECT_EQ(text("SSPanel65"), home.division);
    // The ties stand in the panel with the lowest number, so the order read here is wins, losses,
    // ties.
    EXPECT_EQ(text("SSPanel68") + text("SSPanel69") + text("SSPanel67"), "120");
    EXPECT_EQ(text("SSPanel66"), away.division);
    EXPECT_EQ(text("SSPanel71") + text("SSPanel72") + text("SSPanel70"), "401");
    EXPECT_EQ(text("Label54"), awayOf(1));
    EXPECT_EQ(text("Label55"), homeOf(1));
    EXPECT_EQ(text("Label56"), "20");
    EXPECT_EQ(text("Label57"), "24");
    EXPECT_EQ(text("matchaway(3)"), awayOf(1));
    EXPECT_EQ(text("matchhome(0)"), homeOf(1));
}

// An unknown team differs from one that has not played: its counters are blank, while the known
// home team's counter shows "0". Averages read "No Data" for both.
TEST_F(MatchupScreenTest, TeamNotInTheTeamListShowsNoDataAndBlankCounters)
{
    scheduleWeek(3, {{"Nowhere Nomads", homeOf(1)}});

    openScreen();

    EXPECT_TRUE(m_opened);
    EXPECT_EQ(text("Label1(1)"), "Nowhere Nomads");
    EXPECT_EQ(text("SSPanel11"), "No Data");
    EXPECT_EQ(text("SSPanel4"), "No Data");
    EXPECT_EQ(text("Label3(1)"), "");
    EXPECT_EQ(text("SSPanel1"), "");
    EXPECT_EQ(text("SSPanel41"), "");
    EXPECT_EQ(text("Label56"), "No Data");
    EXPECT_EQ(text("SSPanel25"), "No Data"); // the home team has not played
    EXPECT_EQ(text("SSPanel46"), "0");
}

TEST_F(MatchupScreenTest, NextPastTheLastGameOfTheWeekReturnsToIt)
{
    // With figures for the teams, the eleven steps that follow draw their graphs without a
    // message, so the count below covers the end of the week alone.
    test::postSeason(store(), 4);
    scheduleGames(3, 12);
    openScreen();

    for (int game = 2; game <= 12; ++game)
        click("SSCommand2");
    ASSERT_EQ(text("Label39"), "12");
    EXPECT_TRUE(m_messenger.messages().empty());
    // Game 13 is empty, so the step reports the end of the week and goes back to game 12.
    click("SSCommand2");

    ASSERT_EQ(m_messenger.messages().size(), 1u);
    EXPECT_EQ(m_messenger.last(), kFinalGame);
    EXPECT_EQ(text("Label39"), "12");
    EXPECT_EQ(text("Label1(1)"), awayOf(12));
    EXPECT_EQ(text("Label2(0)"), homeOf(12));
    // The arrow depends on the counter, and 12 is still below its limit of 15.
    EXPECT_TRUE(button("SSCommand2")->isEnabled());
    EXPECT_TRUE(button("SSCommand1")->isEnabled());
    // Back on game 12, its graph is drawn again: a further ">" behaves the same way.
    click("SSCommand2");
    // One message per click: redrawing the graph of game 12 adds none.
    EXPECT_EQ(m_messenger.messages().size(), 2u);
    EXPECT_EQ(text("Label39"), "12");
}

// With all 15 games scheduled the arrows are disabled at both ends, so no click can run onto an
// empty game and no message appears.
TEST_F(MatchupScreenTest, ArrowsStopAtGamesOneAndFifteen)
{
    test::postSeason(store(), 4);
    scheduleGames(3, 15);
    openScreen();

    click("SSCommand2");
    EXPECT_TRUE(button("SSCommand1")->isEnabled());
    EXPECT_TRUE(button("SSCommand2")->isEnabled());
    for (int game = 3; game <= 15; ++game)
        click("SSCommand2");
    EXPECT_EQ(text("Label39"), "15");
    EXPECT_EQ(text("Label1(0)"), awayOf(15));
    EXPECT_FALSE(button("SSCommand2")->isEnabled());
    for (int game = 14; game >= 1; --game)
        click("SSCommand1");
    EXPECT_EQ(text("Label39"), "1");
    EXPECT_EQ(text("Label2(2)"), homeOf(1));
    EXPECT_FALSE(button("SSCommand1")->isEnabled());
    EXPECT_TRUE(m_messenger.messages().empty());
}

TEST_F(MatchupScreenTest, EmptyFirstGameOpensBlankWithGraphsAndLookUpsDisabled)
{
    test::postSeason(store(), 4);
    // Game 1 is empty and game 2 is real, which leaves a game to step on to.
    scheduleGames(3, 2, 2);

    openScreen();

    EXPECT_TRUE(m_opened);
    ASSERT_EQ(m_messenger.messages().size(), 1u);
    EXPECT_EQ(m_messenger.last(), kNoGames);
    EXPECT_EQ(text("Label1(1)"), "No Game");
    EXPECT_EQ(text("Label2(1)"), "No Game");
    // Without a game the figures are blank, not "No Data", which is kept for teams that lack a
    // figure.
    for (const char* figure : {"Label3(1)", "SSPanel1", "SSPanel11", "SSPanel28", "SSPanel4", "SSPanel40", "SSPanel41",
                               "SSPanel65", "SSPanel68", "Label54", "Label56", "Label57", "matchaway(3)"})
        EXPECT_EQ(text(figure), "") << figure;
    for (const char* name : kOptionNames)
        EXPECT_FALSE(option(name)->isEnabled()) << name;
    EXPECT_FALSE(button("SSCommand3")->isEnabled());
    EXPECT_FALSE(button("SSCommand5")->isEnabled());

    // They stay disabled when the user steps on to a real game.
    click("SSCommand2");
    EXPECT_EQ(text("Label1(1)"), awayOf(2));
    // The step does fill in the figures; it is the graph options and look-ups that the opening has
    // switched off for good.
    EXPECT_NE(text("SSPanel11"), "");
    EXPECT_FALSE(option("Option1")->isEnabled());
    EXPECT_FALSE(button("SSCommand5")->isEnabled());
}

// Going back differs from going forward past the last game: the counter and names stay on the
// empty game 1, while figures, prediction and graph captions are still those of game 2.
TEST_F(MatchupScreenTest, PreviousOntoAnEmptySlotKeepsTheFiguresShown)
{
    test::postSeason(store(), 4);
    scheduleGames(3, 2, 2);
    openScreen();
    // Moves to the real game first, so that there are figures for the step back to keep.
    click("SSCommand2");
    const QString pointsScored = text("SSPanel11");
    const QString predicted = text("Label57");
    // Drops the message given at opening, leaving just the one from the step back to be counted.
    m_messenger.clear();

    click("SSCommand1");

    ASSERT_EQ(m_messenger.messages().size(), 1u);
    EXPECT_EQ(m_messenger.last(), kFinalGame);
    EXPECT_EQ(text("Label39"), "1");
    EXPECT_EQ(text("Label1(1)"), "No Game");
    EXPECT_EQ(text("Label2(2)"), "No Game");
    EXPECT_EQ(text("SSPanel11"), pointsScored);
    EXPECT_EQ(text("Label57"), predicted);
    EXPECT_EQ(text("matchaway(3)"), awayOf(2));
}

TEST_F(MatchupScreenTest, NextDrawsYardsPerPlayForTheNewTeams)
{
    test::postSeason(store(), 4);
    scheduleGames(3, 2);
    openScreen();
    // Uses findChild because the chart's absence is the expected result here.
    EXPECT_EQ(m_screen->findChild<QChartView*>("MSChart1"), nullptr) << "the chart waits until it is seen";
    showTab(3);
    // Chooses a measure other than yards per play, so that the step's return to Option1 can be
    // seen.
    clickOption("Option3");
    const auto against = chartValues();
    EXPECT_DOUBLE_EQ(against.first, *graphValue(*store().team(awayOf(1)), GraphMeasure::Against));

    click("SSCommand2");

    EXPECT_TRUE(option("Option1")->isChecked());
    EXPECT_FALSE(option("Option3")->isChecked());
    EXPECT_EQ(text("matchaway(3)"), awayOf(2));
    EXPECT_EQ(text("matchhome(0)"), homeOf(2));
    const auto yardsPerPlay = chartValues();
    // The expected values come from graphValue on the stored rows; this test is about which teams
    // and which measure are drawn, not the arithmetic.
    EXPECT_DOUBLE_EQ(yardsPerPlay.first, *graphValue(*store().team(awayOf(2)), GraphMeasure::YardsPerPlay));
    EXPECT_DOUBLE_EQ(yardsPerPlay.second, *graphValue(*store().team(homeOf(2)), GraphMeasure::YardsPerPlay));
    EXPECT_TRUE(m_messenger.messages().empty());
}

TEST_F(MatchupScreenTest, GraphThatCannotBeDrawnLeavesTheChartAsItWas)
{
    test::postSeason(store(), 4);
    scheduleGames(3, 1);
    data::TeamRow home = *store().team(homeOf(1));
    // Without passing yards the passing measure has no divisor for the home team, so Option6
    // cannot be drawn while Option8 still can.
    home.passing = 0;
    store().saveTeam(home);
    openScreen();
    showTab(3);
    clickOption("Option8");
    // Remembers the bars of the last graph that worked, to compare after the failed one.
    const auto drawn = chartValues();

    clickOption("Option6");

    ASSERT_EQ(m_messenger.messages().size(), 1u);
    EXPECT_EQ(m_messenger.last(), kCannotGraph);
    EXPECT_EQ(chartValues(), drawn);
    auto* view = find<QChartView>(m_screen.get(), "MSChart1");
    auto* series = qobject_cast<QBarSeries*>(view->chart()->series().at(0));
    EXPECT_EQ(series->barSets().at(0)->label(), "away");
    EXPECT_EQ(series->barSets().at(0)->color(), QColor(255, 0, 0));
    EXPECT_EQ(series->barSets().at(1)->label(), "home");
    EXPECT_EQ(series->barSets().at(1)->color(), QColor(0, 192, 0));
}

TEST_F(MatchupScreenTest, WeatherOpensTheHomeTeamsAddress)
{
    scheduleGames(3, 1);
    // Both teams get an address, so that opening the away team's would be noticed.
    store().setWeatherUrl(awayOf(1), "https://weather.example/away");
    store().setWeatherUrl(homeOf(1), "https://weather.example/home");
    openScreen();

    click("SSCommand5");

    EXPECT_EQ(m_desktop.openedUrls, std::vector<QString>{"https://weather.example/home"});
    EXPECT_TRUE(m_messenger.messages().empty());
}

TEST_F(MatchupScreenTest, CheckLinesUsesTheAddressStoredAtTheClick)
{
    scheduleGames(3, 1);
    openScreen();
    // Stored after the screen has opened: a value remembered from the opening would not match.
    store().setLineUrl("https://lines.example/today");

    click("SSCommand3");

    EXPECT_EQ(m_desktop.openedUrls, std::vector<QString>{"https://lines.example/today"});
}

// Three quiet endings: an empty address, one of blanks alone, and a desktop that fails to open the
// page. The first two never reach the desktop.
TEST_F(MatchupScreenTest, LookUpsWithoutAnAddressOrBrowserEndSilently)
{
    scheduleGames(3, 1);
    store().setWeatherUrl(homeOf(1), "");
    store().setLineUrl("  ");
    openScreen();

    click("SSCommand5");
    click("SSCommand3");
    EXPECT_TRUE(m_desktop.openedUrls.empty());

    store().setLineUrl("https://lines.example/");
    m_desktop.succeed = false;
    click("SSCommand3");
    EXPECT_EQ(m_desktop.openedUrls.size(), 1u);
    EXPECT_TRUE(m_messenger.messages().empty());
}

// A stored address and what "&Weather" hands to the desktop: only web pages are opened.
struct AddressCase {
    const char* name;
    const char* stored;
    const char* opened; // nullptr when nothing may be opened
};

void PrintTo(const AddressCase& c, std::ostream* os)
{
    *os << c.name;
}

class LookUpAddress : public MatchupScreenTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(LookUpAddress, OpensOnlyWebPagesAndNamesAnyOtherAddress)
{
    const AddressCase& c = GetParam();
    scheduleGames(3, 1);
    store().setWeatherUrl(homeOf(1), c.stored);
    openScreen();

    click("SSCommand5");

    if (c.opened) {
        EXPECT_EQ(m_desktop.openedUrls, std::vector<QString>{c.opened});
        EXPECT_TRUE(m_messenger.messages().empty());
    } else {
        EXPECT_TRUE(m_desktop.openedUrls.empty());
        ASSERT_EQ(m_messenger.messages().size(), 1u);
        EXPECT_EQ(m_messenger.last(),
                  ui::warning(QStringLiteral("The address \"%1\" is not a web page, so it has not been opened. Only "
                                             "addresses that start with http:// or https:// (or name a web site, such "
                                             "as www.example.com) are opened.")
                                  .arg(c.stored)));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Schemes, LookUpAddress,
    ::testing::Values(
        AddressCase{"http", "http://weather.example/today", "http://weather.example/today"},
        AddressCase{"https", "HTTPS://weather.example/today", "https://weather.example/today"},
        AddressCase{"without_scheme", "www.weather.example/today", "http://www.weather.example/today"},
        AddressCase{"file", "file:///etc/passwd", nullptr},
        AddressCase{"bare_path", "/etc/passwd", nullptr},
        AddressCase{"javascript", "javascript:alert(1)", nullptr},
        AddressCase{"data", "data:text/html,<b>hello</b>", nullptr},
        AddressCase{"mailto", "mailto:someone@example.com", nullptr},
        AddressCase{"smb", "smb://server/share", nullptr},
        AddressCase{"custom_scheme", "tallyvane-handler://run", nullptr}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(MatchupScreenTest, ExitAsksToBeClosed)
{
    scheduleGames(3, 1);
    openScreen();
    // The spy has to be connected before the click, as it records only signals emitted afterwards.
    QSignalSpy closing(m_screen.get(), &MatchupScreen::closeRequested);

    click("SSCommand4");

    // The screen asks once and leaves the closing to whoever holds it.
    EXPECT_EQ(closing.count(), 1);
}

// A part of the store damaged under the open screen at game 2, and the step then taken.
struct BrokenStep {
    const char* name;
    // Seen from game 2, three games let ">" reach game 3, while two make it run past the end.
    int gamesScheduled;
    const char* button;
    bool historyDamaged; // else the team list is gone
    // Follows from the step: 1 for "<" and 3 for ">" from game 2. Past the last of two games it is
    // 2, because the screen returns there and reads that game again.
    int gameNamed;       // whose team (or history) the message names
};

void PrintTo(const BrokenStep& step, std::ostream* os)
{
    *os << step.name;
}

class MatchupFailedStep : public MatchupScreenTest, public testing::WithParamInterface<BrokenStep> {
protected:
    // Everything the screen shows, by object name: texts, checked options, enabled arrows.
    QMap<QString, QString> shown() const
    {
        // Repeats until nothing is left to build. Otherwise a part created between two snapshots
        // would look like a change made by the step.
        while (test::buildOnDemand(m_screen.get())) {
        }
        QMap<QString, QString> shown;
        // Labels without an object name share one key, so their texts are joined; plain assignment
        // would keep the last one and hide a change in the others.
        for (QLabel* label : m_screen->findChildren<QLabel*>())
            shown[label->objectName()] += label->text();
        for (QRadioButton* radio : m_screen->findChildren<QRadioButton*>())
            shown[radio->objectName()] = radio->isChecked() ? "checked" : "";
        for (const char* arrow : {"SSCommand1", "SSCommand2"})
            shown[arrow] = button(arrow)->isEnabled() ? "enabled" : "disabled";
        return shown;
    }
};

// A step that fails while reading must leave no trace: names, figures, counter, chosen measure and
// arrows are compared before and after, and a single warning says what could not be read.
TEST_P(MatchupFailedStep, LeavesTheScreenAsItWasAndSaysWhatCouldNotBeRead)
{
    const BrokenStep& step = GetParam();
    test::postSeason(store(), 4);
    scheduleGames(3, step.gamesScheduled);
    openScreen();
    click("SSCommand2");
    ASSERT_EQ(text("Label39"), "2");
    showTab(3);
    const auto before = shown();
    // Leaves just the warning of the failing step to be counted.
    m_messenger.clear();
    QString subject;
    if (step.historyDamaged) {
        // The second connection closes at the end of this block, before the click, so the step
        // meets the changed table and not a lock.
        SQLite::Database history(path("Teamhist.db").toStdString(), SQLite::OPEN_READWRITE);
        // Each team has a history table under its own name, which has to be quoted because of its
        // spaces. Damaging one table leaves the other games readable.
        history.exec("ALTER TABLE " + data::quoteIdentifier(awayOf(step.gameNamed)) + " RENAME COLUMN Wins TO Won");
        subject = QStringLiteral("the head-to-head record of %1 against %2")
                      .arg(awayOf(step.gameNamed), homeOf(step.gameNamed));
    } else {
        SQLite::Database season(path("tv.db").toStdString(), SQLite::OPEN_READWRITE);
        // This affects all teams at once; the message names the away team of the game being read.
        season.exec("ALTER TABLE TeamInformation RENAME TO Gone");
        subject = QStringLiteral("the season figures of %1").arg(awayOf(step.gameNamed));
    }

    click(step.button);

    EXPECT_EQ(shown(), before);
    ASSERT_EQ(m_messenger.messages().size(), 1u);
    const ui::Message& message = m_messenger.last();
    EXPECT_EQ(message.icon, ui::MessageIcon::Warning);
    // The bracket opens on the cause of the failure, whose wording is left open, so only the text
    // before and after it is compared.
    EXPECT_TRUE(message.text.startsWith("The game could not be shown: " + subject + " could not be read ("))
        << message.text.toStdString();
    EXPECT_TRUE(message.text.endsWith("The screen still shows the game it showed before."))
        << message.text.toStdString();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Steps, MatchupFailedStep, testing::Values(
    BrokenStep{"PreviousWithoutTheTeamList",         3, "SSCommand1", false, 1},
    BrokenStep{"NextWithADamagedHistory",            3, "SSCommand2", true,  3},
    BrokenStep{"NextPastTheLastGameWithoutTheTeams", 2, "SSCommand2", false, 2}),
    [](const testing::TestParamInfo<BrokenStep>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace tv::matchup
