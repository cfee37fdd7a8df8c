/*
 * Checks which team of a season a name from a file means, for the league of 1997 and for the
 * current one. Two tables of names run through expectMeaning, which compares the matcher's answer
 * with either a team or the complete text of a refusal. The same name can mean different teams in
 * the two leagues, because the matcher is built from the names of the season at hand. A further
 * test takes the names, nicknames and abbreviations of a whole league, and the last one follows
 * names through a schedule import into the store.
 */
#include "common/league_layout.h"
#include "exchange/data_actions.h"
#include "exchange/team_matcher.h"
#include "exchange_test_support.h"
#include "support/temp_folder.h"

#include <QTemporaryDir>

#include <map>
#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

// A name as a file may hold it, and the season's team it means (empty: refused for `reason`).
struct NameCase {
    // The name of the test case, not of a team. The fields are plain pointers that own nothing, so
    // the text behind them must outlive the use of the struct.
    const char* name;
    const char* text;
    const char* team;
    const char* reason;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

// Shared by the tables and by the test over whole leagues. A failed ASSERT leaves only this
// function, so a caller that loops goes on to its next name.
void expectMeaning(const TeamMatcher& matcher, const NameCase& c)
{
    const auto match = matcher.match(QString::fromUtf8(c.text));
    if (*c.team) {
        // The message reads the other alternative of the variant, which is in order because
        // GoogleTest evaluates it only when the assertion has failed.
        ASSERT_TRUE(std::holds_alternative<QString>(match))
            << std::get<TeamMatcher::NoMatch>(match).reason.toStdString();
        // One side is a std::string, so this compares characters. Two const char pointers would be
        // compared as addresses.
        EXPECT_EQ(std::get<QString>(match).toStdString(), c.team);
    } else {
        ASSERT_TRUE(std::holds_alternative<TeamMatcher::NoMatch>(match)) << std::get<QString>(match).toStdString();
        EXPECT_EQ(std::get<TeamMatcher::NoMatch>(match).reason.toStdString(), c.reason);
    }
}

// The fixture is used without naming a league, and the expected teams below are those of 1997.
class Names1997 : public tv::test::DataFolderTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(Names1997, MeanTheClubsTeamOfTheSeason)
{
    // The matcher knows nothing but the season's team names it is given, so what a name means
    // follows from this list.
    expectMeaning(TeamMatcher(store().teamNames()), GetParam());
}

// Later names lead back to the club's team of 1997: LV means the Oakland Raiders. A team's own
// place or abbreviation wins over another club's former one, so Baltimore is the Ravens although
// Baltimore Colts means Indianapolis. Houston can be the Oilers because the Texans are not in this
// league, and their full name is refused with that reason. LA fits three teams through their later
// names, so it is refused with a list of them.
INSTANTIATE_TEST_SUITE_P(
    Table, Names1997,
    ::testing::Values(
        NameCase{"FullName", "Dallas Cowboys", "Dallas Cowboys", ""},
        NameCase{"CaseStopsAndSpaces", " st louis   RAMS ", "St. Louis Rams", ""},
        NameCase{"Nickname", "Cowboys", "Dallas Cowboys", ""},
        NameCase{"OtherNickname", "Niners", "San Francisco 49ers", ""},
        NameCase{"Place", "Green Bay", "Green Bay Packers", ""}, NameCase{"Abbreviation", "DAL", "Dallas Cowboys", ""},
        NameCase{"Jax", "JAX", "Jacksonville Jaguars", ""}, NameCase{"Jac", "jac", "Jacksonville Jaguars", ""},
        NameCase{"Was", "WAS", "Washington Redskins", ""}, NameCase{"Wsh", "WSH", "Washington Redskins", ""},
        NameCase{"ThreeLetterForm", "GNB", "Green Bay Packers", ""},
        NameCase{"AbbreviationAndNickname", "KC Chiefs", "Kansas City Chiefs", ""},
        NameCase{"TodaysNameOfTheRaiders", "Las Vegas Raiders", "Oakland Raiders", ""},
        NameCase{"TodaysAbbreviationOfTheRaiders", "LV", "Oakland Raiders", ""},
        NameCase{"RaidersNickname", "Raiders", "Oakland Raiders", ""},
        NameCase{"TodaysChargers", "Los Angeles Chargers", "San Diego Chargers", ""},
        NameCase{"Lac", "LAC", "San Diego Chargers", ""}, NameCase{"Lar", "LAR", "St. Louis Rams", ""},
        NameCase{"Titans", "Tennessee Titans", "Tennessee Oilers", ""},
        NameCase{"TitansNickname", "Titans", "Tennessee Oilers", ""},
        NameCase{"HoustonOilers", "Houston Oilers", "Tennessee Oilers", ""},
        NameCase{"HoustonWithoutTheTexans", "Houston", "Tennessee Oilers", ""},
        NameCase{"Commanders", "Washington Commanders", "Washington Redskins", ""},
        NameCase{"FootballTeam", "Washington Football Team", "Washington Redskins", ""},
        NameCase{"PhoenixCardinals", "Phoenix Cardinals", "Arizona Cardinals", ""},
        NameCase{"BaltimoreColts", "Baltimore Colts", "Indianapolis Colts", ""},
        NameCase{"OwnTeamsPlaceFirst", "Baltimore", "Baltimore Ravens", ""},
        NameCase{"OwnTeamsAbbreviationFirst", "STL", "St. Louis Rams", ""},
        NameCase{"Unknown", "Jetz", "", "no team of the league is called \"Jetz\"."},
        NameCase{"LaterClub", "Houston Texans", "",
                 "no team of the league is called \"Houston Texans\" (Houston Texans: not in this season's league)."},
        NameCase{"LaterClubsNickname", "Browns", "",
                 "no team of the league is called \"Browns\" (Cleveland Browns: not in this season's league)."},
        NameCase{"NewYork", "New York", "",
                 "\"New York\" could be any of New York Giants, New York Jets; write the team's full name."},
        NameCase{"NY", "NY", "", "\"NY\" could be any of New York Giants, New York Jets; write the team's full name."},
        NameCase{"LosAngeles", "LA", "",
                 "\"LA\" could be any of Oakland Raiders, San Diego Chargers, St. Louis Rams; write the team's full "
                 "name."}),
    [](const auto& info) { return std::string(info.param.name); });

class NamesCurrent : public tv::test::DataFolderTest, public ::testing::WithParamInterface<NameCase> {
protected:
    // Hands the league to the base fixture, so the store is created with today's teams.
    NamesCurrent() : DataFolderTest(common::League::Current) {}
};

TEST_P(NamesCurrent, MeanTheClubsTeamOfTheSeason)
{
    expectMeaning(TeamMatcher(store().teamNames()), GetParam());
}

// The same rules in the other direction: former names lead to today's team, as OAK does to the Las
// Vegas Raiders. Houston now means the Texans, whose own place it is, while Houston Oilers in full
// still means Tennessee. St. Louis is no team's present place and was left by two clubs, the
// Cardinals and the Rams, so it is ambiguous, whereas LA is down to the two teams that play there.
INSTANTIATE_TEST_SUITE_P(
    Table, NamesCurrent,
    ::testing::Values(
        NameCase{"FullName", "Las Vegas Raiders", "Las Vegas Raiders", ""},
        NameCase{"Nickname", "Commanders", "Washington Commanders", ""},
        NameCase{"Place", "Cleveland", "Cleveland Browns", ""}, NameCase{"Lv", "LV", "Las Vegas Raiders", ""},
        NameCase{"Lvr", "LVR", "Las Vegas Raiders", ""}, NameCase{"Lar", "LAR", "Los Angeles Rams", ""},
        NameCase{"Lac", "LAC", "Los Angeles Chargers", ""},
        NameCase{"PlaceAndNickname", "LA Rams", "Los Angeles Rams", ""},
        NameCase{"Jac", "JAC", "Jacksonville Jaguars", ""}, NameCase{"Wsh", "WSH", "Washington Commanders", ""},
        NameCase{"OaklandRaiders", "Oakland Raiders", "Las Vegas Raiders", ""},
        NameCase{"Oak", "OAK", "Las Vegas Raiders", ""},
        NameCase{"LosAngelesRaiders", "Los Angeles Raiders", "Las Vegas Raiders", ""},
        NameCase{"SanDiegoChargers", "San Diego Chargers", "Los Angeles Chargers", ""},
        NameCase{"Sd", "SD", "Los Angeles Chargers", ""},
        NameCase{"StLouisRams", "St. Louis Rams", "Los Angeles Rams", ""},
        NameCase{"Redskins", "Washington Redskins", "Washington Commanders", ""},
        NameCase{"RedskinsNickname", "Redskins", "Washington Commanders", ""},
        NameCase{"FootballTeam", "Washington Football Team", "Washington Commanders", ""},
        NameCase{"Wft", "WFT", "Washington Commanders", ""},
        NameCase{"TennesseeOilers", "Tennessee Oilers", "Tennessee Titans", ""},
        NameCase{"HoustonOilers", "Houston Oilers", "Tennessee Titans", ""},
        NameCase{"OilersNickname", "Oilers", "Tennessee Titans", ""},
        NameCase{"HoustonIsTheTexans", "Houston", "Houston Texans", ""},
        NameCase{"HouIsTheTexans", "HOU", "Houston Texans", ""},
        NameCase{"BaltimoreIsTheRavens", "Baltimore", "Baltimore Ravens", ""},
        NameCase{"BaltimoreColts", "Baltimore Colts", "Indianapolis Colts", ""},
        NameCase{"Unknown", "Jetz", "", "no team of the league is called \"Jetz\"."},
        NameCase{"LosAngeles", "LA", "",
                 "\"LA\" could be any of Los Angeles Chargers, Los Angeles Rams; write the team's full name."},
        NameCase{"NewYork", "New York", "",
                 "\"New York\" could be any of New York Giants, New York Jets; write the team's full name."},
        NameCase{"StLouisOfTwoClubs", "St. Louis", "",
                 "\"St. Louis\" could be any of Arizona Cardinals, Los Angeles Rams; write the team's full name."}),
    [](const auto& info) { return std::string(info.param.name); });

// The usual abbreviation of every club of either league.
const std::map<QString, const char*>& usualAbbreviations()
{
    // Built at the first call and kept until the program ends, so the reference stays valid and
    // iterators from separate calls can be compared. The keys are team names: a club renamed
    // between the leagues has an entry for either name, such as TEN for both the Oilers and the
    // Titans.
    static const std::map<QString, const char*> abbreviations = {
        {"Arizona Cardinals", "ARI"},   {"Atlanta Falcons", "ATL"},    {"Baltimore Ravens", "BAL"},
        {"Buffalo Bills", "BUF"},       {"Carolina Panthers", "CAR"},  {"Chicago Bears", "CHI"},
        {"Cincinnati Bengals", "CIN"},  {"Cleveland Browns", "CLE"},   {"Dallas Cowboys", "DAL"},
        {"Denver Broncos", "DEN"},      {"Detroit Lions", "DET"},      {"Green Bay Packers", "GB"},
        {"Houston Texans", "HOU"},      {"Indianapolis Colts", "IND"}, {"Jacksonville Jaguars", "JAX"},
        {"Kansas City Chiefs", "KC"},   {"Las Vegas Raiders", "LV"},   {"Los Angeles Chargers", "LAC"},
        {"Los Angeles Rams", "LAR"},    {"Miami Dolphins", "MIA"},     {"Minnesota Vikings", "MIN"},
        {"New England Patriots", "NE"}, {"New Orleans Saints", "NO"},  {"New York Giants", "NYG"},
        {"New York Jets", "NYJ"},       {"Oakland Raiders", "OAK"},    {"Philadelphia Eagles", "PHI"},
        {"Pittsburgh Steelers", "PIT"}, {"San Diego Chargers", "SD"},  {"San Francisco 49ers", "SF"},
        {"Seattle Seahawks", "SEA"},    {"St. Louis Rams", "STL"},     {"Tampa Bay Buccaneers", "TB"},
        {"Tennessee Oilers", "TEN"},    {"Tennessee Titans", "TEN"},   {"Washington Commanders", "WAS"},
        {"Washington Redskins", "WAS"},
    };
    return abbreviations;
}

// Takes just a league as its parameter, and the test creates the season for it in a folder of its
// own.
class AllNames : public ::testing::TestWithParam<common::League> {};

// Every team of the season by its own name, its nickname and its usual abbreviation, each
// meaning that team alone.
TEST_P(AllNames, EveryTeamIsKnownByItsNameNicknameAndAbbreviation)
{
    QTemporaryDir folder;
    const data::SeasonStore store(folder.path(), GetParam());
    const TeamMatcher matcher(store.teamNames());
    // The store and its layout must agree on the number of teams. Otherwise the loop over the
    // layout could pass while a team of the store went untested.
    ASSERT_EQ(store.teamNames().size(), store.layout().teamCount());
    for (const common::LayoutTeam& team : store.layout().teams) {
        const auto abbreviation = usualAbbreviations().find(team.name);
        // A team added to a layout also needs an entry in the map above. Without one the test
        // stops here and names the team, before the iterator is used.
        ASSERT_NE(abbreviation, usualAbbreviations().end()) << team.name.toStdString();
        // Held in a variable because the pointers from c_str() are used for all three spellings
        // below.
        const std::string name = team.name.toStdString();
        // Three spellings of each team must lead to its full name: for Dallas these are "Dallas
        // Cowboys", "Cowboys" and "DAL". The bytes made by toUtf8() are a temporary that lasts
        // until the call has returned, just long enough for the NameCase that points into it.
        for (const QString& text : {team.name, team.nickname, QString::fromUtf8(abbreviation->second)})
            expectMeaning(matcher, {name.c_str(), text.toUtf8().constData(), name.c_str(), ""});
    }
}

INSTANTIATE_TEST_SUITE_P(Leagues, AllNames, ::testing::Values(common::League::Y1997, common::League::Current),
                         [](const auto& info) {
                             // The text becomes the end of the test's name, where GoogleTest takes
                             // letters and digits.
                             return info.param == common::League::Current ? "Current" : "League1997";
                         });

using NamesInFiles = tv::test::DataFolderTest;

// The first file shows that the store receives the season's own spelling and not what the file
// wrote. The second shows that one bad name stops the import of the complete file.
TEST_F(NamesInFiles, AScheduleWritesTheSeasonsOwnNamesAndRefusesAnAmbiguousOneAtItsLineAndColumn)
{
    const Confirm yes = [](const QString&, bool) { return true; };
    const QString file = path(QStringLiteral("schedule.csv"));
    // Later, former, abbreviated and carelessly typed names in one file. Two rows of week 1 fill
    // its slots 1 and 2, and the row of week 2 starts again at slot 1.
    ASSERT_TRUE(test::writeFile(file, "week,away,home\n1,LV,Titans\n1,WSH,st. louis rams\n2,JAC,Houston Oilers\n"));
    const ActionResult done = importScheduleFile(store(), bookmark(), file, yes);
    ASSERT_EQ(done.status, ActionResult::Status::Done) << done.problems.join('\n').toStdString();
    EXPECT_EQ(store().week(1)->away(1), QStringLiteral("Oakland Raiders"));
    EXPECT_EQ(store().week(1)->home(1), QStringLiteral("Tennessee Oilers"));
    EXPECT_EQ(store().week(1)->away(2), QStringLiteral("Washington Redskins"));
    EXPECT_EQ(store().week(1)->home(2), QStringLiteral("St. Louis Rams"));
    EXPECT_EQ(store().week(2)->away(1), QStringLiteral("Jacksonville Jaguars"));
    // Titans in week 1 and Houston Oilers here are two names of one club, so both are stored as
    // the Tennessee Oilers.
    EXPECT_EQ(store().week(2)->home(1), QStringLiteral("Tennessee Oilers"));

    ASSERT_TRUE(test::writeFile(file, "week,away,home\n3,Dallas,Miami\n3,Buffalo,New York\n"));
    const QByteArray before = snapshotFiles();
    const ActionResult refused = importScheduleFile(store(), bookmark(), file, yes);
    ASSERT_EQ(refused.status, ActionResult::Status::Refused);
    EXPECT_EQ(refused.problems, QStringList{QStringLiteral("line 3, column 3: \"New York\" could be any of New York "
                                                           "Giants, New York Jets; write the team's full name.")});
    EXPECT_EQ(snapshotFiles(), before);
}

} // namespace
} // namespace tv::exchange
