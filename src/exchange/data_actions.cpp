#include "exchange/data_actions.h"

#include "data/bookmark_commit.h"
#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "exchange/csv_file.h"
#include "exchange/schedule_import.h"
#include "exchange/season_backup.h"
#include "exchange/season_export.h"

#include <QDir>

namespace tv::exchange {
namespace {

ActionResult done(const QString& report)
{
    return {ActionResult::Status::Done, report, {}, {}};
}

ActionResult refused(const QStringList& problems)
{
    return {ActionResult::Status::Refused, {}, problems, {}};
}

ActionResult refused(const std::exception& e)
{
    return refused(QStringList{QString::fromUtf8(e.what())});
}

ActionResult declined(const QString& question)
{
    return {ActionResult::Status::Declined, question, {}, {}};
}

QString reason(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// Files open read-only take no import; the store says why.
std::optional<ActionResult> writingRefused(const data::SeasonStore& store)
{
    if (const QString refusal = store.writeRefusal(); !refusal.isEmpty())
        return refused({refusal});
    return std::nullopt;
}

} // namespace

ActionResult importScheduleFile(data::SeasonStore& store, const QString& path, const Confirm& confirm)
{
    if (auto refusal = writingRefused(store))
        return *refusal;
    const auto csv = readCsvFile(path);
    if (const auto* problem = std::get_if<FileProblem>(&csv))
        return refused({problemText(*problem)});
    try {
        const auto planned = planScheduleImport(std::get<CsvFile>(csv), store);
        if (const auto* problems = std::get_if<FileProblems>(&planned))
            return refused(problemLines(*problems));
        const auto& plan = std::get<SchedulePlan>(planned);
        const QString question = scheduleQuestion(plan);
        if (!confirm(question, !plan.weeksHoldingGames.empty()))
            return declined(question);
        importSchedule(store, plan);
        return done(scheduleDone(plan));
    } catch (const std::exception& e) {
        return refused(
            {QStringLiteral("The schedule could not be imported: %1 Nothing has been written.").arg(reason(e))});
    }
}

namespace {

// The next game to enter: the one recorded with the data, GTL.tv brought in line with it first.
std::optional<data::Bookmark> nextGame(data::SeasonStore& store, const data::BookmarkFile& bookmark)
{
    data::reconcileBookmarkFile(store, bookmark);
    if (const auto recorded = store.recordedBookmark())
        return recorded->bookmark;
    const data::BookmarkReading reading = bookmark.read();
    if (reading.status != data::BookmarkStatus::Read)
        return std::nullopt;
    return reading.bookmark;
}

} // namespace

ActionResult importResultsFile(data::SeasonStore& store, const data::BookmarkFile& bookmark, const QString& path,
                               ResultsOptions options, const Progress& progress)
{
    if (auto refusal = writingRefused(store))
        return *refusal;
    const auto csv = readCsvFile(path);
    if (const auto* problem = std::get_if<FileProblem>(&csv))
        return refused({problemText(*problem)});
    ResultsPlan plan;
    data::CommittedChange committed;
    try {
        const auto start = nextGame(store, bookmark);
        if (!start) {
            return refused({QStringLiteral("The entry bookmark %1 cannot be read, so the next game to enter is not "
                                           "known. Nothing has been written.")
                                .arg(QDir::toNativeSeparators(bookmark.path()))});
        }
        const auto planned = planResultsImport(std::get<CsvFile>(csv), store, *start, options);
        if (const auto* problems = std::get_if<FileProblems>(&planned))
            return refused(problemLines(*problems));
        plan = std::get<ResultsPlan>(planned);
        committed = data::commitWithBookmark(store, bookmark, data::BookmarkChange::Import, [&] {
            postResults(store, plan, progress);
            return plan.next;
        });
    } catch (const ImportError& e) {
        return refused(e);
    } catch (const std::exception& e) {
        return refused(
            {QStringLiteral("The results could not be posted: %1 Nothing has been written.").arg(reason(e))});
    }
    switch (committed.outcome) {
    case data::CommitOutcome::NotSaved:
        return refused({QStringLiteral("The results could not be posted: %1 Nothing has been written.")
                            .arg(committed.commitError)});
    case data::CommitOutcome::Unknown:
        return refused({QStringLiteral("It could not be found out whether the results were posted: %1 Import the "
                                       "file again: games posted already are refused, nothing is posted twice.")
                            .arg(committed.commitError)});
    case data::CommitOutcome::Saved:
        break;
    }
    ActionResult result = done(resultsDone(plan));
    if (!committed.fileWritten) {
        result.notes << QStringLiteral("The results are posted, but the entry bookmark %1 could not be written. The "
                                       "next game to enter is week %2, game %3.")
                            .arg(QDir::toNativeSeparators(bookmark.path()))
                            .arg(plan.next.week)
                            .arg(plan.next.game);
    }
    return result;
}

ActionResult exportSeasonTo(const data::SeasonStore& store, const QString& folder)
{
    try {
        const QStringList files = exportSeason(store, folder);
        return done(QStringLiteral("Exported the season to %1: %2.")
                        .arg(QDir::toNativeSeparators(folder), files.join(QStringLiteral(", "))));
    } catch (const std::exception& e) {
        return refused(e);
    }
}

ActionResult backUpSeasonTo(const data::SeasonStore& store, const QString& folder)
{
    try {
        const MadeBackup backup = backUpSeason(store, folder);
        QString said = QStringLiteral("Backed up the season to %1.").arg(QDir::toNativeSeparators(backup.folder));
        if (!backup.note.isEmpty())
            said += QLatin1Char(' ') + backup.note;
        return done(said);
    } catch (const std::exception& e) {
        return refused(e);
    }
}

ActionResult restoreSeasonFrom(data::SeasonStore& store, const QString& folder, const Confirm& confirm)
{
    // Damaged or inconsistent files are no reason to refuse: the restore is the way back from them.
    if (const QString refusal = store.replaceRefusal(); !refusal.isEmpty())
        return refused({refusal});
    if (const QString problem = backupProblem(folder); !problem.isEmpty())
        return refused({problem + QStringLiteral(" Nothing has been changed.")});
    const QString question =
        QStringLiteral("Replace the season in %1 with the backup in %2? The season as it is now is kept as a backup "
                       "in %3 first.")
            .arg(QDir::toNativeSeparators(store.folder()), QDir::toNativeSeparators(folder),
                 QDir::toNativeSeparators(ownBackupFolder(store)));
    if (!confirm(question, true))
        return declined(question);
    try {
        const QString kept = restoreSeason(store, folder);
        return done(QStringLiteral("Restored the season from %1; the season it replaced is kept in %2.")
                        .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(kept)));
    } catch (const std::exception& e) {
        return refused(e);
    }
}

} // namespace tv::exchange
