/*
 * Exercises export, import, backup and restore on seasons kept in temporary folders, by comparing
 * a season's state before and after. The round trips export the fixture's store to CSV, import
 * those files into a store in a fresh folder and compare the two as text. The restore tests
 * compare the bytes of the season's files through snapshotFiles(), also for a restore cut off
 * half-way and met by the next opening of the store. The refusal tests run an action that has to
 * fail and check that the bytes have not moved.
 */
#include "data/bookmark_file.h"
#include "data/file_replacement.h"
#include "data/stored_game.h"
#include "data/team_columns.h"
#include "entry/correction_session.h"
#include "entry/posted_games.h"
#include "entry_test_support.h"
#include "exchange/csv_file.h"
#include "exchange/data_actions.h"
#include "exchange/season_backup.h"
#include "exchange_test_support.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

// Agrees to whatever it is asked, so a test that passes it looks at the outcome of the action and
// not at its question.
const Confirm kYes = [](const QString&, bool) { return true; };

class RoundTripTest : public tv::test::DataFolderTest {
protected:
    // The bookmark starts at week 1, game 1, as for a season in which nothing has been posted.
    RoundTripTest() { bookmark().write({1, 1}); }

    // The schedule goes in first, so that the results find their games. A failed ASSERT leaves
    // only this helper: the calling test runs on, and its own checks then report a half-filled
    // season.
    void importSeason(data::SeasonStore& into, const data::BookmarkFile& bookmark, const QString& schedule,
                      const QString& results)
    {
        ASSERT_EQ(importScheduleFile(into, bookmark, schedule, kYes).status, ActionResult::Status::Done);
        const ActionResult posted = importResultsFile(into, bookmark, results, {}, [](int, int) {});
        ASSERT_EQ(posted.status, ActionResult::Status::Done) << posted.problems.join('\n').toStdString();
    }

    // Fills the fixture's season with 240 posted games, the count the tests below rely on. The
    // results are written to a file first because the import takes a path.
    void importFirstWeeks()
    {
        ASSERT_TRUE(test::writeFile(path(QStringLiteral("results.csv")), test::results1997()));
        importSeason(store(), bookmark(), test::season1997Path(), path(QStringLiteral("results.csv")));
    }
};

// Here the games were posted by one import and never touched again, so the complete contents can
// be compared. The test below needs figuresOf instead, because its season has been changed after
// posting.
TEST_F(RoundTripTest, AnExportImportsBackIntoAFreshSeasonWithTheSameFigures)
{
    importFirstWeeks();
    QTemporaryDir exported;
    const ActionResult result = exportSeasonTo(store(), exported.path());
    ASSERT_EQ(result.status, ActionResult::Status::Done) << result.problems.join('\n').toStdString();

    QTemporaryDir fresh;
    data::SeasonStore freshStore(fresh.path());
    // This names the bookmark's file in the fresh folder without writing it, so the import has to
    // cope with a folder whose bookmark the test never set.
    const data::BookmarkFile freshBookmark(QDir(fresh.path()).filePath(data::BookmarkFile::kFileName));
    importSeason(freshStore, freshBookmark, QDir(exported.path()).filePath(QStringLiteral("Schedule.csv")),
                 QDir(exported.path()).filePath(QStringLiteral("results.csv")));
    EXPECT_EQ(test::contentsOf(freshStore).toStdString(), test::contentsOf(store()).toStdString());
}

