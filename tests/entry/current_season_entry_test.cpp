#include "common/league_layout.h"
#include "data/stored_game.h"
#include "entry/correction.h"
#include "entry/enter_statistics_screen.h"
#include "entry_test_support.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tv::entry {
namespace {

using common::League;
using tv::test::find;

// Game 16 of a week, the slot the 1997 league does not have, between two teams whose divisions
// are today's: what each team's record against the other's division is kept under.
struct DivisionGame {
    const char* name;
    QString away;
    QString home;
    QString awayOpponents; // the home team's division
    QString homeOpponents; // the away team's division
};

void PrintTo(const DivisionGame& c, std::ostream* os)
{
    *os << c.name;
}

class CurrentSeasonEntry : public tv::test::DataFolderTest, public ::testing::WithParamInterface<DivisionGame> {
protected:
    CurrentSeasonEntry() : DataFolderTest(League::Current)
    {
        // Fifteen games of the other teams, then the case's game as game 16.
        std::vector<std::pair<QString, QString>> games;
        QStringList others;
        for (const common::LayoutTeam& team : common::leagueLayout(League::Current).teams) {
            if (team.name != GetParam().away && team.name != GetParam().home)
                others << team.name;
        }
        for (int i = 0; i + 1 < others.size(); i += 2)
            games.emplace_back(others[i], others[i + 1]);
        games.emplace_back(GetParam().away, GetParam().home);
        scheduleWeek(1, games);
        scheduleWeek(2, {{GetParam().home, GetParam().away}});
        bookmark().write({1, 16});
    }

    // Each team's record against every division, and the head-to-head rows, as the case expects
    // after the away team's `away` and the home team's `home` result.
    void expectRecords(const data::WinLossTie& away, const data::WinLossTie& home)
    {
        for (const auto& [team, opponents, expected] : {std::tuple{GetParam().away, GetParam().awayOpponents, away},
                                                        std::tuple{GetParam().home, GetParam().homeOpponents, home}}) {
            const data::TeamRow row = *store().team(team);
            for (const QString& division : common::leagueLayout(League::Current).divisions) {
                EXPECT_EQ(*row.versus(division), division == opponents ? expected : data::WinLossTie{})
                    << team.toStdString() << " versus " << division.toStdString();
            }
        }
        EXPECT_EQ(store().history(GetParam().away, GetParam().home), away);
        EXPECT_EQ(store().history(GetParam().home, GetParam().away), home);
    }
};

TEST_P(CurrentSeasonEntry, GameSixteenSavedCorrectedAndTakenBackKeepsEachDivisionRecord)
{
    tv::test::RecordingMessenger messenger;
    EnterStatisticsScreen screen(store(), bookmark(), messenger);
    ASSERT_TRUE(screen.open());
    tv::test::showActive(&screen);
    EXPECT_EQ(find<QLabel>(&screen, "Label26")->text(), "1");
    EXPECT_EQ(find<QLabel>(&screen, "Label23")->text(), "16");
    EXPECT_EQ(find<QGroupBox>(&screen, "SSFrame1")->title(), GetParam().away);
    EXPECT_EQ(find<QGroupBox>(&screen, "SSFrame2")->title(), GetParam().home);

    const BoxScore won = test::sampleBox(24, 17, Spread::AwayCovered);
    const BoxEntries entries = test::entriesFor(won);
    for (int box = 0; box < kBoxCount; ++box)
        find<QLineEdit>(&screen, boxName(box))->setText(entries.texts[static_cast<std::size_t>(box)]);
    find<QRadioButton>(&screen, "Option1")->setChecked(true);
    QTest::mouseClick(find<QPushButton>(&screen, "SSCommand1"), Qt::LeftButton);

    EXPECT_TRUE(messenger.messages().empty()) << messenger.last().text.toStdString();
    EXPECT_EQ(store().allScores(), (std::vector<data::ScoreRow>{{1, GetParam().away, 24, GetParam().home, 17}}));
    // The next game is the first of week 2, the sixteen of week 1 being done.
    EXPECT_EQ(bookmark().read().bookmark, (data::Bookmark{2, 1}));
    EXPECT_EQ(find<QLabel>(&screen, "Label26")->text(), "2");
    EXPECT_EQ(find<QLabel>(&screen, "Label23")->text(), "1");
    expectRecords({1, 0, 0}, {0, 1, 0});

    const std::int64_t row = store().postedGames().front().scoresRow;
    correctGame(store(), row, test::sampleBox(10, 20, Spread::HomeCovered));
    expectRecords({0, 1, 0}, {1, 0, 0});
    correctGame(store(), row, test::sampleBox(13, 13, Spread::Push));
    expectRecords({0, 0, 1}, {0, 0, 1});

    takeBackGame(store(), row);
    EXPECT_TRUE(store().allScores().empty());
    expectRecords({}, {});
}

INSTANTIATE_TEST_SUITE_P(
    Games, CurrentSeasonEntry,
    ::testing::Values(
        DivisionGame{"AcrossTheConferences", "Houston Texans", "Dallas Cowboys", "NFC East", "AFC South"},
        DivisionGame{"InOneDivision", "Cleveland Browns", "Baltimore Ravens", "AFC North", "AFC North"},
        // Both were elsewhere in 1997: the Seahawks in the AFC West, the Cardinals in the NFC East.
        DivisionGame{"TeamsThatMovedDivision", "Seattle Seahawks", "Arizona Cardinals", "NFC West", "NFC West"},
        // One division in 1997 (NFC Central), two today.
        DivisionGame{"ADivisionOf1997Split", "Tampa Bay Buccaneers", "Detroit Lions", "NFC North", "NFC South"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::entry
