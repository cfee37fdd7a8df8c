#include "data/bookmark_commit.h"
#include "data/file_replacement.h"
#include "exchange/data_actions.h"
#include "exchange_test_support.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <memory>
#include <random>

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

// What a season amounts to once opened as the program opens it: every table, the history and
// the next game, in the record and in GTL.tv.
struct Season {
    QString contents;
    data::Bookmark recorded;
    QByteArray file;
    bool operator==(const Season&) const = default;
};

void copyFiles(const QString& from, const QString& to)
{
    for (const QString& name : data::seasonFileNames()) {
        QFile::remove(QDir(to).filePath(name));
        ASSERT_TRUE(QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name))) << name.toStdString();
    }
}

Season openedSeason(const QString& folder)
{
    data::SeasonStore store(folder);
    const data::BookmarkFile bookmark(QDir(folder).filePath(data::BookmarkFile::kFileName));
    data::reconcileBookmarkFile(store, bookmark);
    return {test::contentsOf(store), store.recordedBookmark()->bookmark, tv::test::readFile(bookmark.path())};
}

void expectIntact(const QString& folder)
{
    SQLite::Database db(QDir(folder).filePath(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement attach(db, "ATTACH DATABASE ? AS hist");
    attach.bind(1, QDir(folder).filePath(data::SeasonStore::kHistoryFile).toStdString());
    attach.exec();
    EXPECT_EQ(db.execAndGet("PRAGMA main.integrity_check").getString(), "ok");
    EXPECT_EQ(db.execAndGet("PRAGMA hist.integrity_check").getString(), "ok");
}

// An importer killed at random moments, twenty times, each time on the files as they were
// before the import: every time the season opens as it was before or as it is after.
TEST(ResultsImportCrashTest, KilledAnywhereLeavesTheSeasonAsBeforeOrAsAfter)
{
    QTemporaryDir pristine;
    const QString results = QDir(pristine.path()).filePath(QStringLiteral("results.csv"));
    ASSERT_TRUE(test::writeFile(results, test::results1997()));
    {
        data::SeasonStore store(pristine.path());
        const data::BookmarkFile bookmark(QDir(pristine.path()).filePath(data::BookmarkFile::kFileName));
        bookmark.write({1, 1});
        ASSERT_EQ(importScheduleFile(store, bookmark, test::season1997Path(), [](const QString&, bool) { return true; })
                      .status,
                  ActionResult::Status::Done);
    }
    QTemporaryDir after;
    copyFiles(pristine.path(), after.path());
    {
        data::SeasonStore store(after.path());
        ASSERT_EQ(importResultsFile(store,
                                    data::BookmarkFile(QDir(after.path()).filePath(data::BookmarkFile::kFileName)),
                                    results, {}, [](int, int) {})
                      .status,
                  ActionResult::Status::Done);
    }
    const auto runImporter = [&](const QString& folder, qint64 delay) {
        auto importer = std::make_unique<QProcess>();
        importer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        importer->start(QStringLiteral(TV_CRASH_IMPORTER), {folder, results, QString::number(delay)});
        EXPECT_TRUE(importer->waitForStarted()) << importer->errorString().toStdString();
        EXPECT_TRUE(importer->waitForFinished(-1));
        return importer;
    };
    // The kills fall within the time an import takes in a child of its own on this machine now,
    // so that most of them land inside it however loaded the machine is.
    QTemporaryDir timing;
    copyFiles(pristine.path(), timing.path());
    const auto uncut = runImporter(timing.path(), qint64{1} << 40);
    ASSERT_EQ(uncut->exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(uncut->exitCode(), 0);
    const qint64 importMicroseconds = uncut->readAllStandardOutput().trimmed().toLongLong();
    ASSERT_GT(importMicroseconds, 0);
    const Season before = openedSeason(pristine.path());
    const Season imported = openedSeason(after.path());
    ASSERT_NE(before, imported);

    std::mt19937 random(1997);
    QTemporaryDir live;
    int killed = 0;
    int landed = 0;
    for (int round = 0; round < 20; ++round) {
        copyFiles(pristine.path(), live.path());
        const auto delay = std::uniform_int_distribution<qint64>(0, importMicroseconds)(random);
        const auto importer = runImporter(live.path(), delay);
        if (importer->exitStatus() == QProcess::CrashExit)
            ++killed;
        else
            ASSERT_EQ(importer->exitCode(), 0) << "round " << round;

        expectIntact(live.path());
        const Season found = openedSeason(live.path());
        ASSERT_TRUE(found == before || found == imported) << "round " << round << ", killed after " << delay << " us";
        landed += found == imported;
    }
    EXPECT_GT(killed, 5);
    RecordProperty("imports_landed", landed);
}

} // namespace
} // namespace tv::exchange