// Every table as text, the stored entries without their link to the scores log (a row number
// of the files' own), and the history.
QString figuresOf(const data::SeasonStore& store)
{
    QString text;
    // The loop variable is a copy, so dropping a column below changes the text and not the store's
    // tables.
    for (data::StoredTable table : store.seasonTables()) {
        // The bookmark is compared on its own by the test that calls this.
        if (table.name == QLatin1String("EntryBookmark"))
            continue;
        if (table.name == QLatin1String("GameBox")) {
            // The heading and the rows must lose the same position, or the columns after it would
            // stand under the wrong names. The column has to exist, as indexOf gives -1 otherwise
            // and removeAt needs a valid index.
            const qsizetype link = table.columns.indexOf(QStringLiteral("ScoresRow"));
            table.columns.removeAt(link);
            for (QStringList& row : table.rows)
                row.removeAt(link);
        }
        text += QStringLiteral("== %1\n%2\n").arg(table.name, table.columns.join(QLatin1Char(',')));
        for (const QStringList& row : table.rows)
            text += row.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    // section() with start 1 returns what follows the history heading. The tables that contentsOf
    // writes before it are cut off, since they would bring back the row numbers removed above.
    return text + test::contentsOf(store).section(QStringLiteral("== history\n"), 1);
}

// A season as corrections, take-backs and late entries leave it: Mov depends on the order in
// which each team's games were posted, and a game taken back leaves its slot open.
TEST_F(RoundTripTest, ASeasonWithLateEntriesCorrectionsAndTakeBacksImportsBackTheSame)
{
    importFirstWeeks();
    // The list is taken once, before any change. The steps below pick their games from it by
    // index, so posted[12] means the same game however many have been taken back by then.
    const std::vector<data::PostedGame> posted = store().postedGames();
    // An empty return means the game was taken back without a problem.
    ASSERT_TRUE(entry::takeBack(store(), bookmark(), posted[5].scoresRow).empty());
    ASSERT_TRUE(entry::takeBack(store(), bookmark(), posted[40].scoresRow).empty());
    // The game at index 5 is entered again after the others, with new figures, so its place in the
    // posting order no longer agrees with its slot. An export that lost this order would give
    // other Mov figures after the import.
    entry::LateEntrySession late(store(), bookmark(), posted[5].entry->week, posted[5].entry->game);
    ASSERT_FALSE(late.open().close);
    ASSERT_TRUE(late.save(entry::test::entriesFor(entry::test::sampleBox(38, 3, entry::Spread::AwayCovered))).posted);
    // A correction changes a posted game's figures: the home side now wins 45 to 0 by the sample
    // box.
    entry::CorrectionSession correction(store(), bookmark(), posted[12].scoresRow);
    ASSERT_FALSE(correction.open().close);
    ASSERT_TRUE(
        correction.save(entry::test::entriesFor(entry::test::sampleBox(0, 45, entry::Spread::HomeCovered))).posted);
    // Three games have now been taken back and one of them entered again, so two slots are open:
    // that of posted[40] and that of the last game.
    ASSERT_TRUE(entry::takeBack(store(), bookmark(), posted.back().scoresRow).empty());

    QTemporaryDir exported;
    ASSERT_EQ(exportSeasonTo(store(), exported.path()).status, ActionResult::Status::Done);
    QTemporaryDir fresh;
    data::SeasonStore freshStore(fresh.path());
    const data::BookmarkFile freshBookmark(QDir(fresh.path()).filePath(data::BookmarkFile::kFileName));
    importSeason(freshStore, freshBookmark, QDir(exported.path()).filePath(QStringLiteral("Schedule.csv")),
                 QDir(exported.path()).filePath(QStringLiteral("results.csv")));

    // Compared without the links to the scores log, because a log with take-backs and a late entry
    // need not number its rows like one filled by a single import.
    EXPECT_EQ(figuresOf(freshStore).toStdString(), figuresOf(store()).toStdString());
    // The bookmark is held twice, in its own file and in the store's record, and the import has to
    // bring both to the same place.
    EXPECT_EQ(freshBookmark.read().bookmark, bookmark().read().bookmark);
    EXPECT_EQ(freshStore.recordedBookmark()->bookmark, store().recordedBookmark()->bookmark);
}

TEST_F(RoundTripTest, TheExportHoldsEveryColumnAndTheHistoryInLongForm)
{
    importFirstWeeks();
    QTemporaryDir exported;
    ASSERT_EQ(exportSeasonTo(store(), exported.path()).status, ActionResult::Status::Done);

    // std::get throws if readCsvFile returned its other alternative, so an unreadable file ends
    // the test here.
    const CsvFile teams =
        std::get<CsvFile>(readCsvFile(QDir(exported.path()).filePath(QStringLiteral("TeamInformation.csv"))));
    EXPECT_EQ(teams.header.size(), 3 + static_cast<qsizetype>(data::teamColumns().size()));
    ASSERT_EQ(teams.records.size(), 30u);
    const auto dallas = store().team(QStringLiteral("Dallas Cowboys"));
    const CsvRecord& row = *std::find_if(teams.records.begin(), teams.records.end(), [](const CsvRecord& r) {
        return r.field(0) == QLatin1String("Dallas Cowboys");
    });
    // Whole numbers are compared as text. Perc on the next line is parsed and compared exactly, so
    // the export must write enough digits for the same double to come back.
    EXPECT_EQ(row.field(*teams.column(QStringLiteral("PointsAgainst"))), QString::number(dallas->pointsAgainst));
    EXPECT_EQ(row.field(*teams.column(QStringLiteral("Perc"))).toDouble(), dallas->perc);

    const CsvFile history =
        std::get<CsvFile>(readCsvFile(QDir(exported.path()).filePath(QStringLiteral("history.csv"))));
    EXPECT_EQ(history.header, QStringList({"team", "opponent", "wins", "losses", "ties"}));
    // Long form has a row for each ordered pair of teams: 30 teams with 29 opponents make 870
    // rows, and two teams that met appear once from either side.
    EXPECT_EQ(history.records.size(), 30u * 29u);
    const CsvFile scores = std::get<CsvFile>(readCsvFile(QDir(exported.path()).filePath(QStringLiteral("scores.csv"))));
    EXPECT_EQ(scores.records.size(), 240u);
    // For these files it is enough that they exist. What Schedule.csv and results.csv hold is
    // proved by the round trips above, which import them.
    for (const char* name : {"TeamURL.csv", "Lineurl.csv", "Schedule.csv", "results.csv"})
        EXPECT_TRUE(QFile::exists(QDir(exported.path()).filePath(QLatin1String(name)))) << name;
}

TEST_F(RoundTripTest, ARestoreGivesBackAllThreeFilesAndKeepsTheSetItReplaced)
{
    QTemporaryDir backups;
    const ActionResult backedUp = backUpSeasonTo(store(), backups.path());
    ASSERT_EQ(backedUp.status, ActionResult::Status::Done) << backedUp.problems.join('\n').toStdString();
    // The backup gets a folder of its own below the chosen one. Its name is not assumed here but
    // read from the listing, which must hold exactly one entry.
    const QStringList made = QDir(backups.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    const QString backup = QDir(backups.path()).filePath(made.front());
    const QByteArray backedUpFiles = snapshotFiles();

    importFirstWeeks();
    const QByteArray changed = snapshotFiles();
    // Without a difference between the two states, the comparison after the restore would pass
    // even if nothing had been restored.
    ASSERT_NE(changed, backedUpFiles);
    const ActionResult restored = restoreSeasonFrom(store(), backup, kYes);
    ASSERT_EQ(restored.status, ActionResult::Status::Done) << restored.problems.join('\n').toStdString();
    EXPECT_EQ(snapshotFiles(), backedUpFiles);
    // Asked of the store that was open during the restore, so it must read the restored files and
    // not answer from the 240 games it held before.
    EXPECT_EQ(store().allScores().size(), 0u);

    // The replaced set is a backup of its own, and restoring it brings the season back.
    const QStringList kept = QDir(ownBackupFolder(store())).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Counted before the second restore, which replaces a set in its turn. At this point the
    // folder holds the one set put aside by the first.
    ASSERT_EQ(kept.size(), 1);
    ASSERT_EQ(restoreSeasonFrom(store(), QDir(ownBackupFolder(store())).filePath(kept.front()), kYes).status,
              ActionResult::Status::Done);
    EXPECT_EQ(snapshotFiles(), changed);
    EXPECT_EQ(store().allScores().size(), 240u);
}

// A folder that must not be accepted as a backup, with the name its test case carries.
struct NotABackup {
    const char* name;
    std::vector<std::pair<const char*, QByteArray>> files; // what the folder holds; none: no folder at all
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failure would show the parameter as raw bytes.
void PrintTo(const NotABackup& c, std::ostream* os)
{
    *os << c.name;
}

class NotABackupTest : public tv::test::DataFolderTest, public ::testing::WithParamInterface<NotABackup> {};

TEST_P(NotABackupTest, IsRefusedAndChangesNothing)
{
    QTemporaryDir chosen;
    // The folder is a child of the temporary one and is created only for a case with files, which
    // is how NoFolder gets a path that does not exist.
    QString folder = chosen.filePath(QStringLiteral("chosen"));
    if (!GetParam().files.empty()) {
        QDir().mkpath(folder);
        for (const auto& [name, bytes] : GetParam().files)
            ASSERT_TRUE(test::writeFile(QDir(folder).filePath(QLatin1String(name)), bytes));
    }
    const QByteArray before = snapshotFiles();
    bool asked = false;
    // The lambda's assignment both records the call and answers yes. A refusal can therefore not
    // be mistaken for a declined question, and asked staying false shows that the folder was
    // judged before the user was troubled.
    const ActionResult result = restoreSeasonFrom(store(), folder, [&](const QString&, bool) { return asked = true; });
    EXPECT_EQ(result.status, ActionResult::Status::Refused);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(result.problems.front().endsWith(QStringLiteral("Nothing has been changed.")))
        << result.problems.front().toStdString();
    EXPECT_EQ(snapshotFiles(), before);
    // The current set is put aside only for a restore that goes ahead, so a refused one must not
    // even create the folder for it.
    EXPECT_FALSE(QFileInfo::exists(ownBackupFolder(store())));
    EXPECT_EQ(store().teamNames().size(), 30);
}

// The cases go from no folder at all to one with the right file names: TextFilesWithOurNames shows
// that names are not enough and the contents are looked at. SeasonFileOnly has one file of the
// three.
INSTANTIATE_TEST_SUITE_P(
    Folders, NotABackupTest,
    ::testing::Values(NotABackup{"NoFolder", {}}, NotABackup{"SeasonFileOnly", {{"tv.db", "SQLite format 3"}}},
                      NotABackup{"TextFilesWithOurNames",
                                 {{"tv.db", "not a database"}, {"Teamhist.db", "nor this"}, {"GTL.tv", "1\r\n1\r\n"}}},
                      NotABackup{"UnrelatedFiles", {{"notes.txt", "hello"}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::exchange

namespace tv::exchange {
namespace {

// A restore stopped part-way, as a crash would leave it: the next opening finds the old set
// or the new one whole.
class InterruptedRestoreTest : public tv::test::DataFolderTest {
protected:
    // The order matters. The backup is made while the season has no games, the schedule import
    // then makes the current files differ from it, and the store is closed before they are read.
    // The staging comes last and leaves the copies beside the files without marking them complete.
    // EXPECT is used because a fatal ASSERT cannot be used in a constructor.
    InterruptedRestoreTest()
    {
        bookmark().write({1, 1});
        backup = backUpSeason(store(), m_backups.path()).folder;
        backedUp = filesIn(backup);
        EXPECT_EQ(importScheduleFile(store(), bookmark(), test::season1997Path(), kYes).status,
                  ActionResult::Status::Done);
        closeStore();
        current = snapshotFiles();
        QString error;
        EXPECT_TRUE(data::stageReplacement(folder(), backup, std::nullopt, &error)) << error.toStdString();
    }

    // Joins the three files in a fixed order with separators. The result is compared with
    // snapshotFiles(), so both must use the same order and separators.
    static QByteArray filesIn(const QString& dir)
    {
        return tv::test::readFile(QDir(dir).filePath("tv.db")) + "|" +
               tv::test::readFile(QDir(dir).filePath("Teamhist.db")) + "|" +
               tv::test::readFile(QDir(dir).filePath("GTL.tv"));
    }

    // Deletes its folder when destroyed, so it must live as long as the path in backup is used.
    QTemporaryDir m_backups;
    QString backup;
    // The bytes of the set being restored, against those in current, which the season had before
    // the restore began.
    QByteArray backedUp;
    QByteArray current;
};

// Without the marker it is unknown whether the copying got to its end, so the old files have to
// stay and the copies have to go.
TEST_F(InterruptedRestoreTest, CopiesStagedButNotMarkedCompleteAreDropped)
{
    reopenStore();
    EXPECT_EQ(snapshotFiles(), current);
    EXPECT_TRUE(QDir(folder()).entryList({"*.incoming"}, QDir::Files).isEmpty());
}

TEST_F(InterruptedRestoreTest, ARestoreMarkedCompleteIsFinishedByTheNextOpening)
{
    // Builds the state of a crash after the first of three moves: the marker lists the files,
    // tv.db is already the new one, and the other two still wait as .incoming. The opening must
    // finish the rest and accept that tv.db has no copy left to move.
    ASSERT_TRUE(test::writeFile(path("replacement.ready"), "tv.db\nTeamhist.db\nGTL.tv"));
    ASSERT_EQ(std::rename(path("tv.db.incoming").toLocal8Bit().constData(), path("tv.db").toLocal8Bit().constData()),
              0);
    reopenStore();
    EXPECT_EQ(snapshotFiles(), backedUp);
    EXPECT_FALSE(QFile::exists(path("replacement.ready")));
    // The backup dates from before the schedule import, so its week 1 is empty. This reads it
    // through the store as well as from the bytes.
    EXPECT_EQ(store().week(1)->away(1), QStringLiteral("No Game"));
}

} // namespace
} // namespace tv::exchange

namespace tv::exchange {
namespace {

// A writing action on a season whose tv.db is marked read-only.
struct WritingAction {
    const char* name;
    // A plain function pointer, so the lambdas in the table below may not capture anything. What
    // they need comes in as arguments.
    ActionResult (*run)(data::SeasonStore&, const data::BookmarkFile&, const QString& backup);
};

void PrintTo(const WritingAction& c, std::ostream* os)
{
    *os << c.name;
}

class ReadOnlySeasonTest : public tv::test::DataFolderTest, public ::testing::WithParamInterface<WritingAction> {
protected:
    // The backup is made while the season can still be written. The store is then closed and
    // opened again, so that it meets the file with its write permission already gone.
    ReadOnlySeasonTest()
    {
        bookmark().write({1, 1});
        backup = backUpSeason(store(), m_backups.path()).folder;
        closeStore();
        QFile::setPermissions(path(data::SeasonStore::kSeasonFile), QFile::ReadOwner | QFile::ReadGroup);
        reopenStore();
    }
    // Gives the owner write permission back before the base class's destructor and the members'
    // destructors run.
    ~ReadOnlySeasonTest() override
    {
        QFile::setPermissions(path(data::SeasonStore::kSeasonFile), QFile::ReadOwner | QFile::WriteOwner);
    }

    QTemporaryDir m_backups;
    QString backup;
};

TEST_P(ReadOnlySeasonTest, RefusesWithTheStoresReasonAndWritesNothing)
{
    // Makes sure the permission change took effect. Otherwise the actions below would be free to
    // write, and their failure would say little about the cause.
    ASSERT_FALSE(store().writeRefusal().isEmpty());
    const QByteArray before = snapshotFiles();
    const ActionResult result = GetParam().run(store(), bookmark(), backup);
    EXPECT_EQ(result.status, ActionResult::Status::Refused);
    // The store's reason must be the one problem reported, so the action may not add complaints
    // about the file or backup it was given.
    EXPECT_EQ(result.problems, QStringList{store().writeRefusal()});
    EXPECT_EQ(snapshotFiles(), before);
    EXPECT_FALSE(QFileInfo::exists(ownBackupFolder(store())));
}

// ImportResults is given the schedule's path, which does for this test because the expected
// refusal concerns the store and not the file. The restore gets a backup made by the fixture, so
// nothing but the read-only season stands in its way.
INSTANTIATE_TEST_SUITE_P(
    Actions, ReadOnlySeasonTest,
    ::testing::Values(WritingAction{"ImportSchedule",
                                    [](data::SeasonStore& store, const data::BookmarkFile& bookmark, const QString&) {
                                        return importScheduleFile(store, bookmark, test::season1997Path(), kYes);
                                    }},
                      WritingAction{"ImportResults",
                                    [](data::SeasonStore& store, const data::BookmarkFile& bookmark, const QString&) {
                                        return importResultsFile(store, bookmark, test::season1997Path(), {},
                                                                 [](int, int) {});
                                    }},
                      WritingAction{"Restore",
                                    [](data::SeasonStore& store, const data::BookmarkFile&, const QString& backup) {
                                        return restoreSeasonFrom(store, backup, kYes);
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::exchange
