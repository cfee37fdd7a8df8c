#pragma once

#include "common/league.h"
#include "common/league_layout.h"
#include "common/slots.h"

#include <QString>

#include <array>
#include <cstdint>

// The plain rows the store reads and writes. Rules work on these without the store.
namespace tv::data {

struct WinLossTie {
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    std::int64_t ties = 0;
    std::int64_t games() const { return wins + losses + ties; }
    bool operator==(const WinLossTie&) const = default;
};

struct SpreadRecord {
    std::int64_t covered = 0;
    std::int64_t notCovered = 0;
    std::int64_t pushes = 0;
    bool operator==(const SpreadRecord&) const = default;
};

// One team's row of TeamInformation: identity, this season's figures, and the figures kept
// over all seasons. Field names follow the columns (team_columns.cpp maps them).
struct TeamRow {
    // Identity: only read by the program.
    QString name{};
    QString division{};
    QString fieldType{};
    common::League league = common::League::Y1997; // the layout the row's columns are of

    // This season: cleared by the new-season reset.
    WinLossTie season{};
    double perc = 0;
    std::int64_t pointsFor = 0;
    std::int64_t pointsAgainst = 0;
    std::int64_t firstDowns = 0;
    std::int64_t offensiveRushes = 0;
    std::int64_t offensiveRushingYards = 0;
    std::int64_t defensiveRushes = 0;
    std::int64_t defensiveRushingYards = 0;
    std::int64_t passing = 0;
    std::int64_t passingAgainst = 0;
    std::int64_t puntReturns = 0;
    std::int64_t kickoffReturns = 0;
    std::int64_t completions = 0;
    std::int64_t attempts = 0;
    std::int64_t interceptions = 0;
    std::int64_t sacks = 0;
    std::int64_t punts = 0;
    std::int64_t fumbles = 0;
    std::int64_t penalties = 0;
    std::int64_t yardsPenalized = 0;
    std::int64_t gamesPlayed = 0;
    WinLossTie away{};
    WinLossTie home{};
    std::int64_t scoredAway = 0; // a sum of points, despite the column's name
    std::int64_t scoredHome = 0;
    double mov = 0;
    SpreadRecord spreadSeason{};

    // All seasons: never cleared.
    std::int64_t totalGames = 0;
    SpreadRecord spreadAllSeasons{};
    WinLossTie grass{};
    WinLossTie turf{};
    // In the order of the layout's divisions; the layout's count of them is used.
    std::array<WinLossTie, common::kMaxDivisionCount> vsDivision{};

    // The record against the division of that text in the row's layout; none for another text.
    WinLossTie* versus(const QString& division);
    const WinLossTie* versus(const QString& division) const;

    bool operator==(const TeamRow&) const = default;
};

// One row of a team's head-to-head history table.
using HistoryRow = WinLossTie;

// One row of Schedule: a week. Slots are kept by ordinal (1 to twice the layout's games).
struct WeekRow {
    int position = 0;                                    // 1 for the first row in stored order
    int week = 0;                                        // the row's Week
    int games = common::kGamesPerWeek;                   // the layout's games per week
    std::array<QString, common::kMaxSlotsPerWeek> names; // index 0 is ordinal 1

    const QString& slot(int ordinal) const { return names.at(static_cast<std::size_t>(ordinal - 1)); }
    const QString& away(int game) const { return slot(common::awayOrdinal(game)); }
    const QString& home(int game) const { return slot(common::homeOrdinal(game)); }
};

struct ScoreRow {
    int week = 0;
    QString away;
    std::int64_t awayScore = 0;
    QString home;
    std::int64_t homeScore = 0;
    bool operator==(const ScoreRow&) const = default;
};

struct StandingRow {
    QString team;
    WinLossTie record;
    double perc = 0;
    std::int64_t pointsFor = 0;
    std::int64_t pointsAgainst = 0;
};

// A team's final points rating of last season.
struct CarriedRating {
    QString team;
    double rating = 0;
    bool operator==(const CarriedRating&) const = default;
};

struct TeamUrl {
    QString team;
    QString url;
};

// One slot of a schedule row to write: its ordinal (1 to twice the games per week) and the team or "No Game".
struct WeekSlot {
    int ordinal = 0;
    QString team;
};

} // namespace tv::data
