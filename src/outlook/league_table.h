#pragma once

#include "outlook/playoff_format.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace tv::outlook {

// A win fraction kept exact: half-wins (a win 2, a tie 1) over twice the games.
struct Fraction {
    std::int64_t halfWins = 0;
    std::int64_t games = 0;

    // .500 for a team with no games in what is compared.
    static Fraction of(std::int64_t halfWins, std::int64_t games)
    {
        return games == 0 ? Fraction{1, 1} : Fraction{halfWins, games};
    }
    // Negative, zero or positive as this fraction is below, level with or above `other`.
    std::int64_t compare(const Fraction& other) const { return halfWins * other.games - other.halfWins * games; }
};

// Where each team, by index, finished one season: 1 for yes.
struct Placings {
    std::vector<char> title;
    std::vector<char> playoffs;
    std::vector<char> bye;
};

// The standings rule over one season's games: each team's record overall, within its division,
// within its conference and against every other team, and its points difference; from them the
// division order, the division winners, the playoff places and the byes. Games are added (and
// taken back, so one table serves many simulated seasons) by team index. Knows no team names.
class LeagueTable {
public:
    // Each team's division text, by team index; the conference is the text's first word.
    explicit LeagueTable(const std::vector<QString>& divisions);

    int teamCount() const { return m_teams; }
    // The divisions in order of first appearance, each its teams by index in that order.
    const std::vector<std::vector<int>>& divisions() const { return m_divisionTeams; }
    const std::vector<std::vector<int>>& conferences() const { return m_conferenceDivisions; }
    int divisionOf(int team) const { return m_divisionOf[static_cast<std::size_t>(team)]; }
    int conferenceOf(int team) const { return m_conferenceOf[static_cast<std::size_t>(team)]; }

    // A game away at home with the home margin (> 0 a home win, 0 a tie).
    void addGame(int away, int home, std::int64_t homeMargin);
    // The same for a game met again and again: its teams' places worked out once.
    struct Fixture {
        std::uint32_t away = 0;
        std::uint32_t home = 0;
        std::uint32_t homeAway = 0; // head-to-head cells
        std::uint32_t awayHome = 0;
        bool inDivision = false;
        bool inConference = false;
    };
    Fixture fixture(int away, int home) const;
    void play(const Fixture& game, std::int64_t homeMargin);
    // The games so far are where startAgain() goes back to: the posted games, before each
    // simulated season is played on top of them.
    void keepAsStart();
    void startAgain();
    // Each team's lot, by index: the last word between teams level on everything else, higher first.
    void setLots(const std::vector<std::uint32_t>& lots) { m_lots = lots; }

    std::int64_t halfWins(int team) const { return m_records[static_cast<std::size_t>(team)].overall.halfWins; }
    std::int64_t games(int team) const { return m_records[static_cast<std::size_t>(team)].overall.games; }

    // One division's teams, best first, by the whole rule.
    std::vector<int> divisionStandings(int division) const;
    // The season's division winners, playoff places and byes under `format`.
    void place(const PlayoffFormat& format, Placings& placings) const;

private:
    enum class Scope { Division, Conference };
    // Orders [begin, end) by win fraction; each level group once by the whole tiebreak chain.
    void order(int* begin, int* end, Scope scope) const;
    void breakTie(int* begin, int* end, Scope scope) const;
    std::size_t pair(int team, int opponent) const
    {
        return static_cast<std::size_t>(team) * static_cast<std::size_t>(m_teams) + static_cast<std::size_t>(opponent);
    }

    int m_teams = 0;
    std::vector<int> m_divisionOf;
    std::vector<int> m_conferenceOf;
    std::vector<std::vector<int>> m_divisionTeams;
    std::vector<std::vector<int>> m_conferenceDivisions;

    struct Record {
        std::int32_t halfWins = 0;
        std::int32_t games = 0;
    };
    // Each team's records, side by side so that one copy puts them back.
    struct TeamRecords {
        Record overall;
        Record inDivision;
        Record inConference;
        std::int64_t pointsDifference = 0;
    };
    std::vector<TeamRecords> m_records;
    std::vector<TeamRecords> m_start;
    std::vector<Record> m_headToHead; // team × opponent
    std::vector<Record> m_startHeadToHead;
    std::vector<std::uint32_t> m_lots;

    // Room for one placing, kept between calls so that a simulated season allocates nothing.
    mutable std::vector<int> m_scratch;
    mutable std::vector<int> m_winners;
    mutable std::vector<int> m_rest;
    mutable std::vector<Fraction> m_tieFraction;
};

inline LeagueTable::Fixture LeagueTable::fixture(int away, int home) const
{
    const auto a = static_cast<std::size_t>(away);
    const auto h = static_cast<std::size_t>(home);
    return {static_cast<std::uint32_t>(away),
            static_cast<std::uint32_t>(home),
            static_cast<std::uint32_t>(pair(home, away)),
            static_cast<std::uint32_t>(pair(away, home)),
            m_divisionOf[a] == m_divisionOf[h],
            m_conferenceOf[a] == m_conferenceOf[h]};
}

inline void LeagueTable::addGame(int away, int home, std::int64_t homeMargin)
{
    play(fixture(away, home), homeMargin);
}

inline void LeagueTable::play(const Fixture& game, std::int64_t homeMargin)
{
    const std::int32_t homeHalves = (homeMargin > 0) + (homeMargin >= 0);
    const std::int32_t awayHalves = 2 - homeHalves;
    TeamRecords& home = m_records[game.home];
    TeamRecords& away = m_records[game.away];
    home.overall.halfWins += homeHalves;
    ++home.overall.games;
    away.overall.halfWins += awayHalves;
    ++away.overall.games;
    if (game.inConference) {
        home.inConference.halfWins += homeHalves;
        ++home.inConference.games;
        away.inConference.halfWins += awayHalves;
        ++away.inConference.games;
        if (game.inDivision) {
            home.inDivision.halfWins += homeHalves;
            ++home.inDivision.games;
            away.inDivision.halfWins += awayHalves;
            ++away.inDivision.games;
        }
    }
    home.pointsDifference += homeMargin;
    away.pointsDifference -= homeMargin;
    m_headToHead[game.homeAway].halfWins += homeHalves;
    ++m_headToHead[game.homeAway].games;
    m_headToHead[game.awayHome].halfWins += awayHalves;
    ++m_headToHead[game.awayHome].games;
}

} // namespace tv::outlook
