#include "app/data_commands.h"
#include "common/desktop.h"
#include "common/messenger.h"
#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "shell/main_window.h"
#include "shell/season_data.h"
#include "shell/settings/program_settings.h"

#include <QApplication>
#include <QDir>
#include <QSettings>

// Start-up only: the data in the working directory, the real message boxes and desktop, and
// the main window. Everything else is opened from there. The data commands of the command
// line run instead, without a window.
int main(int argc, char** argv)
{
    if (tv::app::asksForDataCommand(argc, argv))
        return tv::app::runDataCommandLine(argc, argv);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tallyvane"));
    QApplication::setApplicationName(QStringLiteral("Tallyvane 2.0"));

    tv::ui::MessageBoxMessenger messenger;
    tv::ui::SystemDesktop desktop;
    const QString folder = QDir::currentPath();
    tv::shell::SeasonData data = tv::shell::openSeasonData(folder);
    if (!data.store) {
        messenger.show({QStringLiteral("Tallyvane 2.0"), data.error, tv::ui::MessageIcon::Critical});
        return 1;
    }
    if (!data.error.isEmpty())
        messenger.show(tv::ui::warning(data.error));
    if (!data.note.isEmpty())
        messenger.show(tv::ui::information(data.note));

    const tv::data::BookmarkFile bookmark(QDir(folder).filePath(tv::data::BookmarkFile::kFileName));
    QSettings settings(QString::fromLatin1(tv::shell::kOrganisation),
                       QString::fromLatin1(tv::shell::kApplicationTitle));
    tv::shell::MainWindow window(*data.store, bookmark, messenger, desktop, settings);
    QObject::connect(&window, &tv::shell::MainWindow::exitRequested, &app, [] { QCoreApplication::exit(0); });
    window.show();
    return QApplication::exec();
}
