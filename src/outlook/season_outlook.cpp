/*
 * Turns a season's posted and remaining games into each team's chances of a division title, a
 * playoff place and a bye. simulateOutlook numbers the teams, enters the posted games in one
 * LeagueTable and forecasts the rest, then plays those out run after run, rewinding the table to
 * the posted games between runs. The random draws are seeded from outlookSeed, so equal input
 * gives equal figures. Afterwards Settled asks of the rewound table whether a share of 0 or 1 is
 * certain or merely what the runs happened to show, and divisionOrder arranges the rows.
 */
#include "outlook/season_outlook.h"

#include "outlook/league_table.h"
#include "outlook/random_draws.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

namespace tv::outlook {
namespace {

struct Record {
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    std::int64_t ties = 0;
    void add(std::int64_t margin) { ++(margin > 0 ? wins : margin < 0 ? losses : ties); }
};

struct GameToPlay {
    LeagueTable::Fixture teams;
    double margin = 0; // the forecast's
};

// Rounded to a whole point, halves away from zero; the part after the point is exact in doubles.
std::int64_t wholePoints(double margin)
{
    // The cast drops the fraction towards zero, so the rest keeps the margin's sign: 2.5 gives 2
    // and 0.5, hence 3; -2.5 gives -2 and -0.5, hence -3; 0.4 gives 0, a tie.
    auto whole = static_cast<std::int64_t>(margin);
    const double rest = margin - static_cast<double>(whole);
    if (rest >= 0.5)
        ++whole;
    else if (rest <= -0.5)
        --whole;
    return whole;
}

// FNV-1a over the season's contents, in an order that does not depend on hashing.
class ContentHash {
public:
    void add(const QString& text)
    {
        addBytes(text.constData(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
        // The length closes off the text, so that "ab", "c" and "a", "bc" do not run together into
        // the same bytes.
        add(static_cast<std::int64_t>(text.size()));
    }
    void add(std::int64_t value) { addBytes(&value, sizeof value); }
    void add(double value) { addBytes(&value, sizeof value); }
    std::uint64_t value() const { return m_value; }

private:
    void addBytes(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            m_value ^= bytes[i];
            m_value *= 0x100000001b3ULL;
        }
    }
    std::uint64_t m_value = 0xcbf29ce484222325ULL;
};

// A team's win fraction at its worst (every game left lost) and at its best (every one won).
struct Reach {
    Fraction worst;
    Fraction best;
};

// Which chances the posted games alone settle, from what each team can still reach: sufficient
// conditions only, so a chance not shown as settled may still be.
class Settled {
public:
    // Keeps a reference to the table but takes the reach figures now, so the table must hold the
    // posted games alone at this point and outlive this object.
    Settled(const LeagueTable& table, const std::vector<int>& gamesLeft, const PlayoffFormat& format)
        : m_table(table), m_format(format)
    {
        for (int team = 0; team < table.teamCount(); ++team) {
            const std::int64_t left = gamesLeft[static_cast<std::size_t>(team)];
            const std::int64_t games = table.games(team) + left;
            // A won game is worth two half wins: 17 half wins with 3 games left reach from 17 to
            // 23, both over the same full count of games.
            m_reach.push_back(
                {Fraction::of(table.halfWins(team), games), Fraction::of(table.halfWins(team) + 2 * left, games)});
            m_conferenceHasGames.resize(table.conferences().size(), false);
            if (left > 0)
                m_conferenceHasGames[static_cast<std::size_t>(table.conferenceOf(team))] = true;
        }
    }

