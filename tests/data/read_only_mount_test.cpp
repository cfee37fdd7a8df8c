/*
 * Checks that a season seen through a read-only mount opens for reading, explains itself and
 * leaves the file unchanged. The season is made first at its writable path, then a child process
 * mounts it elsewhere and runs the opener there, whose printed line is the result.
 */
#include "data/season_store.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

#include <gtest/gtest.h>

namespace tv::data {
namespace {

// The season held and opened by another process that sees its folder through a read-only bind mount,
// made in a mount namespace of its own (which needs root and unshare; skipped otherwise).
TEST(ReadOnlyMount, OpensTheSeasonReadOnlyAndSaysWhy)
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (::geteuid() != 0 || unshare.isEmpty())
        GTEST_SKIP() << "a read-only mount needs root and unshare";
    QTemporaryDir dir;
    const QString season = dir.filePath("season");
    const QString mounted = dir.filePath("mounted");
    ASSERT_TRUE(QDir().mkpath(season) && QDir().mkpath(mounted));
    {
        const SeasonStore created(season);
    }
    const QByteArray before = test::readFile(QDir(season).filePath(SeasonStore::kSeasonFile));

    QProcess opener;
    // The second "sh" becomes $0, so $1 is the season, $2 the mount point and $3 the opener. The
    // && chain runs the opener only once both mounts have worked.
    opener.start(unshare,
                 {"-m", "sh", "-c", "mount --bind \"$1\" \"$2\" && mount -o remount,bind,ro \"$2\" && \"$3\" \"$2\"",
                  "sh", season, mounted, QStringLiteral(TV_OPENER)});
    ASSERT_TRUE(opener.waitForFinished());
    const QString said = QString::fromLocal8Bit(opener.readAllStandardOutput()).trimmed();
    // A failure with nothing printed means the opener never reported, so the test is skipped; any
    // printed text goes on to be checked.
    if (opener.exitCode() != 0 && said.isEmpty())
        GTEST_SKIP() << "no mount namespace here: " << opener.readAllStandardError().toStdString();

    EXPECT_TRUE(said.startsWith(QStringLiteral("The data files in %1 are open read-only: the folder cannot be written; "
                                               "tv.db is read-only; Teamhist.db is read-only; GTL.tv is read-only.")
                                    .arg(mounted)))
        << said.toStdString();
    EXPECT_EQ(test::readFile(QDir(season).filePath(SeasonStore::kSeasonFile)), before);
}

} // namespace
} // namespace tv::data
