#include "common/league_layout.h"
#include "entry/posting.h"
#include "entry_test_support.h"
#include "forecast/rating_forecast.h"
#include "forecast/season_forecast.h"
#include "matchup/matchup_screen.h"
#include "support/recording_desktop.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

namespace tv::matchup {
namespace {

using common::League;
using test::find;

// Week 1 of today's league posted, every away team winning 24-17: the Texans beat the Giants
// (NFC East) and the Titans the Cowboys (the Cowboys lose to the AFC South). Week 2 has sixteen
// games, the last Houston at Dallas.
class CurrentMatchup : public test::DataFolderTest {
protected:
    CurrentMatchup() : DataFolderTest(League::Current)
    {
        const std::vector<std::pair<QString, QString>> firstWeek =
            weekOf({{"Houston Texans", "New York Giants"}, {"Tennessee Titans", "Dallas Cowboys"}});
        scheduleWeek(1, firstWeek);
        for (std::size_t g = 0; g < firstWeek.size(); ++g) {
            entry::postGame(store(),
                            {1, firstWeek[g].first, firstWeek[g].second,
                             entry::test::sampleBox(24, 17, entry::Spread::AwayCovered), static_cast<int>(g) + 1});
            m_played.push_back({1, firstWeek[g].first, firstWeek[g].second, 24, 17});
        }
        scheduleWeek(2, weekOf({}, std::pair<QString, QString>{"Houston Texans", "Dallas Cowboys"}));
        bookmark().write({2, 1});
    }

    // The given games first, then the league's other teams two by two in stored order, then `last`.
    static std::vector<std::pair<QString, QString>> weekOf(std::vector<std::pair<QString, QString>> games,
                                                           const std::optional<std::pair<QString, QString>>& last = {})
    {
        QStringList others;
        for (const common::LayoutTeam& team : common::leagueLayout(League::Current).teams) {
            const auto plays = [&](const std::pair<QString, QString>& g) {
                return g.first == team.name || g.second == team.name;
            };
            if (std::none_of(games.begin(), games.end(), plays) && !(last && plays(*last)))
                others << team.name;
        }
        for (int i = 0; i + 1 < others.size(); i += 2)
            games.emplace_back(others[i], others[i + 1]);
        if (last)
            games.push_back(*last);
        return games;
    }

    QString text(const char* name) const { return find<QLabel>(m_screen.get(), name)->text(); }
    QPushButton* button(const char* name) const { return find<QPushButton>(m_screen.get(), name); }

    std::vector<forecast::Game> m_played;
    test::RecordingMessenger m_messenger;
    test::RecordingDesktop m_desktop;
    forecast::WeekForecaster m_forecaster;
    std::unique_ptr<MatchupScreen> m_screen;
};

TEST_F(CurrentMatchup, GameSixteenShowsTheVersusRowOfTodaysDivisionsAndItsForecast)
{
    m_screen = std::make_unique<MatchupScreen>(store(), bookmark(), m_messenger, m_desktop, m_forecaster);
    ASSERT_TRUE(m_screen->open());
    test::showActive(m_screen.get());
    for (int game = 2; game <= 16; ++game)
        QTest::mouseClick(button("SSCommand2"), Qt::LeftButton);
    EXPECT_TRUE(m_messenger.messages().empty()) << m_messenger.last().text.toStdString();
    ASSERT_EQ(text("Label39"), "16");
    EXPECT_FALSE(button("SSCommand2")->isEnabled());
    EXPECT_EQ(text("Label54"), "Houston Texans");
    EXPECT_EQ(text("Label55"), "Dallas Cowboys");

    // "Versus" the home team's division: the Texans' record against it; the Cowboys' against theirs.
    EXPECT_EQ(text("SSPanel65"), "NFC East");
    EXPECT_EQ(text("SSPanel68") + text("SSPanel69") + text("SSPanel67"), "100");
    EXPECT_EQ(text("SSPanel66"), "AFC South");
    EXPECT_EQ(text("SSPanel71") + text("SSPanel72") + text("SSPanel70"), "010");

    // The rating forecast of all 32 teams' week 1, worked out apart from the store.
    QStringList teams;
    for (const common::LayoutTeam& team : common::leagueLayout(League::Current).teams)
        teams << team.name;
    const forecast::ForecastTexts expected = forecast::forecastTexts(
        forecast::SeasonRatings(teams, m_played, {}).forecast("Houston Texans", "Dallas Cowboys"), "Houston Texans",
        "Dallas Cowboys");
    EXPECT_EQ(text("LabelForecastAway"), expected.away);
    EXPECT_EQ(text("LabelForecastHome"), expected.home);
    EXPECT_EQ(text("LabelForecastMargin"), expected.margin);
    EXPECT_EQ(text("LabelForecastChance"), expected.chance);
}

} // namespace
} // namespace tv::matchup
