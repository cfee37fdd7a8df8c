#pragma once

#include "shell/main_window.h"
#include "support/recording_desktop.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"

#include <QSettings>

class QAction;

namespace tv::test {

// The main window, shown and active, over a fresh data folder, with recording messages and
// desktop and its settings in the folder. Windows the test leaves open are closed after it.
class MainWindowTest : public DataFolderTest {
protected:
    explicit MainWindowTest(common::League league = common::League::Y1997);
    ~MainWindowTest() override;

    QAction* action(const char* objectName);
    bool mainCommandsEnabled();
    // How many visible top-level windows carry that object name.
    int windowsNamed(const QString& objectName) const;

    RecordingMessenger messenger;
    RecordingDesktop desktop;
    QSettings settings;
    shell::MainWindow window;
};

} // namespace tv::test
