/*
 * Runs the matchup screen inside the real main window, opened through its "Matchups" action. The
 * fixture first posts results, schedules two games for week 3 and sets the bookmark, because the
 * screen takes its week and teams from these when it opens. One test measures the Prediction tab's
 * captions against their rows; the other follows the main commands through opening, closing and
 * opening again.
 */
#include "common/placement.h"
#include "matchup/prediction.h"
#include "season_totals.h"
#include "shell/main_window.h"
#include "support/main_window_fixture.h"
#include "support/recording_desktop.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace tv::matchup {
namespace {

using shell::MainWindow;
using test::find;

class MatchupInMainWindowTest : public test::MainWindowTest {
protected:
    MatchupInMainWindowTest()
    {
        // Gives the teams figures, so that stepping to game 2 can draw its graph and leaves no
        // message behind.
        test::postSeason(store(), 4);
        const QStringList teams = store().teamNames();
        scheduleWeek(3, {{teams[0], teams[1]}, {teams[2], teams[3]}});
        // Game 2 is named on purpose: the screen uses the week but still begins at game 1.
        bookmark().write({3, 2});
    }

    // Asks the window afresh each time and gives null once the screen is closed, so no test keeps
    // a pointer to a deleted widget.
    QWidget* screen() const { return window.openScreen(MainWindow::Screen::Matchup); }
};

// At the main window's designed size each record caption of the Prediction tab stands on one
// line inside its row, clear of the row's outline.
TEST_F(MatchupInMainWindowTest, PredictionCaptionsFitTheirRowsOnOneLine)
{
    window.resize(ui::twipsSize(9360, 6444));
    find<QAction>(&window, "Matchups")->trigger();
    ASSERT_NE(screen(), nullptr);
    auto* tabs = find<QTabWidget>(screen(), "SSTab1");
    tabs->setCurrentIndex(2);
    // Lets pending layout events run; sizes read before that could belong to the page as it was
    // before it was shown.
    QTest::qWait(0);
    for (const QString& text : kRecordCaptions) {
        QLabel* caption = nullptr;
        for (auto* label : tabs->currentWidget()->findChildren<QLabel*>()) {
            if (label->text() == text)
                caption = label;
        }
        ASSERT_NE(caption, nullptr) << text.toStdString();
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(text), caption->contentsRect().width())
            << text.toStdString();
        // A caption that wrapped would hint at a height of two lines and exceed its label.
        EXPECT_LE(caption->sizeHint().height(), caption->height()) << text.toStdString();
        // The caption's rectangle in its row's coordinates; contentsRect() below leaves out the
        // frame's outline, so touching the outline fails.
        const QRect inRow(caption->mapTo(caption->parentWidget(), QPoint(0, 0)), caption->size());
        auto* row = qobject_cast<QFrame*>(caption->parentWidget());
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->contentsRect().contains(inRow)) << text.toStdString();
    }
}

TEST_F(MatchupInMainWindowTest, OpensMaximisedWithTheMainCommandsDisabledUntilItCloses)
{
    find<QAction>(&window, "Matchups")->trigger();
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(screen()->parentWidget())->isMaximized());
    EXPECT_FALSE(mainCommandsEnabled());
    QTest::mouseClick(find<QPushButton>(screen(), "SSCommand2"), Qt::LeftButton);
    EXPECT_EQ(find<QLabel>(screen(), "Label39")->text(), "2");

    QTest::mouseClick(find<QPushButton>(screen(), "SSCommand4"), Qt::LeftButton);
    // The closed screen is deleted later through a posted event. No event loop is running here to
    // deliver it, so without this call the screen would still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_TRUE(mainCommandsEnabled());

    // A new opening starts afresh at game 1 of the bookmarked week.
    find<QAction>(&window, "Matchups")->trigger();
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(find<QLabel>(screen(), "Label39")->text(), "1");
    EXPECT_EQ(find<QLabel>(screen(), "Label40")->text(), "3");
    EXPECT_FALSE(mainCommandsEnabled());
    EXPECT_TRUE(messenger.messages().empty());
}

} // namespace
} // namespace tv::matchup
