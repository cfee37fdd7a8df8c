/*
 * Carries out the imports, export, backup and restore of a season and reports each as an
 * ActionResult, turning standard exceptions thrown while planning or writing into refusals. Both
 * imports take the same path: ask whether the store may be written, read the CSV file and keep one
 * season of it, plan, then write inside commitWithBookmark together with the next game. The
 * outcome of that commit decides between a refusal and a report with notes. Export and backup take
 * the store as const, while restore has its own refusal check and always asks before it replaces
 * the season.
 */
#include "exchange/data_actions.h"

#include "data/bookmark_commit.h"
#include "data/bookmark_file.h"
#include "data/season_files.h"
#include "data/season_store.h"
#include "entry/next_game.h"
#include "exchange/csv_file.h"
#include "exchange/file_seasons.h"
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

// The question travels in `report`, so a caller must look at the status before showing that text
// as something done.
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

// What the user should know of a change that is saved: that the disk reported an error all
// the same, or that GTL.tv could not be written after it.
QStringList savedNotes(const QString& what, const data::BookmarkFile& bookmark, const data::CommittedChange& committed)
{
    QStringList notes;
    // Both imports call this only after the outcome Saved, so an error text here goes with a
    // change that stands and must not read as a failure. The two notes are independent and can
    // both appear.
    if (!committed.commitError.isEmpty()) {
        notes << QStringLiteral("The %1, although the disk reported an error as it was being saved: %2")
                     .arg(what, committed.commitError);
    }
    if (!committed.fileWritten) {
        // Week and game come from the committed bookmark, not from the file, since the file is
        // what could not be written.
        notes << QStringLiteral("The %1, but the entry bookmark %2 could not be written (%3). The next game to enter "
                                "is week %4, game %5.")
                     .arg(what, QDir::toNativeSeparators(bookmark.path()), committed.fileFailure)
                     .arg(committed.bookmark.week)
                     .arg(committed.bookmark.game);
    }
    return notes;
}

// The file's rows of the season asked for, or the refusal of a file that cannot be read or
// holds several seasons.
std::variant<CsvFile, ActionResult> readSeasonFile(const QString& path, const std::optional<QString>& season)
{
    auto csv = readCsvFile(path);
    if (const auto* problem = std::get_if<FileProblem>(&csv))
        return refused({problemText(*problem)});
    auto& file = std::get<CsvFile>(csv);
    // Works on the file inside `csv` in place, so the rows of other seasons are gone before any
    // planning sees them.
    if (const auto problem = keepOneSeason(file, season))
        return refused({problemText(*problem)});
    // `file` is a reference into the variant, so without the move the return would copy every
    // record.
    return std::move(file);
}

// A backup holds its season whole, its league too: one of the other league makes the folder
// follow that league, which the question says before and the report after. None when the
// backup follows the season's own league.
std::optional<common::League> otherLeagueOf(const data::SeasonStore& store, const QString& backup)
{
    // A backup with no recorded league counts like one of the same league: the restore then says
    // nothing about leagues.
    const auto league = data::SeasonFiles::recordedLeagueIn(backup);
    if (!league || *league == store.layout().league)
        return std::nullopt;
    return league;
}

} // namespace

ActionResult importScheduleFile(data::SeasonStore& store, const data::BookmarkFile& bookmark, const QString& path,
                                const Confirm& confirm, const std::optional<QString>& season)
{
    if (auto refusal = writingRefused(store))
        return *refusal;
    const auto csv = readSeasonFile(path, season);
    if (const auto* refusal = std::get_if<ActionResult>(&csv))
        return *refusal;
    const QString failed = QStringLiteral("The schedule could not be imported: %1 Nothing has been written.");
    SchedulePlan plan;
    data::CommittedChange committed;
    try {
        // Planning comes before the question because the question is built from the plan. Problems
        // are returned together, so the user can mend the file in one go.
        const auto planned = planScheduleImport(std::get<CsvFile>(csv), store);
        if (const auto* problems = std::get_if<FileProblems>(&planned))
            return refused(problemLines(*problems));
        plan = std::get<SchedulePlan>(planned);
        const QString question = scheduleQuestion(plan);
        // The second argument is true only when the plan touches weeks that hold games, which lets
        // a caller go ahead unasked on empty weeks. Declining returns before the reconcile and the
        // commit, so nothing is written.
        if (!confirm(question, !plan.weeksHoldingGames.empty()))
            return declined(question);
        // GTL.tv edited by hand is recorded first, so that a failed write of it after the commit
        // reads as a lag at the next opening.
        data::reconcileBookmarkFile(store, bookmark);
        // The next game is worked out inside the callback, after importSchedule, so that it is
        // taken from the new schedule and recorded along with it.
        committed = data::commitWithBookmark(store, bookmark, data::BookmarkChange::Import, [&] {
            importSchedule(store, plan);
            return entry::nextGame(store);
        });
    } catch (const std::exception& e) {
        return refused({failed.arg(reason(e))});
    }
    switch (committed.outcome) {
    case data::CommitOutcome::NotSaved:
        return refused({failed.arg(committed.commitError)});
    // Neither "imported" nor "nothing has been written" can be claimed here, so the message gives
    // a step that is right in both cases.
    case data::CommitOutcome::Unknown:
        return refused({QStringLiteral("It could not be found out whether the schedule was imported: %1 Import the "
                                       "file again: it gives the same schedule.")
                            .arg(committed.commitError)});
    case data::CommitOutcome::Saved:
        break;
    }
    ActionResult result = done(scheduleDone(plan));
    result.notes << savedNotes(QStringLiteral("schedule is imported"), bookmark, committed);
    return result;
}

