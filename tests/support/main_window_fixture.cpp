/*
 * Shows the main window over a test's data folder, waits until it is active, and afterwards
 * deletes the other top-level windows. Commands and toolbars are reached by object name through
 * the shared widget finder.
 */
#include "support/main_window_fixture.h"

#include "support/widget_finder.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QToolBar>

namespace tv::test {

MainWindowTest::MainWindowTest(common::League league)
    : DataFolderTest(league), settings(path(QStringLiteral("settings.ini")), QSettings::IniFormat),
      window(store(), bookmark(), messenger, desktop, settings)
{
    showActive(&window);
}

MainWindowTest::~MainWindowTest()
{
    // Deleting one window may delete others, so hold them weakly first.
    QList<QPointer<QWidget>> strays;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // The fixture's window is a member and is destroyed with it, and a window with a parent is
        // left to that parent.
        if (top != &window && !top->parent())
            strays << top;
    }
    // A stray that went away along with another one reads as null here, and deleting null does
    // nothing.
    for (const QPointer<QWidget>& stray : strays)
        delete stray.data();
}

QAction* MainWindowTest::action(const char* objectName)
{
    return find<QAction>(&window, QLatin1String(objectName));
}

bool MainWindowTest::mainCommandsEnabled()
{
    return action("Menu")->isEnabled() && find<QToolBar>(&window, "Toolbar1")->isEnabled();
}

int MainWindowTest::windowsNamed(const QString& objectName) const
{
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        count += top->objectName() == objectName && top->isVisible();
    return count;
}

} // namespace tv::test
