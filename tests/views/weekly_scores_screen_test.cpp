/*
 * Steps the weekly scores window through weeks of posted games and checks its grid, week label,
 * buttons and messages. A test normally posts games first and then calls open, which shows week 1
 * and fills the widget pointers that click and row depend on. Row 0 of the grid stays blank, so
 * game i of a week appears in row i + 1, up to fifteen games. An empty week is reported in both
 * situations, but the window stays open when it meets one at opening and closes when a step leads
 * there.
 */
#include "common/placement.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"
#include "views/weekly_scores_screen.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace tv::views {
namespace {

using test::find;

const ui::Message kNoGames = ui::information("No games recorded for this week!");

class WeeklyScoresScreenTest : public test::DataFolderTest {
protected:
    // Posts `games` scores into `week`: game i is team 2i at team 2i+1, scoring 7+i to i.
    void postGames(int week, int games)
    {
        // The remainder keeps the indexes inside the team list for large counts. Game 14 pairs
        // teams 28 and 29 at 21 to 14; with thirty teams, game 15 starts again at team 0.
        const QStringList teams = store().teamNames();
        for (int i = 0; i < games; ++i) {
            store().appendScore({week, teams[(2 * i) % teams.size()], 7 + i, teams[(2 * i + 1) % teams.size()], i});
        }
    }

    // Call this before using the widget pointers, which are borrowed from m_screen and valid only
    // as long as it lives.
    void open()
    {
        m_screen = std::make_unique<WeeklyScoresScreen>(store(), m_messenger);
        test::showActive(m_screen.get());
        m_previous = find<QPushButton>(m_screen.get(), "SSCommand1");
        m_next = find<QPushButton>(m_screen.get(), "SSCommand2");
        m_week = find<QLabel>(m_screen.get(), "Label1");
        m_grid = find<QTableWidget>(m_screen.get(), "MSFlexGrid1");
    }

    // The row's cells joined by "|", blank cells included.
    std::string row(int number) const
    {
        QStringList texts;
        for (int column = 0; column < m_grid->columnCount(); ++column)
            texts << m_grid->item(number, column)->text();
        return texts.join('|').toStdString();
    }

    // Five empty cells joined by four separators give "||||". A filled row still has an empty
    // middle cell, which appears as "||" between the first score and the second name.
    bool rowBlank(int number) const { return row(number) == "||||"; }

    void click(QPushButton* button, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(button, Qt::LeftButton);
    }

