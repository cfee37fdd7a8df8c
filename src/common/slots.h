#pragma once

namespace tv::common {

// A week of the 1997 layout holds up to fifteen games (a season's own layout says how many its
// weeks hold); game g sits at slot ordinals 2g-1 (away) and 2g (home) of its schedule row,
// ordinal 0 being the week number.
inline constexpr int kGamesPerWeek = 15;
inline constexpr int kSlotsPerWeek = 2 * kGamesPerWeek;

constexpr int awayOrdinal(int game)
{
    return 2 * game - 1;
}
constexpr int homeOrdinal(int game)
{
    return 2 * game;
}
// The game a slot ordinal (1 to 30) belongs to.
constexpr int gameOfOrdinal(int ordinal)
{
    return (ordinal + 1) / 2;
}

} // namespace tv::common
