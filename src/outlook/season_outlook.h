#pragma once

#include "forecast/rating_forecast.h"
#include "outlook/playoff_format.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace tv::outlook {

inline constexpr int kDefaultSimulations = 20000;

struct OutlookTeam {
    QString name;
    QString division;
};

// A game still to play, away at home.
struct Pairing {
    QString away;
    QString home;
};

// The season as it stands: what the outlook is worked out from. Games naming a team outside
// `teams`, or the same team twice, are left out.
struct OutlookSeason {
    std::vector<OutlookTeam> teams; // stored order
    std::vector<QString> divisions; // the layout's division order; others follow as first met
    std::vector<forecast::Game> posted;
    std::vector<Pairing> remaining;
    forecast::Ratings carried; // last season's final ratings: the fit's prior
    PlayoffFormat format;
};

// One chance: the share of simulated seasons, and whether the posted games alone settle it.
struct Chance {
    double share = 0;
    bool decided = false;
};

struct TeamOutlook {
    QString team;
    QString division;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    std::int64_t ties = 0;
    double expectedWins = 0; // posted and simulated, a tie half a win
    Chance divisionTitle;
    Chance playoffs;
    Chance bye;
};

struct SeasonOutlook {
    // By division, each in its standings order over the posted games.
    std::vector<TeamOutlook> teams;
    int simulations = 0;
    int postedGames = 0;
    int remainingGames = 0;
};

// Plays the remaining games `simulations` times from the rating forecast fitted to every posted
// game (carried ratings as its prior), each home margin drawn from Normal(forecast margin, σ)
// and rounded to a whole point, halves away from zero; counts each team's division titles,
// playoff places and byes under the standings rule. The random draws start from a seed made
// from the season's contents, so the same season always gives the same figures.
SeasonOutlook simulateOutlook(const OutlookSeason& season, int simulations = kDefaultSimulations);

// The seed simulateOutlook starts from: the same for the same teams, games, ratings and format.
std::uint64_t outlookSeed(const OutlookSeason& season);

} // namespace tv::outlook
