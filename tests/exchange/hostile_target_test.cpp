#include "exchange/data_actions.h"
#include "exchange/season_backup.h"
#include "exchange_test_support.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

const QStringList kExported = {"EntryBookmark.csv", "GameBox.csv", "Lineurl.csv",         "RatingCarry.csv",
                               "Schedule.csv",      "TeamURL.csv", "TeamInformation.csv", "results.csv",
                               "scores.csv",        "history.csv"};

// Files outside the folder the program writes into, and what they hold.
class HostileTargetTest : public tv::test::DataFolderTest {
protected:
    HostileTargetTest() { bookmark().write({1, 1}); }

    QString outside(const QString& name) const { return m_outside.filePath(name); }

    // Everything outside, by name and contents.
    QStringList outsideNow() const
    {
        QStringList found;
        for (const QFileInfo& entry : QDir(m_outside.path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            found << entry.fileName() + QLatin1Char('=') + QString::fromUtf8(::tv::test::readFile(entry.filePath()));
        return found;
    }

    QTemporaryDir m_target;
    QTemporaryDir m_outside;
};

// Links named like every file of the export, and like its temporaries, point outside; one
// of them dangles.
TEST_F(HostileTargetTest, AnExportReplacesLinksOfItsNamesAndNothingOutsideChanges)
{
    for (const QString& name : kExported) {
        ASSERT_TRUE(test::writeFile(outside(name), "victim"));
        ASSERT_TRUE(QFile::link(outside(name), m_target.filePath(name)));
        ASSERT_TRUE(QFile::link(outside(name + ".x"), m_target.filePath(name + ".part")));
    }
    ASSERT_TRUE(QFile::remove(outside("history.csv")));
    const QStringList before = outsideNow();

    const ActionResult result = exportSeasonTo(store(), m_target.path());

    ASSERT_EQ(result.status, ActionResult::Status::Done) << result.problems.join('\n').toStdString();
    EXPECT_EQ(outsideNow(), before);
    for (const QString& name : kExported) {
        const QFileInfo written(m_target.filePath(name));
        EXPECT_TRUE(written.isFile() && !written.isSymLink()) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(m_target.filePath(name + ".part"))) << name.toStdString();
    }
}

// A table named like a path, written into the live files by hand: the files open read-only,
// and the export, which may still read them, writes only its own names.
TEST_F(HostileTargetTest, ATableNamedLikeAPathNeverBecomesAFileName)
{
    closeStore();
    {
        SQLite::Database db(path("tv.db").toStdString(), SQLite::OPEN_READWRITE);
        const std::string escape = QDir(m_target.path()).relativeFilePath(outside("victim")).toStdString();
        db.exec("CREATE TABLE \"" + escape + "\" (x); CREATE TABLE \"" + outside("absolute").toStdString() + "\" (x)");
    }
    reopenStore();
    ASSERT_FALSE(store().writeRefusal().isEmpty());
    ASSERT_TRUE(test::writeFile(outside("victim.csv"), "victim"));
    const QStringList before = outsideNow();

    const ActionResult result = exportSeasonTo(store(), m_target.path());

    ASSERT_EQ(result.status, ActionResult::Status::Done) << result.problems.join('\n').toStdString();
    EXPECT_EQ(outsideNow(), before);
    for (const QString& name : QDir(m_target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        EXPECT_TRUE(kExported.contains(name)) << name.toStdString();
}

// A link where the backup's own folder would go, pointing outside: the backup is made beside it.
TEST_F(HostileTargetTest, ABackupIsMadeBesideALinkOfItsNameAndNothingOutsideChanges)
{
    const QDateTime when(QDate(2026, 12, 21), QTime(13, 45, 2));
    ASSERT_TRUE(QDir().mkpath(outside("taken")));
    ASSERT_TRUE(QFile::link(outside("taken"), m_target.filePath("backup-2026-12-21-134502")));
    const QStringList before = outsideNow();

    const QString made = backUpSeason(store(), m_target.path(), {}, when).folder;

    EXPECT_EQ(QFileInfo(made).fileName(), QStringLiteral("backup-2026-12-21-134502-2"));
    EXPECT_TRUE(QFileInfo(made).isDir() && !QFileInfo(made).isSymLink());
    EXPECT_EQ(backupProblem(made), QString());
    EXPECT_EQ(outsideNow(), before);
    EXPECT_TRUE(QDir(outside("taken")).isEmpty());
}

} // namespace
} // namespace tv::exchange
