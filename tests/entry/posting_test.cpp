/*
 * Checks what posting a game does to the season and history files: the columns of both team rows,
 * the records of the two teams against each other, and the scores log. The outcome and split tests
 * read the team rows, post a game built from sampleBox, read the rows again and compare the
 * columns that changed with an expected map. Tables of cases supply the outcomes, the surfaces and
 * divisions, and the faults. alterFiles changes the files beneath the open store to reach states
 * that posting itself would not produce, and a posting that fails must leave both files unchanged.
 */
#include "common/display_patterns.h"
#include "common/rounding.h"
#include "data/season_store.h"
#include "entry/posting.h"
#include "entry_test_support.h"
#include "support/temp_folder.h"

#include <SQLiteCpp/Database.h>

#include <functional>

#include <gtest/gtest.h>

namespace tv::entry {
namespace {

using Columns = std::map<std::string, double>;
using test::changedColumns;
using test::sampleBox;

// The expected maps rest on the field and division noted here. At Dallas the surface is turf and
// the Bears' result counts against NFC East; at Chicago it is grass and the visitors' result
// counts against NFC Central.
const QString kBears = QStringLiteral("Chicago Bears");    // NFC Central, Grass
const QString kCowboys = QStringLiteral("Dallas Cowboys"); // NFC East, Turf

// insert keeps the value already in base when a key occurs in both maps. The maps joined here
// share no column, so the result is their plain union.
Columns merged(Columns base, const Columns& more)
{
    base.insert(more.begin(), more.end());
    return base;
}

// What every game adds to each side with the figures of sampleBox: its own boxes on offence,
// the other side's on defence.
Columns awayBoxColumns(double a, double b)
{
    // The defensive figures are the home side's offence: 25 rushes for -3 yards, and 250 yards
    // passing. The -3 also shows that a negative figure is added as it stands. AvgScoredAway takes
    // the plain points of the game.
    return {{"Pointsfor", a},
            {"PointsAgainst", b},
            {"FirstDowns", 20},
            {"OffensiveRushes", 30},
            {"OffensiveRushingYards", 120},
            {"DefensiveRushes", 25},
            {"DefensiveRushingYards", -3},
            {"Passing", 210},
            {"PassingAgainst", 250},
            {"PuntReturns", 35},
            {"KickoffReturns", 60},
            {"Completions", 18},
            {"Attempts", 31},
            {"Interceptions", 1},
            {"Sacks", 2},
            {"Punts", 4},
            {"Fumbles", 1},
            {"Penalties", 6},
            {"YardsPenalized", 45},
            {"GamesPlayedTY", 1},
            {"TotalGames", 1},
            {"AvgScoredAway", a}};
}

// The arguments keep their meaning, a the away score and b the home score, so here b is the points
// scored. Rushing and passing change places with the away side's map.
Columns homeBoxColumns(double a, double b)
{
    return {{"Pointsfor", b},
            {"PointsAgainst", a},
            {"FirstDowns", 17},
            {"OffensiveRushes", 25},
            {"OffensiveRushingYards", -3},
            {"DefensiveRushes", 30},
            {"DefensiveRushingYards", 120},
            {"Passing", 250},
            {"PassingAgainst", 210},
            {"PuntReturns", 12},
            {"KickoffReturns", 88},
            {"Completions", 22},
            {"Attempts", 40},
            {"Interceptions", 2},
            {"Sacks", 3},
            {"Punts", 5},
            {"Fumbles", 2},
            {"Penalties", 8},
            {"YardsPenalized", 70},
            {"GamesPlayedTY", 1},
            {"TotalGames", 1},
            {"AvgScoredHome", b}};
}

class PostingTest : public tv::test::DataFolderTest {
protected:
    // Leaves out the game's number, the last member, which then takes its default. Week 7 is the
    // week that the expected scores and the duplicate case name.
    GameToPost game(const QString& away, const QString& home, const BoxScore& box, int week = 7)
    {
        return {week, away, home, box};
    }

