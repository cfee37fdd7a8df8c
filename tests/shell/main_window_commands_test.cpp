/*
 * Drives the main window through its menu and toolbar actions and checks what they leave behind:
 * top-level windows, recorded messages or keys in a settings file. The fixture builds the window
 * on a recording messenger and desktop, so a test can read outcomes back without a user at the
 * screen. A test triggers an action by its object name, then searches the application's top-level
 * widgets for the window that should have opened. That widget list is shared by the whole process,
 * so the fixture clears it after a test. The placement tests end the window in different ways and
 * then read the settings file.
 */
#include "common/placement.h"
#include "shell/about/about_box.h"
#include "shell/help/help_window.h"
#include "shell/main_window.h"
#include "shell/reports/report_preview.h"
#include "shell/settings/window_placement.h"
#include "support/recording_desktop.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPrinterInfo>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>

#include <ostream>

#include <gtest/gtest.h>

// The main window's report, help, patch, about and placement commands.
namespace tv::shell {
namespace {

using test::find;

class MainWindowCommandsTest : public test::DataFolderTest {
protected:
    MainWindowCommandsTest() { open(); }
    // The main window is reset first because the unique_ptr owns it: if it were still alive, the
    // sweep below would find it and delete it a second time.
    ~MainWindowCommandsTest() override
    {
        window.reset();
        // Deleting one window can take others with it. The pointers are therefore collected first
        // and held as QPointer, which turns null when its widget dies, and deleting null does
        // nothing.
        std::vector<QPointer<QWidget>> left;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // A top-level widget that has a parent is deleted by that parent, so it is left out
            // here.
            if (!top->parent())
                left.emplace_back(top);
        }
        for (const QPointer<QWidget>& top : left)
            delete top.data();
    }

    // Also serves as a second program start: the new window is built first, then the assignment
    // destroys the previous one. The same settings object is passed again, so what the first
    // window stored is there for the second.
    void open()
    {
        window = std::make_unique<MainWindow>(store(), bookmark(), messenger, desktop, settings);
        test::showActive(window.get());
    }
    QAction* action(const char* name) { return find<QAction>(window.get(), QLatin1String(name)); }
    // Hidden windows are skipped, so one that was closed but still waits for deletion does not
    // count as open.
    template <typename T> std::vector<T*> openWindows()
    {
        std::vector<T*> found;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* typed = qobject_cast<T*>(top); typed && top->isVisible())
                found.push_back(typed);
        }
        return found;
    }
    QStringList placementKeys()
    {
        // sync() brings the object and the file into step before the keys are read. The group must
        // be ended again, or a later lookup of "Settings/MainLeft" would search for
        // "Settings/Settings/MainLeft".
        settings.sync();
        settings.beginGroup(QStringLiteral("Settings"));
        QStringList keys = settings.childKeys();
        settings.endGroup();
        return keys;
    }
    static bool machineHasAPrinter() { return !QPrinterInfo::availablePrinters().isEmpty(); }

    // Members are destroyed in reverse order, so the three objects handed to the window outlive
    // it.
    test::RecordingMessenger messenger;
    test::RecordingDesktop desktop;
    QSettings settings{path(QStringLiteral("settings.ini")), QSettings::IniFormat};
    std::unique_ptr<MainWindow> window;
};

