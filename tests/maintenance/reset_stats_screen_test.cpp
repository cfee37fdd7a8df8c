/*
 * Checks the reset screen from the user's side: what it shows while working, what it leaves in the
 * data folder, and what it reports when a step fails. The fixture prepares a small played season
 * before opening the screen, so each test starts from data that a reset would visibly change.
 * Paint recorders capture the passing states, which are gone by the time the click returns, while
 * file snapshots show that cancelling or failing leaves the folder untouched.
 */
#include "common/league.h"
#include "common/placement.h"
#include "maintenance/reset_stats_screen.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <SQLiteCpp/Database.h>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace tv::maintenance {
namespace {

using test::find;

// Notes what a widget showed each time it was painted (repeats folded).
class PaintRecorder final : public QObject {
public:
    PaintRecorder(QWidget* widget, std::function<QString()> shown) : m_shown(std::move(shown))
    {
        // The filter sees each event before the widget does, so the recorder needs no subclass of
        // the label or bar. Qt drops the filter by itself when the recorder is destroyed.
        widget->installEventFilter(this);
    }
    std::vector<QString> painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only real paint events count: a text that was set but replaced before any repaint is not
        // recorded, which is what proves that the user could see each step.
        if (event->type() == QEvent::Paint) {
            const QString now = m_shown();
            // Only neighbouring repeats are folded. A value that returns after a different one is
            // recorded again.
            if (painted.empty() || painted.back() != now)
                painted.push_back(now);
        }
        // Returning false passes the event on, so the widget still paints itself.
        return false;
    }

private:
    std::function<QString()> m_shown;
};

// A season with two games in week 1, the first of them scored 21 to 14 for the away team, and the
// bookmark on game 2.
class ResetStatsScreenTest : public test::DataFolderTest {
protected:
    ResetStatsScreenTest()
    {
        const QStringList teams = store().teamNames();
        scheduleWeek(1, {{teams[0], teams[1]}, {teams[2], teams[3]}});
        logGame({1, teams[0], 21, teams[1], 14});
        data::TeamRow row = *store().team(teams[0]);
        // An all-seasons figure, set so that a test can see it outlive the reset.
        row.totalGames = 1;
        store().saveTeam(row);
        // EXPECT is used because GoogleTest's ASSERT macros return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(bookmark().write({1, 2}));

        m_screen = std::make_unique<ResetStatsScreen>(store(), bookmark(), m_messenger);
        test::showActive(m_screen.get());
        m_status = find<QLabel>(m_screen.get(), "Label1");
        m_progress = find<QProgressBar>(m_screen.get(), "ProgressBar1");
    }

    void click(const char* name) { QTest::mouseClick(find<QPushButton>(m_screen.get(), name), Qt::LeftButton); }

    test::RecordingMessenger m_messenger;
    std::unique_ptr<ResetStatsScreen> m_screen;
    // Both pointers are looked up inside the screen and are valid only while it exists.
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
};

TEST_F(ResetStatsScreenTest, OpensReadyAndCancelChangesNothing)
{
    EXPECT_EQ(m_screen->objectName(), "ResetStats");
    EXPECT_EQ(m_screen->windowTitle(), "Tallyvane");
    EXPECT_EQ(m_screen->size(), ui::twipsSize(5604, 1260));
    EXPECT_EQ(m_status->text(), "Ready...");
    EXPECT_TRUE(m_progress->isVisible());
    EXPECT_EQ(m_progress->value(), m_progress->minimum());
    // The ampersand marks the keyboard shortcut and is part of the text that Qt returns.
    EXPECT_EQ(find<QPushButton>(m_screen.get(), "SSCommand1")->text(), "&Reset Stats");
    EXPECT_EQ(find<QPushButton>(m_screen.get(), "SSCommand2")->text(), "&Cancel");

    // Taken once the screen is open, so the comparison covers only what Cancel does.
    const QByteArray before = snapshotFiles();
    click("SSCommand2");
    EXPECT_FALSE(m_screen->isVisible());
    EXPECT_EQ(snapshotFiles(), before);
    EXPECT_TRUE(m_messenger.messages().empty());
}

