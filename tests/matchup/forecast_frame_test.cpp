#include "matchup/matchup_screen.h"
#include "matchup/panels.h"
#include "support/recording_desktop.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <SQLiteCpp/Database.h>

#include <memory>
#include <ostream>

#include <gtest/gtest.h>

// The "Rating Forecast" frame of the Prediction tab, filled by the matchup's own steps.
namespace tv::matchup {
namespace {

using test::find;

const char* const kForecastLabels[] = {"LabelForecastAway", "LabelForecastHome", "LabelForecastMargin",
                                       "LabelForecastChance"};

// Week 3 of a season: Dallas was the best team last season; Denver beat Oakland by 15 at home
// in week 1, which makes their rematch at Oakland even; a week-3 game already posted does not
// count towards the forecasts of week 3.
class ForecastFrameTest : public test::DataFolderTest {
protected:
    ForecastFrameTest()
    {
        store().storeCarriedRatings({{"Dallas Cowboys", 10}});
        store().appendScore({1, "Oakland Raiders", 9, "Denver Broncos", 24});
        store().appendScore({2, "Chicago Bears", 17, "Detroit Lions", 20});
        store().appendScore({3, "Chicago Bears", 0, "Green Bay Packers", 50});
        scheduleWeek(3, {{"Miami Dolphins", "Buffalo Bills"},
                         {"Dallas Cowboys", "New York Giants"},
                         {"Denver Broncos", "Oakland Raiders"}});
        bookmark().write({3, 1});
    }

    void openAtGame(int game)
    {
        m_screen = std::make_unique<MatchupScreen>(store(), bookmark(), m_messenger, m_desktop);
        ASSERT_TRUE(m_screen->open());
        test::showActive(m_screen.get());
        for (int g = 1; g < game; ++g)
            QTest::mouseClick(find<QPushButton>(m_screen.get(), "SSCommand2"), Qt::LeftButton);
    }

    QString text(const char* name) const { return find<QLabel>(m_screen.get(), name)->text(); }
    std::vector<QString> forecastTexts() const
    {
        std::vector<QString> texts;
        for (const char* name : kForecastLabels)
            texts.push_back(text(name));
        return texts;
    }

    test::RecordingMessenger m_messenger;
    test::RecordingDesktop m_desktop;
    std::unique_ptr<MatchupScreen> m_screen;
};

struct GameCase {
    const char* name;
    int game;
    std::vector<QString> expected; // away score, home score, margin, chance
};

void PrintTo(const GameCase& c, std::ostream* os)
{
    *os << c.name;
}

class ForecastOfGame : public ForecastFrameTest, public ::testing::WithParamInterface<GameCase> {};

TEST_P(ForecastOfGame, ShowsScoresMarginAndTheFavouredTeamsChance)
{
    openAtGame(GetParam().game);
    auto* frame = find<QGroupBox>(m_screen.get(), "FrameForecast");
    EXPECT_EQ(frame->title(), "Rating Forecast");
    for (const char* name : kForecastLabels)
        EXPECT_EQ(find<QLabel>(frame, name)->parent(), frame) << name;
    EXPECT_EQ(forecastTexts(), GetParam().expected);
}

// Two teams without games or a carried rating differ by the home edge alone; Dallas's carried
// rating outweighs it; and the week-1 result cancels it exactly in the rematch.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Week3, ForecastOfGame, ::testing::Values(
    GameCase{"home_favourite", 1, {"21", "23", "Buffalo Bills by 2.5", "58%"}},
    GameCase{"away_favourite", 2, {"24", "20", "Dallas Cowboys by 4.5", "63%"}},
    GameCase{"even_game", 3, {"21", "21", "Even", "50%"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The frame reads alone: each side by its nickname in its colour, the full name and what the
// rating is a pointer's rest away.
TEST_F(ForecastFrameTest, NamesTheSidesAndSaysWhatTheRatingIs)
{
    openAtGame(2);
    auto* frame = find<QGroupBox>(m_screen.get(), "FrameForecast");
    const QString explanation = "A points rating from this season's scores and last season's final ratings; the "
                                "chance is how often a margin like this is won.";
    EXPECT_EQ(frame->toolTip(), explanation);
    EXPECT_EQ(frame->whatsThis(), explanation);
    const auto* away = find<QLabel>(frame, "LabelForecastAwayName");
    const auto* home = find<QLabel>(frame, "LabelForecastHomeName");
    EXPECT_EQ(away->text(), "Cowboys");
    EXPECT_EQ(away->toolTip(), "Dallas Cowboys");
    EXPECT_EQ(home->text(), "Giants");
    EXPECT_EQ(home->toolTip(), "New York Giants");
    EXPECT_EQ(away->palette().color(QPalette::WindowText), kAwayName);
    EXPECT_EQ(home->palette().color(QPalette::WindowText), kHomeName);
}

// Scores alone (this fixture) give the formula nothing; one team's yards are enough for it.
TEST_F(ForecastFrameTest, PredictedOutcomeSaysWhenTheSeasonHoldsNoBoxFigures)
{
    openAtGame(1);
    EXPECT_EQ(text("Label56"), "No box figures");
    EXPECT_EQ(text("Label57"), "No box figures");
    data::TeamRow bills = *store().team("Buffalo Bills");
    bills.passing = 200;
    bills.gamesPlayed = 1;
    store().saveTeam(bills);
    QTest::mouseClick(find<QPushButton>(m_screen.get(), "SSCommand2"), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>(m_screen.get(), "SSCommand1"), Qt::LeftButton);
    EXPECT_EQ(text("Label56"), "0");
    EXPECT_EQ(text("Label57"), "2");
}

// A game posted by another program while the screen is open counts from the next step on.
TEST_F(ForecastFrameTest, ScoresCommittedMeanwhileCountAtTheNextStep)
{
    openAtGame(2);
    {
        SQLite::Database db(path(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO scores VALUES (2, 'Buffalo Bills', 3, 'Miami Dolphins', 38)");
    }
    QTest::mouseClick(find<QPushButton>(m_screen.get(), "SSCommand1"), Qt::LeftButton);
    EXPECT_EQ(text("LabelForecastMargin"), "Miami Dolphins by 4.0");
}

TEST_F(ForecastFrameTest, ReadFailureShowsNoDataInTheFrameAlone)
{
    openAtGame(1);
    {
        SQLite::Database db(path(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
        db.exec("DROP TABLE RatingCarry");
    }
    QTest::mouseClick(find<QPushButton>(m_screen.get(), "SSCommand2"), Qt::LeftButton);

    EXPECT_EQ(forecastTexts(), (std::vector<QString>(4, "No Data")));
    EXPECT_EQ(text("Label54"), "Dallas Cowboys");
    EXPECT_EQ(text("Label55"), "New York Giants");
    EXPECT_EQ(text("Label56"), "No box figures");
    EXPECT_EQ(text("Label57"), "No box figures");
    EXPECT_EQ(text("SSPanel65"), "NFC East");
    EXPECT_EQ(text("Label39"), "2");
    // The step went through: its only message is the graph's, for teams without figures.
    EXPECT_EQ(m_messenger.messages(),
              (std::vector<ui::Message>{ui::information("Data can not be graphed not enough Information!", "")}));
}

} // namespace
} // namespace tv::matchup
