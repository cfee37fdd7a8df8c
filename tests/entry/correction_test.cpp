/*
 * Checks that correcting a posted game or taking it back leaves the season and history files as if
 * the season had been right all along. The first suite builds two folders, one changed after
 * posting and one posted right at once, and compares every table of both. The second breaks the
 * files with a piece of SQL, tries a change and expects an exception with the exact message and
 * unaltered files. Both address games by their place in kSeason, through a list of scores row ids
 * read right after posting, so that list has to be gathered before the first change.
 */
#include "data/stored_game.h"
#include "entry/correction.h"
#include "entry/posting.h"
#include "entry_test_support.h"
#include "maintenance/new_season_reset.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cmath>
#include <variant>

#include <gtest/gtest.h>

namespace tv::entry {
namespace {

using test::sampleBox;

const QString kBears = QStringLiteral("Chicago Bears");       // NFC Central, Grass
const QString kCowboys = QStringLiteral("Dallas Cowboys");    // NFC East, Turf
const QString kLions = QStringLiteral("Detroit Lions");       // NFC Central, Turf
const QString kPackers = QStringLiteral("Green Bay Packers"); // NFC Central, Grass
const QString kGiants = QStringLiteral("New York Giants");    // NFC East, Turf
const QString kBroncos = QStringLiteral("Denver Broncos");    // AFC West, Grass

struct Game {
    QString away;
    QString home;
    BoxScore box;
};

// Takes a generated box and overwrites the two scores and the spread. `week` picks the generated
// figures here and not the week posted: kSeason[1] uses 2 but is posted in week 1. A correction
// built with the same `week` as its game thus changes just the score and spread, as 3-13 to 17-13
// for kSeason[2] does.
BoxScore scored(int week, std::int64_t a, std::int64_t b, Spread spread)
{
    BoxScore box = test::generatedBox(week, 1);
    box.away.score = a;
    box.home.score = b;
    box.spread = spread;
    return box;
}

// Bears several times, two ties, every spread option, division and cross-division games,
// home fields of grass and of turf.
const std::vector<Game> kSeason = {
    {kBears, kCowboys, sampleBox(21, 17, Spread::AwayCovered)},
    {kPackers, kBears, scored(2, 10, 13, Spread::Push)},
    {kBears, kLions, scored(3, 3, 13, Spread::HomeCovered)},
    {kGiants, kCowboys, scored(4, 10, 10, Spread::Push)},
    {kCowboys, kBears, scored(5, 24, 20, Spread::HomeCovered)},
    {kBroncos, kPackers, scored(6, 7, 21, Spread::AwayCovered)},
    {kLions, kBears, scored(7, 14, 14, Spread::AwayCovered)},
    {kBears, kGiants, scored(8, 28, 3, Spread::HomeCovered)},
};

// A step after the season is posted: game `index` of kSeason corrected to `box`, or taken
// back when there is none.
struct Change {
    std::size_t index;
    std::optional<BoxScore> box;
};

struct EquivalenceCase {
    const char* name;
    std::vector<Change> changes;
    // The first games posted as before entries were kept: their entries are dropped.
    std::size_t unstored = 0;
};

void PrintTo(const EquivalenceCase& c, std::ostream* os)
{
    *os << c.name;
}

// Where `unstored` is set, each change names a game at or past that count, because a game without
// its entry is refused: with 3 dropped, places 0 to 2 have no entry and place 4 is corrected.
const EquivalenceCase kEquivalenceCases[] = {
    {"CorrectAScoreInTheMiddle", {{2, scored(3, 17, 13, Spread::AwayCovered)}}},
    {"CorrectOtherFiguresKeepingTheScore",
     {{4,
       [] {
           // Keeps the 24-20 of kSeason[4] and takes the rest, the spread included, from another
           // generated box, so the result stays put while the other figures move.
           BoxScore box = test::generatedBox(11, 3);
           box.away.score = 24;
           box.home.score = 20;
           return box;
       }()}}},
    {"CorrectATieIntoAWin", {{3, scored(4, 13, 10, Spread::AwayCovered)}}},
    {"CorrectAWinIntoATie", {{0, sampleBox(17, 17, Spread::Push)}}},
    {"CorrectTheFirstGame", {{0, sampleBox(7, 30, Spread::HomeCovered)}}},
    {"CorrectTheLastGame", {{7, scored(8, 3, 28, Spread::Push)}}},
    {"TakeBackAGameInTheMiddle", {{2, std::nullopt}}},
    {"TakeBackTheFirstGame", {{0, std::nullopt}}},
    {"TakeBackTheLastGame", {{7, std::nullopt}}},
    {"TakeBackATie", {{6, std::nullopt}}},
    {"SeveralCorrectionsInARow",
     {{1, scored(2, 27, 3, Spread::AwayCovered)},
      {4, scored(5, 6, 9, Spread::Push)},
      {1, scored(2, 20, 21, Spread::HomeCovered)}}},
    {"CorrectThenTakeBack", {{2, scored(3, 31, 0, Spread::Push)}, {4, std::nullopt}}},
    {"TakeBackThenCorrectALaterGame", {{1, std::nullopt}, {6, scored(7, 9, 16, Spread::HomeCovered)}}},
    {"CorrectAfterGamesPostedWithoutEntries", {{4, scored(5, 35, 0, Spread::AwayCovered)}}, 3},
    {"TakeBackAfterGamesPostedWithoutEntries", {{3, std::nullopt}, {6, std::nullopt}}, 2},
};

using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;
using Table = std::vector<std::vector<Cell>>;

// Files that already hold an earlier season: all-seasons columns, splits and history set,
// season columns back at 0 and no stored entries.
std::unique_ptr<data::SeasonStore> seasonFiles(const QString& folder)
{
    auto store = std::make_unique<data::SeasonStore>(folder);
    const data::BookmarkFile bookmark(QDir(folder).filePath(data::BookmarkFile::kFileName));
    const QStringList teams = store->teamNames();
    // Twelve games, one a week, between teams 7 places apart in the list, so no team meets itself:
    // game 0 pairs places 0 and 7, game 11 wraps to 3 and 10.
    for (int game = 0; game < 12; ++game)
        postGame(*store,
                 {1 + game, teams[(3 * game) % 30], teams[(3 * game + 7) % 30], test::generatedBox(20, game), 1});
    maintenance::resetSeason(*store, bookmark, [](maintenance::ResetStep) {});
    return store;
}

// Posts the games still there, each with the week and number of its place in the season.
void postSeason(data::SeasonStore& store, const std::vector<std::optional<Game>>& games)
{
    for (std::size_t i = 0; i < games.size(); ++i) {
        // Taken-back games leave a gap, and later ones keep their number and week. Numbers 1 to 3
        // fall in week 1, 4 to 7 in week 2 and 8 in week 3.
        const int number = static_cast<int>(i) + 1;
        if (games[i])
            postGame(store, {1 + number / 4, games[i]->away, games[i]->home, games[i]->box, number});
    }
}

// Every row of every table of both files in rowid order, every column. A stored entry's link
// to its scores row is given as that row's place in the log, as a log with a game taken out
// holds the same games at other rowids than one that never had it.
std::map<std::string, Table> contents(const QString& folder)
{
    SQLite::Database db(QDir(folder).filePath(data::SeasonStore::kSeasonFile).toStdString());
    SQLite::Statement attach(db, "ATTACH DATABASE ? AS hist");
    attach.bind(1, QDir(folder).filePath(data::SeasonStore::kHistoryFile).toStdString());
    attach.exec();
    std::map<std::string, Table> tables;
    for (const std::string schema : {"main", "hist"}) {
        SQLite::Statement names(db, "SELECT name FROM " + schema + ".sqlite_master WHERE type = 'table'");
        while (names.executeStep()) {
            const std::string name = names.getColumn(0).getString();
            const std::string from = schema + ".\"" + name + "\"";
            // Counting the scores rows up to ScoresRow turns a row id into a place: with ids 1, 2
            // and 4 left in the log, an entry pointing at 4 gives 3, the same as in a log numbered
            // 1 to 3.
            const std::string sql = name == "GameBox" ? "SELECT (SELECT count(*) FROM scores s WHERE s.rowid <= "
                                                        "g.ScoresRow), * FROM GameBox g ORDER BY g.rowid"
                                                      : "SELECT * FROM " + from + " ORDER BY rowid";
            SQLite::Statement rows(db, sql);
            Table& table = tables[schema + "." + name];
            while (rows.executeStep()) {
                std::vector<Cell> row;
                for (int i = 0; i < rows.getColumnCount(); ++i) {
                    // Column 0 is the place worked out above; column 1 is the raw row id it stands
                    // in for, which may differ between equal seasons.
                    if (name == "GameBox" && i == 1)
                        continue;
                    const SQLite::Column column = rows.getColumn(i);
                    // Keeps the storage class SQLite reports for each value, so an integer 0 and a
                    // real 0.0 come out as different cells. NULL becomes the empty monostate.
                    if (column.isInteger())
                        row.emplace_back(column.getInt64());
                    else if (column.isFloat())
                        row.emplace_back(column.getDouble());
                    else if (column.isText())
                        row.emplace_back(column.getString());
                    else
                        row.emplace_back();
                }
                table.push_back(std::move(row));
            }
        }
    }
    return tables;
}

// Exactly equal, fractions (Mov and the Mov figures kept with each entry) to within 1e-9.
void expectSameContents(const QString& corrected, const QString& fresh)
{
    const auto got = contents(corrected);
    const auto want = contents(fresh);
    ASSERT_EQ(got.size(), want.size());
    for (const auto& [name, table] : want) {
        const Table& other = got.at(name);
        ASSERT_EQ(other.size(), table.size()) << name;
        for (std::size_t r = 0; r < table.size(); ++r) {
            ASSERT_EQ(other[r].size(), table[r].size()) << name;
            for (std::size_t c = 0; c < table[r].size(); ++c) {
                const Cell& a = other[r][c];
                const Cell& b = table[r][c];
                // Sums of doubles reached by a different order of additions can differ in their
                // last bits, hence the tolerance. When just one side is a double, the cells go to
                // the exact comparison and fail, as the variants hold different types.
                if (std::holds_alternative<double>(a) && std::holds_alternative<double>(b))
                    EXPECT_NEAR(std::get<double>(a), std::get<double>(b), 1e-9) << name << " row " << r << " col " << c;
                else
                    EXPECT_TRUE(a == b) << name << " row " << r << " column " << c;
            }
        }
    }
}

// The first games' entries gone, as files from before entries were kept would have them.
void dropEntries(data::SeasonStore& store, std::size_t count)
{
    const auto posted = store.postedGames();
    SQLite::Database db(QDir(store.folder()).filePath(data::SeasonStore::kSeasonFile).toStdString(),
                        SQLite::OPEN_READWRITE);
    SQLite::Statement drop(db, "DELETE FROM GameBox WHERE ScoresRow = ?");
    for (std::size_t i = 0; i < count; ++i) {
        drop.bind(1, static_cast<int64_t>(posted[i].scoresRow));
        drop.exec();
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        drop.reset();
    }
}

class EquivalenceTest : public ::testing::TestWithParam<EquivalenceCase> {};

// Correcting or taking back games leaves both files holding what posting the resulting
// season from the start would have.
TEST_P(EquivalenceTest, GivesTheFilesOfPostingTheSeasonRightFromTheStart)
{
    // The season list mirrors what is done to the files: a correction replaces the box, a
    // take-back empties the place without shifting the others. The second folder is then posted
    // from that list. Each store lives in its own block, so its files are closed before contents()
    // opens them.
    const EquivalenceCase& c = GetParam();
    QTemporaryDir correctedDir;
    QTemporaryDir freshDir;
    std::vector<std::optional<Game>> season(kSeason.begin(), kSeason.end());
    {
        auto store = seasonFiles(correctedDir.path());
        postSeason(*store, season);
        dropEntries(*store, c.unstored);
        std::vector<std::int64_t> rows;
        // Read once, before any change. Place 1 still finds its game on a second correction, and
        // places after a taken-back game are not shifted, as a fresh reading would shift them.
        for (const data::PostedGame& game : store->postedGames())
            rows.push_back(game.scoresRow);
        for (const Change& change : c.changes) {
            if (change.box) {
                correctGame(*store, rows[change.index], *change.box);
                season[change.index]->box = *change.box;
            } else {
                takeBackGame(*store, rows[change.index]);
                season[change.index].reset();
            }
        }
    }
    {
        auto store = seasonFiles(freshDir.path());
        postSeason(*store, season);
        std::size_t unstored = 0;
        // A game taken back is absent from the fresh log, so it doesn't count among the entries to
        // drop; counting it would drop the entry of a later game.
        for (std::size_t i = 0; i < c.unstored; ++i)
            unstored += season[i].has_value();
        dropEntries(*store, unstored);
    }
    expectSameContents(correctedDir.path(), freshDir.path());
}

INSTANTIATE_TEST_SUITE_P(Sequences, EquivalenceTest, ::testing::ValuesIn(kEquivalenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts each test with the eight games of kSeason posted and their scores rows at hand. The
// posting happens in the constructor, so a fault put in by the test body meets a complete season.
class CorrectionTest : public tv::test::DataFolderTest {
protected:
    CorrectionTest()
    {
        postSeason(store(), {kSeason.begin(), kSeason.end()});
        for (const data::PostedGame& game : store().postedGames())
            rows.push_back(game.scoresRow);
    }

    void alterFiles(const std::string& sql)
    {
        SQLite::Database db(path(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
        db.exec("ATTACH DATABASE '" + path(data::SeasonStore::kHistoryFile).toStdString() + "' AS hist");
        db.exec(sql);
    }

    // rows[i] is the scores row of kSeason[i].
    std::vector<std::int64_t> rows;
};

enum class Action { Correct, TakeBack };

struct FaultCase {
    const char* name;
    Action action;
    std::size_t index;
    const char* breakage;
    const char* message;
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class CorrectionFaultTest : public CorrectionTest, public ::testing::WithParamInterface<FaultCase> {};

// The triggers let a change begin and then refuse one kind of write; the other cases take away a
// row or table the change needs. RAISE(ABORT) undoes the refused statement alone, so writes made
// before it in the transaction disappear only through a rollback. Place 0 is Bears at Cowboys and
// place 4 the return game, which is why those teams' rows are the ones tampered with.
const FaultCase kFaultCases[] = {
    {"CorrectionsLastWriteFails", Action::Correct, 2,
     "CREATE TRIGGER main.refuse BEFORE INSERT ON GameBox BEGIN SELECT RAISE(ABORT, 'entries refused'); END",
     "entries refused"},
    {"CorrectionsLaterEntriesRefused", Action::Correct, 2,
     "CREATE TRIGGER main.refuse BEFORE UPDATE ON GameBox BEGIN SELECT RAISE(ABORT, 'entries refused'); END",
     "entries refused"},
    {"TakeBacksLaterEntriesRefused", Action::TakeBack, 0,
     "CREATE TRIGGER main.refuse BEFORE UPDATE ON GameBox BEGIN SELECT RAISE(ABORT, 'entries refused'); END",
     "entries refused"},
    {"TakeBackOfTheLastGamesScoresRowRefused", Action::TakeBack, 7,
     "CREATE TRIGGER main.refuse BEFORE DELETE ON scores BEGIN SELECT RAISE(ABORT, 'scores log refused'); END",
     "scores log refused"},
    {"HistoryRowMissing", Action::Correct, 0, "DELETE FROM hist.\"Dallas Cowboys\" WHERE Opponent = 'Chicago Bears'",
     "The history of Dallas Cowboys has no row for Chicago Bears."},
    {"HistoryTableMissing", Action::TakeBack, 0, "DROP TABLE hist.\"Chicago Bears\"",
     "The history file has no table for Chicago Bears."},
    {"TeamRowMissing", Action::TakeBack, 4,
     "UPDATE TeamInformation SET TeamName = 'Dallas' WHERE TeamName = 'Dallas Cowboys'",
     "The team list has no row for Dallas Cowboys."},
    {"NoStoredEntry", Action::Correct, 1, "DELETE FROM GameBox",
     "This game was posted before whole entries were kept, so it cannot be corrected or taken back."},
};

TEST_P(CorrectionFaultTest, LeavesTheFilesAsTheyWereAndSaysWhy)
{
    const FaultCase& c = GetParam();
    // The fault goes in before the snapshot, so that the comparison is with the broken files and
    // not the sound ones.
    alterFiles(c.breakage);
    const QByteArray before = snapshotFiles();
    try {
        if (c.action == Action::Correct)
            correctGame(store(), rows[c.index], sampleBox(3, 0, Spread::Push));
        else
            takeBackGame(store(), rows[c.index]);
        FAIL() << "the change went through";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(snapshotFiles(), before);
    // Compared again after closing, since closing a database can still change its files, for
    // instance by rolling back an open transaction.
    closeStore();
    EXPECT_EQ(snapshotFiles(), before) << "changed once the files were closed";
}

INSTANTIATE_TEST_SUITE_P(Faults, CorrectionFaultTest, ::testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::entry