// The title is what the preview or the no-printer message must show. Titles repeat, as for Pass
// and ptow, so the test names are built from the action, which is unique.
struct ReportCommandCase {
    const char* action;
    const char* title;
    bool toPrinter;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case in
// readable words.
void PrintTo(const ReportCommandCase& c, std::ostream* os)
{
    *os << c.action << " (" << c.title << (c.toPrinter ? ", to the printer)" : ", to a preview)");
}

class ReportCommandTest : public MainWindowCommandsTest, public ::testing::WithParamInterface<ReportCommandCase> {};

TEST_P(ReportCommandTest, RunsItsReportToItsDestination)
{
    if (GetParam().toPrinter && machineHasAPrinter())
        GTEST_SKIP() << "this machine has a printer; the test would print on it";
    QAction* command = action(GetParam().action);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    const auto previews = openWindows<ReportPreview>();
    // Without a printer the command must end in one message that names the report, and no preview
    // may open in its place.
    if (GetParam().toPrinter) {
        EXPECT_TRUE(previews.empty());
        ASSERT_EQ(messenger.messages().size(), 1u);
        EXPECT_TRUE(messenger.last().text.startsWith(
            QStringLiteral("There is no printer to print \"%1\" on.").arg(QLatin1String(GetParam().title))))
            << messenger.last().text.toStdString();
    } else {
        ASSERT_EQ(previews.size(), 1u);
        EXPECT_EQ(previews.front()->report().title, GetParam().title);
        EXPECT_TRUE(messenger.messages().empty());
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Commands, ReportCommandTest,
                         ::testing::Values(ReportCommandCase{"treports", "Team Reports", true},
                                           ReportCommandCase{"Scheduledgames", "Schedule", true},
                                           ReportCommandCase{"mnuForecastsPrinter", "Week Forecasts", true},
                                           ReportCommandCase{"mnuOutlookPrinter", "Season Outlook", true},
                                           ReportCommandCase{"Pass", "NFL Trends: Passing", true},
                                           ReportCommandCase{"rush", "NFL Trends: Rushing", true},
                                           ReportCommandCase{"pto", "NFL Trends: Total Offense", true},
                                           ReportCommandCase{"ptd", "NFL Trends: Total Defense", true},
                                           ReportCommandCase{"wteamreports", "Team Reports", false},
                                           ReportCommandCase{"wschedule", "Schedule", false},
                                           ReportCommandCase{"mnuForecastsWindow", "Week Forecasts", false},
                                           ReportCommandCase{"mnuOutlookWindow", "Season Outlook", false},
                                           ReportCommandCase{"ptow", "NFL Trends: Passing", false},
                                           ReportCommandCase{"rtow", "NFL Trends: Rushing", false},
                                           ReportCommandCase{"wto", "NFL Trends: Total Offense", false},
                                           ReportCommandCase{"wtd", "NFL Trends: Total Defense", false}),
                         [](const auto& info) { return std::string(info.param.action); });
// clang-format on

TEST_F(MainWindowCommandsTest, WindowThenPrinterSendsTheSecondRunToThePrinter)
{
    if (machineHasAPrinter())
        GTEST_SKIP() << "this machine has a printer; the test would print on it";
    action("wteamreports")->trigger();
    action("treports")->trigger();
    // The one preview comes from the first command. A second would mean that the printer command
    // had taken over the window destination.
    EXPECT_EQ(openWindows<ReportPreview>().size(), 1u);
    EXPECT_EQ(messenger.messages().size(), 1u) << "the printer path, which says there is no printer";
}

TEST_F(MainWindowCommandsTest, ReportsRunWhileTeamMatchupIsOpen)
{
    scheduleWeek(2, {{"Dallas Cowboys", "New York Giants"}}); // a fresh season's matchup opens at week 2
    action("Matchups")->trigger();
    ASSERT_NE(window->openScreen(MainWindow::Screen::Matchup), nullptr);
    // Shows that the open matchup has switched the Menu action off, so the report below is really
    // run in that state.
    ASSERT_FALSE(action("Menu")->isEnabled());
    action("wschedule")->trigger();
    ASSERT_EQ(openWindows<ReportPreview>().size(), 1u);
    EXPECT_EQ(openWindows<ReportPreview>().front()->report().title, "Schedule");
}

TEST_F(MainWindowCommandsTest, HelpOpensOneWindowAtItsIndexFromTheMenuAndTheToolbar)
{
    action("hlp")->trigger();
    ASSERT_EQ(openWindows<HelpWindow>().size(), 1u);
    HelpWindow* help = openWindows<HelpWindow>().front();
    EXPECT_EQ(help->browser()->source(), HelpWindow::indexPage());

    // Leaves the index page on purpose. Otherwise the last check would pass even if the second
    // opening did not return to it.
    help->browser()->setSource(QUrl(QStringLiteral("standings.html")));
    // Index 5 is Help: four buttons take 0 to 3 and a separator takes 4.
    QAction* button = find<QToolBar>(window.get(), "Toolbar1")->actions().at(5);
    ASSERT_TRUE(button->isEnabled());
    button->trigger();
    EXPECT_EQ(openWindows<HelpWindow>(), std::vector<HelpWindow*>{help});
    EXPECT_EQ(help->browser()->source(), HelpWindow::indexPage());
}

TEST_F(MainWindowCommandsTest, CheckForPatchShowsTheNotice)
{
    action("checkforpatch")->trigger();
    EXPECT_EQ(messenger.messages(),
              std::vector<ui::Message>{ui::information("Check https://www.example.com/tallyvane")});
}

TEST_F(MainWindowCommandsTest, AboutOpensOneBox)
{
    action("About")->trigger();
    action("About")->trigger();
    EXPECT_EQ(openWindows<AboutBox>().size(), 1u);
    EXPECT_EQ(window->openScreen(MainWindow::Screen::About), openWindows<AboutBox>().front());
}

TEST_F(MainWindowCommandsTest, ClosingMaximisedWritesThePlacementInTwips)
{
    window->showMaximized();
    // Worked out before close(), while the maximised geometry still stands. A twip is 1/1440 inch,
    // so at 96 dots per inch a pixel is 15 twips and a width of 1920 pixels becomes 28800.
    const PlacementTwips expected =
        placementInTwips(window->frameGeometry(), QGuiApplication::primaryScreen()->logicalDotsPerInch());
    window->close();
    EXPECT_EQ(placementKeys(), (QStringList{"MainHeight", "MainLeft", "MainTop", "MainWidth"}));
    EXPECT_EQ(settings.value("Settings/MainLeft").toString(), QString::number(expected.left));
    EXPECT_EQ(settings.value("Settings/MainTop").toString(), QString::number(expected.top));
    EXPECT_EQ(settings.value("Settings/MainWidth").toString(), QString::number(expected.width));
    EXPECT_EQ(settings.value("Settings/MainHeight").toString(), QString::number(expected.height));
}

TEST_F(MainWindowCommandsTest, ClosingMinimisedWritesNothing)
{
    window->showMinimized();
    window->close();
    EXPECT_TRUE(placementKeys().isEmpty());
}

TEST_F(MainWindowCommandsTest, ExitWritesNothing)
{
    // Storing the placement belongs to close(). Neither the exit action nor the window's
    // destruction may do it, so the keys are read after both.
    action("exit")->trigger();
    window.reset(); // the program ends without closing its windows
    EXPECT_TRUE(placementKeys().isEmpty());
}

TEST_F(MainWindowCommandsTest, TheNextStartIsCentredAtTheDesignedSizeWhereverTheLastEnded)
{
    // A place and size far from the designed ones, so that a window restored from the stored
    // values would be noticed.
    window->move(3, 5);
    window->resize(300, 200);
    window->close();
    // Proves that a placement was stored. With an empty file the centred start below would show
    // nothing.
    ASSERT_EQ(placementKeys().size(), 4);

    open();
    EXPECT_EQ(window->size(), ui::twipsSize(9360, 6444) + QSize(0, window->statusBar()->height()));
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    // Centring uses integer division: on a display 1920 pixels wide, a window 624 wide starts at
    // (1920 - 624) / 2 = 648.
    EXPECT_EQ(window->pos(),
              QPoint((display.width() - window->width()) / 2, (display.height() - window->height()) / 2));
}

} // namespace
} // namespace tv::shell
