/*
 * Checks a season store against real SQLite files: what a fresh pair holds, how rows are written
 * and read back, and which input is refused. Tests on the first fixture use the open store from
 * store() and often call reopenStore() between writing and reading, so that the answer cannot come
 * from what the earlier store object held. Some also open the season file on a connection of their
 * own to see what really stands in it. The later fixture starts from an empty folder, and its
 * tests build or spoil the files before a store is opened on them.
 */
#include "common/league.h"
#include "data/schema.h"
#include "data/season_store.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <gtest/gtest.h>

namespace tv::data {
namespace {

using test::DataFolderTest;
using test::readFile;

class SeasonStoreTest : public DataFolderTest {};

TEST_F(SeasonStoreTest, FreshInstallationHoldsTheInitialContents)
{
    const auto names = store().teamNames();
    ASSERT_EQ(names.size(), 30);
    EXPECT_EQ(names.front(), "Arizona Cardinals");
    EXPECT_EQ(names.back(), "Washington Redskins");
    EXPECT_EQ(store().weekCount(), 24);
    // In a new schedule the week number and the row's position agree, and each slot already holds
    // the no-game marker.
    for (const WeekRow& week : store().weeks()) {
        EXPECT_EQ(week.week, week.position);
        for (const QString& slot : week.names)
            EXPECT_EQ(slot, common::kNoGame);
    }
    const auto bills = store().team("Buffalo Bills");
    ASSERT_TRUE(bills);
    EXPECT_EQ(bills->division, "AFC East");
    EXPECT_EQ(bills->fieldType, "Turf");
    EXPECT_EQ(*bills, (TeamRow{.name = "Buffalo Bills", .division = "AFC East", .fieldType = "Turf"}));
    EXPECT_EQ(store().history("Buffalo Bills", "Miami Dolphins"), HistoryRow{});
    // Two different teams start with an all-zero row, while a team against itself has no row at
    // all. The two answers must stay distinct.
    EXPECT_EQ(store().history("Buffalo Bills", "Buffalo Bills"), std::nullopt);
    EXPECT_EQ(store().weatherUrl("Buffalo Bills"), "https://forecast.weather.gov/MapClick.php?lat=42.774&lon=-78.787");
    EXPECT_EQ(store().lineUrl(), "https://www.covers.com/sport/football/nfl/odds");
    EXPECT_EQ(store().teamUrls().size(), 30u);
}

// Odd slots are away and even slots are home. The first game's columns carry no number and game n
// after it carries n - 1, so slot 7 is the away side of game 4, column Away3, and slot 30 is the
// home side of game 15, column Home14.
TEST(SlotColumns, FollowTheScheduleOrder)
{
    EXPECT_EQ(slotColumnName(1), "Away");
    EXPECT_EQ(slotColumnName(2), "Home");
    EXPECT_EQ(slotColumnName(3), "Away1");
    EXPECT_EQ(slotColumnName(7), "Away3");
    EXPECT_EQ(slotColumnName(8), "Home3");
    EXPECT_EQ(slotColumnName(30), "Home14");
}

// What was read from the files may be kept while their version stands: a set put in their
// place is another version, even when nothing has been written on either connection.
TEST_F(SeasonStoreTest, AReplacedSetIsAnotherVersion)
{
    QTemporaryDir other;
    {
        // The inner scope closes this store before its folder is handed to replaceFiles, so only
        // finished files with no open connection are taken over.
        const SeasonStore created(other.path());
    }
    const auto before = store().seasonFileVersion();
    // Asking twice gives the same version, so the difference found below comes from the
    // replacement and not from the asking.
    EXPECT_EQ(store().seasonFileVersion(), before);
    store().replaceFiles(other.path());
    EXPECT_NE(store().seasonFileVersion(), before);
}

TEST_F(SeasonStoreTest, SlotsWrittenByOrdinalLandInTheirColumnsAndReadBack)
{
    // Game 4 has the ordinals 7 and 8, which the checks below meet again as the columns Away3 and
    // Home3 and as slot(7) and slot(8).
    store().saveWeekSlots(3, {{common::awayOrdinal(4), "Dallas Cowboys"}, {common::homeOrdinal(4), "New York Giants"}});
    reopenStore();
    {
        SQLite::Database db(path(SeasonStore::kSeasonFile).toStdString());
        // Reads the column names directly, because a mapping that was wrong in the same way for
        // writing and reading would still round-trip through the store. OFFSET 2 skips weeks 1 and
        // 2.
        SQLite::Statement row(db, "SELECT Away3, Home3 FROM Schedule ORDER BY rowid LIMIT 1 OFFSET 2");
        ASSERT_TRUE(row.executeStep());
        EXPECT_EQ(row.getColumn(0).getString(), "Dallas Cowboys");
        EXPECT_EQ(row.getColumn(1).getString(), "New York Giants");
    }
    const auto week = store().week(3);
    ASSERT_TRUE(week);
    EXPECT_EQ(week->slot(7), "Dallas Cowboys");
    EXPECT_EQ(week->slot(8), "New York Giants");
    EXPECT_EQ(week->away(4), "Dallas Cowboys");
    EXPECT_EQ(week->home(4), "New York Giants");
    // Only the slots passed in are written; the neighbouring game keeps its marker.
    EXPECT_EQ(week->away(3), common::kNoGame);
    // Reading a week outside 1 to 24 gives an empty optional, whereas writing to a slot outside 1
    // to kSlotsPerWeek throws.
    EXPECT_EQ(store().week(25), std::nullopt);
    EXPECT_EQ(store().week(0), std::nullopt);
    EXPECT_THROW(store().saveWeekSlots(3, {{0, "9"}}), StoreError);
    EXPECT_THROW(store().saveWeekSlots(3, {{common::kSlotsPerWeek + 1, "Dallas Cowboys"}}), StoreError);
}

TEST_F(SeasonStoreTest, TeamRowsRoundTripEveryColumn)
{
    TeamRow row = *store().team("Chicago Bears");
    row.season = {2, 1, 0};
    row.perc = 0.667;
    row.pointsFor = 61;
    // A third has no finite binary form, so the exact comparison below fails if the value loses
    // digits on its way through the file.
    row.mov = -5.0 / 3.0;
    row.vsDivision[5].ties = 4;
    row.totalGames = 3;
    store().saveTeam(row);
    reopenStore();
    EXPECT_EQ(store().team("Chicago Bears"), row);
    // Saving updates the row found by name. An unknown name is an error and does not add a team.
    row.name = "Chicago Cubs";
    EXPECT_THROW(store().saveTeam(row), StoreError);
}

TEST_F(SeasonStoreTest, PointsForIsOneColumnWhateverItsSpelling)
{
    TeamRow row = *store().team("Dallas Cowboys");
    // saveTeam writes the figure and standings reads it back by another query, so both must reach
    // the same column. SQLite ignores case in column names.
    row.pointsFor = 17;
    store().saveTeam(row);
    const auto standings = store().standings("NFC East");
    const auto dallas = std::find_if(standings.begin(), standings.end(),
                                     [](const StandingRow& s) { return s.team == "Dallas Cowboys"; });
    // Must hold before the iterator is dereferenced on the next line.
    ASSERT_NE(dallas, standings.end());
    EXPECT_EQ(dallas->pointsFor, 17);
}

TEST_F(SeasonStoreTest, StandingsOrderPercNumericallyThenPointsFor)
{
    // Listed by name, so a result left in name order fails. Philadelphia and Washington share 0.75
    // and are separated by points, 30 before 20, while New York's 90 points do not lift it above a
    // Perc of 0.
    const std::vector<std::tuple<QString, double, std::int64_t>> figures = {{"Arizona Cardinals", 0.5, 10},
                                                                            {"Dallas Cowboys", 1.0, 5},
                                                                            {"New York Giants", 0.0, 90},
                                                                            {"Philadelphia Eagles", 0.75, 20},
                                                                            {"Washington Redskins", 0.75, 30}};
    for (const auto& [name, perc, points] : figures) {
        TeamRow row = *store().team(name);
        row.perc = perc;
        row.pointsFor = points;
        store().saveTeam(row);
    }
    QStringList order;
    for (const StandingRow& row : store().standings("NFC East"))
        order << row.team;
    EXPECT_EQ(order, QStringList({"Dallas Cowboys", "Washington Redskins", "Philadelphia Eagles", "Arizona Cardinals",
                                  "New York Giants"}));
    // A division that is not in the files is an error, not an empty table.
    EXPECT_THROW(store().standings("NFC North"), StoreError);
}

TEST_F(SeasonStoreTest, ScoresAreKeptByWeekInPostingOrder)
{
    EXPECT_TRUE(store().scoresOfWeek(1).empty());
    // A week 1 game is posted between the two of week 2, so the query has to filter by week and
    // still keep the order of posting.
    store().appendScore({2, "Miami Dolphins", 21, "New York Jets", 17});
    store().appendScore({1, "Buffalo Bills", 3, "Dallas Cowboys", 30});
    store().appendScore({2, "Denver Broncos", 10, "Seattle Seahawks", 10});
    const auto week2 = store().scoresOfWeek(2);
    ASSERT_EQ(week2.size(), 2u);
    EXPECT_EQ(week2[0], (ScoreRow{2, "Miami Dolphins", 21, "New York Jets", 17}));
    EXPECT_EQ(week2[1].home, "Seattle Seahawks");
    EXPECT_TRUE(store().scoresOfWeek(3).empty());
    store().deleteAllScores();
    EXPECT_TRUE(store().allScores().empty());
}

TEST_F(SeasonStoreTest, HistoryNeedsItsTableAndRow)
{
    // Results are added field by field to what is there: {1, 0, 0} and then {0, 0, 1} make {1, 0,
    // 1}.
    store().addToHistory("Miami Dolphins", "New York Jets", {1, 0, 0});
    store().addToHistory("Miami Dolphins", "New York Jets", {0, 0, 1});
    EXPECT_EQ(store().history("Miami Dolphins", "New York Jets"), (HistoryRow{1, 0, 1}));
    // Miami has a history table, but no row in it for Miami itself, and an update that finds no
    // row must not pass silently.
    EXPECT_THROW(store().addToHistory("Miami Dolphins", "Miami Dolphins", {1, 0, 0}), StoreError);
    // A team's name is also the name of its history table, so a name that contains SQL has to be
    // handled as a name, one that no table bears.
    EXPECT_THROW(store().addToHistory("Robert'); DROP TABLE scores;--", "x", {1, 0, 0}), StoreError);
    // A double quote would end a quoted identifier early if it were not escaped. The lookups
    // answer that there is no such table instead of failing with a syntax error.
    EXPECT_FALSE(store().hasHistoryTable("Miami \"Dolphins"));
    EXPECT_EQ(store().history("Miami \"Dolphins", "New York Jets"), std::nullopt);
}

TEST_F(SeasonStoreTest, TransactionIsAllOrNothing)
{
    const QByteArray before = snapshotFiles();
    // The first two calls write to the season file and the history file and succeed. The third
    // throws because the Jets' history has no row for Nobody, and the error must undo the work in
    // both files and still reach the caller.
    EXPECT_THROW(store().inTransaction([&] {
        store().appendScore({1, "Miami Dolphins", 21, "New York Jets", 17});
        store().addToHistory("Miami Dolphins", "New York Jets", {1, 0, 0});
        store().addToHistory("New York Jets", "Nobody", {0, 1, 0});
    }),
                 StoreError);
    EXPECT_EQ(snapshotFiles(), before);
    // The same score goes in again after the rollback. A count of 1 shows that the failed attempt
    // left no row and that the store can still start a transaction.
    store().inTransaction([&] { store().appendScore({1, "Miami Dolphins", 21, "New York Jets", 17}); });
    EXPECT_EQ(store().allScores().size(), 1u);
}

TEST_F(SeasonStoreTest, ResetPiecesClearOnlyTheSeason)
{
    // Sets figures on both sides of the line: season.wins and mov belong to what is zeroed,
    // totalGames and grass.wins to what has to survive.
    TeamRow row = *store().team("Green Bay Packers");
    row.season.wins = 3;
    row.mov = 2.5;
    row.totalGames = 7;
    row.grass.wins = 2;
    store().saveTeam(row);
    scheduleWeek(1, {{"Green Bay Packers", "Chicago Bears"}});
    store().zeroSeasonColumns();
    store().clearSchedule();
    const TeamRow after = *store().team("Green Bay Packers");
    EXPECT_EQ(after.season.wins, 0);
    EXPECT_EQ(after.mov, 0);
    EXPECT_EQ(after.totalGames, 7);
    EXPECT_EQ(after.grass.wins, 2);
    // Clearing puts the marker back into the slots but keeps the week's row and its number.
    EXPECT_EQ(store().week(1)->away(1), common::kNoGame);
    EXPECT_EQ(store().week(1)->week, 1);
}

TEST_F(SeasonStoreTest, CarriedRatingsAreReplacedAsAWhole)
{
    EXPECT_TRUE(store().carriedRatings().empty());
    store().storeCarriedRatings({{"Miami Dolphins", 2.25}, {"New York Jets", -2.25}});
    // The second list shares no team with the first, so a store that merged the lists would return
    // three ratings instead of one.
    store().storeCarriedRatings({{"Buffalo Bills", 1.5}});
    reopenStore();
    EXPECT_EQ(store().carriedRatings(), (std::vector<CarriedRating>{{"Buffalo Bills", 1.5}}));
}

// A season file of a release before the carried ratings: it gains their table, empty, and
// nothing else of either file changes.
TEST_F(SeasonStoreTest, FileWithoutTheRatingTableGainsItEmptyAtOpening)
{
    // Puts a game into the files, so that the comparison covers more than the initial contents.
    logGame({1, "Buffalo Bills", 3, "Dallas Cowboys", 30});
    closeStore();
    // Turns the season file into text, the SQL of each schema entry followed by the rows of each
    // table, so that two states can be compared by content. The bytes may differ after a table is
    // dropped and created again.
    const auto dump = [this] {
        SQLite::Database db(path(SeasonStore::kSeasonFile).toStdString());
        std::string text;
        // tbl_name is the table an entry belongs to, so this also leaves out any index on
        // RatingCarry, which the name column would let through.
        SQLite::Statement tables(
            db, "SELECT name, sql, type FROM sqlite_master WHERE tbl_name <> 'RatingCarry' ORDER BY name");
        while (tables.executeStep()) {
            text += tables.getColumn(1).getString() + "\n";
            // Indexes and other entries count by their SQL alone; only tables are read row by row.
            if (tables.getColumn(2).getString() != "table")
                continue;
            // A table name cannot be bound as a parameter, so it is quoted into the statement.
            SQLite::Statement rows(db, "SELECT * FROM " +
                                           quoteIdentifier(QString::fromStdString(tables.getColumn(0).getString())));
            while (rows.executeStep()) {
                for (int c = 0; c < rows.getColumnCount(); ++c)
                    text += rows.getColumn(c).getString() + "|";
                text += "\n";
            }
        }
        return text;
    };
    {
        // The scope closes this connection before dump() and the store open the file again.
        SQLite::Database db(path(SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
        db.exec("DROP TABLE RatingCarry");
    }
    const std::string before = dump();
    const QByteArray historyBefore = readFile(path(SeasonStore::kHistoryFile));
    reopenStore();
    EXPECT_TRUE(store().carriedRatings().empty());
    closeStore();
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(readFile(path(SeasonStore::kHistoryFile)), historyBefore);
    SQLite::Database db(path(SeasonStore::kSeasonFile).toStdString());
    // dump() leaves RatingCarry out, so its existence in the file needs a check of its own.
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM sqlite_master WHERE name = 'RatingCarry'").getInt(), 1);
}

// Supplies a bare folder without opening a store, for tests in which the opening itself is
// examined. QTemporaryDir deletes the folder with the fixture.
class SeasonFilesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(SeasonFilesTest, OneFileWithoutTheOtherIsRefusedUntouched)
{
    {
        // Opening a store on an empty folder creates both files, and leaving the scope closes
        // them.
        SeasonStore created(dir.path());
    }
    QFile::remove(file(SeasonStore::kHistoryFile));
    const QByteArray before = test::readFile(file(SeasonStore::kSeasonFile));
    // EXPECT_THROW cannot look at the message, so the exception is caught by hand and FAIL covers
    // the case where none comes.
    try {
        SeasonStore store(dir.path());
        FAIL() << "opened with the history file missing";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("Teamhist.db is missing"), std::string::npos) << e.what();
    }
    EXPECT_EQ(test::readFile(file(SeasonStore::kSeasonFile)), before);
    // SQLite would readily create a missing database, which would pair an old season with a blank
    // history.
    EXPECT_FALSE(QFile::exists(file(SeasonStore::kHistoryFile)));
}

TEST_F(SeasonFilesTest, FilesThatAreNotOursAreRefusedUntouched)
{
    // Both names must exist, or the opening would be refused for a missing file before the
    // contents matter.
    for (const char* name : {SeasonStore::kSeasonFile, SeasonStore::kHistoryFile}) {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a shopping list, not a season\n");
    }
    EXPECT_THROW(SeasonStore store(dir.path()), StoreError);
    EXPECT_EQ(test::readFile(file(SeasonStore::kSeasonFile)), "a shopping list, not a season\n");

    QFile::remove(file(SeasonStore::kSeasonFile));
    QFile::remove(file(SeasonStore::kHistoryFile));
    {
        // Now both files are genuine SQLite databases, so the refusal has to come from looking for
        // the tables.
        SQLite::Database other(file(SeasonStore::kSeasonFile).toStdString(),
                               SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        other.exec("CREATE TABLE recipes (name TEXT)");
        SQLite::Database history(file(SeasonStore::kHistoryFile).toStdString(),
                                 SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        history.exec("CREATE TABLE t (x)");
    }
    try {
        SeasonStore store(dir.path());
        FAIL() << "opened a database that is not ours";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("no table TeamInformation"), std::string::npos) << e.what();
    }
}

TEST_F(SeasonFilesTest, FilesUseTheRollbackJournal)
{
    {
        SeasonStore created(dir.path());
    }
    for (const char* name : {SeasonStore::kSeasonFile, SeasonStore::kHistoryFile}) {
        SQLite::Database db(file(name).toStdString());
        // WAL mode is recorded in the file and would show on this new connection. SQLite makes a
        // commit over attached files atomic as a whole only without WAL, and the store's
        // transactions span both files.
        EXPECT_EQ(db.execAndGet("PRAGMA journal_mode").getString(), "delete");
        EXPECT_EQ(db.execAndGet("PRAGMA integrity_check").getString(), "ok");
    }
}

} // namespace
} // namespace tv::data
