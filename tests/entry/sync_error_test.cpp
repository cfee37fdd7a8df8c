#include "data/bookmark_commit.h"
#include "data/bookmark_file.h"
#include "data/season_store.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tv::entry {
namespace {

// An I/O error on one sync of an end-of-week Save (the N-th fdatasync of the posting, data
// folder included, fails with EIO), then a start: the start goes through at once and finds the
// season whole, the game saved with the bookmark past it or neither.
class SyncErrorThenStart : public ::testing::TestWithParam<int> {};

TEST_P(SyncErrorThenStart, TheNextStartOpensAWholeSeason)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed";
    QTemporaryDir dir;
    {
        data::SeasonStore created(dir.path());
        created.saveWeekSlots(1, {{1, QStringLiteral("Chicago Bears")}, {2, QStringLiteral("Dallas Cowboys")}});
    }
    QProcess save;
    save.start(strace, {"-f", "-qq", "-o", "/dev/null", "-e", "trace=fdatasync", "-e",
                        QStringLiteral("inject=fdatasync:error=EIO:when=%1").arg(GetParam()),
                        QStringLiteral(TV_CRASH_CHILD), "post", dir.path(), "100000000"});
    ASSERT_TRUE(save.waitForFinished(60'000));

    QProcess start;
    start.start(QStringLiteral(TV_CRASH_CHILD), {"open", dir.path(), "100000000"});
    ASSERT_TRUE(start.waitForFinished(60'000)) << "the start waited";
    EXPECT_EQ(start.exitCode(), 0) << start.readAllStandardError().toStdString();

    const data::SeasonStore store(dir.path());
    EXPECT_EQ(store.writeRefusal(), "");
    const auto recorded = store.recordedBookmark();
    ASSERT_TRUE(recorded);
    const bool saved = store.allScores().size() == 1;
    EXPECT_EQ(recorded->bookmark, saved ? (data::Bookmark{2, 1}) : (data::Bookmark{1, 1}));
    EXPECT_EQ(data::BookmarkFile(QDir(dir.path()).filePath("GTL.tv")).read().bookmark, recorded->bookmark);
}

// The Save of one game that ends its week makes eleven syncs.
INSTANTIATE_TEST_SUITE_P(Syncs, SyncErrorThenStart, ::testing::Range(1, 12));

} // namespace
} // namespace tv::entry
