/*
 * Declares the data command options, reads them back as a single command and runs that command on
 * a data folder. addDataCommandOptions has to run before the parser parses and dataCommandOf after
 * it; both walk the same table, so the names agree. runDataCommand then checks the folder,
 * prepares and locks it, and hands over to runOnSeason, which opens the season, runs the command
 * and prints its result. A new season whose import fails is removed again while the lock is held.
 */
#include "app/data_commands.h"

#include "app/data_folder.h"
#include "data/bookmark_file.h"
#include "data/folder_lock.h"
#include "data/season_store.h"
#include "shell/season_data.h"

#include <QCommandLineParser>
#include <QDir>

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

namespace tv::app {
namespace {

using Kind = exchange::DataCommand::Kind;

// Ties an option's name to the kind of command it starts. The valueName appears in the help and
// also in the message about a missing value.
struct CommandOption {
    const char* name;
    Kind kind;
    const char* valueName;
    const char* description;
};

// A new command needs a row here and a larger array size, and its name added to the message in
// dataCommandOf that lists the commands by hand.
const std::array<CommandOption, 5> kCommands = {{
    {"import-schedule", Kind::ImportSchedule, "file", "Import the weeks of the schedule in the CSV <file>."},
    {"import-results", Kind::ImportResults, "file",
     "Post the box scores in the CSV <file>, from the next game to enter on."},
    {"export-csv", Kind::ExportCsv, "folder", "Write every table of the season as CSV into <folder>."},
    {"backup", Kind::Backup, "folder", "Copy the data files into a new dated folder inside <folder>."},
    {"restore", Kind::Restore, "folder", "Put the backup in <folder> in place of the data files (needs --yes)."},
}};

// Shared by registering and reading, because the parser finds an option by its exact name.
const QString kBlankAsZero = QStringLiteral("blank-as-zero");
const QString kYes = QStringLiteral("yes");
const QString kSeason = QStringLiteral("season");
const QString kSeasonAlone = QStringLiteral("--season goes with --import-schedule or --import-results.");

// Converts to the locale's encoding for the terminal. The temporary byte array lives until fprintf
// returns, so the pointer into it stays valid.
void print(std::FILE* stream, const QString& line)
{
    std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
}

} // namespace

void addDataCommandOptions(QCommandLineParser& parser)
{
    for (const CommandOption& command : kCommands) {
        parser.addOption({QString::fromLatin1(command.name), QString::fromLatin1(command.description),
                          QString::fromLatin1(command.valueName)});
    }
    // Without a value name this is a switch, as is --yes below; --season names one and so takes a
    // value.
    parser.addOption(
        {kBlankAsZero,
         QStringLiteral("With --import-results: count blank figures, and figure columns the file lacks, as 0 (never a "
                        "score).")});
    parser.addOption({kSeason,
                      QStringLiteral("With --import-schedule or --import-results: take the rows of the season <year> "
                                     "from a file whose column \"season\" holds several."),
                      QStringLiteral("year")});
    parser.addOption({kYes, QStringLiteral("Go ahead where the menu command would ask: a restore, or an import "
                                           "over weeks that hold games.")});
}

// An empty result with mistake untouched means that no data command was asked for. The caller must
// pass mistake in empty, since it is written only on an error.
std::optional<exchange::DataCommand> dataCommandOf(const QCommandLineParser& parser, QString& mistake)
{
    // Collects every command given so that two different ones can be refused. The same one given
    // twice counts once, with its last value: "--backup a --backup b" backs up into b.
    std::vector<exchange::DataCommand> asked;
    for (const CommandOption& command : kCommands) {
        const QString name = QString::fromLatin1(command.name);
        if (!parser.isSet(name))
            continue;
        const QString value = parser.value(name);
        // In "--backup --yes" the parser takes "--yes" as the folder, so a leading dash is read as
        // a forgotten value.
        if (value.startsWith(QLatin1Char('-'))) {
            mistake = QStringLiteral("--%1 needs a %2, but was given the option %3 (a %2 whose name begins with - is "
                                     "given as ./%3).")
                          .arg(name, QLatin1String(command.valueName), value);
            return std::nullopt;
        }
        // The season starts out unset and is filled in only when given, so that an empty --season
        // can still be told from none.
        asked.push_back({command.kind, value, parser.isSet(kBlankAsZero), parser.isSet(kYes), {}});
        if (parser.isSet(kSeason))
            asked.back().season = parser.value(kSeason);
    }
    if (asked.size() > 1) {
        mistake = QStringLiteral("give one of --import-schedule, --import-results, --export-csv, --backup and "
                                 "--restore at a time.");
        return std::nullopt;
    }
    // With no command, an option that only modifies one is a mistake; with none of those either,
    // mistake stays empty and the program starts normally.
    if (asked.empty()) {
        if (parser.isSet(kBlankAsZero) || parser.isSet(kYes))
            mistake = QStringLiteral("--blank-as-zero and --yes go with one of the data commands.");
        else if (parser.isSet(kSeason))
            mistake = kSeasonAlone;
        return std::nullopt;
    }
    if (asked.front().season && asked.front().kind != Kind::ImportSchedule &&
        asked.front().kind != Kind::ImportResults) {
        mistake = kSeasonAlone;
        return std::nullopt;
    }
    // Refuses only a blank value, spaces included; whether the text is a year is not checked here.
    if (asked.front().season && asked.front().season->trimmed().isEmpty()) {
        mistake = QStringLiteral("--season needs a season, such as 2005; it was given an empty one.");
        return std::nullopt;
    }
    return asked.front();
}

namespace {

// holdsSeason is the state before the folder was opened, as opening can create the files. The
// season is a local object, so it is gone before the caller removes anything.
int runOnSeason(const QString& folder, const exchange::DataCommand& command, std::optional<common::League> league,
                bool holdsSeason)
{
    shell::SeasonData season = shell::openSeasonData(folder, league);
    // A season of another league ends with 1, any other failure to open with kRefusedExitCode.
    if (!season.store) {
        print(stderr, season.error);
        return season.otherLeague ? 1 : exchange::kRefusedExitCode;
    }
    const data::BookmarkFile bookmark(QDir(folder).filePath(QLatin1String(data::BookmarkFile::kFileName)));
    const exchange::CommandOutcome outcome = exchange::runDataCommand(*season.store, bookmark, command);
    // Both texts go into one arg call, so a "%2" in the folder's name is not taken for a
    // placeholder.
    if (!outcome.output.isEmpty() && !holdsSeason) {
        print(stdout,
              QStringLiteral("Created a new season in %1. %2").arg(QDir::toNativeSeparators(folder), outcome.output));
    } else if (!outcome.output.isEmpty()) {
        print(stdout, outcome.output);
    }
    // Errors are printed even when there was output; the exit code comes from the outcome, not
    // from their number.
    for (const QString& error : outcome.errors)
        print(stderr, error);
    return outcome.exitCode;
}

// Takes away the season a refused import had made in an empty folder, and the folder if the
// command made it. Called with the lock still held, so no other copy has the files open.
void removeRefusedSeason(const QString& folder, bool folderExisted)
{
    // Removes just these named files, the lock's own among them, as it would keep the folder from
    // being empty. rmdir takes only an empty folder, so one that holds anything else stays.
    QDir dir(folder);
    for (const char* name : {data::SeasonStore::kSeasonFile, data::SeasonStore::kHistoryFile,
                             data::BookmarkFile::kFileName, data::FolderLock::kFileName})
        dir.remove(QLatin1String(name));
    if (!folderExisted)
        QDir().rmdir(folder);
}

} // namespace

int runDataCommand(const QString& folder, const exchange::DataCommand& command, std::optional<common::League> league)
{
    // Both facts must be read before the steps below can create the folder or its files, because
    // the clean-up at the end relies on them. Either database file alone counts as a season.
    const QDir dir(folder);
    const bool folderExisted = dir.exists();
    const bool holdsSeason = dir.exists(QLatin1String(data::SeasonStore::kSeasonFile)) ||
                             dir.exists(QLatin1String(data::SeasonStore::kHistoryFile));
    // A mistyped folder gets no empty season saved or exported as if it were the user's.
    if (!holdsSeason && command.kind != Kind::ImportSchedule) {
        print(stderr, QStringLiteral("The folder %1 holds no season: there is no %2 or %3 in it. Nothing has been "
                                     "made there; give the season's folder with --data-dir.")
                          .arg(QDir::toNativeSeparators(folder), QLatin1String(data::SeasonStore::kSeasonFile),
                               QLatin1String(data::SeasonStore::kHistoryFile)));
        return exchange::kRefusedExitCode;
    }
    // An empty text means that the folder can be used; otherwise it is the message to print.
    if (const QString unusable = prepareDataFolder(folder); !unusable.isEmpty()) {
        print(stderr, unusable);
        return 1;
    }
    // The program's window on the same folder would not see the files change under it.
    const data::FolderLock lock(folder);
    // The lock is a local object that lasts until this function returns, so it covers both the
    // command and the clean-up.
    if (!lock.refusal().isEmpty()) {
        print(stderr, lock.refusal());
        return exchange::kRefusedExitCode;
    }
    // Here holdsSeason can be false only for a schedule import, the one command let through
    // without a season. The clean-up therefore never touches a season that was there before.
    const int exitCode = runOnSeason(folder, command, league, holdsSeason);
    // A refused import leaves the folder as it found it.
    if (!holdsSeason && exitCode != 0)
        removeRefusedSeason(folder, folderExisted);
    return exitCode;
}

} // namespace tv::app