    bool title(int team, double share) const
    {
        return settledBy(
            team, share, [&] { return winsDivision(team); }, [&] { return outOfDivision(team); });
    }
    bool playoffs(int team, double share) const
    {
        // If the team misses its title, its own division's winner is among those counted. So with
        // 3 wild cards and 3 others able to draw level, at most 2 stand before it in the wild-card
        // race.
        const auto in = [&] { return winsDivision(team) || reachingLevel(team) <= m_format.wildCards; };
        const auto out = [&] { return outOfDivision(team) && surelyAheadNotWinning(team) >= m_format.wildCards; };
        return settledBy(team, share, in, out);
    }
    bool bye(int team, double share) const
    {
        const auto in = [&] { return winsDivision(team) && divisionsReaching(team, false) < m_format.byes; };
        const auto out = [&] { return outOfDivision(team) || divisionsReaching(team, true) >= m_format.byes; };
        return settledBy(team, share, in, out);
    }

private:
    template <typename In, typename Out> bool settledBy(int team, double share, In in, Out out) const
    {
        // A share in between means the runs saw both outcomes. Exact comparison works because a
        // count of 0 divides to exactly 0 and a count equal to the runs to exactly 1.
        if (share != 0 && share != 1)
            return false;
        // With no games left in the conference the share stands as it is; the tests below would
        // leave teams level on win fraction unsettled, since they ask for a strict lead.
        if (!m_conferenceHasGames[static_cast<std::size_t>(m_table.conferenceOf(team))])
            return true;
        return share == 1 ? in() : out();
    }
    const Fraction& worst(int team) const { return m_reach[static_cast<std::size_t>(team)].worst; }
    const Fraction& best(int team) const { return m_reach[static_cast<std::size_t>(team)].best; }
    const std::vector<int>& division(int team) const
    {
        return m_table.divisions()[static_cast<std::size_t>(m_table.divisionOf(team))];
    }
    // A level finish is not enough, as it would go to tie-breaks that are not examined here. The
    // team itself is skipped, since its worst cannot beat its own best.
    bool winsDivision(int team) const
    {
        return std::all_of(division(team).begin(), division(team).end(),
                           [&](int other) { return other == team || worst(team).compare(best(other)) > 0; });
    }
    bool outOfDivision(int team) const
    {
        return std::any_of(division(team).begin(), division(team).end(),
                           [&](int other) { return worst(other).compare(best(team)) > 0; });
    }
    template <typename Each> void eachInConference(int team, Each each) const
    {
        for (const int division : m_table.conferences()[static_cast<std::size_t>(m_table.conferenceOf(team))]) {
            for (const int other : m_table.divisions()[static_cast<std::size_t>(division)]) {
                if (other != team)
                    each(other, division);
            }
        }
    }
    // Other teams of the conference that can finish level with the team's worst or above it.
    int reachingLevel(int team) const
    {
        int reaching = 0;
        // Level counts as reaching, because a tie-break could then put the other team ahead.
        eachInConference(team, [&](int other, int) { reaching += best(other).compare(worst(team)) >= 0; });
        return reaching;
    }
    // Teams sure to finish above `team` that cannot all be division winners: at most one a division is.
    int surelyAheadNotWinning(int team) const
    {
        int ahead = 0;
        std::set<int> divisions;
        eachInConference(team, [&](int other, int division) {
            if (worst(other).compare(best(team)) > 0) {
                ++ahead;
                divisions.insert(division);
            }
        });
        // Four such teams from two divisions give 2: at most two of them can take titles, so at
        // least two compete for wild cards ahead of the team.
        return ahead - static_cast<int>(divisions.size());
    }
    // Other divisions of the conference whose winner can finish level with `team` or above it
    // (or, with `surely`, is sure to finish above it).
    int divisionsReaching(int team, bool surely) const
    {
        std::set<int> divisions;
        eachInConference(team, [&](int other, int division) {
            if (division == m_table.divisionOf(team))
                return;
            // One team sure to finish above is enough for the division, since its winner finishes
            // at least as high.
            if (surely ? worst(other).compare(best(team)) > 0 : best(other).compare(worst(team)) >= 0)
                divisions.insert(division);
        });
        return static_cast<int>(divisions.size());
    }

