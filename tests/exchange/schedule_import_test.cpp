/*
 * Checks how a schedule file reaches the weeks of a season: which slot a game gets, what the user
 * is asked first, and when the import is refused. The fixture's import() calls importScheduleFile
 * with a callback that records each question, so a test can check both the wording and that no
 * question came before a refusal. OverPostedTest starts from a season with three posted games and
 * feeds it files for week 1 that keep, move or drop them. The last table tests TeamMatcher by
 * itself on a short list of names.
 */
#include "common/league.h"
#include "common/slots.h"
#include "entry/next_game.h"
#include "exchange/data_actions.h"
#include "exchange/team_matcher.h"
#include "exchange_test_support.h"
#include "support/temp_folder.h"

#include <map>
#include <ostream>

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

class ScheduleImportTest : public tv::test::DataFolderTest {
protected:
    // Runs the import and gives the same answer to whatever is asked. The questions add up over
    // several calls, so a test that imports twice must check or clear them in between.
    ActionResult import(const QString& path, bool answer = true)
    {
        return importScheduleFile(store(), bookmark(), path, [&](const QString& question, bool replaces) {
            m_questions.push_back({question, replaces});
            return answer;
        });
    }

    // The question's text, and whether the import would replace games the season already holds.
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

    // Games are collected by week in file order, and this order is what decides the slot: the
    // first game listed for a week belongs in its slot 1.
    std::map<int, std::vector<std::pair<QString, QString>>> expected;
    for (const test::Game1997& game : test::season1997())
        expected[game.week].emplace_back(game.away, game.home);
    for (int week = 1; week <= store().weekCount(); ++week) {
        const data::WeekRow row = *store().week(week);
        // operator[] adds an empty list for a week the file does not mention, so the weeks after
        // 17 are checked too and must hold no game in any slot.
        const auto& games = expected[week];
        for (int game = 1; game <= common::kGamesPerWeek; ++game) {
            // Slots count from 1 and the list from 0, hence games[game - 1]. In a week with 13
            // games, slot 13 reads index 12 and slot 14 must be empty.
            const bool scheduled = game <= static_cast<int>(games.size());
            EXPECT_EQ(row.away(game), scheduled ? games[game - 1].first : common::kNoGame) << week << "/" << game;
            EXPECT_EQ(row.home(game), scheduled ? games[game - 1].second : common::kNoGame) << week << "/" << game;
        }
    }
}

// Week 1 is in the file and week 20 is not, so one of them would be overwritten and the other must
// be left alone. The question has to name week 1 only.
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
    // The question comes before the first write, so a declined import leaves the files byte for
    // byte as they were.
    EXPECT_EQ(snapshotFiles(), before);

    // The same file, now agreed to: week 1 takes the file's first game and week 20 keeps its own.
    ASSERT_EQ(import(test::season1997Path()).status, ActionResult::Status::Done);
    EXPECT_EQ(store().week(1)->away(1), QStringLiteral("Jacksonville Jaguars"));
    EXPECT_EQ(store().week(20)->away(1), QStringLiteral("Chicago Bears"));
}

// What a schedule file does to week 1 of 1997, whose first three games are posted: the games
// it lists there, as indexes into the week's games of the 1997 file.
struct OverPostedCase {
    const char* name;
    // Counted from 0, while the place in this list gives the slot: {1, 0, 2, 3} puts the week's
    // second game in slot 1 and its first in slot 2.
    std::vector<int> week1;
    QStringList problems; // none: imported, with `question` asked
    const char* question;
};

void PrintTo(const OverPostedCase& c, std::ostream* os)
{
    *os << c.name;
}

class OverPostedTest : public ScheduleImportTest, public ::testing::WithParamInterface<OverPostedCase> {
protected:
    // Leaves week 1 with its first three games posted and the bookmark at game 4. The setup's own
    // question is cleared, so that the tests count just the one from the import they make.
    OverPostedTest()
    {
        bookmark().write({1, 1});
        EXPECT_EQ(import(test::season1997Path()).status, ActionResult::Status::Done);
        m_questions.clear();
        // Kept in a variable because begin() and begin() + 3 must come from the same vector.
        const std::vector<test::Game1997> games = test::season1997();
        test::keyIn(store(), bookmark(), {games.begin(), games.begin() + 3});
    }
};

