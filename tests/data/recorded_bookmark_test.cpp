/*
 * Tests how the bookmark kept in the season database and the one in the bookmark file are brought
 * back into agreement. The table-driven part checks the bare decision for pairs of file reading
 * and record; the fixture tests then apply it to real files, through commits, a failed commit, a
 * record the file has not caught up with, and a database without the record's table. A record's
 * predecessor is what tells a lagging file from an edited one.
 */
#include "data/bookmark_commit.h"
#include "data/recorded_bookmark.h"
#include "data/season_store.h"
#include "support/temp_folder.h"

#include <QFile>

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

namespace tv::data {
namespace {

struct ReconcileCase {
    const char* name;
    BookmarkReading file;
    std::optional<RecordedBookmark> recorded;
    BookmarkReconciliation expected;
};

void PrintTo(const ReconcileCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fields are the bookmark, its predecessor, the kind of change and the generation. The edited
// record has no predecessor, so no file value can count as lagging behind it.
const RecordedBookmark kPosted{{3, 5}, Bookmark{3, 4}, BookmarkChange::Posting, 7};
const RecordedBookmark kReset{{1, 1}, Bookmark{9, 3}, BookmarkChange::Reset, 8};
const RecordedBookmark kEdited{{6, 2}, std::nullopt, BookmarkChange::Edited, 9};

// Against kPosted, a file at {3, 5} agrees, one at {3, 4} matches the predecessor and is moved on
// to {3, 5}, and one at {2, 7} matches neither, so the file wins and is recorded. A file that
// gives no reading is completed from the record; with no record either, the result is {1, 1} and
// nothing is done.
const ReconcileCase kReconcileCases[] = {
    {"FileAgreesWithTheRecord", {BookmarkStatus::Read, {3, 5}}, kPosted, {BookmarkAction::None, {3, 5}}},
    {"FileLagsBehindAPosting", {BookmarkStatus::Read, {3, 4}}, kPosted, {BookmarkAction::CompleteFile, {3, 5}}},
    {"FileLagsBehindAReset", {BookmarkStatus::Read, {9, 3}}, kReset, {BookmarkAction::CompleteFile, {1, 1}}},
    {"FileEditedByHand", {BookmarkStatus::Read, {2, 7}}, kPosted, {BookmarkAction::RecordFile, {2, 7}}},
    {"HandEditHasNoPredecessor", {BookmarkStatus::Read, {3, 4}}, kEdited, {BookmarkAction::RecordFile, {3, 4}}},
    {"NothingRecordedYet", {BookmarkStatus::Read, {4, 1}}, std::nullopt, {BookmarkAction::RecordFile, {4, 1}}},
    {"FileMissing", {BookmarkStatus::Missing, {}}, kPosted, {BookmarkAction::CompleteFile, {3, 5}}},
    {"FileEmpty", {BookmarkStatus::Empty, {}}, kReset, {BookmarkAction::CompleteFile, {1, 1}}},
    {"FileUnreadable", {BookmarkStatus::Unreadable, {}}, kPosted, {BookmarkAction::CompleteFile, {3, 5}}},
    {"NeitherRecordNorFile", {BookmarkStatus::Unreadable, {}}, std::nullopt, {BookmarkAction::None, {1, 1}}},
};

class ReconcileTest : public ::testing::TestWithParam<ReconcileCase> {};

TEST_P(ReconcileTest, CompletesALaggingFileAndHonoursAnEditedOne)
{
    const ReconcileCase& c = GetParam();
    EXPECT_EQ(reconcileBookmark(c.file, c.recorded), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Bookmark, ReconcileTest, ::testing::ValuesIn(kReconcileCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RecordedBookmarkTest : public test::DataFolderTest {};

TEST_F(RecordedBookmarkTest, EachRecordKeepsItsPredecessorAndANewGeneration)
{
    const auto created = store().recordedBookmark();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->bookmark, (Bookmark{1, 1}));
    EXPECT_EQ(created->change, BookmarkChange::Created);

    const CommittedChange posted = commitWithBookmark(store(), bookmark(), BookmarkChange::Posting, [] {
        return Bookmark{1, 2};
    });
    EXPECT_EQ(posted.outcome, CommitOutcome::Saved);
    EXPECT_TRUE(posted.fileWritten);
    EXPECT_TRUE(posted.commitError.isEmpty());
    reopenStore();
    // The generation is exactly one above the created record's, so reopening the store must not
    // add a record of its own.
    EXPECT_EQ(store().recordedBookmark(),
              (RecordedBookmark{{1, 2}, Bookmark{1, 1}, BookmarkChange::Posting, created->generation + 1}));
    EXPECT_EQ(bookmark().read().bookmark, (Bookmark{1, 2}));
}

TEST_F(RecordedBookmarkTest, WorkThatFailsRecordsNothing)
{
    const auto before = store().recordedBookmark();
    // The exception has to pass through the commit to the caller, and the record must stay equal
    // in all its fields, generation included.
    EXPECT_THROW(commitWithBookmark(store(), bookmark(), BookmarkChange::Posting,
                                    []() -> Bookmark { throw StoreError("refused"); }),
                 StoreError);
    EXPECT_EQ(store().recordedBookmark(), before);
}

TEST_F(RecordedBookmarkTest, AnOpeningCompletesALaggingFileWithANote)
{
    ASSERT_TRUE(bookmark().write({3, 4}));
    // Brings the record to {3, 4} first, so that the posting recorded next has {3, 4} as its
    // predecessor. Without this the file would look edited by hand, not lagging.
    reconcileBookmarkFile(store(), bookmark());
    // Records the new bookmark without touching the file, as if the run had stopped between the
    // commit and the file's write.
    store().inTransaction([&] { store().recordBookmark({3, 5}, BookmarkChange::Posting); });

    EXPECT_EQ(reconcileBookmarkFile(store(), bookmark()),
              "Game 4 of week 3 was saved, but the entry bookmark was not moved on past it. It now names the next "
              "game.");
    EXPECT_EQ(test::readFile(bookmark().path()), "3\r\n5\r\n");
    EXPECT_EQ(reconcileBookmarkFile(store(), bookmark()), "");
}

TEST_F(RecordedBookmarkTest, AnOldSeasonFileGainsTheRecordFromGtlTv)
{
    closeStore();
    {
        SQLite::Database db(path(SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
        // Without its table the database has no record, so the reopening has to take {9, 3} from
        // the file, and there is no predecessor to keep.
        db.exec("DROP TABLE EntryBookmark");
    }
    ASSERT_TRUE(bookmark().write({9, 3}));
    reopenStore();
    const auto recorded = store().recordedBookmark();
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->bookmark, (Bookmark{9, 3}));
    EXPECT_EQ(recorded->previous, std::nullopt);
    EXPECT_EQ(reconcileBookmarkFile(store(), bookmark()), "");
}

} // namespace
} // namespace tv::data
