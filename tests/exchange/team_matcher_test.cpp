#include "exchange/data_actions.h"
#include "exchange/team_matcher.h"
#include "exchange_test_support.h"
#include "support/temp_folder.h"

#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

// A name as a file may hold it, and the season's team it means (empty: refused for `reason`).
struct NameCase {
    const char* name;
    const char* text;
    const char* team;
    const char* reason;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

void expectMeaning(const TeamMatcher& matcher, const NameCase& c)
{
    const auto match = matcher.match(QString::fromUtf8(c.text));
    if (*c.team) {
        ASSERT_TRUE(std::holds_alternative<QString>(match))
            << std::get<TeamMatcher::NoMatch>(match).reason.toStdString();
        EXPECT_EQ(std::get<QString>(match).toStdString(), c.team);
    } else {
        ASSERT_TRUE(std::holds_alternative<TeamMatcher::NoMatch>(match)) << std::get<QString>(match).toStdString();
        EXPECT_EQ(std::get<TeamMatcher::NoMatch>(match).reason.toStdString(), c.reason);
    }
}

class Names1997 : public tv::test::DataFolderTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(Names1997, MeanTheClubsTeamOfTheSeason)
{
    expectMeaning(TeamMatcher(store().teamNames()), GetParam());
}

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

using AllNames1997 = tv::test::DataFolderTest;

// Every team of the season by its own name, its nickname (the last word of its name in this
// league) and its usual abbreviation, each meaning that team alone.
TEST_F(AllNames1997, EveryTeamIsKnownByItsNameNicknameAndAbbreviation)
{
    const std::vector<std::pair<const char*, const char*>> abbreviations = {
        {"ARI", "Arizona Cardinals"},    {"ATL", "Atlanta Falcons"},     {"BAL", "Baltimore Ravens"},
        {"BUF", "Buffalo Bills"},        {"CAR", "Carolina Panthers"},   {"CHI", "Chicago Bears"},
        {"CIN", "Cincinnati Bengals"},   {"DAL", "Dallas Cowboys"},      {"DEN", "Denver Broncos"},
        {"DET", "Detroit Lions"},        {"GB", "Green Bay Packers"},    {"IND", "Indianapolis Colts"},
        {"JAX", "Jacksonville Jaguars"}, {"KC", "Kansas City Chiefs"},   {"MIA", "Miami Dolphins"},
        {"MIN", "Minnesota Vikings"},    {"NE", "New England Patriots"}, {"NO", "New Orleans Saints"},
        {"NYG", "New York Giants"},      {"NYJ", "New York Jets"},       {"OAK", "Oakland Raiders"},
        {"PHI", "Philadelphia Eagles"},  {"PIT", "Pittsburgh Steelers"}, {"SD", "San Diego Chargers"},
        {"SF", "San Francisco 49ers"},   {"SEA", "Seattle Seahawks"},    {"STL", "St. Louis Rams"},
        {"TB", "Tampa Bay Buccaneers"},  {"TEN", "Tennessee Oilers"},    {"WAS", "Washington Redskins"},
    };
    const QStringList teams = store().teamNames();
    ASSERT_EQ(teams.size(), static_cast<qsizetype>(abbreviations.size()));
    const TeamMatcher matcher(teams);
    for (const auto& [abbreviation, team] : abbreviations) {
        const QString name = QString::fromUtf8(team);
        ASSERT_TRUE(teams.contains(name)) << team;
        const QString nickname = name.mid(name.lastIndexOf(QLatin1Char(' ')) + 1);
        for (const QString& text : {name, nickname, QString::fromUtf8(abbreviation)})
            expectMeaning(matcher, {team, text.toUtf8().constData(), team, ""});
    }
}

using NamesInFiles = tv::test::DataFolderTest;

TEST_F(NamesInFiles, AScheduleWritesTheSeasonsOwnNamesAndRefusesAnAmbiguousOneAtItsLineAndColumn)
{
    const Confirm yes = [](const QString&, bool) { return true; };
    const QString file = path(QStringLiteral("schedule.csv"));
    ASSERT_TRUE(test::writeFile(file, "week,away,home\n1,LV,Titans\n1,WSH,st. louis rams\n2,JAC,Houston Oilers\n"));
    const ActionResult done = importScheduleFile(store(), bookmark(), file, yes);
    ASSERT_EQ(done.status, ActionResult::Status::Done) << done.problems.join('\n').toStdString();
    EXPECT_EQ(store().week(1)->away(1), QStringLiteral("Oakland Raiders"));
    EXPECT_EQ(store().week(1)->home(1), QStringLiteral("Tennessee Oilers"));
    EXPECT_EQ(store().week(1)->away(2), QStringLiteral("Washington Redskins"));
    EXPECT_EQ(store().week(1)->home(2), QStringLiteral("St. Louis Rams"));
    EXPECT_EQ(store().week(2)->away(1), QStringLiteral("Jacksonville Jaguars"));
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
