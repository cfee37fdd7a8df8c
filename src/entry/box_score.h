#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace tv::entry {

// One team's fifteen figures of a box score.
struct TeamBox {
    std::int64_t score = 0;
    std::int64_t firstDowns = 0;
    std::int64_t rushes = 0;
    std::int64_t rushingYards = 0;
    std::int64_t passing = 0;
    std::int64_t puntReturns = 0;
    std::int64_t kickoffReturns = 0;
    std::int64_t completions = 0;
    std::int64_t attempts = 0;
    std::int64_t interceptions = 0;
    std::int64_t sacks = 0;
    std::int64_t punts = 0;
    std::int64_t fumbles = 0;
    std::int64_t penalties = 0;
    std::int64_t penaltyYards = 0;
    bool operator==(const TeamBox&) const = default;
};

// Which team covered the betting spread.
enum class Spread { AwayCovered, HomeCovered, Push };

enum class Side { Away, Home };

struct BoxScore {
    TeamBox away;
    TeamBox home;
    Spread spread = Spread::Push;
    bool operator==(const BoxScore&) const = default;

    const TeamBox& of(Side side) const { return side == Side::Away ? away : home; }
    const TeamBox& opponentOf(Side side) const { return side == Side::Away ? home : away; }
};

// A game's result seen from one team's side.
enum class Result { Win, Loss, Tie };

Result resultFor(Side side, const BoxScore& box);

// One entry box of a team: its name stem ("Rushes" -> boxes RushesA and RushesB), the caption
// of its row, and whether the figure can be below 0 (yards gained can be lost).
struct BoxField {
    const char* stem;
    const char* rowCaption;
    bool mayBeNegative;
    std::int64_t TeamBox::*figure;
};

inline constexpr int kFieldsPerTeam = 15;
inline constexpr int kBoxCount = 2 * kFieldsPerTeam;
// The characters an entry box takes; a figure from a file is held to the same.
inline constexpr int kBoxLength = 4;

// The fields in entry order; box i of the thirty is field i % 15 of the away team (i < 15) or
// of the home team.
extern const std::array<BoxField, kFieldsPerTeam> kBoxFields;

constexpr Side sideOfBox(int box)
{
    return box < kFieldsPerTeam ? Side::Away : Side::Home;
}
constexpr int fieldOfBox(int box)
{
    return box % kFieldsPerTeam;
}
constexpr int boxIndex(Side side, int field)
{
    return (side == Side::Away ? 0 : kFieldsPerTeam) + field;
}

// "ScoreA", "PyardsB", ...: the box's object name.
QString boxName(int box);
// True for the first field of its row: that field's box names the row's caption.
bool startsRow(int field);

} // namespace tv::entry
