/*
 * Drives the schedule entry screen through simulated keys and clicks against a data folder laid
 * out for the Current league. The fixture opens the screen on week 1; the test checks the grid's
 * size and last row, types two games, presses Save and reads the week back from the store, so both
 * ends of the box-to-slot mapping are covered.
 */
#include "common/league_layout.h"
#include "maintenance/schedule_entry_screen.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace tv::maintenance {
namespace {

using test::find;

class CurrentScheduleEntryTest : public test::DataFolderTest {
protected:
    CurrentScheduleEntryTest() : DataFolderTest(common::League::Current)
    {
        screen = std::make_unique<ScheduleEntryScreen>(store(), messenger);
        test::showActive(screen.get());
    }

    QComboBox* box(int i) { return find<QComboBox>(screen.get(), QStringLiteral("DBCombo1(%1)").arg(i)); }

    // Declared before the screen, which is built with it, so that it is destroyed after the
    // screen.
    test::RecordingMessenger messenger;
    std::unique_ptr<ScheduleEntryScreen> screen;
};

TEST_F(CurrentScheduleEntryTest, SixteenGamesOfThirtyTwoTeamsAreKeyedInAndStored)
{
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(box(i)->currentText(), common::kNoGame) << i;
    // Boxes count from 0, so index 32 would be a thirty-third box.
    EXPECT_EQ(screen->findChild<QComboBox*>(QStringLiteral("DBCombo1(32)")), nullptr);
    find<QLabel>(screen.get(), "Label4(15)");
    EXPECT_EQ(box(0)->count(), 33) << "No Game and the thirty-two teams";
    // Game 16 is the last row: its away box first, as in the games above it.
    EXPECT_LT(box(29)->y(), box(30)->y());
    EXPECT_EQ(box(30)->y(), box(31)->y());
    EXPECT_LT(box(30)->x(), box(31)->x());

    // Clearing comes first because typed keys would otherwise join the No Game text already there.
    box(30)->lineEdit()->clear();
    QTest::keyClicks(box(30)->lineEdit(), "Houston Texans");
    box(31)->lineEdit()->clear();
    QTest::keyClicks(box(31)->lineEdit(), "Cleveland Browns");
    box(0)->lineEdit()->clear();
    QTest::keyClicks(box(0)->lineEdit(), "Las Vegas Raiders");
    box(1)->lineEdit()->clear();
    QTest::keyClicks(box(1)->lineEdit(), "Los Angeles Chargers");
    QTest::mouseClick(find<QPushButton>(screen.get(), "SSCommand3"), Qt::LeftButton);
    EXPECT_TRUE(messenger.messages().empty());

    const data::WeekRow week = *store().week(1);
    EXPECT_EQ(week.away(16), "Houston Texans");
    EXPECT_EQ(week.home(16), "Cleveland Browns");
    EXPECT_EQ(week.away(1), "Las Vegas Raiders");
    EXPECT_EQ(week.home(1), "Los Angeles Chargers");
}

} // namespace
} // namespace tv::maintenance
