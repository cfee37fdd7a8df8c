/*
 * Ranks teams by index from their game records and hands out division titles, playoff places and
 * byes. The constructor groups the teams by division and conference; place() and
 * divisionStandings() then sort copies of those groups through order(), which passes each group
 * level on win fraction to breakTie(). For a simulated season, startAgain() puts back what
 * keepAsStart() saved before the games are played and placed. The const ordering methods share
 * mutable buffers, so one table cannot be ordered from two threads at once.
 */
#include "outlook/league_table.h"

#include <QHash>

#include <algorithm>

namespace tv::outlook {
namespace {

// The groups ordered are a conference at most: insertion beats a general sort there.
template <typename Less> void insertionSort(int* begin, int* end, Less less)
{
    // An empty range leaves next at begin, so the loop ends at once instead of stepping past the
    // end.
    for (int* next = begin + (begin != end); next < end; ++next) {
        const int team = *next;
        int* place = next;
        for (; place != begin && less(team, *(place - 1)); --place)
            *place = *(place - 1);
        *place = team;
    }
}

} // namespace

LeagueTable::LeagueTable(const std::vector<QString>& divisions)
    : m_teams(static_cast<int>(divisions.size())), m_records(divisions.size()),
      m_headToHead(divisions.size() * divisions.size()), m_lots(divisions.size()), m_tieFraction(divisions.size())
{
    QHash<QString, int> divisionIndex;
    QHash<QString, int> conferenceIndex;
    for (int team = 0; team < m_teams; ++team) {
        const QString& division = divisions[static_cast<std::size_t>(team)];
        auto found = divisionIndex.constFind(division);
        if (found == divisionIndex.cend()) {
            const QString conference = division.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
            auto conferenceFound = conferenceIndex.constFind(conference);
            if (conferenceFound == conferenceIndex.cend()) {
                conferenceFound = conferenceIndex.insert(conference, static_cast<int>(m_conferenceDivisions.size()));
                m_conferenceDivisions.emplace_back();
            }
            found = divisionIndex.insert(division, static_cast<int>(m_divisionTeams.size()));
            m_conferenceDivisions[static_cast<std::size_t>(conferenceFound.value())].push_back(found.value());
            m_divisionTeams.emplace_back();
        }
        m_divisionOf.push_back(found.value());
        m_divisionTeams[static_cast<std::size_t>(found.value())].push_back(team);
    }
    m_conferenceOf.resize(divisions.size());
    for (std::size_t conference = 0; conference < m_conferenceDivisions.size(); ++conference) {
        for (const int division : m_conferenceDivisions[conference]) {
            for (const int team : m_divisionTeams[static_cast<std::size_t>(division)])
                m_conferenceOf[static_cast<std::size_t>(team)] = static_cast<int>(conference);
        }
    }
    m_scratch.reserve(divisions.size());
    m_winners.reserve(divisions.size());
    m_rest.reserve(divisions.size());
}

void LeagueTable::keepAsStart()
{
    m_start = m_records;
    m_startHeadToHead = m_headToHead;
}

void LeagueTable::startAgain()
{
    // Without an earlier keepAsStart() the saved vectors are empty, nothing is copied and the
    // games played so far stay in.
    std::copy(m_start.begin(), m_start.end(), m_records.begin());
    std::copy(m_startHeadToHead.begin(), m_startHeadToHead.end(), m_headToHead.begin());
}

void LeagueTable::order(int* begin, int* end, Scope scope) const
{
    const auto fraction = [this](int team) {
        const Record& record = m_records[static_cast<std::size_t>(team)].overall;
        return Fraction::of(record.halfWins, record.games);
    };
    // Fractions are compared by cross-multiplying, so uneven numbers of games need no rounding:
    // 3-1 (6 over 4) against 2-1 (4 over 3) gives 6*3 - 4*4 = 2, and 3-1 goes first. The index
    // decides between equals only to give a fixed order until breakTie() sorts them.
    insertionSort(begin, end, [&fraction](int a, int b) {
        const std::int64_t by = fraction(a).compare(fraction(b));
        return by != 0 ? by > 0 : a < b;
    });
    for (int* level = begin; level != end;) {
        int* levelEnd = level + 1;
        while (levelEnd != end && fraction(*levelEnd).compare(fraction(*level)) == 0)
            ++levelEnd;
        if (levelEnd - level > 1)
            breakTie(level, levelEnd, scope);
        level = levelEnd;
    }
}

void LeagueTable::breakTie(int* begin, int* end, Scope scope) const
{
    // Each level team's record against the other level teams, as one fraction.
    for (int* team = begin; team != end; ++team) {
        Record against;
        // A team's cell against itself stays zero as long as no game names one team twice, so it
        // need not be skipped.
        for (int* opponent = begin; opponent != end; ++opponent) {
            const Record& games = m_headToHead[pair(*team, *opponent)];
            against.halfWins += games.halfWins;
            against.games += games.games;
        }
        // Teams without games against the group count as .500: if A beat B twice and C met
        // neither, A has 4 over 2, C 1 over 1 and B 0 over 2, which orders them A, C, B.
        m_tieFraction[static_cast<std::size_t>(*team)] = Fraction::of(against.halfWins, against.games);
    }
    const auto within = [this, scope](std::size_t team) {
        const TeamRecords& records = m_records[team];
        const Record& games = scope == Scope::Division ? records.inDivision : records.inConference;
        return Fraction::of(games.halfWins, games.games);
    };
    // The fractions above cover the whole group and are not worked out again when a key separates
    // only some teams: those still level simply go on to the next key. The final index comparison
    // keeps the order strict when even the lots are equal.
    insertionSort(begin, end, [&](int a, int b) {
        const auto ia = static_cast<std::size_t>(a);
        const auto ib = static_cast<std::size_t>(b);
        if (const std::int64_t by = m_tieFraction[ia].compare(m_tieFraction[ib]); by != 0)
            return by > 0;
        if (const std::int64_t by = within(ia).compare(within(ib)); by != 0)
            return by > 0;
        if (m_records[ia].pointsDifference != m_records[ib].pointsDifference)
            return m_records[ia].pointsDifference > m_records[ib].pointsDifference;
        if (m_lots[ia] != m_lots[ib])
            return m_lots[ia] > m_lots[ib];
        return a < b;
    });
}

std::vector<int> LeagueTable::divisionStandings(int division) const
{
    // Sorting a copy keeps the list from divisions() in order of first appearance.
    std::vector<int> teams = m_divisionTeams[static_cast<std::size_t>(division)];
    order(teams.data(), teams.data() + teams.size(), Scope::Division);
    return teams;
}

void LeagueTable::place(const PlayoffFormat& format, Placings& placings) const
{
    const auto teams = static_cast<std::size_t>(m_teams);
    placings.title.assign(teams, 0);
    placings.playoffs.assign(teams, 0);
    placings.bye.assign(teams, 0);
    for (const std::vector<int>& divisions : m_conferenceDivisions) {
        m_winners.clear();
        m_rest.clear();
        for (const int division : divisions) {
            m_scratch = m_divisionTeams[static_cast<std::size_t>(division)];
            order(m_scratch.data(), m_scratch.data() + m_scratch.size(), Scope::Division);
            // A division exists only because some team named it, so front() has a team.
            m_winners.push_back(m_scratch.front());
            m_rest.insert(m_rest.end(), m_scratch.begin() + 1, m_scratch.end());
        }
        order(m_winners.data(), m_winners.data() + m_winners.size(), Scope::Conference);
        for (const int winner : m_winners)
            placings.title[static_cast<std::size_t>(winner)] = 1;
        // More divisions than the format seeds: the last winners try for a wild card.
        const std::size_t seeded = std::min(m_winners.size(), static_cast<std::size_t>(format.divisionWinners));
        m_rest.insert(m_rest.end(), m_winners.begin() + static_cast<std::ptrdiff_t>(seeded), m_winners.end());
        // Second places, lower places and unseeded winners compete as one list, with conference
        // records replacing division records in the tiebreak, even between teams of one division.
        order(m_rest.data(), m_rest.data() + m_rest.size(), Scope::Conference);
        // With three winners, three wild cards and two byes, a conference gets six places, and the
        // byes go to the first two winners.
        for (std::size_t seed = 0; seed < seeded; ++seed) {
            placings.playoffs[static_cast<std::size_t>(m_winners[seed])] = 1;
            if (seed < static_cast<std::size_t>(format.byes))
                placings.bye[static_cast<std::size_t>(m_winners[seed])] = 1;
        }
        const std::size_t wildCards = std::min(m_rest.size(), static_cast<std::size_t>(std::max(format.wildCards, 0)));
        for (std::size_t place = 0; place < wildCards; ++place)
            placings.playoffs[static_cast<std::size_t>(m_rest[place])] = 1;
    }
}

} // namespace tv::outlook
