/*
 * These tests open a data folder in various states with openSeasonData and check the store, error
 * and note it returns, then the files left on disk. Most of them first build the state with a
 * SeasonStore in a block of its own, so that it is closed before the folder is opened again. The
 * store keeps its own record of the entry bookmark beside the file GTL.tv; when the two disagree,
 * or the file cannot be used, the record wins and the note tells what happened.
 */
#include "data/bookmark_commit.h"
#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "shell/season_data.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <utility>

#include <gtest/gtest.h>

namespace tv::shell {
namespace {

TEST(SeasonData, AFreshInstallationStartsAtWeekOneGameOne)
{
    QTemporaryDir dir;
    const SeasonData opened = openSeasonData(dir.path());
    ASSERT_TRUE(opened.store) << opened.error.toStdString();
    EXPECT_TRUE(opened.error.isEmpty());
    // The bookmark is two lines of text, the week and then the game, each ended by carriage return
    // and line feed.
    EXPECT_EQ(test::readFile(dir.filePath("GTL.tv")), QByteArray("1\r\n1\r\n"));
}

// A GTL.tv lost or cut off is written again from the record, with the note of a posting whose
// bookmark was not moved on.
class LostBookmark : public ::testing::TestWithParam<std::pair<const char*, std::optional<QByteArray>>> {};

TEST_P(LostBookmark, IsWrittenAgainFromTheRecordAtTheNextOpening)
{
    QTemporaryDir dir;
    const data::BookmarkFile bookmark(dir.filePath("GTL.tv"));
    {
        data::SeasonStore created(dir.path());
        // The callback returns the bookmark that the posting leads to, here week 1, game 2. No
        // score is stored, since the test needs just the recorded bookmark and its kind of change.
        const auto posted = data::commitWithBookmark(created, bookmark, data::BookmarkChange::Posting, [] {
            return data::Bookmark{1, 2};
        });
        ASSERT_EQ(posted.outcome, data::CommitOutcome::Saved);
    }
    ASSERT_TRUE(QFile::remove(dir.filePath("GTL.tv")));
    // No value leaves the file missing; an empty value still creates a file, of length zero. These
    // are two separate cases.
    if (const auto& left = GetParam().second) {
        QFile file(dir.filePath("GTL.tv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*left);
    }
    const SeasonData opened = openSeasonData(dir.path());
    ASSERT_TRUE(opened.store);
    EXPECT_EQ(opened.error, "");
    // The recorded bookmark is game 2, so the posting named in the note is the game before it,
    // game 1.
    EXPECT_EQ(opened.note, "Game 1 of week 1 was saved, but the entry bookmark was not moved on past it. It now "
                           "names the next game.");
    EXPECT_EQ(test::readFile(dir.filePath("GTL.tv")), QByteArray("1\r\n2\r\n"));
}

// "Torn" holds the week but no game. "Zeroed" has six bytes, as many as a whole "1\r\n2\r\n", and
// is built by count because a plain literal would end at its first zero byte.
INSTANTIATE_TEST_SUITE_P(Left, LostBookmark,
                         ::testing::Values(std::pair{"Missing", std::optional<QByteArray>()},
                                           std::pair{"Empty", std::optional<QByteArray>("")},
                                           std::pair{"Torn", std::optional<QByteArray>("1\r\n")},
                                           std::pair{"Zeroed", std::optional<QByteArray>(QByteArray(6, '\0'))}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST(SeasonData, AStartCompletesABookmarkLeftBehindByAReset)
{
    QTemporaryDir dir;
    const data::BookmarkFile bookmark(dir.filePath("GTL.tv"));
    {
        data::SeasonStore created(dir.path());
        ASSERT_TRUE(bookmark.write({9, 3}));
        // Brings week 9, game 3 from the file into the store's record, so that both agree before
        // the reset.
        data::reconcileBookmarkFile(created, bookmark);
        // The reset is recorded in the store alone. The file still names week 9, game 3, as if the
        // program had stopped between the two writes.
        created.inTransaction([&] { created.recordBookmark({1, 1}, data::BookmarkChange::Reset); });
    }
    const SeasonData opened = openSeasonData(dir.path());
    ASSERT_TRUE(opened.store);
    EXPECT_EQ(opened.note,
              "The season was reset, but the entry bookmark was not set back. It now names week 1, game 1.");
    EXPECT_EQ(test::readFile(dir.filePath("GTL.tv")), QByteArray("1\r\n1\r\n"));
}

TEST(SeasonData, UnusableFilesGiveAMessageAndNoStore)
{
    QTemporaryDir dir;
    QFile season(dir.filePath("tv.db"));
    ASSERT_TRUE(season.open(QIODevice::WriteOnly));
    season.write("not a database");
    // Closed before the folder is opened, so that the bytes are on disk by then.
    season.close();
    const SeasonData opened = openSeasonData(dir.path());
    EXPECT_FALSE(opened.store);
    EXPECT_TRUE(opened.error.contains("Teamhist.db is missing")) << opened.error.toStdString();
    // The unusable file must be left as it was found, not replaced by a new database.
    EXPECT_EQ(test::readFile(dir.filePath("tv.db")), QByteArray("not a database"));
}

} // namespace
} // namespace tv::shell
