#include "common/league.h"
#include "common/slots.h"
#include "exchange/data_actions.h"
#include "exchange/team_matcher.h"
#include "exchange_test_support.h"
#include "support/temp_folder.h"

#include <map>

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

class ScheduleImportTest : public tv::test::DataFolderTest {
protected:
    ActionResult import(const QString& path, bool answer = true)
    {
        return importScheduleFile(store(), path, [&](const QString& question, bool replaces) {
            m_questions.push_back({question, replaces});
            return answer;
        });
    }

    std::vector<std::pair<QString, bool>> m_questions;
};

TEST_F(ScheduleImportTest, The1997FilePutsEveryGameInTheSlotTheFileGivesIt)
{
    const ActionResult result = import(test::season1997Path());
    ASSERT_EQ(result.status, ActionResult::Status::Done) << result.problems.join('\n').toStdString();
    EXPECT_EQ(result.report, QStringLiteral("Imported the schedule of weeks 1 to 17: 240 games."));
    ASSERT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(m_questions[0].first, QStringLiteral("Import the schedule of weeks 1 to 17: 240 games?"));
    EXPECT_FALSE(m_questions[0].second);

    std::map<int, std::vector<std::pair<QString, QString>>> expected;
    for (const test::Game1997& game : test::season1997())
        expected[game.week].emplace_back(game.away, game.home);
    for (int week = 1; week <= store().weekCount(); ++week) {
        const data::WeekRow row = *store().week(week);
        const auto& games = expected[week];
        for (int game = 1; game <= common::kGamesPerWeek; ++game) {
            const bool scheduled = game <= static_cast<int>(games.size());
            EXPECT_EQ(row.away(game), scheduled ? games[game - 1].first : common::kNoGame) << week << "/" << game;
            EXPECT_EQ(row.home(game), scheduled ? games[game - 1].second : common::kNoGame) << week << "/" << game;
        }
    }
}

TEST_F(ScheduleImportTest, WeeksThatHoldGamesAreNamedInTheQuestionAndKeptWhenItIsDeclined)
{
    scheduleWeek(1, {{QStringLiteral("Chicago Bears"), QStringLiteral("Dallas Cowboys")}});
    scheduleWeek(20, {{QStringLiteral("Chicago Bears"), QStringLiteral("Dallas Cowboys")}});
    const QByteArray before = snapshotFiles();

    const ActionResult declined = import(test::season1997Path(), false);
    EXPECT_EQ(declined.status, ActionResult::Status::Declined);
    ASSERT_EQ(m_questions.size(), 1u);
    EXPECT_TRUE(m_questions[0].second);
    EXPECT_EQ(m_questions[0].first, QStringLiteral("Import the schedule of weeks 1 to 17: 240 games?\n\nWeek 1 already "
                                                   "holds games. They will be replaced; the other weeks stay as they "
                                                   "are."));
    EXPECT_EQ(snapshotFiles(), before);

    ASSERT_EQ(import(test::season1997Path()).status, ActionResult::Status::Done);
    EXPECT_EQ(store().week(1)->away(1), QStringLiteral("Jacksonville Jaguars"));
    EXPECT_EQ(store().week(20)->away(1), QStringLiteral("Chicago Bears"));
}

struct MatchCase {
    const char* name;
    const char* text;
    const char* team; // empty: no match, the reason holding `reason`
    const char* reason;
};

void PrintTo(const MatchCase& c, std::ostream* os)
{
    *os << c.name;
}

class TeamMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(TeamMatchTest, FindsTheLeaguesSpelling)
{
    const TeamMatcher matcher({QStringLiteral("New York Jets"), QStringLiteral("San Francisco 49ers"),
                               QStringLiteral("St. Louis Rams"), QStringLiteral("Los Angeles Rams")});
    const auto match = matcher.match(QString::fromUtf8(GetParam().text));
    if (*GetParam().team) {
        ASSERT_TRUE(std::holds_alternative<QString>(match));
        EXPECT_EQ(std::get<QString>(match), QString::fromUtf8(GetParam().team));
    } else {
        ASSERT_TRUE(std::holds_alternative<TeamMatcher::NoMatch>(match));
        EXPECT_EQ(std::get<TeamMatcher::NoMatch>(match).reason, QString::fromUtf8(GetParam().reason));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, TeamMatchTest,
    ::testing::Values(MatchCase{"FullName", "New York Jets", "New York Jets", ""},
                      MatchCase{"OtherCaseAndSpaces", "  new york JETS ", "New York Jets", ""},
                      MatchCase{"Nickname", "Jets", "New York Jets", ""},
                      MatchCase{"NicknameWithDigits", "49ERS", "San Francisco 49ers", ""},
                      MatchCase{
                          "AmbiguousNickname", "Rams", "",
                          "\"Rams\" could be any of St. Louis Rams, Los Angeles Rams; write the team's full name."},
                      MatchCase{"CityAlone", "New York", "", "no team of the league is called \"New York\"."},
                      MatchCase{"NoBreakSpace", "New\u00A0York Jets", "",
                                "no team of the league is called \"New\u00A0York Jets\": its character 4 is a "
                                "no-break space (U+00A0), not a plain space."},
                      MatchCase{"ZeroWidthSpace", "Jets\u200B", "",
                                "no team of the league is called \"Jets\u200B\": its character 5 is an invisible "
                                "character (U+200B)."},
                      MatchCase{"Empty", " ", "", "no team is named: the field is empty."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::exchange
