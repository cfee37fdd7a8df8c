#include "app/command_line.h"
#include "app/data_commands.h"
#include "app/data_folder.h"
#include "app/gui_session.h"
#include "common/desktop.h"
#include "common/messenger.h"
#include "data/bookmark_file.h"
#include "data/folder_lock.h"
#include "data/season_store.h"
#include "shell/main_window.h"
#include "shell/new_season/first_start_dialog.h"
#include "shell/season_data.h"
#include "shell/settings/program_settings.h"

#include <QApplication>
#include <QDir>
#include <QSettings>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

void setIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tallyvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Tallyvane 2.0"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TV_VERSION));
}

void print(std::FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s\n", text.trimmed().toLocal8Bit().constData());
}

// One copy of the program per data folder: a second one says so and ends before it opens
// the files. Null when this copy must end.
std::unique_ptr<tv::data::FolderLock> holdDataFolder(const QString& folder, tv::ui::Messenger& messenger)
{
    auto lock = std::make_unique<tv::data::FolderLock>(folder);
    if (lock->refusal().isEmpty())
        return lock;
    messenger.show({QStringLiteral("Tallyvane 2.0"), lock->refusal(), tv::ui::MessageIcon::Critical});
    return nullptr;
}

} // namespace

// Start-up only: the command line (read before any window exists, so it works without a
// display), the data folder, the real message boxes and desktop, and the main window.
int main(int argc, char** argv)
{
    QString folder;
    std::optional<tv::common::League> league;
    bool onUserDataFolder = false;
    {
        QCoreApplication core(argc, argv);
        setIdentity();
        const tv::app::ParsedCommandLine parsed = tv::app::parseCommandLine(QCoreApplication::arguments());
        if (parsed.exitStatus) {
            print(*parsed.exitStatus == 0 ? stdout : stderr, parsed.output);
            return *parsed.exitStatus;
        }
        folder =
            QDir(parsed.options.dataFolder.isEmpty() ? QDir::currentPath() : parsed.options.dataFolder).absolutePath();
        league = parsed.options.league;
        onUserDataFolder = parsed.options.onUserDataFolder;
        // A data command looks for the season before it makes anything.
        if (parsed.options.dataCommand)
            return tv::app::runDataCommand(folder, *parsed.options.dataCommand, parsed.options.league);
        if (const QString unusable = tv::app::prepareDataFolder(folder); !unusable.isEmpty()) {
            print(stderr, unusable);
            return 1;
        }
        if (parsed.options.outlook)
            return tv::app::runOutlookCommand(folder, *parsed.options.outlook, parsed.options.league);
    }

    const std::unique_ptr<QApplication> app = tv::app::startGuiSession(argc, argv);
    setIdentity();
    // Lets the desktop match the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.Tallyvane"));

    tv::ui::MessageBoxMessenger messenger;
    tv::ui::SystemDesktop desktop;
    const tv::shell::StartLeague asked = tv::shell::leagueForStart(folder, league, onUserDataFolder);
    if (asked.quit)
        return 0;
    league = asked.league;
    const auto folderLock = holdDataFolder(folder, messenger);
    if (!folderLock)
        return 1;
    // Whether the files can be used at all is known before the window shows; what their
    // contents hold is checked once it has been painted, before anything can be written.
    tv::shell::SeasonData data = tv::shell::openSeasonFiles(folder, league);
    if (data.otherLeague) {
        print(stderr, data.error);
        return 1;
    }
    if (!data.store) {
        messenger.show({QStringLiteral("Tallyvane 2.0"), data.error, tv::ui::MessageIcon::Critical});
        return 1;
    }

    const tv::data::BookmarkFile bookmark(QDir(folder).filePath(tv::data::BookmarkFile::kFileName));
    QSettings settings(QString::fromLatin1(tv::shell::kOrganisation),
                       QString::fromLatin1(tv::shell::kApplicationTitle));
    tv::shell::MainWindow window(*data.store, bookmark, messenger, desktop, settings);
    QObject::connect(&window, &tv::shell::MainWindow::exitRequested, app.get(), [] { QCoreApplication::exit(0); });
    QObject::connect(&window, &tv::shell::MainWindow::firstPainted, &window, [&] {
        tv::shell::completeOpening(data);
        if (!data.error.isEmpty())
            messenger.show(tv::ui::warning(data.error), &window);
        if (!data.note.isEmpty())
            messenger.show(tv::ui::information(data.note), &window);
    });
    window.show();
    return QApplication::exec();
}
