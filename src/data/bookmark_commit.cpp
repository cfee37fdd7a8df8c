/*
 * Keeps the bookmark in the database and the bookmark file in step. A change commits the data and
 * its bookmark together and only then writes the file, so the file can lag behind but is not
 * written ahead of the commit. Reconciliation at opening compares the two and updates whichever
 * one reconcileBookmark() names.
 */
#include "data/bookmark_commit.h"

#include "data/bookmark_file.h"
#include "data/season_store.h"

#include <QDir>

#include <exception>

namespace tv::data {
namespace {

QString fileNotWritten(const BookmarkFile& file, const Bookmark& bookmark, const QString& failure)
{
    return QStringLiteral("The entry bookmark %1 could not be written (%2). The next game to enter is week %3, game "
                          "%4.")
        .arg(QDir::toNativeSeparators(file.path()), failure)
        .arg(bookmark.week)
        .arg(bookmark.game);
}

} // namespace

CommittedChange commitWithBookmark(SeasonStore& store, const BookmarkFile& file, BookmarkChange change,
                                   const std::function<Bookmark()>& work)
{
    CommittedChange committed;
    // Set once the bookmark is recorded, so it shows how far the transaction got before an
    // exception.
    std::optional<std::int64_t> generation;
    try {
        store.inTransaction([&] {
            committed.bookmark = work();
            generation = store.recordBookmark(committed.bookmark, change);
        });
    } catch (const std::exception& e) {
        // With no generation, work() or the recording itself failed before the commit, and the
        // caller gets the exception.
        if (!generation)
            throw;
        committed.commitError = QString::fromUtf8(e.what());
        try {
            const auto recorded = store.recordedBookmark();
            // If this change recorded generation 8, reading 8 back means the commit landed; 7 or
            // no record means it did not.
            committed.outcome =
                recorded && recorded->generation == *generation ? CommitOutcome::Saved : CommitOutcome::NotSaved;
        } catch (const std::exception&) {
            committed.outcome = CommitOutcome::Unknown;
        }
        // The file must not name a game whose data is not known to be stored.
        if (committed.outcome != CommitOutcome::Saved)
            return committed;
    }
    // A failure here is only reported; the committed data stays.
    committed.fileWritten = file.write(committed.bookmark, &committed.fileFailure);
    return committed;
}

QString reconcileBookmarkFile(SeasonStore& store, const BookmarkFile& file)
{
    // Files that may not be written are left exactly as they are.
    if (!store.writeRefusal().isEmpty())
        return {};
    const std::optional<RecordedBookmark> recorded = store.recordedBookmark();
    const BookmarkReconciliation step = reconcileBookmark(file.read(), recorded);
    switch (step.action) {
    case BookmarkAction::None:
        return {};
    case BookmarkAction::RecordFile:
        store.inTransaction([&] { store.recordBookmark(step.bookmark, BookmarkChange::Edited); });
        return {};
    case BookmarkAction::CompleteFile:
        if (QString failure; !file.write(step.bookmark, &failure))
            return fileNotWritten(file, step.bookmark, failure);
        // Needs a recorded bookmark, the one the file was just completed from.
        return completionNote(*recorded);
    }
    return {};
}

} // namespace tv::data
