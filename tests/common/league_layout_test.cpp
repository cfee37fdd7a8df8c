/*
 * Checks the tables that describe the two leagues. A parameterized test holds each layout to
 * counts given by hand and to rules within the layout: known divisions of equal size, names
 * without repeats, and lookups that lead back to the same team. A second test pins the current
 * league's divisions, their column names and the playing surfaces.
 */
#include "common/league_layout.h"

#include <QSet>

#include <map>

#include <gtest/gtest.h>

namespace tv::common {
namespace {

// The numbers of a case must fit together: teams are divisions times teams per division, as in 6 x
// 5 = 30 and 8 x 4 = 32, and a week has half as many games as there are teams.
struct LayoutCase {
    const char* name;
    League league;
    int teams;
    int divisions;
    int teamsPerDivision;
    int gamesPerWeek;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, EveryTeamStandsInOneOfItsDivisionsWhichAllHoldTheSameNumber)
{
    // Held by reference, because the lookup check below compares addresses inside this very
    // layout.
    const LeagueLayout& layout = leagueLayout(GetParam().league);
    EXPECT_EQ(layout.teamCount(), GetParam().teams);
    EXPECT_EQ(layout.divisionCount(), GetParam().divisions);
    // The two lists run side by side, one column name for each division.
    EXPECT_EQ(layout.divisionColumns.size(), layout.divisions.size());
    EXPECT_EQ(layout.gamesPerWeek, GetParam().gamesPerWeek);
    // Each game takes two slots, so 15 games make 30 and 16 make 32, one for each team.
    EXPECT_EQ(layout.slotsPerWeek(), 2 * GetParam().gamesPerWeek);
    // The key must lead back to the league it came from.
    EXPECT_EQ(leagueFromKey(layout.key), GetParam().league);

    std::map<QString, int> perDivision;
    QSet<QString> names;
    QSet<QString> nicknames;
    for (const LayoutTeam& team : layout.teams) {
        // A misspelt division stops the test here, before it could enter the count as a group of
        // its own.
        ASSERT_TRUE(layout.divisionIndex(team.division)) << team.name.toStdString();
        ++perDivision[team.division];
        names.insert(team.name);
        nicknames.insert(team.nickname);
        EXPECT_TRUE(team.name.endsWith(team.nickname)) << team.name.toStdString();
        EXPECT_TRUE(team.fieldType == "Grass" || team.fieldType == "Turf") << team.name.toStdString();
        // Compares pointers: the lookup must return the entry in the layout, not a copy or another
        // team of the same name.
        EXPECT_EQ(layout.team(team.name), &team);
    }
    // A set drops duplicates, so it reaches the full team count only if no name occurs twice.
    EXPECT_EQ(names.size(), GetParam().teams);
    EXPECT_EQ(nicknames.size(), GetParam().teams);
    // Goes through the layout's divisions, not the map's keys; a division without teams is then
    // looked up as 0 and fails.
    for (const QString& division : layout.divisions)
        EXPECT_EQ(perDivision[division], GetParam().teamsPerDivision) << division.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTest,
                         ::testing::Values(LayoutCase{"Y1997", League::Y1997, 30, 6, 5, 15},
                                           LayoutCase{"Current", League::Current, 32, 8, 4, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CurrentLayoutTest, DivisionsSurfacesAndColumnsAreTheLeaguesOfToday)
{
    const LeagueLayout& layout = leagueLayout(League::Current);
    // The order is part of the check, since the column names below must stand in the same order as
    // these divisions.
    EXPECT_EQ(layout.divisions, (std::vector<QString>{"AFC East", "AFC North", "AFC South", "AFC West", "NFC East",
                                                      "NFC North", "NFC South", "NFC West"}));
    EXPECT_EQ(layout.divisionColumns, (std::vector<QString>{"AFCeast", "AFCnorth", "AFCsouth", "AFCwest", "NFCeast",
                                                            "NFCnorth", "NFCsouth", "NFCwest"}));
    const std::map<QString, QString> divisionOf = {
        {"Houston Texans", "AFC South"},     {"Cleveland Browns", "AFC North"},     {"Las Vegas Raiders", "AFC West"},
        {"Seattle Seahawks", "NFC West"},    {"Arizona Cardinals", "NFC West"},     {"Atlanta Falcons", "NFC South"},
        {"Indianapolis Colts", "AFC South"}, {"Washington Commanders", "NFC East"},
    };
    for (const auto& [team, division] : divisionOf) {
        // Asserted first, because the next line follows the pointer.
        ASSERT_NE(layout.team(team), nullptr) << team.toStdString();
        EXPECT_EQ(layout.team(team)->division, division) << team.toStdString();
    }
    // Only the 17 turf teams are listed; the loop expects grass for the others, so a change of
    // surface in either direction fails.
    const QSet<QString> turf = {"Atlanta Falcons",      "Buffalo Bills",    "Carolina Panthers", "Cincinnati Bengals",
                                "Dallas Cowboys",       "Detroit Lions",    "Houston Texans",    "Indianapolis Colts",
                                "Los Angeles Chargers", "Los Angeles Rams", "Minnesota Vikings", "New England Patriots",
                                "New Orleans Saints",   "New York Giants",  "New York Jets",     "Seattle Seahawks",
                                "Tennessee Titans"};
    for (const LayoutTeam& team : layout.teams)
        EXPECT_EQ(team.fieldType, turf.contains(team.name) ? "Turf" : "Grass") << team.name.toStdString();
    EXPECT_EQ(LeagueLayout::conference("NFC South"), "NFC");
    // An unknown key gives no league rather than a default one.
    EXPECT_EQ(leagueFromKey("2002"), std::nullopt);
}

} // namespace
} // namespace tv::common
