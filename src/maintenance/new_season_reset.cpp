/*
 * Empties the season's data and resets the entry bookmark as one change, then sorts the outcome
 * into plain success, success with a warning, or a ResetError worded for the user. The clearing
 * runs inside the callback given to commitWithBookmark, and the result is judged only after that
 * call returns.
 */
#include "maintenance/new_season_reset.h"

#include "data/bookmark_commit.h"
#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "forecast/season_forecast.h"

#include <QDir>

#include <exception>

namespace tv::maintenance {

QString resetStatusText(ResetStep step)
{
    switch (step) {
    case ResetStep::Schedule:
        return QStringLiteral("reseting Schedule.......");
    case ResetStep::TeamInformation:
        return QStringLiteral("reseting Team Info.......");
    case ResetStep::Scores:
        return QStringLiteral("reseting Scores.......");
    case ResetStep::Bookmark:
        return QStringLiteral("reseting Bookmarks.......");
    }
    // Reached only by a value that is no enumerator. Without a default case, compilers can warn
    // when a new step has no text.
    return {};
}

namespace {

ResetError notReset(const QString& why)
{
    return ResetError(
        QStringLiteral("The season could not be reset: %1\n\nNothing has been changed.").arg(why).toStdString());
}

} // namespace

QString resetSeason(data::SeasonStore& store, const data::BookmarkFile& bookmark,
                    const std::function<void(ResetStep)>& announce)
{
    data::CommittedChange committed;
    try {
        committed = data::commitWithBookmark(store, bookmark, data::BookmarkChange::Reset, [&] {
            announce(ResetStep::Schedule);
            store.clearSchedule();
            announce(ResetStep::TeamInformation);
            store.zeroSeasonColumns();
            announce(ResetStep::Scores);
            // Must run before the scores are deleted, because the ratings are fitted to them. With
            // no scores left it would return early and keep the older ratings.
            forecast::carrySeasonRatings(store);
            store.deleteAllScores();
            store.deleteAllStoredGames();
            announce(ResetStep::Bookmark);
            return data::Bookmark{1, 1};
        });
    } catch (const std::exception& e) {
        throw notReset(QString::fromUtf8(e.what()));
    }
    switch (committed.outcome) {
    case data::CommitOutcome::NotSaved:
        throw notReset(committed.commitError);
    // Here the message cannot promise that nothing changed, so notReset is not used.
    case data::CommitOutcome::Unknown:
        throw ResetError(QStringLiteral("It could not be found out whether the season was reset: %1\n\nLook at the "
                                        "standings, then press Reset Stats again if it was not.")
                             .arg(committed.commitError)
                             .toStdString());
    case data::CommitOutcome::Saved:
        break;
    }
    // The store has been reset by now and only the bookmark file is behind. A second run finds no
    // scores, so the ratings just carried over stay as they are.
    if (!committed.fileWritten) {
        throw ResetError(QStringLiteral("The schedule, the season figures and the scores have been reset, but the "
                                        "entry bookmark %1 could not be written (%2).\n\nPress Reset Stats again "
                                        "to write it.")
                             .arg(QDir::toNativeSeparators(bookmark.path()), committed.fileFailure)
                             .toStdString());
    }
    // An empty text means plain success; otherwise the returned text is a warning and the reset
    // still stands.
    if (committed.commitError.isEmpty())
        return {};
    return QStringLiteral("The season has been reset, although the disk reported an error as it was being saved: %1")
        .arg(committed.commitError);
}

} // namespace tv::maintenance
