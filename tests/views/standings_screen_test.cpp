/*
 * Opens the standings window on a data folder and checks what its six division grids show. A test
 * writes team records through setRecord and then calls open, because the window reads the store at
 * opening and keeps those figures. Grids 1 to 3 belong to the NFC and 4 to 6 to the AFC, and two
 * buttons swap which three are visible. The cases cover the zeroed fresh season, the order by
 * fraction and then points, the conference switch and the refusal of input.
 */
#include "common/placement.h"
#include "common/rounding.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"
#include "views/standings_screen.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <ostream>

#include <gtest/gtest.h>

namespace tv::views {
namespace {

using test::find;

// Grid number n shows entry n - 1, so grid 4 is "AFC East". The order here must follow the
// window's grid numbering.
const char* const kGridDivisions[] = {"NFC East", "NFC Central", "NFC West", "AFC East", "AFC Central", "AFC West"};

// The row's cells joined by "|".
std::string rowTexts(QTableWidget* grid, int row)
{
    QStringList texts;
    for (int column = 0; column < grid->columnCount(); ++column)
        texts << grid->item(row, column)->text();
    return texts.join('|').toStdString();
}

QString gridName(int number)
{
    return QStringLiteral("MSFlexGrid%1").arg(number);
}

class StandingsScreenTest : public test::DataFolderTest {
protected:
    // Gives a team this season's record as posting leaves it, Perc stored rounded to three places.
    void setRecord(const QString& team, int wins, int losses, int pointsFor, int pointsAgainst)
    {
        // Starting from the stored row keeps fields not set here, such as the division, through
        // the save. The team must already exist in the store.
        data::TeamRow row = *store().team(team);
        row.season = {wins, losses, 0};
        // Needs at least one game, since 0 / 0 gives NaN here. Both 2 wins of 3 and 4 of 6 come
        // out as 0.667, which makes them exact ties.
        row.perc = common::roundHalfAwayFromZero(static_cast<double>(wins) / (wins + losses), 3);
        row.pointsFor = pointsFor;
        row.pointsAgainst = pointsAgainst;
        store().saveTeam(row);
    }

    // Records must be saved before this call to appear in the window. The caller owns the result,
    // and widgets found inside it become invalid once it is destroyed.
    std::unique_ptr<StandingsScreen> open()
    {
        auto screen = std::make_unique<StandingsScreen>(store(), m_messenger);
        test::showActive(screen.get());
        return screen;
    }

    QTableWidget* grid(QWidget* screen, int number) { return find<QTableWidget>(screen, gridName(number)); }

    test::RecordingMessenger m_messenger;
};

TEST_F(StandingsScreenTest, FreshSeasonShowsEveryTeamAtZeroLeftAligned)
{
    const auto screen = open();
    EXPECT_EQ(screen->objectName(), "Standings");
    EXPECT_EQ(screen->windowTitle(), "Standings");
    EXPECT_EQ(screen->size(), ui::twipsSize(7800, 5748));
    EXPECT_EQ(screen->palette().color(QPalette::Window), QColor(0, 64, 0));

    for (int number = 1; number <= 6; ++number) {
        SCOPED_TRACE(kGridDivisions[number - 1]);
        QTableWidget* table = grid(screen.get(), number);
        ASSERT_EQ(table->rowCount(), 6);
        ASSERT_EQ(table->columnCount(), 7);
        EXPECT_FALSE(table->horizontalHeader()->isVisible());
        EXPECT_FALSE(table->verticalHeader()->isVisible());
        EXPECT_EQ(table->columnWidth(0), ui::twips(1900));
        EXPECT_EQ(rowTexts(table, 0), "Team|W|L|T|%|PF|PA");

        QStringList expectedTeams;
        for (const data::TeamRow& team : store().teams()) {
            if (team.division == QLatin1String(kGridDivisions[number - 1]))
                expectedTeams << team.name;
        }
        QStringList shownTeams;
        for (int row = 1; row <= 5; ++row) {
            shownTeams << table->item(row, 0)->text();
            // All records are equal here, so the order of the teams is left open and the expected
            // name is taken from the row itself.
            EXPECT_EQ(rowTexts(table, row), table->item(row, 0)->text().toStdString() + "|0|0|0|.000|0|0");
        }
        // Just the shown names are sorted, so the comparison also relies on the store listing a
        // division's teams in name order.
        std::sort(shownTeams.begin(), shownTeams.end());
        EXPECT_EQ(shownTeams, expectedTeams);

        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                EXPECT_EQ(table->item(row, column)->textAlignment(), int(Qt::AlignLeft | Qt::AlignTop))
                    << "cell " << row << "," << column;
            }
        }
    }
    EXPECT_TRUE(m_messenger.messages().empty());
}

