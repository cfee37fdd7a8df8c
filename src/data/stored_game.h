#pragma once

#include "data/records.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace tv::data {

// The thirty box figures of a stored entry, in entry order: ScoreA to PyardsA, then ScoreB to
// PyardsB; the column names of GameBox.
inline constexpr int kStoredFigureCount = 30;
const std::array<const char*, kStoredFigureCount>& storedFigureColumns();

enum class CoveredBy { Away, Home, Push };

// One posted game's whole entry as posting stored it (a row of GameBox): the box score and
// spread choice, and what posting read from the teams' rows that the figures depend on, so
// that the game can be taken out of every total exactly. Linked to its scores row by rowid.
struct StoredGame {
    std::int64_t scoresRow = 0;
    int week = 0;
    int game = 0; // the game's number in its week; 0 when posted without one
    QString away;
    QString home;
    std::array<std::int64_t, kStoredFigureCount> figures{};
    CoveredBy covered = CoveredBy::Push;
    // As posting read them: the home field's surface and both teams' divisions.
    QString fieldType;
    QString awayDivision;
    QString homeDivision;
    // Each side's Mov just before this game was added to it.
    double awayMovBefore = 0;
    double homeMovBefore = 0;

    std::int64_t awayScore() const { return figures[0]; }
    std::int64_t homeScore() const { return figures[kStoredFigureCount / 2]; }
    bool operator==(const StoredGame&) const = default;
};

// What replaying a team's Mov needs of a stored entry: its sides, its score and the Mov each
// side had before it.
struct StoredMargin {
    std::int64_t scoresRow = 0;
    QString away;
    QString home;
    std::int64_t awayScore = 0;
    std::int64_t homeScore = 0;
    double awayMovBefore = 0;
    double homeMovBefore = 0;
    bool operator==(const StoredMargin&) const = default;
};

// A row of the scores log in posting order as a list of the games shows it: with the game's
// number in its week when it has a stored entry (0 for an entry posted without one).
struct PostedScore {
    std::int64_t scoresRow = 0;
    ScoreRow score;
    std::optional<int> entryGame;
};

// A row of the scores log in posting order, with its stored entry when there is one (games
// posted before entries were stored have none).
struct PostedGame {
    std::int64_t scoresRow = 0;
    ScoreRow score;
    std::optional<StoredGame> entry;
};

} // namespace tv::data
