/*
 * Proves that the whole entry form can be seen without scrolling at three window sizes. The
 * fixture schedules one game and puts the bookmark on it, so that the screen has a game to open
 * on. The test then sizes the main window, triggers the action that opens the screen, and compares
 * the rectangle of each control named by formControls with the viewport of the screen's scroll
 * area.
 */
#include "common/placement.h"
#include "shell/main_window.h"
#include "support/main_window_fixture.h"
#include "support/widget_finder.h"

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

namespace tv::entry {
namespace {

using shell::MainWindow;
using test::find;

// The main window's size, as a share of its designed size, and whether a status bar line takes
// its part of the frame.
struct WindowSize {
    const char* name;
    double scale;
    bool statusBar;
};

void PrintTo(const WindowSize& size, std::ostream* os)
{
    *os << size.name;
}

// Every control of the form by its object name.
QStringList formControls()
{
    QStringList names = {"SSFrame1", "SSFrame2", "SSFrame3", "SSFrame5", "SSFrame6",   "Label23",
                         "Label24",  "Label25",  "Label26",  "Label27",  "Label28",    "Label29",
                         "Label30",  "Option1",  "Option2",  "Option3",  "SSCommand1", "SSCommand2"};
    for (const char* side : {"A", "B"}) {
        for (const char* stem :
             {"Score", "Firstdown", "Rushes", "Yards", "Passing", "Puntreturns", "KickoffReturns", "Completions",
              "Attempts", "Interceptions", "Sacks", "Punts", "Fumbles", "Penalties", "Pyards"})
            names << QLatin1String(stem) + QLatin1String(side);
        // A side has fifteen boxes but eleven captions, because Yards, Attempts, Interceptions and
        // Pyards share the row of another box. With the 18 names above, the list comes to 18 + 2 *
        // (15 + 11) = 70.
        for (const char* row : {"Score", "Firstdown", "Rushes", "Passing", "Puntreturns", "KickoffReturns",
                                "Completions", "Sacks", "Punts", "Fumbles", "Penalties"})
            names << QLatin1String(row) + QLatin1String(side) + QLatin1String("Caption");
    }
    return names;
}

class EnterStatisticsFit : public test::MainWindowTest, public testing::WithParamInterface<WindowSize> {
protected:
    EnterStatisticsFit()
    {
        scheduleWeek(1, {{"Jacksonville Jaguars", "Tampa Bay Buccaneers"}});
        bookmark().write({1, 1});
    }
};

TEST_P(EnterStatisticsFit, TheWholeFormIsInViewWithoutScrolling)
{
    const WindowSize& size = GetParam();
    // The status bar gets its line before the window is sized and the screen opened, so the form
    // is laid out in the smaller space left.
    if (size.statusBar)
        window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(ui::twipsSize(9360 * size.scale, 6444 * size.scale));
    action("EnterStats")->trigger();
    QWidget* screen = window.openScreen(MainWindow::Screen::EnterStatistics);
    ASSERT_NE(screen, nullptr);
    // Lets pending layout events run, since positions and scroll bars read before them could be
    // out of date.
    QTest::qWait(0);

    auto* area = screen->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    const QRect viewport = area->viewport()->rect();
    for (const QString& name : formControls()) {
        QWidget* control = find<QWidget>(screen, name);
        // A control's own position is relative to its parent frame, so its corner is mapped to the
        // viewport before the two are compared.
        const QRect shown(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(control->isVisible()) << name.toStdString();
        EXPECT_TRUE(viewport.contains(shown))
            << name.toStdString() << " at " << shown.x() << "," << shown.y() << " " << shown.width() << "x"
            << shown.height() << " outside " << viewport.width() << "x" << viewport.height();
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, EnterStatisticsFit, testing::Values(
    WindowSize{"Designed",              1.0, false},
    WindowSize{"DesignedWithStatusBar", 1.0, true},
    WindowSize{"TwiceAsLarge",          2.0, false}),
    [](const testing::TestParamInfo<WindowSize>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace tv::entry