TEST_F(ResetStatsScreenTest, ResetShowsEachStepAsItRunsAndCloses)
{
    PaintRecorder statuses(m_status, [this] { return m_status->text(); });
    PaintRecorder sweep(m_progress, [this] { return QString::number(m_progress->value()); });
    click("SSCommand1");

    // The recorder starts after the screen is shown, so the list begins with the first step and
    // not with the ready text.
    EXPECT_EQ(statuses.painted, (std::vector<QString>{"reseting Schedule.......", "reseting Team Info.......",
                                                      "reseting Scores.......", "reseting Bookmarks.......", "Done!"}));
    // Painting each whole value from 0 to 250 once gives 251 entries.
    EXPECT_EQ(sweep.painted.size(), 251u);
    EXPECT_EQ(sweep.painted.back(), "250");
    EXPECT_FALSE(m_screen->isVisible());
    EXPECT_TRUE(m_messenger.messages().empty());
    EXPECT_TRUE(store().allScores().empty());
    EXPECT_EQ(store().week(1)->away(1), common::kNoGame);
    // The schedule and scores are emptied above, but the all-seasons count set by the fixture
    // stays at 1.
    EXPECT_EQ(store().team(store().teamNames()[0])->totalGames, 1);
    EXPECT_EQ(test::readFile(bookmark().path()), "1\r\n1\r\n");
    // The season's one game, won by 7 away, rated before the scores were emptied.
    const auto carried = store().carriedRatings();
    ASSERT_EQ(carried.size(), 30u);
    // Ratings are read in the order of the team names, so the first two are the teams that played.
    // Their values mirror each other and sum to 0, and the third team, without a game, stays at
    // exactly 0.
    EXPECT_NEAR(carried[0].rating, 0.95, 1e-12);
    EXPECT_NEAR(carried[1].rating, -0.95, 1e-12);
    EXPECT_EQ(carried[2].rating, 0);
}

TEST_F(ResetStatsScreenTest, FailureIsReportedChangesNothingAndKeepsTheScreenOpen)
{
    {
        // The inner scope closes this second connection before the screen works on the same
        // database. The trigger aborts the deletion of the logged score, so the reset fails with
        // its earlier steps already run.
        SQLite::Database db(path(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
        db.exec("CREATE TRIGGER scores_locked BEFORE DELETE ON scores BEGIN SELECT RAISE(ABORT, 'scores locked'); END");
    }
    // Taken after the trigger is added, since the trigger is itself a change to the file.
    const QByteArray before = snapshotFiles();
    click("SSCommand1");

    // The trigger is not the program's, so no backup of these files is made; the user goes on.
    ASSERT_EQ(m_messenger.messages().size(), 2u);
    EXPECT_TRUE(m_messenger.messages().front().text.contains("tv.db holds the trigger scores_locked, which Tallyvane "
                                                             "does not make"))
        << m_messenger.messages().front().text.toStdString();
    const ui::Message& message = m_messenger.last();
    EXPECT_EQ(message.title, "Tallyvane");
    EXPECT_EQ(message.icon, ui::MessageIcon::Warning);
    EXPECT_EQ(message.buttons, ui::MessageButtons::Ok);
    EXPECT_TRUE(message.text.startsWith("The season could not be reset: ")) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains("scores locked")) << message.text.toStdString();
    EXPECT_TRUE(m_screen->isVisible());
    // The status goes back to its opening text instead of staying on the step that failed.
    EXPECT_EQ(m_status->text(), "Ready...");
    // The ratings carried just before the failing step are rolled back with everything else.
    EXPECT_EQ(snapshotFiles(), before);
    EXPECT_TRUE(store().carriedRatings().empty());
}

} // namespace
} // namespace tv::maintenance
