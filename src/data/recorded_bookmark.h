#pragma once

#include "data/bookmark_file.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tv::data {

// What moved the next game on, recorded with it.
enum class BookmarkChange { Created, Posting, Reset, Edited, Correction, Import };

QString changeText(BookmarkChange change);
std::optional<BookmarkChange> changeFromText(const QString& text);

// The bookmark as tv.db holds it, committed in the same transaction as the data it belongs to.
// `previous` is the bookmark that change replaced, when GTL.tv still had to be written after
// the commit; `generation` grows by one with every recorded change.
struct RecordedBookmark {
    Bookmark bookmark;
    std::optional<Bookmark> previous;
    BookmarkChange change = BookmarkChange::Edited;
    std::int64_t generation = 0;
    bool operator==(const RecordedBookmark&) const = default;
};

enum class BookmarkAction {
    None,         // GTL.tv and the record agree, or neither can be read (the screens say so)
    CompleteFile, // GTL.tv lags behind a committed change, or is missing, empty or unreadable while
                  // the record names the next game: write the recorded bookmark into it
    RecordFile,   // GTL.tv was edited by hand, or nothing is recorded yet: record what it holds
};

struct BookmarkReconciliation {
    BookmarkAction action = BookmarkAction::None;
    Bookmark bookmark; // what GTL.tv and the record are to hold after the action
    bool operator==(const BookmarkReconciliation&) const = default;
};

// GTL.tv beside the recorded bookmark: equal to the record is in order; equal to the record's
// predecessor, or not readable as a bookmark, means the change was committed and its file write
// never happened or was cut off; anything else was put there by the user and is honoured.
BookmarkReconciliation reconcileBookmark(const BookmarkReading& file, const std::optional<RecordedBookmark>& recorded);

// The note shown when GTL.tv has been completed to `recorded`.
QString completionNote(const RecordedBookmark& recorded);

} // namespace tv::data
