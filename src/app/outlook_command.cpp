/*
 * Reads the outlook options and carries out the command in one pass: lock the folder, open the
 * season, compute the outlook, write the CSV, report. A step that fails ends the run with its
 * reason on standard error, and the lock is held until the function returns.
 */
#include "app/outlook_command.h"

#include "common/checked_files.h"
#include "data/folder_lock.h"
#include "data/season_store.h"
#include "exchange/data_commands.h"
#include "outlook/outlook_texts.h"
#include "outlook/stored_outlook.h"
#include "shell/season_data.h"

#include <QCommandLineParser>
#include <QDir>
#include <QLocale>

#include <cstdio>
#include <exception>

namespace tv::app {
namespace {

const QString kOutlook = QStringLiteral("outlook");
const QString kSimulations = QStringLiteral("simulations");
constexpr int kMostSimulations = 1'000'000;

// Returns the status as well as printing, so that a caller can refuse in a single return
// statement.
int refuse(const QString& reason)
{
    std::fprintf(stderr, "%s\n", reason.toLocal8Bit().constData());
    return exchange::kRefusedExitCode;
}

} // namespace

void addOutlookOptions(QCommandLineParser& parser)
{
    parser.addOption({kOutlook,
                      QStringLiteral("Write the season outlook (each team's expected wins and chances of the division "
                                     "title, the playoffs and a bye) as CSV to <file>."),
                      QStringLiteral("file")});
    parser.addOption({kSimulations,
                      QStringLiteral("With --outlook: simulate <count> seasons (default %1).")
                          .arg(QLocale(QLocale::English).toString(outlook::kDefaultSimulations)),
                      QStringLiteral("count")});
}

std::optional<OutlookCommand> outlookCommandOf(const QCommandLineParser& parser, QString& mistake)
{
    if (!parser.isSet(kOutlook)) {
        if (parser.isSet(kSimulations))
            mistake = QStringLiteral("--simulations goes with --outlook.");
        // No command is not in itself an error: the caller tells the two apart by whether
        // `mistake` was filled.
        return std::nullopt;
    }
    OutlookCommand command{parser.value(kOutlook), outlook::kDefaultSimulations};
    if (parser.isSet(kSimulations)) {
        bool whole = false;
        command.simulations = parser.value(kSimulations).toInt(&whole);
        // toInt() gives 0 and clears `whole` for text it cannot read, so "many", "2.5" and "1,000"
        // are refused like 0 or 1000001.
        if (!whole || command.simulations < 1 || command.simulations > kMostSimulations) {
            // Both texts go into one arg() call, so a "%1" typed by the user is printed as typed
            // and not filled in.
            mistake = QStringLiteral("--simulations takes a whole number from 1 to %1, not '%2'.")
                          .arg(QLocale(QLocale::English).toString(kMostSimulations), parser.value(kSimulations));
            return std::nullopt;
        }
    }
    return command;
}

int runOutlookCommand(const QString& folder, const OutlookCommand& command, std::optional<common::League> league)
{
    // Opening may mend the files, which the program's window on the same folder would not see.
    const data::FolderLock lock(folder);
    if (!lock.refusal().isEmpty())
        return refuse(lock.refusal());
    const shell::SeasonData season = shell::openSeasonData(folder, league);
    if (!season.store) {
        refuse(season.error);
        // The status refuse() returns is dropped here, because a season of another league ends
        // with 1.
        return season.otherLeague ? 1 : exchange::kRefusedExitCode;
    }
    outlook::StoredOutlook stored;
    // Reading the store may throw; caught here, it becomes a refusal before the output file is
    // touched.
    try {
        stored = outlook::storedOutlook(*season.store, command.simulations);
    } catch (const std::exception& e) {
        return refuse(QStringLiteral("The season cannot be read: %1").arg(QString::fromUtf8(e.what())));
    }
    // Written whole beside its place and renamed into it, each step checked: a full disk is
    // never a file left empty and reported written.
    if (const QString failure = common::replaceFile(command.path, outlook::outlookCsv(stored.outlook).toUtf8());
        !failure.isEmpty()) {
        return refuse(QStringLiteral("The outlook could not be written: %1.").arg(failure));
    }
    // The count is filled in first, then path and `asOf` together, so that a "%3" within the path
    // stays as it is.
    std::fprintf(stdout, "%s\n",
                 QStringLiteral("Wrote the outlook of %1 teams to %2. %3")
                     .arg(stored.outlook.teams.size())
                     .arg(QDir::toNativeSeparators(command.path), stored.asOf)
                     .toLocal8Bit()
                     .constData());
    return 0;
}

} // namespace tv::app
