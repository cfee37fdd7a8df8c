/*
 * Runs the five data commands of the menu along one path: ask for a file or folder, stop quietly
 * if none is given, call the action, then hand its result to report. The two imports also ask
 * which season to take when the file names several, and the results import asks for confirmation
 * and shows progress while it posts. Questions raised inside a schedule import or a restore come
 * back through a callback that ends in ask.
 */
#include "exchange/data_menu.h"

#include "common/messenger.h"
#include "data/season_store.h"
#include "exchange/data_actions.h"
#include "exchange/data_dialogs.h"
#include "exchange/file_seasons.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>

namespace tv::exchange {
namespace {

// A message box shows this many problems; the rest are counted.
constexpr int kProblemsShown = 12;

// 15 problems give the first 12 lines and then "... and 3 more."; 12 or fewer are shown whole.
QString listed(const QStringList& problems)
{
    QStringList shown = problems.mid(0, kProblemsShown);
    if (problems.size() > kProblemsShown)
        shown << QStringLiteral("... and %1 more.").arg(problems.size() - kProblemsShown);
    return shown.join(QLatin1Char('\n'));
}

} // namespace

// The window becomes the QObject parent and deletes this object with it. The store, bookmark and
// messenger are held by reference and must outlive it; the dialogs are owned.
DataMenu::DataMenu(data::SeasonStore& store, const data::BookmarkFile& bookmark, ui::Messenger& messenger,
                   std::unique_ptr<DataDialogs> dialogs, QWidget* window)
    : QObject(window), m_store(store), m_bookmark(bookmark), m_messenger(messenger), m_dialogs(std::move(dialogs)),
      m_window(window)
{
}

// Defined here because the header only forward-declares DataDialogs, and unique_ptr needs the full
// type to delete it.
DataMenu::~DataMenu() = default;

void DataMenu::addTo(QMenu* menu, QAction* before)
{
    // Each action belongs to the window, with this object as the receiver, so the connection ends
    // if this object goes first. Inserting each one before the same action keeps them in the order
    // added.
    const auto add = [&](const char* name, const QString& caption, void (DataMenu::*run)()) {
        auto* action = new QAction(caption, m_window);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, run);
        menu->insertAction(before, action);
    };
    add("ImportSchedule", QStringLiteral("Import &Schedule from CSV..."), &DataMenu::importSchedule);
    add("ImportResults", QStringLiteral("Import Res&ults from CSV..."), &DataMenu::importResults);
    add("ExportCsv", QStringLiteral("E&xport Season to CSV..."), &DataMenu::exportSeason);
    add("BackUpSeason", QStringLiteral("&Back Up Season..."), &DataMenu::backUpSeason);
    add("RestoreSeason", QStringLiteral("Res&tore Season..."), &DataMenu::restoreSeason);
    menu->insertSeparator(before);
}

bool DataMenu::ask(const QString& question)
{
    return m_messenger.show({ui::kMessageTitle, question, ui::MessageIcon::Warning, ui::MessageButtons::YesNo},
                            m_window) == ui::MessageAnswer::Yes;
}

void DataMenu::report(const ActionResult& result, const QString& refusedHeading)
{
    switch (result.status) {
    case ActionResult::Status::Done:
        m_messenger.show(ui::information(result.report), m_window);
        for (const QString& note : result.notes)
            m_messenger.show(ui::warning(note), m_window);
        break;
    case ActionResult::Status::Refused:
        m_messenger.show(ui::warning(refusedHeading + QStringLiteral("\n\n") + listed(result.problems)), m_window);
        break;
    case ActionResult::Status::Declined:
        break;
    }
}

// A file of several seasons is imported one season at a time: which one is asked. False when the
// user cancelled; a file that cannot be read is left for the import to refuse.
bool DataMenu::chooseSeason(const QString& file, const QString& title, std::optional<QString>& season)
{
    // The file is read here only to list its seasons. A failed read, a file without the column and
    // a file of one season all leave `season` unset and return true.
    const auto csv = readCsvFile(file);
    const auto* read = std::get_if<CsvFile>(&csv);
    const QStringList seasons = read ? seasonsOfFile(*read) : QStringList();
    if (seasons.size() <= 1)
        return true;
    season = m_dialogs->season(m_window, title, seasons);
    return season.has_value();
}

void DataMenu::importSchedule()
{
    const QString title = QStringLiteral("Import Schedule from CSV");
    const QString file = m_dialogs->csvFile(m_window, title);
    std::optional<QString> season;
    if (file.isEmpty() || !chooseSeason(file, title, season))
        return;
    const ActionResult result = importScheduleFile(
        m_store, m_bookmark, file, [this](const QString& question, bool) { return ask(question); }, season);
    report(result, QStringLiteral("The schedule was not imported; nothing has been written:"));
}

void DataMenu::importResults()
{
    const QString title = QStringLiteral("Import Results from CSV");
    const QString file = m_dialogs->csvFile(m_window, title);
    std::optional<QString> season;
    if (file.isEmpty() || !chooseSeason(file, title, season))
        return;
    QString from;
    // Without a recorded bookmark the question leaves the starting game out; week 3, game 5 gives
    // ", from week 3, game 5 on,".
    if (const auto next = m_store.recordedBookmark())
        from = QStringLiteral(", from week %1, game %2 on,").arg(next->bookmark.week).arg(next->bookmark.game);
    // Both texts go into one arg call, so a file name that contains "%2" is not taken for a
    // placeholder.
    const auto answer = m_dialogs->confirmResults(
        m_window, QStringLiteral("Post the results in %1%2 as Enter Statistics would? Either every game of the file "
                                 "is posted or, if any of it is refused, none.")
                      .arg(QFileInfo(file).fileName(), from));
    if (!answer)
        return;

    // An empty button text leaves out the Cancel button. The range 0 to 1 only serves until the
    // first callback brings the real total.
    QProgressDialog progress(QStringLiteral("Posting results..."), QString(), 0, 1, m_window);
    progress.setObjectName(QStringLiteral("ImportProgress"));
    progress.setWindowTitle(ui::kMessageTitle);
    // For a modal progress dialog setValue also processes events, which lets the bar repaint while
    // the import keeps this thread busy.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    const ActionResult result =
        importResultsFile(m_store, m_bookmark, file, {answer->blankAsZero, season}, [&progress](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
        });
    // A refused import may stop short of the maximum, where the dialog would close itself, so it
    // is closed here before the report appears.
    progress.reset();
    report(result, QStringLiteral("The results were not imported; nothing has been written:"));
}

void DataMenu::exportSeason()
{
    const QString folder = m_dialogs->folder(m_window, QStringLiteral("Export Season to CSV: choose a folder"));
    if (folder.isEmpty())
        return;
    report(exportSeasonTo(m_store, folder), QStringLiteral("The season was not exported:"));
}

void DataMenu::backUpSeason()
{
    const QString folder =
        m_dialogs->folder(m_window, QStringLiteral("Back Up Season: choose where the backup folder goes"));
    if (folder.isEmpty())
        return;
    report(backUpSeasonTo(m_store, folder), QStringLiteral("The season was not backed up:"));
}

void DataMenu::restoreSeason()
{
    const QString folder = m_dialogs->folder(m_window, QStringLiteral("Restore Season: choose a backup folder"));
    if (folder.isEmpty())
        return;
    const ActionResult result =
        restoreSeasonFrom(m_store, folder, [this](const QString& question, bool) { return ask(question); });
    report(result, QStringLiteral("The season was not restored:"));
}

} // namespace tv::exchange
