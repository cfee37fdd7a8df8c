/*
 * Checks what happens when the files hold figures or totals that cannot be right. The
 * parameterized test closes the store, posts one game by plain SQL, applies a case's damage and
 * reopens; the first attempt to write must then be refused with a message naming the fault, while
 * reading goes on and the files keep their contents. A further test covers figures too large to
 * count with, which are refused when read, and the last one tests the range check on a row in
 * memory.
 */
#include "data/season_store.h"
#include "data/store_checks.h"
#include "support/temp_folder.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <functional>

#include <gtest/gtest.h>

namespace tv::data {
namespace {

// Statements run straight on the closed files, as another program or a damaged disk would.
void runOnFiles(const QString& folder, const std::vector<const char*>& statements)
{
    // Attaching the history as hist gives the statements one connection for both files, with the
    // season's tables reachable without a prefix. The store has to be closed first, or its open
    // connection could hold locks or see the files change under it.
    SQLite::Database db(QDir(folder).filePath(SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement attach(db, "ATTACH DATABASE ? AS hist");
    // The path is bound as a value, so quotes or other special characters in a folder name do no
    // harm.
    attach.bind(1, QDir(folder).filePath(SeasonStore::kHistoryFile).toStdString());
    attach.exec();
    for (const char* sql : statements)
        db.exec(sql);
}

// One game, Buffalo 20 at Miami 17, in every place a posting puts it.
const std::vector<const char*> kOneGame = {
    "INSERT INTO scores VALUES (1, 'Buffalo Bills', 20, 'Miami Dolphins', 17)",
    "UPDATE TeamInformation SET Wins = 1, Perc = 1 WHERE TeamName = 'Buffalo Bills'",
    "UPDATE TeamInformation SET Losses = 1 WHERE TeamName = 'Miami Dolphins'",
    "UPDATE hist.\"Buffalo Bills\" SET Wins = Wins + 1 WHERE Opponent = 'Miami Dolphins'",
    "UPDATE hist.\"Miami Dolphins\" SET Losses = Losses + 1 WHERE Opponent = 'Buffalo Bills'",
};

// One way to damage the files and the text that has to appear in the refusal. The statements run
// after kOneGame, so each case starts from a season in which Buffalo's record, the scores log and
// both history tables agree on one game.
struct DamageCase {
    const char* name;
    std::vector<const char*> statements;
    // A part of the message is enough, since it is searched for. Totals are compared in one
    // direction for the history: it may hold more games than this season's log, as with 40 wins
    // and 2 ties from earlier years, but not fewer, as with 0 against 1. A team's season record
    // has to match the log exactly.
    const char* found; // "" for sound files
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}

class OpeningChecks : public test::DataFolderTest, public ::testing::WithParamInterface<DamageCase> {};

// Follows a damaged pair of files through reopening, reading and attempted writing, with the
// snapshot as proof that none of these changes anything.
TEST_P(OpeningChecks, FindWhatIsWrongAndLeaveTheFilesReadOnlyAndAsTheyWere)
{
    const DamageCase& c = GetParam();
    closeStore();
    runOnFiles(folder(), kOneGame);
    runOnFiles(folder(), c.statements);
    // Taken after the damage, since the damaged state is what has to be preserved.
    const QByteArray before = snapshotFiles();

    reopenStore();

    // Reopening alone writes nothing, whether the files are sound or not.
    EXPECT_EQ(snapshotFiles(), before);
    // Converted to std::string because comparing two const char pointers would compare addresses,
    // not text.
    if (std::string(c.found).empty()) {
        EXPECT_EQ(store().writeRefusal().toStdString(), "");
        return;
    }
    // The checks wait until the first write or question about writing, and come before it.
    EXPECT_EQ(store().teamNames().size(), 30);
    // This is the first write, so it sets off the checks and fails on their result. The later
    // writeRefusal() gives the reason.
    EXPECT_THROW(store().setLineUrl("https://lines.example/"), StoreError);
    const std::string refusal = store().writeRefusal().toStdString();
    EXPECT_NE(refusal.find(c.found), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("are open read-only"), std::string::npos) << refusal;
    EXPECT_EQ(store().teamNames().size(), 30); // looking still works
    // Even a transaction with an empty body is refused, so a caller learns of the state before
    // doing any work.
    EXPECT_THROW(store().inTransaction([] {}), StoreError);
    EXPECT_EQ(snapshotFiles(), before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningChecks,
    ::testing::Values(
        DamageCase{"one_game_posted", {}, ""},
        DamageCase{"history_of_earlier_seasons",
                   {"UPDATE hist.\"Buffalo Bills\" SET Wins = 40, Ties = 2 WHERE Opponent = 'Miami Dolphins'"}, ""},
        DamageCase{"text_in_a_count",
                   {"UPDATE TeamInformation SET Pointsfor = 'lots' WHERE TeamName = 'Buffalo Bills'"},
                   "in tv.db, the Pointsfor of Buffalo Bills in TeamInformation holds 'lots', which is not a whole "
                   "number from -1000000000000 to 1000000000000"},
        DamageCase{"largest_64_bit_value_in_wins",
                   {"UPDATE TeamInformation SET Wins = 9223372036854775807 WHERE TeamName = 'Buffalo Bills'"},
                   "the Wins of Buffalo Bills in TeamInformation holds 9223372036854775807, which is not a whole "
                   "number from 0 to 1000000000000"},
        DamageCase{"fraction_in_a_count",
                   {"UPDATE TeamInformation SET Ties = 1.5 WHERE TeamName = 'Miami Dolphins'"},
                   "the Ties of Miami Dolphins in TeamInformation holds 1.5, which is not a whole number"},
        DamageCase{"negative_losses",
                   {"UPDATE TeamInformation SET Losses = -1 WHERE TeamName = 'Dallas Cowboys'"},
                   "the Losses of Dallas Cowboys in TeamInformation holds -1"},
        DamageCase{"perc_above_one",
                   {"UPDATE TeamInformation SET Perc = 1.5 WHERE TeamName = 'Buffalo Bills'"},
                   "the Perc of Buffalo Bills in TeamInformation holds 1.5, which is not a number from 0 to 1"},
        DamageCase{"text_in_the_history",
                   {"UPDATE hist.\"Buffalo Bills\" SET Losses = 'x' WHERE Opponent = 'Dallas Cowboys'"},
                   "in Teamhist.db, the Losses against Dallas Cowboys in the history of Buffalo Bills holds 'x'"},
        DamageCase{"text_in_the_history_beside_a_team_without_one",
                   {"DROP TABLE hist.\"Miami Dolphins\"",
                    "UPDATE hist.\"Buffalo Bills\" SET Losses = 'x' WHERE Opponent = 'Dallas Cowboys'"},
                   "in Teamhist.db, the Losses against Dallas Cowboys in the history of Buffalo Bills holds 'x'"},
        DamageCase{"week_beyond_a_whole_number",
                   {"UPDATE scores SET Week = 3000000000"},
                   "the Week of row 1 in scores holds 3000000000"},
        DamageCase{"score_as_text",
                   {"UPDATE scores SET homescore = 'seventeen'"},
                   "the homescore of row 1 in scores holds 'seventeen'"},
        DamageCase{"record_without_its_game",
                   {"DELETE FROM scores"},
                   "the season does not add up: the Wins, Losses and Ties of Buffalo Bills come to 1, but the scores "
                   "log holds 0 of its games"},
        DamageCase{"game_without_its_history",
                   {"UPDATE hist.\"Miami Dolphins\" SET Losses = 0 WHERE Opponent = 'Buffalo Bills'"},
                   "the history does not add up: it holds 0 games of Miami Dolphins against Buffalo Bills, but this "
                   "season's scores log alone holds 1"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });
// clang-format on

// Files opened read-only may still hold such figures: the store hands none of them out.
TEST_F(OpeningChecks, AFigureBeyondCountingIsNeverHandedOut)
{
    // TEST_F runs this once without a parameter, so GetParam() must not be called here.
    closeStore();
    // Both values are whole numbers that fit into 64 bits, so neither a type check nor the
    // conversion stops them; only the limit on size does. Adding 1 to the second would overflow.
    runOnFiles(folder(), {"UPDATE TeamInformation SET Sacks = -9223372036854775807 WHERE TeamName = 'Buffalo Bills'",
                          "UPDATE hist.\"Dallas Cowboys\" SET Ties = 9223372036854775807 WHERE Opponent = "
                          "'New York Giants'"});
    reopenStore();
    EXPECT_EQ(store().teamNames().size(), 30);
    // The refusal concerns the row that is read: another team's figures are still handed out.
    EXPECT_TRUE(store().team("Miami Dolphins"));
    // Returns the message of the StoreError, or a fixed text when the read succeeds, so that one
    // comparison checks both that it threw and what it said.
    const auto refused = [](const std::function<void()>& read) {
        try {
            read();
        } catch (const StoreError& e) {
            return std::string(e.what());
        }
        return std::string("handed out");
    };
    EXPECT_EQ(refused([&] { store().team("Buffalo Bills"); }),
              "The files hold a figure Tallyvane cannot count with: the Sacks of Buffalo Bills.");
    // One bad row fails the whole list; leaving the team out would make the list look complete
    // when it is not.
    EXPECT_EQ(refused([&] { store().teams(); }),
              "The files hold a figure Tallyvane cannot count with: the Sacks of Buffalo Bills.");
    EXPECT_EQ(refused([&] { store().history("Dallas Cowboys", "New York Giants"); }),
              "The files hold a figure Tallyvane cannot count with: the Ties of Dallas Cowboys against New York "
              "Giants.");
}

TEST(FigureBeyondRange, NamesTheFirstFigureAPostingWouldTakeTooFar)
{
    TeamRow row{.name = "Buffalo Bills"};
    // The limit itself is still allowed, and one more is refused.
    row.pointsFor = kLargestFigure;
    EXPECT_EQ(figureBeyondRange(row), std::nullopt);
    row.pointsAgainst = kLargestFigure + 1;
    EXPECT_EQ(figureBeyondRange(row), "the PointsAgainst of Buffalo Bills");
    // Only the first figure out of range is named, so this one is put back before Mov is tried.
    row.pointsAgainst = 0;
    // Mov is a real number and may be negative, so the limit has to hold below zero as well.
    row.mov = -1e13;
    EXPECT_EQ(figureBeyondRange(row), "the Mov of Buffalo Bills");
}

} // namespace
} // namespace tv::data