// Asks no confirmation, unlike the schedule import.
ActionResult importResultsFile(data::SeasonStore& store, const data::BookmarkFile& bookmark, const QString& path,
                               const ResultsOptions& options, const Progress& progress)
{
    if (auto refusal = writingRefused(store))
        return *refusal;
    const auto csv = readSeasonFile(path, options.season);
    if (const auto* refusal = std::get_if<ActionResult>(&csv))
        return *refusal;
    ResultsPlan plan;
    data::CommittedChange committed;
    try {
        // Must come before entry::nextGame, which reads the store: the plan then starts from the
        // store as the reconcile left it.
        data::reconcileBookmarkFile(store, bookmark);
        const auto planned = planResultsImport(std::get<CsvFile>(csv), store, entry::nextGame(store), options);
        if (const auto* problems = std::get_if<FileProblems>(&planned))
            return refused(problemLines(*problems));
        plan = std::get<ResultsPlan>(planned);
        // The bookmark recorded is the one the plan carries, read after postResults has run, where
        // the schedule import asks the store again.
        committed = data::commitWithBookmark(store, bookmark, data::BookmarkChange::Import, [&] {
            postResults(store, plan, progress);
            return plan.next;
        });
    } catch (const ImportError& e) {
        // This handler has to stand before the one for std::exception, which would otherwise catch
        // the error too and wrap it in the general wording. Its own text is shown as it is.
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
    result.notes << savedNotes(QStringLiteral("results are posted"), bookmark, committed);
    return result;
}

// Does not ask writingRefused, so a season whose files are open read-only can still be exported.
// The same holds for the backup.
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
        // A note from the backup joins the report line instead of going into `notes`, so it is
        // shown wherever the report is.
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
    // Checked before the question, so that the user is not asked to confirm a restore from a
    // backup that is then refused.
    if (const QString problem = backupProblem(folder); !problem.isEmpty())
        return refused({problem + QStringLiteral(" Nothing has been changed.")});
    // Has to be found out before the restore, as it compares the backup's league with the one the
    // store follows now.
    const auto otherLeague = otherLeagueOf(store, folder);
    QString change;
    if (otherLeague) {
        const common::LeagueLayout& backup = common::leagueLayout(*otherLeague);
        // A paragraph of its own, so that the change is not read past.
        change = QStringLiteral("\n\nThe backup holds a season of %1 (%2 teams in %3 divisions), not of %4, which "
                                "this season follows: restored, the folder follows %1.")
                     .arg(backup.title)
                     .arg(backup.teamCount())
                     .arg(backup.divisionCount())
                     .arg(store.layout().title);
    }
    // All four texts go in through a single arg call, so a "%2" within a folder name is not taken
    // for a placeholder. `change` is empty when the league stays the same.
    const QString question =
        QStringLiteral("Replace the season in %1 with the backup in %2? The season as it is now is kept as a backup "
                       "in %3 first.%4")
            .arg(QDir::toNativeSeparators(store.folder()), QDir::toNativeSeparators(folder),
                 QDir::toNativeSeparators(ownBackupFolder(store)), change);
    // Always passed as replacing, since a restore puts another season in place of the current one.
    if (!confirm(question, true))
        return declined(question);
    try {
        const QString kept = restoreSeason(store, folder);
        QString report = QStringLiteral("Restored the season from %1; the season it replaced is kept in %2.")
                             .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(kept));
        // The layout is read after restoreSeason, so the title is that of the league the store
        // follows by then.
        if (otherLeague)
            report += QStringLiteral(" The season now follows %1.").arg(store.layout().title);
        return done(report);
    } catch (const std::exception& e) {
        return refused(e);
    }
}

} // namespace tv::exchange
