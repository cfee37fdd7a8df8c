#include "data/added_columns.h"
#include "data/bookmark_commit.h"
#include "data/season_files.h"
#include "data/season_store.h"
#include "support/temp_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <functional>

#include <gtest/gtest.h>

namespace tv::data {
namespace {

void overwrite(const QString& path, qint64 at, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(at);
    file.write(bytes);
}

void runOn(const QString& path, const char* sql)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    db.exec(sql);
}

struct Damage {
    const char* name;
    std::function<void(const QString& folder)> apply;
    const char* found;  // how both the opening and the look at a backup name it
    bool opensReadOnly; // the opening goes on read-only rather than refusing
};

void PrintTo(const Damage& c, std::ostream* os)
{
    *os << c.name;
}

class OneInspection : public ::testing::TestWithParam<Damage> {};

// The opening and the look at a backup run the same checks, so they name a fault alike.
TEST_P(OneInspection, TheOpeningAndTheLookAtABackupNameTheFaultAlike)
{
    QTemporaryDir dir;
    {
        const SeasonFiles created(dir.path());
    }
    GetParam().apply(dir.path());

    const FilesInspection backup = SeasonFiles::inspect(dir.path(), JournalUse::Refuse);
    const QString backupSays = backup.unusable.isEmpty() ? backup.faults.join("; ") : backup.unusable;
    EXPECT_EQ(backupSays.toStdString(), GetParam().found);

    QString openingSays;
    try {
        const SeasonFiles opened(dir.path());
        openingSays = opened.writeRefusal();
        EXPECT_TRUE(GetParam().opensReadOnly);
    } catch (const StoreError& e) {
        openingSays = QString::fromUtf8(e.what());
        EXPECT_FALSE(GetParam().opensReadOnly);
    }
    EXPECT_NE(openingSays.indexOf(QString::fromUtf8(GetParam().found)), -1) << openingSays.toStdString();
}

const QString kSeason = SeasonStore::kSeasonFile;

const Damage kDamages[] = {
    {"NotADatabase", [](const QString& folder) { overwrite(QDir(folder).filePath(kSeason), 0, QByteArray(100, 'x')); },
     "tv.db is damaged (file is not a database)", false},
    {"HistoryNotADatabase",
     [](const QString& folder) {
         overwrite(QDir(folder).filePath(SeasonStore::kHistoryFile), 0, QByteArray(100, 'x'));
     },
     "Teamhist.db is damaged (file is not a database)", false},
    {"MissingTable", [](const QString& folder) { runOn(QDir(folder).filePath(kSeason), "DROP TABLE TeamURL"); },
     "tv.db has no table TeamURL", false},
    {"TextInANumberColumn",
     [](const QString& folder) {
         runOn(QDir(folder).filePath(kSeason),
               "UPDATE TeamInformation SET Wins = 'x' WHERE TeamName = 'Buffalo Bills'");
     },
     "in tv.db, the Wins of Buffalo Bills in TeamInformation holds 'x', which is not a whole number from 0 to "
     "1000000000000",
     true},
    {"SeasonNotAddingUp",
     [](const QString& folder) {
         runOn(QDir(folder).filePath(kSeason), "UPDATE TeamInformation SET Wins = 2 WHERE TeamName = 'Buffalo Bills'");
     },
     "the season does not add up: the Wins, Losses and Ties of Buffalo Bills come to 2, but the scores log holds 0 "
     "of its games",
     true},
};

INSTANTIATE_TEST_SUITE_P(Damages, OneInspection, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SeasonFiles, AFolderWithoutTheFilesHoldsNoSeasonAndTheLookCreatesNothing)
{
    QTemporaryDir dir;
    const FilesInspection found = SeasonFiles::inspect(dir.path(), JournalUse::Refuse);
    EXPECT_EQ(found.unusable, QStringLiteral("%1 holds no tv.db").arg(QDir::toNativeSeparators(dir.path())));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
} // namespace tv::data

namespace tv::data {
namespace {

// An existing file keeps the table it was made with: the list must name the columns a file
// made before it holds, in their order.
// A live file padded far beyond any season's (sparse, so the test writes next to nothing).
struct Oversized {
    const char* name;
    const char* file;
    qint64 size;
    const char* refusal; // in the read-only opening's text; empty: the files stay writable
};

void PrintTo(const Oversized& c, std::ostream* os)
{
    *os << c.name;
}

const Oversized kOversized[] = {
    {"SeasonOfTwoGigabytes", "tv.db", qint64{2} << 30,
     "tv.db is larger than 8 MB, far beyond any season's file, and has not been checked"},
    {"HistoryJustOverTheLimit", "Teamhist.db", 8 * 1024 * 1024 + 1,
     "Teamhist.db is larger than 8 MB, far beyond any season's file, and has not been checked"},
    // Only a few bytes are read of it, and it is written again from tv.db's record.
    {"BookmarkOfAMegabyte", "GTL.tv", 1024 * 1024, ""},
};

class OversizedLiveFile : public tv::test::DataFolderTest, public ::testing::WithParamInterface<Oversized> {};

TEST_P(OversizedLiveFile, OpensReadOnlyNamingTheLimitAndIsNeverWritten)
{
    const Oversized& c = GetParam();
    closeStore();
    const QString padded = path(QLatin1String(c.file));
    {
        QFile file(padded);
        ASSERT_TRUE(file.resize(c.size));
    }
    const QDateTime modified = QFileInfo(padded).lastModified();
    reopenStore();

    EXPECT_EQ(store().teamNames().size(), 30);
    if (*c.refusal == '\0') {
        EXPECT_EQ(store().writeRefusal(), "");
        EXPECT_EQ(reconcileBookmarkFile(store(), bookmark()).isEmpty(), false);
        EXPECT_EQ(bookmark().read().bookmark, store().recordedBookmark()->bookmark);
        return;
    }
    EXPECT_TRUE(store().writeRefusal().contains(QLatin1String(c.refusal))) << store().writeRefusal().toStdString();
    closeStore();
    EXPECT_EQ(QFileInfo(padded).size(), c.size);
    EXPECT_EQ(QFileInfo(padded).lastModified(), modified);
}

INSTANTIATE_TEST_SUITE_P(Files, OversizedLiveFile, ::testing::ValuesIn(kOversized),
                         [](const auto& info) { return std::string(info.param.name); });

// A restore whose copies could not all be put in place: the files are neither the old season
// nor the backup until an opening has finished it, so none is written meanwhile.
class UnfinishedRestore : public tv::test::DataFolderTest {};

TEST_F(UnfinishedRestore, OpensReadOnlySayingSo)
{
    closeStore();
    ASSERT_TRUE(QDir(folder()).mkdir("tv.db.incoming")); // a rename over tv.db fails
    QFile marker(path("replacement.ready"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly) && marker.write("tv.db\nTeamhist.db\nGTL.tv") > 0);
    marker.close();
    const QByteArray before = snapshotFiles();
    reopenStore();

    EXPECT_TRUE(store().writeRefusal().contains(QStringLiteral("a restore is not finished")))
        << store().writeRefusal().toStdString();
    closeStore();
    EXPECT_EQ(snapshotFiles(), before);
}

TEST(AddedColumns, NameTheColumnsOfTheTablesAsTheFilesHoldThem)
{
    QTemporaryDir dir;
    {
        const SeasonFiles created(dir.path());
    }
    SQLite::Database db(QDir(dir.path()).filePath(SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READONLY);
    for (const auto& [table, columns] :
         {std::pair{"GameBox", &storedEntryColumns()}, std::pair{"EntryBookmark", &bookmarkColumns()}}) {
        SQLite::Statement info(db, std::string("SELECT name FROM pragma_table_info('") + table + "')");
        std::string held;
        while (info.executeStep())
            held += (held.empty() ? "" : ", ") + info.getColumn(0).getString();
        EXPECT_EQ(held, columnNames(*columns)) << table;
    }
    EXPECT_EQ(storedEntryColumns().size(), 41u);
    EXPECT_EQ(columnNames(bookmarkColumns()), "Week, Game, PreviousWeek, PreviousGame, Change, Generation");
}

} // namespace
} // namespace tv::data
