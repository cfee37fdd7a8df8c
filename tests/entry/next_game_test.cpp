#include "data/stored_game.h"
#include "entry/correction_session.h"
#include "entry/entry_session.h"
#include "entry/next_game.h"
#include "entry/posted_games.h"
#include "entry_test_support.h"
#include "support/temp_folder.h"

#include <ostream>
#include <set>

#include <gtest/gtest.h>

namespace tv::entry {
namespace {

// What the user does: Save on Enter Statistics at the next game, or from the list of posted
// games: Delete (take back), Enter (a game not posted) or Correct, on week `week`, game `game`.
struct Move {
    enum class Kind { Post, TakeBack, Enter, Correct };
    Kind kind = Kind::Post;
    int week = 0;
    int game = 0;
};

constexpr Move post()
{
    return {Move::Kind::Post, 0, 0};
}
constexpr Move takeBackOf(int week, int game)
{
    return {Move::Kind::TakeBack, week, game};
}
constexpr Move enter(int week, int game)
{
    return {Move::Kind::Enter, week, game};
}
constexpr Move correct(int week, int game)
{
    return {Move::Kind::Correct, week, game};
}

struct NextGameCase {
    const char* name;
    std::vector<Move> moves;
    data::Bookmark next;
};

void PrintTo(const NextGameCase& c, std::ostream* os)
{
    *os << c.name;
}

// Week 1 holds three games, week 2 one, week 3 two; the season starts at week 1, game 1.
class NextGameTest : public tv::test::DataFolderTest, public ::testing::WithParamInterface<NextGameCase> {
protected:
    NextGameTest()
    {
        const QStringList teams = store().teamNames();
        scheduleWeek(1, {{teams[0], teams[1]}, {teams[2], teams[3]}, {teams[4], teams[5]}});
        scheduleWeek(2, {{teams[6], teams[7]}});
        scheduleWeek(3, {{teams[8], teams[9]}, {teams[10], teams[11]}});
        bookmark().write({1, 1});
    }

    std::int64_t scoresRowOf(int week, int game)
    {
        for (const data::PostedGame& posted : store().postedGames()) {
            if (posted.entry && posted.entry->week == week && posted.entry->game == game)
                return posted.scoresRow;
        }
        ADD_FAILURE() << "week " << week << ", game " << game << " is not posted";
        return 0;
    }

    // Each move must succeed as the user would see it: saved, or taken back without a message.
    void make(const Move& move)
    {
        switch (move.kind) {
        case Move::Kind::Post: {
            EntrySession session(store(), bookmark());
            ASSERT_FALSE(session.open().close);
            ASSERT_TRUE(session.save(test::entriesFor(test::generatedBox(session.week(), session.game()))).posted);
            break;
        }
        case Move::Kind::TakeBack:
            ASSERT_TRUE(takeBack(store(), bookmark(), scoresRowOf(move.week, move.game)).empty());
            break;
        case Move::Kind::Enter: {
            LateEntrySession session(store(), bookmark(), move.week, move.game);
            ASSERT_FALSE(session.open().close);
            ASSERT_TRUE(session.save(test::entriesFor(test::generatedBox(move.week, move.game))).posted);
            break;
        }
        case Move::Kind::Correct: {
            CorrectionSession session(store(), bookmark(), scoresRowOf(move.week, move.game));
            ASSERT_FALSE(session.open().close);
            ASSERT_TRUE(session.save(test::entriesFor(test::sampleBox(3, 30, Spread::HomeCovered))).posted);
            break;
        }
        }
    }