TEST_P(OverPostedTest, KeepsEveryPostedGameInItsSlotOrIsRefusedNamingThem)
{
    const std::vector<test::Game1997> games = test::season1997();
    // The file holds nothing but week 1, so the import may not touch the others.
    QByteArray file = "week,away,home\n";
    for (const int index : GetParam().week1)
        file += "1," + games[static_cast<std::size_t>(index)].away.toUtf8() + ',' +
                games[static_cast<std::size_t>(index)].home.toUtf8() + '\n';
    ASSERT_TRUE(test::writeFile(path(QStringLiteral("week1.csv")), file));
    const QByteArray before = snapshotFiles();
    // A copy of the week as it was, since the store's own week changes with the import.
    const data::WeekRow weekBefore = *store().week(1);

    const ActionResult result = import(path(QStringLiteral("week1.csv")));
    if (!GetParam().problems.isEmpty()) {
        EXPECT_EQ(result.status, ActionResult::Status::Refused);
        EXPECT_EQ(result.problems, GetParam().problems);
        // A file that disturbs a posted game is refused outright: the user is not asked to agree
        // to something that cannot be done.
        EXPECT_TRUE(m_questions.empty());
        EXPECT_EQ(snapshotFiles(), before);
        return;
    }
    ASSERT_EQ(result.status, ActionResult::Status::Done) << result.problems.join('\n').toStdString();
    ASSERT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(m_questions[0].first.toStdString(), GetParam().question);
    const data::WeekRow weekAfter = *store().week(1);
    // The three posted games must still be where they were, whatever the file put after them.
    for (int game = 1; game <= 3; ++game) {
        EXPECT_EQ(weekAfter.away(game), weekBefore.away(game));
        EXPECT_EQ(weekAfter.home(game), weekBefore.home(game));
    }
    // Every posted game in a slot, so the progress can never count more posted than scheduled.
    const std::vector<data::ScoreRow> scores = store().allScores();
    EXPECT_EQ(entry::postedSlots(store().weeks(), scores).size(), scores.size());
    // A new schedule does not move the bookmark: it stays at the first game not yet posted, both
    // in its file and in the store's record.
    EXPECT_EQ(bookmark().read().bookmark, (data::Bookmark{1, 4}));
    EXPECT_EQ(store().recordedBookmark()->bookmark, (data::Bookmark{1, 4}));
}

// Builds the expected problem. With "1 (Jacksonville Jaguars at Baltimore Ravens)" and "moves it
// to game 2" it reads "Week 1, game 1 (Jacksonville Jaguars at Baltimore Ravens) has been posted,
// and the file moves it to game 2.", followed by the advice.
QString posted(const char* game, const char* where)
{
    return QStringLiteral("Week 1, game %1 has been posted, and the file %2. A posted game keeps its slot: take it "
                          "back first (Correct a Posted Game) to move or remove it.")
        .arg(QLatin1String(game), QLatin1String(where));
}

// The swap moves two posted games and so gives two problems, in slot order, while game 3 stays
// put. In {0, 1, 3, 2} the third posted game lands in slot 4 because another was listed before it.
// The last case keeps slots 1 to 3 and changes what follows, which is allowed: its five indexes
// give the "5 games" of the question.
INSTANTIATE_TEST_SUITE_P(
    Files, OverPostedTest,
    ::testing::Values(OverPostedCase{"PostedGamesSwapped",
                                     {1, 0, 2, 3},
                                     {posted("1 (Jacksonville Jaguars at Baltimore Ravens)", "moves it to game 2"),
                                      posted("2 (Minnesota Vikings at Buffalo Bills)", "moves it to game 1")},
                                     ""},
                      OverPostedCase{
                          "APostedGameLeftOut",
                          {0, 1},
                          {posted("3 (Washington Redskins at Carolina Panthers)", "leaves it out of week 1")},
                          ""},
                      OverPostedCase{"APostedGameMovedOnByAnother",
                                     {0, 1, 3, 2},
                                     {posted("3 (Washington Redskins at Carolina Panthers)", "moves it to game 4")},
                                     ""},
                      OverPostedCase{"TheGamesAfterThePostedOnesChanged",
                                     {0, 1, 2, 5, 4},
                                     {},
                                     "Import the schedule of week 1: 5 games?\n\nWeek 1 already holds games, 3 of "
                                     "them posted. They will be replaced (the posted games keep their slots); the "
                                     "other weeks stay as they are."}),
    [](const auto& info) { return std::string(info.param.name); });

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

// Two teams of this list share the nickname Rams, which makes it ambiguous, while New York fits a
// single team here and so is enough.
TEST_P(TeamMatchTest, FindsTheLeaguesSpelling)
{
    const TeamMatcher matcher({QStringLiteral("New York Jets"), QStringLiteral("San Francisco 49ers"),
                               QStringLiteral("St. Louis Rams"), QStringLiteral("Los Angeles Rams")});
    const auto match = matcher.match(QString::fromUtf8(GetParam().text));
    // An empty team text marks a case that must be refused, and then the complete reason is
    // compared.
    if (*GetParam().team) {
        ASSERT_TRUE(std::holds_alternative<QString>(match));
        EXPECT_EQ(std::get<QString>(match), QString::fromUtf8(GetParam().team));
    } else {
        ASSERT_TRUE(std::holds_alternative<TeamMatcher::NoMatch>(match));
        EXPECT_EQ(std::get<TeamMatcher::NoMatch>(match).reason, QString::fromUtf8(GetParam().reason));
    }
}

// Case and outer spaces are forgiven, but an unusual character is refused and named, since the
// user could not see it in the file. Its position counts from 1: the no-break space after "New" is
// character 4, and the one after "Jets" is character 5. A field with just a space counts as empty.
INSTANTIATE_TEST_SUITE_P(
    Names, TeamMatchTest,
    ::testing::Values(MatchCase{"FullName", "New York Jets", "New York Jets", ""},
                      MatchCase{"OtherCaseAndSpaces", "  new york JETS ", "New York Jets", ""},
                      MatchCase{"Nickname", "Jets", "New York Jets", ""},
                      MatchCase{"NicknameWithDigits", "49ERS", "San Francisco 49ers", ""},
                      MatchCase{
                          "AmbiguousNickname", "Rams", "",
                          "\"Rams\" could be any of St. Louis Rams, Los Angeles Rams; write the team's full name."},
                      MatchCase{"CityAlone", "New York", "New York Jets", ""},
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
