#include "entry/correction_commit.h"

#include "data/bookmark_commit.h"
#include "data/season_store.h"

#include <QDir>

namespace tv::entry {
namespace {

// The bookmark to record when the change leaves it alone: the one recorded once GTL.tv and the
// record are brought together, as at every opening; else GTL.tv's.
std::optional<data::Bookmark> currentBookmark(data::SeasonStore& store, const data::BookmarkFile& file,
                                              std::vector<ui::Message>& messages)
{
    if (const QString note = data::reconcileBookmarkFile(store, file); !note.isEmpty())
        messages.push_back(ui::information(note));
    if (const auto recorded = store.recordedBookmark())
        return recorded->bookmark;
    if (const data::BookmarkReading reading = file.read(); reading.status == data::BookmarkStatus::Read)
        return reading.bookmark;
    return std::nullopt;
}

ui::Message fileNotWritten(const data::BookmarkFile& file, const data::Bookmark& bookmark)
{
    return ui::warning(QStringLiteral("The change is saved, but the entry bookmark %1 could not be written. The next "
                                      "game to enter is week %2, game %3.")
                           .arg(QDir::toNativeSeparators(file.path()))
                           .arg(bookmark.week)
                           .arg(bookmark.game));
}

} // namespace

CorrectionOutcome commitCorrection(data::SeasonStore& store, const data::BookmarkFile& bookmark, const QString& failed,
                                   const std::function<std::optional<data::Bookmark>()>& work)
{
    const QString nothingChanged = failed + QStringLiteral("\nNothing has been changed.");
    CorrectionOutcome outcome;
    data::CommittedChange committed;
    try {
        const std::optional<data::Bookmark> current = currentBookmark(store, bookmark, outcome.messages);
        committed = data::commitWithBookmark(store, bookmark, data::BookmarkChange::Correction, [&] {
            const std::optional<data::Bookmark> moved = work();
            if (!moved && !current)
                throw data::StoreError("The entry bookmark cannot be read, so the next game to enter is not known.");
            return moved.value_or(current.value_or(data::Bookmark{}));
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
    if (!committed.fileWritten)
        outcome.messages.push_back(fileNotWritten(bookmark, committed.bookmark));
    return outcome;
}

} // namespace tv::entry