    std::set<std::pair<int, int>> postedNow()
    {
        std::set<std::pair<int, int>> posted;
        for (const data::PostedGame& game : store().postedGames())
            posted.insert({game.entry->week, game.entry->game});
        return posted;
    }
};

const NextGameCase kNextGameCases[] = {
    {"PostingMovesOnGameByGame", {post(), post()}, {1, 3}},
    {"PostingTheWeeksLastGameMovesToTheNextWeek", {post(), post(), post()}, {2, 1}},
    {"TakingBackTheLastPostedGameMovesBackToIt", {post(), post(), post(), takeBackOf(1, 3)}, {1, 3}},
    {"TakingBackAnEarlierGameLeavesIt", {post(), post(), post(), takeBackOf(1, 1)}, {2, 1}},
    {"ALateEntryTakenBackAgainLeavesIt",
     {post(), post(), post(), takeBackOf(1, 1), enter(1, 1), takeBackOf(1, 1)},
     {2, 1}},
    {"AfterALateEntryTheLastSlotStillMovesItBack",
     {post(), post(), post(), takeBackOf(1, 1), enter(1, 1), takeBackOf(1, 3)},
     {1, 3}},
    {"TakingBackTheLastSlotPastAGapMovesToTheGap",
     {post(), post(), post(), takeBackOf(1, 2), takeBackOf(1, 3)},
     {1, 2}},
    {"TakingBackAcrossTheWeekEnd", {post(), post(), post(), post(), takeBackOf(2, 1)}, {2, 1}},
    {"TakingBackEveryGameGoesBackToTheStart", {post(), post(), takeBackOf(1, 2), takeBackOf(1, 1)}, {1, 1}},
    {"ACorrectionLeavesIt", {post(), post(), correct(1, 1)}, {1, 3}},
    {"ACorrectionOfALateEntryLeavesIt",
     {post(), post(), post(), post(), takeBackOf(1, 2), enter(1, 2), correct(1, 2)},
     {3, 1}},
    {"ALateEntryBeforeTheNextGameLeavesIt", {post(), post(), post(), post(), takeBackOf(1, 3), enter(1, 3)}, {3, 1}},
};

// After every move the next game is no posted game, and the record and GTL.tv agree on it;
// at the end it is the case's, Enter Statistics saves it, and the list offers every game
// before it that has no score.
TEST_P(NextGameTest, FollowsTheLastPostedSlotInScheduleOrder)
{
    for (const Move& move : GetParam().moves) {
        ASSERT_NO_FATAL_FAILURE(make(move));
        const data::Bookmark next = bookmark().read().bookmark;
        EXPECT_EQ(store().recordedBookmark()->bookmark, next);
        EXPECT_FALSE(postedNow().count({next.week, next.game})) << "week " << next.week << ", game " << next.game;
    }
    EXPECT_EQ(bookmark().read().bookmark, GetParam().next);
    EXPECT_EQ(nextGame(store()), GetParam().next);

    std::set<std::pair<int, int>> listed;
    for (const ListedGame& game : listedGames(store(), bookmark())) {
        if (!game.posted())
            listed.insert({game.weekPosition, game.game});
    }
    std::set<std::pair<int, int>> unposted;
    for (int week = 1; week <= 3; ++week) {
        for (int game = 1; game <= (week == 1 ? 3 : week == 2 ? 1 : 2); ++game) {
            if (!postedNow().count({week, game}) &&
                std::pair{week, game} < std::pair{GetParam().next.week, GetParam().next.game})
                unposted.insert({week, game});
        }
    }
    EXPECT_EQ(listed, unposted);

    ASSERT_NO_FATAL_FAILURE(make(post()));
}

INSTANTIATE_TEST_SUITE_P(Sequences, NextGameTest, ::testing::ValuesIn(kNextGameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Files as the late entry left them before the rule: week 1 all posted, game 1 last,
// and the bookmark on game 2. Enter Statistics opens on the game after the last posted slot.
TEST_F(NextGameTest, ABookmarkOnAPostedGameIsMovedOnToTheNextGame)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_NO_FATAL_FAILURE(make(post()));
    ASSERT_NO_FATAL_FAILURE(make(takeBackOf(1, 1)));
    ASSERT_NO_FATAL_FAILURE(make(enter(1, 1)));
    bookmark().write({1, 2});

    EntrySession session(store(), bookmark());
    const EntryStep step = session.open();
    EXPECT_FALSE(step.close);
    ASSERT_EQ(step.messages.size(), 1u);
    EXPECT_EQ(step.messages[0].text, "Game 2 of week 1 was saved, but the entry bookmark was not moved on past it. It "
                                     "now names the next game.");
    EXPECT_EQ((std::pair{session.week(), session.game()}), (std::pair{2, 1}));
    EXPECT_EQ(bookmark().read().bookmark, (data::Bookmark{2, 1}));
    EXPECT_TRUE(session.save(test::entriesFor(test::generatedBox(2, 1))).posted);
}

struct RuleCase {
    const char* name;
    std::vector<data::ScoreRow> scores;
    data::Bookmark next;
};

void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.name;
}

class NextGameRuleTest : public ::testing::TestWithParam<RuleCase> {};

// Over the plain rows: week 1 is empty, week 2 holds A at B and C at D, week 3 C at D (the
// same pairing in another week), week 4 is empty and week 5 holds E at F.
TEST_P(NextGameRuleTest, NamesTheSlotAfterTheLastPostedOne)
{
    std::vector<data::WeekRow> weeks;
    for (int week = 1; week <= 5; ++week) {
        data::WeekRow row;
        row.position = row.week = week;
        row.names.fill(common::kNoGame);
        weeks.push_back(row);
    }
    const auto schedule = [&weeks](int week, int game, const char* away, const char* home) {
        weeks[week - 1].names[2 * game - 2] = QLatin1String(away);
        weeks[week - 1].names[2 * game - 1] = QLatin1String(home);
    };
    schedule(2, 1, "A", "B");
    schedule(2, 2, "C", "D");
    schedule(3, 1, "C", "D");
    schedule(5, 1, "E", "F");
    EXPECT_EQ(nextGameAfter(weeks, GetParam().scores), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NextGameRuleTest,
    ::testing::Values(RuleCase{"NothingPostedGivesTheFirstScheduledGame", {}, {2, 1}},
                      RuleCase{"AScoreInNoSlotCountsForNothing", {{1, "X", 1, "Y", 2}}, {2, 1}},
                      RuleCase{"ThePairingOfItsOwnWeekOnly", {{3, "C", 1, "D", 2}}, {4, 1}},
                      RuleCase{"TheLastSlotNotTheLastPosted", {{2, "C", 1, "D", 2}, {2, "A", 1, "B", 2}}, {3, 1}},
                      RuleCase{"AnEmptyWeekIsNamedAsPostingWould", {{3, "C", 1, "D", 2}, {2, "A", 1, "B", 2}}, {4, 1}},
                      RuleCase{"PastTheLastWeek", {{5, "E", 1, "F", 2}}, {6, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SlotsCase {
    const char* name;
    std::vector<data::ScoreRow> scores;
    std::vector<std::pair<int, int>> slots;
};

void PrintTo(const SlotsCase& c, std::ostream* os)
{
    *os << c.name;
}

class PostedSlotsTest : public ::testing::TestWithParam<SlotsCase> {};

// Row 1 (week 1) holds A at B twice, then C at D; rows 2 and 3 are both week 2: row 2 holds
// A at B and C at D, row 3 C at D.
TEST_P(PostedSlotsTest, EachScoreFillsTheFirstFreeSlotOfItsPairingInItsWeek)
{
    const std::vector<std::pair<int, std::vector<const char*>>> rows = {
        {1, {"A", "B", "A", "B", "C", "D"}}, {2, {"A", "B", "C", "D"}}, {2, {"C", "D"}}};
    std::vector<data::WeekRow> weeks;
    for (const auto& [week, names] : rows) {
        data::WeekRow row;
        row.position = static_cast<int>(weeks.size()) + 1;
        row.week = week;
        row.names.fill(common::kNoGame);
        for (std::size_t i = 0; i < names.size(); ++i)
            row.names[i] = QLatin1String(names[i]);
        weeks.push_back(row);
    }
    const PostedSlots slots = postedSlots(weeks, GetParam().scores);
    EXPECT_EQ(std::vector(slots.begin(), slots.end()), GetParam().slots);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PostedSlotsTest,
    ::testing::Values(
        SlotsCase{"APairingPostedOnceFillsItsFirstSlot", {{1, "A", 1, "B", 2}}, {{1, 1}}},
        SlotsCase{"APairingPostedTwiceFillsTwoSlots", {{1, "A", 1, "B", 2}, {1, "A", 3, "B", 4}}, {{1, 1}, {1, 2}}},
        SlotsCase{"OneScoreFillsOneSlotOfTwoRowsOfItsWeek", {{2, "C", 1, "D", 2}}, {{2, 2}}},
        SlotsCase{"ScoresFillTheRowsOfTheirWeekInScheduleOrder",
                  {{2, "C", 1, "D", 2}, {1, "C", 1, "D", 2}, {2, "C", 3, "D", 4}, {2, "A", 1, "B", 2}},
                  {{1, 3}, {2, 1}, {2, 2}, {3, 1}}},
        SlotsCase{"APairingOfAnotherWeekFillsNothing", {{3, "A", 1, "B", 2}, {1, "B", 1, "A", 2}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::entry