TEST_F(StandingsScreenTest, OrdersByFractionThenPointsScored)
{
    // Dallas must lead on its fraction of 1.000 although its 24 points are fewer than the 70 and
    // 40 of the two teams below it.
    setRecord("Dallas Cowboys", 1, 0, 24, 10);
    setRecord("Philadelphia Eagles", 4, 2, 70, 60);
    setRecord("New York Giants", 2, 1, 40, 35);
    setRecord("Washington Redskins", 0, 2, 30, 41);
    const auto screen = open();

    QTableWidget* east = grid(screen.get(), 1);
    EXPECT_EQ(rowTexts(east, 1), "Dallas Cowboys|1|0|0|1.000|24|10");
    // Two teams tie at .667, so 70 points go above 40. In the same way Washington, winless with 30
    // points, goes above Arizona, which has not played and has 0.
    EXPECT_EQ(rowTexts(east, 2), "Philadelphia Eagles|4|2|0|.667|70|60");
    EXPECT_EQ(rowTexts(east, 3), "New York Giants|2|1|0|.667|40|35");
    EXPECT_EQ(rowTexts(east, 4), "Washington Redskins|0|2|0|.000|30|41");
    EXPECT_EQ(rowTexts(east, 5), "Arizona Cardinals|0|0|0|.000|0|0");
}

struct TieCase {
    const char* name;
    int pointsOfTwoAndOne;
    int pointsOfFourAndTwo;
    const char* higher;
};

void PrintTo(const TieCase& c, std::ostream* os)
{
    *os << c.name;
}

// The parameter comes from WithParamInterface because the fixture already derives from
// ::testing::Test, and TestWithParam would bring in that base a second time.
class StandingsTie : public StandingsScreenTest, public ::testing::WithParamInterface<TieCase> {};

TEST_P(StandingsTie, EqualFractionsGoToTheTeamWithMorePointsWhateverItsGames)
{
    setRecord("Chicago Bears", 2, 1, GetParam().pointsOfTwoAndOne, 20);
    setRecord("Detroit Lions", 4, 2, GetParam().pointsOfFourAndTwo, 20);
    const auto screen = open();
    QTableWidget* central = grid(screen.get(), 2);
    EXPECT_EQ(central->item(1, 0)->text(), GetParam().higher);
    EXPECT_EQ(central->item(1, 4)->text(), ".667");
    EXPECT_EQ(central->item(2, 4)->text(), ".667");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Records, StandingsTie,
                         ::testing::Values(TieCase{"more_games_more_points", 40, 90, "Detroit Lions"},
                                           TieCase{"fewer_games_more_points", 90, 40, "Chicago Bears"}),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(StandingsScreenTest, ButtonsSwitchConferencesAsMirrorsAndHandTheFocusOver)
{
    const auto screen = open();
    auto* nfc = find<QPushButton>(screen.get(), "SSCommand1");
    auto* afc = find<QPushButton>(screen.get(), "SSCommand2");
    EXPECT_TRUE(nfc->text().isEmpty());
    EXPECT_FALSE(nfc->icon().isNull());
    EXPECT_FALSE(afc->icon().isNull());

    // The button of the conference on view is the disabled one. With nfcShown false, grid 4 gives
    // false == false and must be visible, while grid 1 gives true == false and must be hidden.
    const auto expectView = [&](bool nfcShown) {
        for (int number = 1; number <= 6; ++number) {
            EXPECT_EQ(find<QLabel>(screen.get(), QStringLiteral("Grid%1").arg(number))->isVisible(),
                      (number <= 3) == nfcShown)
                << "Grid" << number;
        }
        EXPECT_EQ(nfc->isEnabled(), !nfcShown);
        EXPECT_EQ(afc->isEnabled(), nfcShown);
    };
    expectView(true);

    QTest::mouseClick(afc, Qt::LeftButton);
    expectView(false);
    // The clicked button has just been disabled and so cannot keep the focus, which must pass to
    // its counterpart.
    EXPECT_TRUE(nfc->hasFocus());

    QTest::mouseClick(nfc, Qt::LeftButton);
    expectView(true);
    EXPECT_TRUE(afc->hasFocus());
}

TEST_F(StandingsScreenTest, GridsTakeNoInputAndKeepWhatWasReadAtOpening)
{
    const auto screen = open();
    QTableWidget* east = grid(screen.get(), 1);
    EXPECT_FALSE(find<QLabel>(screen.get(), "Grid1")->isEnabled());
    EXPECT_FALSE(east->isEnabled());

    // Aims at the wins cell of the second team, so that an editable or selectable grid would react
    // to the double click and take the typed 9.
    const QRect cell = east->visualItemRect(east->item(2, 1));
    QTest::mouseDClick(east->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::keyClicks(east, "9");
    EXPECT_TRUE(east->selectedItems().isEmpty());
    EXPECT_EQ(east->item(2, 1)->text(), "0");

    // A game posted while the window is open shows only when it is opened again.
    setRecord("Dallas Cowboys", 1, 0, 24, 10);
    QTest::mouseClick(find<QPushButton>(screen.get(), "SSCommand2"), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>(screen.get(), "SSCommand1"), Qt::LeftButton);
    // Switching to the AFC and back must not read the store again, or Dallas would show 1.000 in
    // this column.
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(east->item(row, 4)->text(), ".000");
    // A second window reads the saved record and puts Dallas first. The temporary pointer lives
    // until the end of the full expression, so the cell still exists when its text is read.
    EXPECT_EQ(grid(open().get(), 1)->item(1, 0)->text(), "Dallas Cowboys");
}

} // namespace
} // namespace tv::views
