/*
 * Triggers a main-window action to open one screen, ends the program in one of three ways, then
 * destroys the window and checks that the screen went with it. The cases pair each row of a table
 * of screens with each ending, and the fixture builds a fresh season and window for every pair. A
 * guarded pointer to the screen carries the result past the window's end.
 */
#include "shell/main_window.h"
#include "support/recording_desktop.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QAction>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>

#include <memory>
#include <ostream>

#include <gtest/gtest.h>

// The program ends, through each of its ways, with each screen open: nothing runs into a
// window that is being taken down (the sanitizer build catches any that does).
namespace tv::shell {
namespace {

using test::find;

enum class Ending { Exit, CloseFrame, DestroyWindow };

// The action is the object name the test looks up, while the name serves only test names and
// failure messages, so the two may differ, as "hlp" and "Help" do.
struct OpenScreen {
    const char* action;
    MainWindow::Screen screen;
    const char* name;
};

struct EndingCase {
    OpenScreen open;
    Ending ending;
};

const char* endingName(Ending ending)
{
    switch (ending) {
    case Ending::Exit:
        return "Exit";
    case Ending::CloseFrame:
        return "CloseFrame";
    case Ending::DestroyWindow:
        return "DestroyWindow";
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler can still
    // warn when a new ending is left out of the switch.
    return "";
}

// The row for "Matchups" with CloseFrame gives "Matchup_CloseFrame". Test names must be unique
// within the suite, so no two rows may share a name.
std::string caseName(const EndingCase& c)
{
    return std::string(c.open.name) + "_" + endingName(c.ending);
}

void PrintTo(const EndingCase& c, std::ostream* out)
{
    *out << caseName(c);
}

class ProgramEndTest : public test::DataFolderTest, public ::testing::WithParamInterface<EndingCase> {
protected:
    // The week's games and the bookmark are stored before the window is built, so it finds them
    // from the start.
    ProgramEndTest()
    {
        const QStringList teams = store().teamNames();
        scheduleWeek(3, {{teams[0], teams[1]}, {teams[2], teams[3]}});
        bookmark().write({3, 1});
        window = std::make_unique<MainWindow>(store(), bookmark(), messenger, desktop, settings);
        test::showActive(window.get());
    }

    test::RecordingMessenger messenger;
    test::RecordingDesktop desktop;
    QSettings settings{path(QStringLiteral("settings.ini")), QSettings::IniFormat};
    // Declared last so that it is destroyed first: the window holds on to the messenger, desktop
    // and settings above it.
    std::unique_ptr<MainWindow> window;
};

TEST_P(ProgramEndTest, TakesEveryScreenDownWithTheWindow)
{
    const EndingCase& c = GetParam();
    if (c.open.screen == MainWindow::Screen::ResetStats)
        messenger.answerNext(ui::MessageAnswer::Yes); // to the question before the reset screen
    find<QAction>(window.get(), QLatin1String(c.open.action))->trigger();
    // A QPointer turns null when its widget is destroyed, which lets the last check ask about a
    // screen that no longer exists.
    const QPointer<QWidget> screen = window->openScreen(c.open.screen);
    ASSERT_FALSE(screen.isNull()) << c.open.name << " did not open";

    switch (c.ending) {
    case Ending::Exit: {
        // The spy has to be connected before the trigger, or it would miss the signal.
        QSignalSpy exits(window.get(), &MainWindow::exitRequested);
        find<QAction>(window.get(), "exit")->trigger();
        EXPECT_EQ(exits.count(), 1);
        break;
    }
    case Ending::CloseFrame:
        // Closing leaves the window object with its unique_ptr; pending deletions are run here,
        // while that object still exists.
        window->close();
        test::processDeferredDeletes();
        break;
    case Ending::DestroyWindow:
        break;
    }
    // As main() does once the event loop has returned.
    window.reset();
    EXPECT_TRUE(screen.isNull());
}

// clang-format off
constexpr OpenScreen kScreens[] = {
    {"EnterStats", MainWindow::Screen::EnterStatistics, "EnterStatistics"},
    {"Matchups",   MainWindow::Screen::Matchup,         "Matchup"},
    {"Records",    MainWindow::Screen::Standings,       "Standings"},
    {"Scores",     MainWindow::Screen::WeeklyScores,    "WeeklyScores"},
    {"Schedule",   MainWindow::Screen::ScheduleEntry,   "ScheduleEntry"},
    {"Weather",    MainWindow::Screen::WeatherManager,  "WeatherManager"},
    {"Line",       MainWindow::Screen::LineManager,     "LineManager"},
    {"reset",      MainWindow::Screen::ResetStats,      "ResetStats"},
    {"About",      MainWindow::Screen::About,           "About"},
    {"hlp",        MainWindow::Screen::Help,            "Help"},
};
// clang-format on

std::vector<EndingCase> endingCases()
{
    std::vector<EndingCase> cases;
    for (const OpenScreen& open : kScreens) {
        for (Ending ending : {Ending::Exit, Ending::CloseFrame, Ending::DestroyWindow})
            cases.push_back({open, ending});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, ProgramEndTest, ::testing::ValuesIn(endingCases()),
                         [](const auto& info) { return caseName(info.param); });

} // namespace
} // namespace tv::shell
