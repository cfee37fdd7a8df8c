/*
 * Runs a change to posted games as one commit and turns its result into messages for the user. The
 * bookmark file is reconciled first; then the caller's work and the search for the next game share
 * a transaction, and its outcome decides what is said. An exception or a commit that did not land
 * uses the caller's wording, while an unknown outcome also leaves `saved` false but claims nothing
 * either way.
 */
#include "entry/correction_commit.h"

#include "data/bookmark_commit.h"
#include "data/season_store.h"
#include "entry/next_game.h"

#include <QDir>

namespace tv::entry {
namespace {

ui::Message fileNotWritten(const data::BookmarkFile& file, const data::CommittedChange& committed)
{
    return ui::warning(QStringLiteral("The change is saved, but the entry bookmark %1 could not be written (%2). The "
                                      "next game to enter is week %3, game %4.")
                           .arg(QDir::toNativeSeparators(file.path()), committed.fileFailure)
                           .arg(committed.bookmark.week)
                           .arg(committed.bookmark.game));
}

} // namespace

CorrectionOutcome commitCorrection(data::SeasonStore& store, const data::BookmarkFile& bookmark, const QString& failed,
                                   const std::function<void()>& work)
{
    // The sentence is added while %1 is still open, so the exception path and the NotSaved path
    // below can each put their own reason into the same text.
    const QString nothingChanged = failed + QStringLiteral("\nNothing has been changed.");
    CorrectionOutcome outcome;
    data::CommittedChange committed;
    try {
        // GTL.tv edited by hand is recorded first, so that a failed write of the file after the
        // commit is seen as a lag at the next opening, not as another hand edit.
        if (const QString note = data::reconcileBookmarkFile(store, bookmark); !note.isEmpty())
            outcome.messages.push_back(ui::information(note));
        // nextGame() has to run after work(): it must see the scores as the change leaves them, or
        // the bookmark recorded with the change would belong to the state before it. When work()
        // throws, no bookmark is returned and the catch below reports the failure.
        committed = data::commitWithBookmark(store, bookmark, data::BookmarkChange::Correction, [&] {
            work();
            return nextGame(store);
        });
    } catch (const std::exception& e) {
        outcome.messages.push_back(ui::failure(nothingChanged, e));
        return outcome;
    }
    switch (committed.outcome) {
    case data::CommitOutcome::NotSaved:
        outcome.messages.push_back(ui::warning(nothingChanged.arg(committed.commitError)));
        return outcome;
    case data::CommitOutcome::Unknown:
        outcome.messages.push_back(ui::warning(
            QStringLiteral("It could not be found out whether the change was saved: %1\nOpen the list of posted "
                           "games again to see where the game stands.")
                .arg(committed.commitError)));
        return outcome;
    case data::CommitOutcome::Saved:
        break;
    }
    outcome.saved = true;
    if (!committed.commitError.isEmpty()) {
        outcome.messages.push_back(ui::information(
            QStringLiteral("The change is saved, although the disk reported an error as it was being saved: %1")
                .arg(committed.commitError)));
    }
    // A file that was not written leaves `saved` true, because the change itself is already
    // committed.
    if (!committed.fileWritten)
        outcome.messages.push_back(fileNotWritten(bookmark, committed));
    return outcome;
}

} // namespace tv::entry