    test::RecordingMessenger m_messenger;
    // Declared after m_messenger so that it is destroyed first, since the window was constructed
    // with that messenger.
    std::unique_ptr<WeeklyScoresScreen> m_screen;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QLabel* m_week = nullptr;
    QTableWidget* m_grid = nullptr;
};

TEST_F(WeeklyScoresScreenTest, FreshSeasonReportsNoGamesAndStaysOpenAtWeekOne)
{
    open();
    // Comparing the whole list also proves that the message was given exactly once.
    EXPECT_EQ(m_messenger.messages(), std::vector<ui::Message>{kNoGames});
    EXPECT_TRUE(m_screen->isVisible());
    EXPECT_EQ(m_screen->objectName(), "Scoresweekly");
    EXPECT_EQ(m_screen->windowTitle(), "Weekly Scores");
    EXPECT_EQ(m_screen->size(), ui::twipsSize(4896, 4152));
    EXPECT_EQ(m_week->text(), "1");
    EXPECT_FALSE(m_previous->isEnabled());
    EXPECT_TRUE(m_next->isEnabled());
    EXPECT_EQ(m_previous->text(), "<");
    EXPECT_EQ(m_next->text(), ">");
    ASSERT_EQ(m_grid->rowCount(), 16);
    ASSERT_EQ(m_grid->columnCount(), 5);
    for (int number = 0; number < 16; ++number)
        EXPECT_TRUE(rowBlank(number)) << "row " << number;
    const int widths[] = {2000, 250, 150, 2000, 250};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(m_grid->columnWidth(column), ui::twips(widths[column])) << "column " << column;
}

TEST_F(WeeklyScoresScreenTest, EachStepReadsItsWeekAfreshBelowABlankFirstRow)
{
    // The counts go up and then down: week 2 fills all the rows below the blank one, and week 3
    // has one game fewer, which would expose a leftover from week 2.
    postGames(1, 1);
    postGames(2, 15);
    postGames(3, 14);
    open();
    EXPECT_TRUE(m_messenger.messages().empty());
    EXPECT_TRUE(rowBlank(0));
    EXPECT_EQ(row(1), "Arizona Cardinals|7||Atlanta Falcons|0");
    EXPECT_TRUE(rowBlank(2));
    // The two name columns differ on purpose in this check: column 0 is aligned to the top and
    // column 3 is centred vertically.
    EXPECT_EQ(m_grid->item(1, 0)->textAlignment(), int(Qt::AlignLeft | Qt::AlignTop));
    EXPECT_EQ(m_grid->item(1, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(m_grid->item(1, 2)->textAlignment(), int(Qt::AlignLeft | Qt::AlignTop));
    EXPECT_EQ(m_grid->item(1, 3)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(m_grid->item(1, 4)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));

    click(m_next);
    EXPECT_EQ(m_week->text(), "2");
    EXPECT_TRUE(m_previous->isEnabled());
    EXPECT_TRUE(rowBlank(0));
    for (int number = 1; number <= 15; ++number)
        EXPECT_FALSE(rowBlank(number)) << "row " << number;
    EXPECT_EQ(row(15), "Tennessee Oilers|21||Washington Redskins|14");

    click(m_next);
    EXPECT_EQ(m_week->text(), "3");
    EXPECT_TRUE(rowBlank(0));
    EXPECT_EQ(row(14), "St. Louis Rams|20||Tampa Bay Buccaneers|13");
    // Week 2 had a fifteenth game in this row, so it is blank only if the step cleared the old
    // contents.
    EXPECT_TRUE(rowBlank(15));

    // A game posted while the window is open shows when its week comes round again.
    store().appendScore({1, "Dallas Cowboys", 3, "New York Giants", 6});
    // Two steps lead from week 3 back to week 1, where the new score was appended after the one
    // already posted and so lands in row 2.
    click(m_previous, 2);
    EXPECT_EQ(m_week->text(), "1");
    EXPECT_FALSE(m_previous->isEnabled());
    EXPECT_EQ(row(2), "Dallas Cowboys|3||New York Giants|6");
    EXPECT_TRUE(rowBlank(3));
    EXPECT_TRUE(m_messenger.messages().empty());
}

TEST_F(WeeklyScoresScreenTest, StepsStayBetweenWeeksOneAndTwentyThree)
{
    // Weeks need a game because stepping to an empty one closes the window. Week 24 gets one too,
    // so the stop at 23 cannot be put down to missing scores.
    for (int week = 1; week <= 24; ++week)
        postGames(week, 1);
    open();
    // Starting from week 1, 21 steps reach week 22, the last one from which a further step is
    // possible.
    click(m_next, 21);
    EXPECT_EQ(m_week->text(), "22");
    EXPECT_TRUE(m_next->isEnabled());
    click(m_next);
    EXPECT_EQ(m_week->text(), "23");
    EXPECT_FALSE(m_next->isEnabled());
    // The button is disabled at week 23, so this click must change nothing.
    click(m_next);
    EXPECT_EQ(m_week->text(), "23");
    click(m_previous);
    EXPECT_EQ(m_week->text(), "22");
    EXPECT_TRUE(m_next->isEnabled());
    click(m_previous, 20);
    EXPECT_EQ(m_week->text(), "2");
    EXPECT_TRUE(m_previous->isEnabled());
    click(m_previous);
    EXPECT_EQ(m_week->text(), "1");
    EXPECT_FALSE(m_previous->isEnabled());
    EXPECT_TRUE(m_screen->isVisible());
    EXPECT_TRUE(m_messenger.messages().empty());
}

TEST_F(WeeklyScoresScreenTest, StepToAWeekWithoutGamesReportsItAndCloses)
{
    // Week 1 has games, so opening is silent and the single message expected below must come from
    // the step to week 2.
    postGames(1, 2);
    open();
    click(m_next);
    EXPECT_EQ(m_messenger.messages(), std::vector<ui::Message>{kNoGames});
    EXPECT_FALSE(m_screen->isVisible());
}

TEST_F(WeeklyScoresScreenTest, MoreThanFifteenGamesShowTheFirstFifteen)
{
    postGames(1, 17);
    open();
    EXPECT_TRUE(rowBlank(0));
    EXPECT_EQ(row(1), "Arizona Cardinals|7||Atlanta Falcons|0");
    // Game 14 must be the last one shown; the sixteenth and seventeenth games are left out rather
    // than pushing earlier ones away.
    EXPECT_EQ(row(15), "Tennessee Oilers|21||Washington Redskins|14");
}

// A tool window (no task bar button) would not keep the program running after the main
// window closes unless it asks to.
TEST_F(WeeklyScoresScreenTest, IsAToolWindowThatStillKeepsTheProgramRunning)
{
    open();
    // Qt::Tool is made of several bits and testFlag needs them all, so a plain window or dialog
    // would not pass.
    EXPECT_TRUE(m_screen->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(m_screen->testAttribute(Qt::WA_QuitOnClose));
}

} // namespace
} // namespace tv::views