    // A raw connection over both files, for breaking the data the way a damaged file would.
    // Behind the open store's back, once its opening checks have passed: what the posting's own
    // guards must catch.
    void alterFiles(const std::string& sql)
    {
        store().completeOpeningChecks();
        SQLite::Database db(path(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
        // With the history attached, one statement can reach either file: history tables take the
        // prefix hist, season tables need none. The connection closes on return, before the
        // posting starts.
        db.exec("ATTACH DATABASE '" + path(data::SeasonStore::kHistoryFile).toStdString() + "' AS hist");
        db.exec(sql);
    }
};

// a is the away score and b the home score. The maps hold changes only, so a figure that ends
// where it began is left out: a loser shows no Perc, and a tie shows neither Mov nor Perc, so a
// tie does not count as half a win.
struct PostingCase {
    const char* name;
    std::int64_t a;
    std::int64_t b;
    // Given apart from the score, because the two can disagree: at 20-17 with HomeCovered the away
    // team gets the win and the home team gets the covered spread.
    Spread spread;
    Columns away; // beyond the box columns
    Columns home;
    // Wins, losses and ties against the other team, each from its own side, so one game reads {1,
    // 0, 0} here and {0, 1, 0} in homeHistory.
    data::HistoryRow awayHistory;
    data::HistoryRow homeHistory;
};

void PrintTo(const PostingCase& c, std::ostream* os)
{
    *os << c.name;
}

class PostingCaseTest : public PostingTest, public ::testing::WithParamInterface<PostingCase> {};

// Bears at Cowboys: the game is played on turf, each side's division record counts the
// other's division.
const PostingCase kPostingCases[] = {
    {"AwayWinAwayCovered",
     21,
     17,
     Spread::AwayCovered,
     {{"Wins", 1},
      {"Perc", 1},
      {"AwayWins", 1},
      {"Mov", 4},
      {"CoveredYTD", 1},
      {"CoveredAG", 1},
      {"TurfWin", 1},
      {"NFCeastWin", 1}},
     {{"Losses", 1},
      {"HomeLoss", 1},
      {"Mov", -4},
      {"DNCoverYTD", 1},
      {"DNCoverAG", 1},
      {"TurfLoss", 1},
      {"NFCcentralLoss", 1}},
     {1, 0, 0},
     {0, 1, 0}},
    {"HomeWinHomeCovered",
     10,
     24,
     Spread::HomeCovered,
     {{"Losses", 1},
      {"AwayLoss", 1},
      {"Mov", -14},
      {"DNCoverYTD", 1},
      {"DNCoverAG", 1},
      {"TurfLoss", 1},
      {"NFCeastLoss", 1}},
     {{"Wins", 1},
      {"Perc", 1},
      {"HomeWins", 1},
      {"Mov", 14},
      {"CoveredYTD", 1},
      {"CoveredAG", 1},
      {"TurfWin", 1},
      {"NFCcentralWin", 1}},
     {0, 1, 0},
     {1, 0, 0}},
    {"TiePush",
     10,
     10,
     Spread::Push,
     {{"Ties", 1}, {"AwayTies", 1}, {"PushYTD", 1}, {"PushAG", 1}, {"TurfTie", 1}, {"NFCeastTie", 1}},
     {{"Ties", 1}, {"HomeTies", 1}, {"PushYTD", 1}, {"PushAG", 1}, {"TurfTie", 1}, {"NFCcentralTie", 1}},
     {0, 0, 1},
     {0, 0, 1}},
    {"AwayWinHomeCovered",
     20,
     17,
     Spread::HomeCovered,
     {{"Wins", 1},
      {"Perc", 1},
      {"AwayWins", 1},
      {"Mov", 3},
      {"DNCoverYTD", 1},
      {"DNCoverAG", 1},
      {"TurfWin", 1},
      {"NFCeastWin", 1}},
     {{"Losses", 1},
      {"HomeLoss", 1},
      {"Mov", -3},
      {"CoveredYTD", 1},
      {"CoveredAG", 1},
      {"TurfLoss", 1},
      {"NFCcentralLoss", 1}},
     {1, 0, 0},
     {0, 1, 0}},
    {"HomeWinPush",
     14,
     17,
     Spread::Push,
     {{"Losses", 1}, {"AwayLoss", 1}, {"Mov", -3}, {"PushYTD", 1}, {"PushAG", 1}, {"TurfLoss", 1}, {"NFCeastLoss", 1}},
     {{"Wins", 1},
      {"Perc", 1},
      {"HomeWins", 1},
      {"Mov", 3},
      {"PushYTD", 1},
      {"PushAG", 1},
      {"TurfWin", 1},
      {"NFCcentralWin", 1}},
     {0, 1, 0},
     {1, 0, 0}},
    {"TieAwayCovered",
     3,
     3,
     Spread::AwayCovered,
     {{"Ties", 1}, {"AwayTies", 1}, {"CoveredYTD", 1}, {"CoveredAG", 1}, {"TurfTie", 1}, {"NFCeastTie", 1}},
     {{"Ties", 1}, {"HomeTies", 1}, {"DNCoverYTD", 1}, {"DNCoverAG", 1}, {"TurfTie", 1}, {"NFCcentralTie", 1}},
     {0, 0, 1},
     {0, 0, 1}},
};

TEST_P(PostingCaseTest, EveryColumnOfBothRowsHistoryAndScores)
{
    const PostingCase& c = GetParam();
    // The rows of all teams are kept, not just the two playing, so that the loop below can show
    // that no other team was touched.
    const std::vector<data::TeamRow> before = store().teams();
    postGame(store(), game(kBears, kCowboys, sampleBox(c.a, c.b, c.spread)));

    const double a = static_cast<double>(c.a);
    const double b = static_cast<double>(c.b);
    for (const data::TeamRow& old : before) {
        const data::TeamRow now = *store().team(old.name);
        if (old.name == kBears)
            EXPECT_EQ(changedColumns(old, now), merged(awayBoxColumns(a, b), c.away)) << "away team";
        else if (old.name == kCowboys)
            EXPECT_EQ(changedColumns(old, now), merged(homeBoxColumns(a, b), c.home)) << "home team";
        else
            EXPECT_EQ(now, old) << old.name.toStdString();
    }
    // The result is kept twice, in the history of either team. The check on the Packers shows that
    // the Bears' record against another opponent did not move.
    EXPECT_EQ(store().history(kBears, kCowboys), c.awayHistory);
    EXPECT_EQ(store().history(kCowboys, kBears), c.homeHistory);
    EXPECT_EQ(store().history(kBears, "Green Bay Packers"), data::HistoryRow{});
    EXPECT_EQ(store().allScores(), (std::vector<data::ScoreRow>{{7, kBears, c.a, kCowboys, c.b}}));
}

// The case's name becomes part of the test name, so it may hold only letters, digits and
// underscores and must be unique in its table.
INSTANTIATE_TEST_SUITE_P(Outcomes, PostingCaseTest, ::testing::ValuesIn(kPostingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Margins +7, +3, -10 in a team's first three games: the margin figure is not a mean.
TEST_F(PostingTest, MovAndPercOverASeasonOpening)
{
    // Each posting adds the new margin to the figure already there and divides by the games now
    // played: (0 + 7) / 1 = 7 here.
    postGame(store(), game(kBears, kCowboys, sampleBox(14, 7, Spread::AwayCovered)));
    data::TeamRow bears = *store().team(kBears);
    EXPECT_EQ(bears.mov, 7);
    EXPECT_EQ(common::formatDotThree(bears.perc), "1.000");

    // The Bears are at home this time, so their margin is 13 - 10 = 3 and the figure becomes (7 +
    // 3) / 2 = 5, which a mean would give as well.
    postGame(store(), game("Green Bay Packers", kBears, sampleBox(10, 13, Spread::Push)));
    bears = *store().team(kBears);
    EXPECT_EQ(bears.mov, 5);

    postGame(store(), game(kBears, "Detroit Lions", sampleBox(3, 13, Spread::HomeCovered)));
    bears = *store().team(kBears);
    // The third game tells the two apart: (5 - 10) / 3 is -5/3, while the mean of 7, 3 and -10
    // would be 0.
    EXPECT_DOUBLE_EQ(bears.mov, -5.0 / 3.0);
    EXPECT_EQ(common::roundHalfAwayFromZero(bears.mov, 3), -1.667);
    // Compared exactly, because the stored figure is itself rounded to three places: 2 wins in 3
    // games give 0.667, not 0.6666...
    EXPECT_EQ(bears.perc, 0.667);
    EXPECT_EQ(common::formatDotThree(bears.perc), ".667");
    EXPECT_EQ(bears.season, (data::WinLossTie{2, 1, 0}));
    EXPECT_EQ(bears.away, (data::WinLossTie{1, 1, 0}));
    EXPECT_EQ(bears.home, (data::WinLossTie{1, 0, 0}));
    // Sums, not averages: 14 + 3 in the two away games, and 13 in the one at home.
    EXPECT_EQ(bears.scoredAway, 17);
    EXPECT_EQ(bears.scoredHome, 13);
    EXPECT_EQ(bears.gamesPlayed, 3);
}

// Were a team's history to hold a row against itself, a game of the team against itself
// would post; each step then works on the row as the step before left it.
TEST_F(PostingTest, ATeamAgainstItselfAddsUpStepByStep)
{
    // Without this row the posting is refused, as the SameTeamInBothSlots case shows.
    alterFiles("INSERT INTO hist.\"Chicago Bears\" (Opponent) VALUES ('Chicago Bears')");
    postGame(store(), game(kBears, kBears, sampleBox(21, 17, Spread::AwayCovered)));
    // One row takes both sides of the game: a win and a loss, 21 + 17 = 38 points, and two games
    // played. Had the home side worked on a copy read before the away side's changes, one half
    // would be lost.
    const data::TeamRow bears = *store().team(kBears);
    EXPECT_EQ(bears.season, (data::WinLossTie{1, 1, 0}));
    EXPECT_EQ(bears.perc, 0.5) << "recomputed after both results";
    EXPECT_EQ(bears.gamesPlayed, 2);
    EXPECT_EQ(bears.mov, 0) << "(0 + 4) / 1 by the away side, then (4 - 4) / 2 by the home side";
    EXPECT_EQ(bears.pointsFor, 38);
    EXPECT_EQ(bears.spreadSeason, (data::SpreadRecord{1, 1, 0}));
    EXPECT_EQ(bears.grass, (data::WinLossTie{1, 1, 0}));
    // Index 4 is NFC Central, the Bears' own division, since they are their own opponent here.
    EXPECT_EQ(bears.vsDivision[4], (data::WinLossTie{1, 1, 0}));
    EXPECT_EQ(store().history(kBears, kBears), (data::HistoryRow{1, 1, 0}));
}

// Sets the home team's field and division, which decide the splits. The surface counts for both
// sides; the home team's division counts only for the visitors' record, and the other way round.
struct SplitCase {
    const char* name;
    QString away;
    QString home;
    std::int64_t a;
    std::int64_t b;
    const char* homeFieldType; // null: as delivered
    // Null leaves the division alone too. A name that is no known division costs only the away
    // side its division record; the home side still counts the visitors' division.
    const char* homeDivision;
    Columns awaySplits;
    Columns homeSplits;
};

void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

class SplitTest : public PostingTest, public ::testing::WithParamInterface<SplitCase> {};

// With Dallas at Chicago both teams get a grass result, though the Cowboys' own field is turf:
// only the home field matters. "Astroturf" and "turf" match neither "Grass" nor "Turf" exactly, so
// no surface record changes, while the division records still do.
const SplitCase kSplitCases[] = {
    {"GrassHomeField",
     kCowboys,
     kBears,
     20,
     10,
     nullptr,
     nullptr,
     {{"GrassWin", 1}, {"NFCcentralWin", 1}},
     {{"GrassLoss", 1}, {"NFCeastLoss", 1}}},
    {"TurfHomeFieldSameDivision",
     "Washington Redskins",
     kCowboys,
     10,
     20,
     nullptr,
     nullptr,
     {{"TurfLoss", 1}, {"NFCeastLoss", 1}},
     {{"TurfWin", 1}, {"NFCeastWin", 1}}},
    {"AfcWestLosesAtNfcCentral",
     "Denver Broncos",
     "Green Bay Packers",
     7,
     21,
     nullptr,
     nullptr,
     {{"GrassLoss", 1}, {"NFCcentralLoss", 1}},
     {{"GrassWin", 1}, {"AFCwestWin", 1}}},
    {"FieldTypeNeitherGrassNorTurf",
     kBears,
     kCowboys,
     20,
     10,
     "Astroturf",
     nullptr,
     {{"NFCeastWin", 1}},
     {{"NFCcentralLoss", 1}}},
    {"FieldTypeComparedExactly",
     kBears,
     kCowboys,
     10,
     10,
     "turf",
     nullptr,
     {{"NFCeastTie", 1}},
     {{"NFCcentralTie", 1}}},
    {"UnknownDivisionCountsNoDivisionRecord",
     kBears,
     kCowboys,
     20,
     10,
     nullptr,
     "NFC North",
     {{"TurfWin", 1}},
     {{"TurfLoss", 1}, {"NFCcentralLoss", 1}}},
};

// Keeps the surface and division columns by the start of their names, so the split cases need not
// list points, spreads or box figures.
Columns splitColumns(const Columns& columns)
{
    Columns splits;
    for (const auto& [name, value] : columns) {
        if (name.starts_with("Grass") || name.starts_with("Turf") || name.starts_with("AFC") || name.starts_with("NFC"))
            splits[name] = value;
    }
    return splits;
}

TEST_P(SplitTest, SurfaceOfTheHomeFieldAndTheOpponentsDivision)
{
    const SplitCase& c = GetParam();
    // Done before the rows are read below, so the altered text is part of both readings and does
    // not show up as a change made by the posting.
    if (c.homeFieldType)
        alterFiles("UPDATE TeamInformation SET FieldType = '" + std::string(c.homeFieldType) + "' WHERE TeamName = '" +
                   c.home.toStdString() + "'");
    if (c.homeDivision)
        alterFiles("UPDATE TeamInformation SET Division = '" + std::string(c.homeDivision) + "' WHERE TeamName = '" +
                   c.home.toStdString() + "'");
    const data::TeamRow away = *store().team(c.away);
    const data::TeamRow home = *store().team(c.home);
    // The spread is the same for each case, since splitColumns drops its columns anyway.
    postGame(store(), game(c.away, c.home, sampleBox(c.a, c.b, Spread::Push)));
    EXPECT_EQ(splitColumns(changedColumns(away, *store().team(c.away))), c.awaySplits);
    EXPECT_EQ(splitColumns(changedColumns(home, *store().team(c.home))), c.homeSplits);
}

INSTANTIATE_TEST_SUITE_P(Splits, SplitTest, ::testing::ValuesIn(kSplitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A posting that fails anywhere, however late, leaves both files exactly as they were.
struct FailureCase {
    const char* name;
    const char* breakage; // SQL run on both files before posting; may be empty
    QString away;
    QString home;
    // Compared in full with what(), so rewording a message in posting, or in the trigger below,
    // means changing it here too.
    const char* message; // the failure's own words
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class PostingFailureTest : public PostingTest, public ::testing::WithParamInterface<FailureCase> {};

// The trigger lets the posting get as far as the scores log, so earlier writes would have to be
// undone. Wins at the largest 64-bit integer is refused as it stands, while PointsAgainst at
// 1000000000000 is still accepted and refused only because 21 more points would pass the limit.
// The game already in the scores has another result, 3-0, so week and teams decide what counts as
// a duplicate.
const FailureCase kFailureCases[] = {
    {"AwayTeamRowMissing", "", "Chicago Cubs", kCowboys, "The team list has no row for Chicago Cubs."},
    {"HomeTeamRowMissing", "", kBears, "Chicago Cubs", "The team list has no row for Chicago Cubs."},
    {"AwayHistoryTableMissing", "DROP TABLE hist.\"Chicago Bears\"", kBears, kCowboys,
     "The history file has no table for Chicago Bears."},
    {"HomeHistoryRowMissing", "DELETE FROM hist.\"Dallas Cowboys\" WHERE Opponent = 'Chicago Bears'", kBears, kCowboys,
     "The history of Dallas Cowboys has no row for Chicago Bears."},
    {"SameTeamInBothSlots", "", kBears, kBears, "The history of Chicago Bears has no row for Chicago Bears."},
    {"ScoresLogRefusesTheLastStep",
     "CREATE TRIGGER main.refuse BEFORE INSERT ON scores BEGIN SELECT RAISE(ABORT, 'scores log refused'); END", kBears,
     kCowboys, "scores log refused"},
    {"LargestWholeNumberInWins",
     "UPDATE TeamInformation SET Wins = 9223372036854775807 WHERE TeamName = 'Chicago Bears'", kBears, kCowboys,
     "The files hold a figure Tallyvane cannot count with: the Wins of Chicago Bears."},
    {"PointsAtTheLimit", "UPDATE TeamInformation SET PointsAgainst = 1000000000000 WHERE TeamName = 'Dallas Cowboys'",
     kBears, kCowboys,
     "The game would take the PointsAgainst of Dallas Cowboys beyond the figures Tallyvane can count with."},
    {"GameInTheScoresAlready", "INSERT INTO scores VALUES (7, 'Chicago Bears', 3, 'Dallas Cowboys', 0)", kBears,
     kCowboys, "Chicago Bears at Dallas Cowboys in week 7 is in the scores already, and a game is saved only once."},
};

TEST_P(PostingFailureTest, WritesNothingAndSaysWhatIsWrong)
{
    const FailureCase& c = GetParam();
    // An empty string means that the files stay as delivered and the fault lies in the teams
    // named.
    if (*c.breakage)
        alterFiles(c.breakage);
    // Taken after the breakage, so the comparison covers the posting alone.
    const QByteArray before = snapshotFiles();
    try {
        postGame(store(), game(c.away, c.home, sampleBox(21, 17, Spread::AwayCovered)));
        // FAIL returns from the test without throwing, so the handler below does not take it for
        // the expected failure.
        FAIL() << "the posting went through";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(snapshotFiles(), before);
    // Closing could still write something held back until then, so the files are compared once
    // more afterwards.
    closeStore();
    EXPECT_EQ(snapshotFiles(), before) << "changed once the files were closed";
}

INSTANTIATE_TEST_SUITE_P(Faults, PostingFailureTest, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::entry
