#include "data/bookmark_commit.h"
#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "shell/season_data.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tv::shell {
namespace {

TEST(SeasonData, AFreshInstallationStartsAtWeekOneGameOne)
{
    QTemporaryDir dir;
    const SeasonData opened = openSeasonData(dir.path());
    ASSERT_TRUE(opened.store) << opened.error.toStdString();
    EXPECT_TRUE(opened.error.isEmpty());
    EXPECT_EQ(test::readFile(dir.filePath("GTL.tv")), QByteArray("1\r\n1\r\n"));
}

TEST(SeasonData, AnExistingSeasonKeepsItsBookmarkEvenWhenItIsMissing)
{
    QTemporaryDir dir;
    {
        data::SeasonStore created(dir.path());
    }
    ASSERT_TRUE(QFile::remove(dir.filePath("GTL.tv")));
    const SeasonData opened = openSeasonData(dir.path());
    ASSERT_TRUE(opened.store);
    EXPECT_FALSE(QFile::exists(dir.filePath("GTL.tv")));
}

TEST(SeasonData, AStartCompletesABookmarkLeftBehindByAReset)
{
    QTemporaryDir dir;
    const data::BookmarkFile bookmark(dir.filePath("GTL.tv"));
    {
        data::SeasonStore created(dir.path());
        ASSERT_TRUE(bookmark.write({9, 3}));
        data::reconcileBookmarkFile(created, bookmark);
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
    season.close();
    const SeasonData opened = openSeasonData(dir.path());
    EXPECT_FALSE(opened.store);
    EXPECT_TRUE(opened.error.contains("Teamhist.db is missing")) << opened.error.toStdString();
    EXPECT_EQ(test::readFile(dir.filePath("tv.db")), QByteArray("not a database"));
}

} // namespace
} // namespace tv::shell