    const LeagueTable& m_table;
    PlayoffFormat m_format;
    std::vector<Reach> m_reach;
    std::vector<bool> m_conferenceHasGames;
};

std::vector<int> divisionOrder(const OutlookSeason& season, const LeagueTable& table)
{
    const auto rank = [&season](const QString& division) {
        // A division missing from the layout's list ranks at the list's size, after the listed
        // ones; several of these tie, and the stable sort keeps them in table order.
        const auto found = std::find(season.divisions.begin(), season.divisions.end(), division);
        return found - season.divisions.begin();
    };
    std::vector<int> divisions(table.divisions().size());
    for (std::size_t d = 0; d < divisions.size(); ++d)
        divisions[d] = static_cast<int>(d);
    std::stable_sort(divisions.begin(), divisions.end(), [&](int a, int b) {
        const QString& first =
            season.teams[static_cast<std::size_t>(table.divisions()[static_cast<std::size_t>(a)].front())].division;
        const QString& second =
            season.teams[static_cast<std::size_t>(table.divisions()[static_cast<std::size_t>(b)].front())].division;
        return rank(first) < rank(second);
    });
    return divisions;
}

} // namespace

std::uint64_t outlookSeed(const OutlookSeason& season)
{
    // The division order and the number of simulations stay out of the seed: the first only orders
    // the rows, and a longer simulation begins with the same seasons as a shorter one.
    ContentHash hash;
    for (const OutlookTeam& team : season.teams) {
        hash.add(team.name);
        hash.add(team.division);
    }
    for (const forecast::Game& game : season.posted) {
        // The cast picks the integer overload; a plain int would be ambiguous between the integer
        // and the double one.
        hash.add(static_cast<std::int64_t>(game.week));
        hash.add(game.away);
        hash.add(game.home);
        hash.add(game.awayScore);
        hash.add(game.homeScore);
    }
    for (const Pairing& game : season.remaining) {
        hash.add(game.away);
        hash.add(game.home);
    }
    const std::map<QString, double> carried(season.carried.keyValueBegin(), season.carried.keyValueEnd());
    for (const auto& [team, rating] : carried) {
        hash.add(team);
        hash.add(rating);
    }
    hash.add(static_cast<std::int64_t>(season.format.divisionWinners));
    hash.add(static_cast<std::int64_t>(season.format.wildCards));
    hash.add(static_cast<std::int64_t>(season.format.byes));
    return hash.value();
}

SeasonOutlook simulateOutlook(const OutlookSeason& season, int simulations)
{
    QStringList names;
    std::vector<QString> divisions;
    QHash<QString, int> index;
    for (const OutlookTeam& team : season.teams) {
        // A repeated name keeps its first entry and division, so that names, divisions, index and
        // the table agree on one number a team.
        if (index.contains(team.name))
            continue;
        index.insert(team.name, static_cast<int>(names.size()));
        names << team.name;
        divisions.push_back(team.division);
    }
    const auto indexOf = [&index](const QString& away, const QString& home) -> std::optional<std::pair<int, int>> {
        const int a = index.value(away, -1);
        const int h = index.value(home, -1);
        if (a < 0 || h < 0 || a == h)
            return std::nullopt;
        return std::pair{a, h};
    };

    LeagueTable table(divisions);
    std::vector<Record> records(divisions.size());
    SeasonOutlook outlook;
    outlook.simulations = std::max(simulations, 0);
    for (const forecast::Game& game : season.posted) {
        if (const auto teams = indexOf(game.away, game.home)) {
            // Home minus away, the same sign as the forecast margins played later, with the away
            // team's number first.
            table.addGame(teams->first, teams->second, game.homeScore - game.awayScore);
            records[static_cast<std::size_t>(teams->second)].add(game.homeScore - game.awayScore);
            records[static_cast<std::size_t>(teams->first)].add(game.awayScore - game.homeScore);
            ++outlook.postedGames;
        }
    }

    const forecast::Parameters parameters;
    const forecast::SeasonRatings ratings(names, season.posted, season.carried, parameters);
    std::vector<GameToPlay> toPlay;
    std::vector<int> gamesLeft(divisions.size(), 0);
    for (const Pairing& game : season.remaining) {
        if (const auto teams = indexOf(game.away, game.home)) {
            toPlay.push_back(
                {table.fixture(teams->first, teams->second), ratings.forecast(game.away, game.home).margin});
            ++gamesLeft[static_cast<std::size_t>(teams->first)];
            ++gamesLeft[static_cast<std::size_t>(teams->second)];
        }
    }
    outlook.remainingGames = static_cast<int>(toPlay.size());

    const auto teamCount = divisions.size();
    std::vector<std::int64_t> titles(teamCount, 0), places(teamCount, 0), byes(teamCount, 0), halfWins(teamCount, 0);
    std::vector<std::uint32_t> lots(teamCount);
    Placings placings;
    RandomDraws draws(outlookSeed(season));
    // Comes after the last posted game: startAgain goes back to this point, and without that the
    // simulated games of one run would count in the next.
    table.keepAsStart();
    for (int run = 0; run < outlook.simulations; ++run) {
        for (const GameToPlay& game : toPlay) {
            // A forecast of 3 with a draw worth -4.6 comes to -1.6, rounds to -2 and is an away
            // win.
            table.play(game.teams, wholePoints(game.margin + parameters.marginSpread * draws.normal()));
        }
        // New lots for each run, so that a tie that comes down to them does not fall to the same
        // team throughout.
        for (std::uint32_t& lot : lots)
            lot = draws.lot();
        table.setLots(lots);
        table.place(season.format, placings);
        for (std::size_t t = 0; t < teamCount; ++t) {
            titles[t] += placings.title[t];
            places[t] += placings.playoffs[t];
            byes[t] += placings.bye[t];
            halfWins[t] += table.halfWins(static_cast<int>(t));
        }
        table.startAgain();
    }

    // The standings order comes from the posted games alone, by stored order where all else is level.
    table.setLots(std::vector<std::uint32_t>(teamCount, 0));
    // The loop has left the table at the posted games, which Settled and the standings below rely
    // on.
    const Settled settled(table, gamesLeft, season.format);
    // Keeps the division below defined without simulations; the counts are then 0 and so are the
    // shares.
    const double runs = std::max(outlook.simulations, 1);
    for (const int division : divisionOrder(season, table)) {
        for (const int team : table.divisionStandings(division)) {
            const auto t = static_cast<std::size_t>(team);
            TeamOutlook row;
            row.team = names[team];
            row.division = divisions[t];
            row.wins = records[t].wins;
            row.losses = records[t].losses;
            row.ties = records[t].ties;
            // 460000 half wins over 20000 runs are 11.5 wins. Without runs the posted games alone
            // give the figure.
            row.expectedWins = outlook.simulations == 0 ? static_cast<double>(table.halfWins(team)) / 2
                                                        : static_cast<double>(halfWins[t]) / 2 / runs;
            const auto chance = [&](std::int64_t count, auto isSettled) {
                const double share = static_cast<double>(count) / runs;
                return Chance{share, (settled.*isSettled)(team, share)};
            };
            row.divisionTitle = chance(titles[t], &Settled::title);
            row.playoffs = chance(places[t], &Settled::playoffs);
            row.bye = chance(byes[t], &Settled::bye);
            outlook.teams.push_back(row);
        }
    }
    return outlook;
}

} // namespace tv::outlook
