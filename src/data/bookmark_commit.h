#pragma once

#include "data/recorded_bookmark.h"

#include <QString>

#include <functional>
#include <optional>

namespace tv::data {

class BookmarkFile;
class SeasonStore;

enum class CommitOutcome {
    Saved,    // the data and the bookmark are in the files
    NotSaved, // the files are as they were before
    Unknown,  // the files could not be asked
};

struct CommittedChange {
    CommitOutcome outcome = CommitOutcome::Saved;
    Bookmark bookmark;        // the bookmark recorded with the data
    QString commitError;      // what the commit reported, even when it landed; empty when it reported nothing
    bool fileWritten = false; // GTL.tv names `bookmark`
    QString fileFailure;      // why GTL.tv was not written ("the disk is full"); empty when it was
};

// The one way to change the data and the next game together. Runs `work` (which returns the
// next game) and records its bookmark in one transaction, then writes GTL.tv. An exception from
// `work` rolls everything back and passes through. When the commit itself reports an error, the
// recorded generation read back from the files tells whether the transaction landed. Call it
// outside any transaction of the store: GTL.tv must follow the commit, not precede it.
CommittedChange commitWithBookmark(SeasonStore& store, const BookmarkFile& file, BookmarkChange change,
                                   const std::function<Bookmark()>& work);

// At every opening: brings GTL.tv and the recorded bookmark together (see reconcileBookmark).
// The note for the user when GTL.tv was completed, or could not be; empty otherwise.
QString reconcileBookmarkFile(SeasonStore& store, const BookmarkFile& file);

} // namespace tv::data
