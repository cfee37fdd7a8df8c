/*
 * Checks how the matchup chooses its opening week and walks through that week's games.
 * `openingWeek` turns a bookmark reading and the number of scheduled weeks into a position and a
 * note for the user. `GameNavigation` then reads a week's slots in pairs, away before home, and
 * keeps a game counter that decides which arrows are enabled. The tests exercise the column moves
 * and the counter separately, and a last one fixes what counts as an empty game.
 */
#include "matchup/game_navigation.h"

#include <gtest/gtest.h>

namespace tv::matchup {
namespace {

using data::BookmarkReading;
using data::BookmarkStatus;

struct OpeningCase {
    const char* name;
    BookmarkReading bookmark;
    int weekCount;
    // 0 when the schedule holds no weeks; otherwise a week between 1 and weekCount.
    int expectedPosition;
    // Empty when the week is shown without telling the user anything, which includes week 1 being
    // taken as week 2.
    const char* expectedNote;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const OpeningCase& c, std::ostream* os)
{
    *os << c.name;
}

class OpeningWeekCase : public ::testing::TestWithParam<OpeningCase> {};

// A bookmark that was read is held between week 2 and the last week: of 24 weeks, 30 becomes 24
// and 0 becomes 2. A shorter schedule lowers the result further, to 1 with one week and 0 with
// none. A bookmark that was not read falls back to week 2.
TEST_P(OpeningWeekCase, IsTheNearestWeekThatCanBeShown)
{
    const OpeningCase& c = GetParam();
    const OpeningWeek opening = openingWeek(c.bookmark, c.weekCount);
    EXPECT_EQ(opening.position, c.expectedPosition);
    EXPECT_EQ(opening.note.toStdString(), c.expectedNote);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningWeekCase,
    ::testing::Values(
        OpeningCase{"week_1_is_taken_as_week_2", {BookmarkStatus::Read, {1, 1}}, 24, 2, ""},
        OpeningCase{"game_is_not_used", {BookmarkStatus::Read, {5, 9}}, 24, 5, ""},
        OpeningCase{"last_week", {BookmarkStatus::Read, {24, 3}}, 24, 24, ""},
        OpeningCase{"missing",
                    {BookmarkStatus::Missing, {}},
                    24,
                    2,
                    "The entry bookmark is missing; the games of week 2 are shown."},
        OpeningCase{"unreadable",
                    {BookmarkStatus::Unreadable, {}},
                    24,
                    2,
                    "The entry bookmark could not be read; the games of week 2 are shown."},
        OpeningCase{"empty",
                    {BookmarkStatus::Empty, {}},
                    24,
                    2,
                    "The entry bookmark could not be read; the games of week 2 are shown."},
        OpeningCase{"beyond_the_schedule",
                    {BookmarkStatus::Read, {30, 1}},
                    24,
                    24,
                    "The entry bookmark names week 30, which is not in the schedule; the games of week 24 "
                    "are shown."},
        OpeningCase{
            "before_the_first_week",
            {BookmarkStatus::Read, {0, 1}},
            24,
            2,
            "The entry bookmark names week 0, which is not in the schedule; the games of week 2 are shown."},
        OpeningCase{"schedule_of_one_week", {BookmarkStatus::Read, {1, 1}}, 1, 1, ""},
        OpeningCase{"no_schedule",
                    {BookmarkStatus::Read, {3, 1}},
                    0,
                    0,
                    "The schedule holds no weeks, so there are no games to show."}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(GameNavigation, StepsReadTheAwayThenTheHomeSlotOfEachGame)
{
    data::WeekRow week;
    week.week = 6;
    // Each slot is named by its 1-based ordinal, so the text returned by a move shows which column
    // was read.
    for (int ordinal = 1; ordinal <= common::kSlotsPerWeek; ++ordinal)
        week.names[static_cast<std::size_t>(ordinal - 1)] = QString("slot %1").arg(ordinal);
    GameNavigation navigation(week);

    // The navigation starts before the first game, so one step forward is needed to reach game 1.
    const GameSlots first = navigation.move(kNextStep);
    EXPECT_EQ(first.away, "slot 1");
    EXPECT_EQ(first.home, "slot 2");
    // The column is that of the home slot just read: 2 after game 1, 4 after game 2.
    EXPECT_EQ(navigation.currentColumn(), 2);
    EXPECT_FALSE(first.empty());
    navigation.move(kNextStep);
    EXPECT_EQ(navigation.currentColumn(), 4);
    const GameSlots back = navigation.move(kPreviousStep);
    EXPECT_EQ(back.away, "slot 1");
    EXPECT_EQ(navigation.currentColumn(), 2);
}

TEST(GameNavigation, ArrowsKeepTheCounterBetween1And15)
{
    GameNavigation navigation{data::WeekRow{}};
    EXPECT_FALSE(navigation.previousEnabled());
    EXPECT_TRUE(navigation.nextEnabled());
    navigation.countUp();
    EXPECT_TRUE(navigation.previousEnabled());
    EXPECT_TRUE(navigation.nextEnabled());
    // The counter began at 1 and stands at 2 here; thirteen more counts take it to 15.
    for (int game = 2; game < 15; ++game)
        navigation.countUp();
    EXPECT_EQ(navigation.counter(), 15);
    EXPECT_FALSE(navigation.nextEnabled());
    EXPECT_TRUE(navigation.previousEnabled());
}

TEST(GameSlots, OnlyTheAwaySlotMarksAnEmptyGame)
{
    EXPECT_TRUE((GameSlots{"No Game", "Miami Dolphins"}.empty()));
    EXPECT_FALSE((GameSlots{"Miami Dolphins", "No Game"}.empty()));
    // The comparison is exact: "no game" in lower case is an ordinary name.
    EXPECT_FALSE((GameSlots{"no game", "No Game"}.empty()));
}

} // namespace
} // namespace tv::matchup
