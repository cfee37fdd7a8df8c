/*
 * Exercises the schedule entry screen in the default league: moving between weeks, saving,
 * refusing unknown teams, cancelling, and picking or completing names. The tests act through the
 * real widgets and then look at both the screen and the store, because leaving a week by an arrow
 * stores it just as Save does. Helpers in the fixture hide the widget names, and a parameterised
 * group at the end checks that long names fit their boxes.
 */
#include "common/league.h"
#include "maintenance/schedule_entry_screen.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tv::maintenance {
namespace {

using test::find;

// The screen deletes itself when closed, so the fixture holds it through a QPointer, which turns
// null at that moment.
class ScheduleEntryTest : public test::DataFolderTest {
protected:
    ScheduleEntryTest() : screen(new ScheduleEntryScreen(store(), messenger))
    {
        screen->setAttribute(Qt::WA_DeleteOnClose);
        test::showActive(screen);
    }
    // Deleting null does nothing, so this also suits a test in which the screen has already gone.
    ~ScheduleEntryTest() override { delete screen.data(); }

    QComboBox* box(int i) { return find<QComboBox>(screen, QStringLiteral("DBCombo1(%1)").arg(i)); }
    QPushButton* button(const char* name) { return find<QPushButton>(screen, QLatin1String(name)); }
    QString weekShown() { return find<QLineEdit>(screen, "Text1")->text(); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Replaces the box's text key by key, as a user would. An empty text leaves the box blank,
    // which differs from No Game until the week is stored.
    void type(int i, const QString& text)
    {
        box(i)->lineEdit()->clear();
        QTest::keyClicks(box(i)->lineEdit(), text);
    }
    bool previousEnabled() { return button("SSCommand2")->isEnabled(); }
    bool nextEnabled() { return button("SSCommand1")->isEnabled(); }
    // Goes forward only, and each click stores the week it leaves. The target must not exceed 24:
    // the next arrow is disabled there and the loop would not end.
    void goToWeek(int week)
    {
        while (weekShown().toInt() < week)
            click("SSCommand1");
    }

    test::RecordingMessenger messenger;
    QPointer<ScheduleEntryScreen> screen;
};

TEST_F(ScheduleEntryTest, OpensOnAFreshWeekOne)
{
    EXPECT_EQ(screen->windowTitle(), "Schedule Entry");
    EXPECT_EQ(weekShown(), "1");
    for (int i = 0; i < kScheduleBoxes; ++i)
        EXPECT_EQ(box(i)->currentText(), common::kNoGame) << i;
    EXPECT_FALSE(previousEnabled());
    EXPECT_TRUE(nextEnabled());
    EXPECT_EQ(box(0)->count(), 31) << "No Game and the thirty teams";
}

TEST_F(ScheduleEntryTest, EveryControlCarriesItsName)
{
    // The numbers do not follow the screen order: SSCommand2 is the previous arrow and SSCommand1
    // the next one.
    const std::pair<const char*, const char*> captions[] = {
        {"SSCommand2", "<"}, {"SSCommand1", ">"}, {"SSCommand3", "Save"}, {"SSCommand4", "Cancel"}};
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(button(name)->text(), caption) << name;
    EXPECT_EQ(find<QLabel>(screen, "Label1")->text(), "Week");
    EXPECT_EQ(find<QLabel>(screen, "Label2")->text(), "Away");
    EXPECT_EQ(find<QLabel>(screen, "Label3")->text(), "Home");
    EXPECT_TRUE(find<QLabel>(screen, "Label5")->text().startsWith("Use Up and Down arrows"));
    find<QFrame>(screen, "Line1");
    for (int game = 0; game < common::kGamesPerWeek; ++game)
        EXPECT_EQ(find<QLabel>(screen, QStringLiteral("Label4(%1)").arg(game))->text(), "VS");
    EXPECT_TRUE(find<QLineEdit>(screen, "Text1")->isReadOnly());
}

TEST_F(ScheduleEntryTest, SaveFillsBlanksStoresTheWeekAndMovesOn)
{
    type(0, "Dallas Cowboys");
    // Case does not matter when matching; the store receives the league's own spelling.
    type(1, "new york giants");
    // Box 4 is the away side of game 3, so the blank is stored there as No Game.
    type(4, "");
    type(8, "Miami Dolphins"); // box 8 is game 5's home slot
    type(9, "Miami Dolphins"); // the same team twice is the user's affair
    click("SSCommand3");
    EXPECT_TRUE(messenger.messages().empty());
    EXPECT_EQ(weekShown(), "2");
    const auto week1 = store().week(1);
    EXPECT_EQ(week1->away(1), "Dallas Cowboys");
    EXPECT_EQ(week1->home(1), "New York Giants");
    EXPECT_EQ(week1->away(3), common::kNoGame);
    EXPECT_EQ(week1->home(5), "Miami Dolphins");
    EXPECT_EQ(week1->away(5), "Miami Dolphins");
    EXPECT_EQ(week1->week, 1);
}

TEST_F(ScheduleEntryTest, ArrowsStoreTheWeekLeftAndStopAtWeeks1And24)
{
    type(2, "Chicago Bears");
    click("SSCommand1");
    EXPECT_EQ(store().week(1)->away(2), "Chicago Bears");
    // The arrow above has already moved to week 2. Week 23 is the last one with both arrows
    // enabled, which makes the change at 24 visible.
    goToWeek(23);
    EXPECT_TRUE(previousEnabled());
    EXPECT_TRUE(nextEnabled());
    click("SSCommand1");
    EXPECT_EQ(weekShown(), "24");
    EXPECT_FALSE(nextEnabled());
    click("SSCommand2");
    EXPECT_EQ(weekShown(), "23");
    EXPECT_TRUE(previousEnabled());
    EXPECT_TRUE(nextEnabled());
}

TEST_F(ScheduleEntryTest, SaveOnTheLastWeekStoresItAndStays)
{
    // There is no week 25 to move to, so Save must store the entry without advancing.
    goToWeek(24);
    type(0, "Denver Broncos");
    click("SSCommand3");
    EXPECT_EQ(weekShown(), "24");
    EXPECT_EQ(store().week(24)->away(1), "Denver Broncos");
    EXPECT_FALSE(nextEnabled());
}

TEST_F(ScheduleEntryTest, AMousePickLocksTheArrowsUntilSave)
{
    // A middle week is needed, since both arrows are enabled there before the click; on week 1 the
    // previous arrow would be disabled anyway.
    goToWeek(5);
    // The click alone sets the lock, before any team is chosen.
    QTest::mouseClick(box(0)->lineEdit(), Qt::LeftButton);
    EXPECT_FALSE(previousEnabled());
    EXPECT_FALSE(nextEnabled());
    click("SSCommand3");
    EXPECT_EQ(weekShown(), "6");
    EXPECT_TRUE(previousEnabled());
    EXPECT_TRUE(nextEnabled());
}

TEST_F(ScheduleEntryTest, AnUnknownTeamIsRefusedAndNothingOfTheWeekIsWritten)
{
    type(0, "Dallas Cowboys");
    // A single space is not a blank: it is looked up as a name and refused. Box 5 is the home side
    // of game 3, as the message says.
    type(5, " ");
    const QByteArray before = snapshotFiles();
    click("SSCommand3");
    // Box 0 holds a valid team, yet it is not stored either, so the whole week is checked before
    // anything is written.
    EXPECT_EQ(snapshotFiles(), before);
    EXPECT_EQ(weekShown(), "1");
    ASSERT_EQ(messenger.messages().size(), 1u);
    EXPECT_EQ(messenger.last().icon, ui::MessageIcon::Warning);
    EXPECT_TRUE(messenger.last().text.startsWith("The home team of game 3 (\" \") is not a team of the league."))
        << messenger.last().text.toStdString();
    // Focus lands on the box at fault, ready for correction.
    EXPECT_TRUE(box(5)->hasFocus());

    type(5, "Dalas");
    // The arrow stores as it leaves, so it must refuse the misspelt name too and stay on week 1.
    click("SSCommand1");
    EXPECT_EQ(weekShown(), "1");
    EXPECT_EQ(snapshotFiles(), before);
}

TEST_F(ScheduleEntryTest, CancelWarnsAndDropsWhatWasNotStored)
{
    type(0, "Dallas Cowboys");
    const QByteArray before = snapshotFiles();
    click("SSCommand4");
    EXPECT_EQ(messenger.last(), ui::information("Some schedule inputs may be retained!", "Tallyvane!"));
    // Closing only queues the deletion, so it has to be processed here before the pointer turns
    // null.
    test::processDeferredDeletes();
    EXPECT_TRUE(screen.isNull());
    EXPECT_EQ(snapshotFiles(), before);
}

TEST_F(ScheduleEntryTest, TypingTheStartOfANameCompletesIt)
{
    type(0, "jack");
    // Tab leaves the box, which ends the edit and puts the full name in place of the typed start.
    QTest::keyClick(box(0)->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(box(0)->currentText(), "Jacksonville Jaguars");
    EXPECT_EQ(box(0)->lineEdit()->cursorPosition(), 0) << "the completed name is shown from its start";
}

TEST_F(ScheduleEntryTest, UpAndDownPickTheNextTeamInTheList)
{
    box(0)->setFocus();
    // The list starts with No Game, so the first Down reaches the first team.
    QTest::keyClick(box(0), Qt::Key_Down);
    EXPECT_EQ(box(0)->currentText(), "Arizona Cardinals");
    QTest::keyClick(box(0), Qt::Key_Down);
    EXPECT_EQ(box(0)->currentText(), "Atlanta Falcons");
    QTest::keyClick(box(0), Qt::Key_Up);
    EXPECT_EQ(box(0)->currentText(), "Arizona Cardinals");
}

// How a week of the league's longest names came to be on screen.
enum class NamesShown { Typed, StoredAndShownAgain };

void PrintTo(NamesShown way, std::ostream* os)
{
    *os << (way == NamesShown::Typed ? "Typed" : "StoredAndShownAgain");
}

// Fills the whole grid with long names and runs once for each way they can come to be shown.
class LongestNames : public ScheduleEntryTest, public testing::WithParamInterface<NamesShown> {
protected:
    static QString nameOf(int box)
    {
        static const QStringList longest = {"Jacksonville Jaguars", "Washington Redskins",  "San Francisco 49ers",
                                            "Tampa Bay Buccaneers", "New England Patriots", "Philadelphia Eagles"};
        // The six names repeat across the boxes: box 6 gets the same name as box 0, as 6 % 6 is 0.
        return longest.at(box % longest.size());
    }
};

TEST_P(LongestNames, EveryBoxShowsItsWholeNameFromTheStart)
{
    // A line edit keeps two pixels free on each side of its text.
    constexpr int kTextMargins = 4;
    for (int i = 0; i < kScheduleBoxes; ++i) {
        box(i)->setFocus();
        type(i, nameOf(i));
        // Leaving the box brings the cursor back to 0; otherwise it would stay at the end and
        // could scroll the start of the name out of sight.
        QTest::keyClick(box(i)->lineEdit(), Qt::Key_Tab);
    }
    if (GetParam() == NamesShown::StoredAndShownAgain) {
        // Save moves on to week 2 and the previous arrow returns to week 1, so the boxes are
        // filled again from the store and not by typing.
        click("SSCommand3");
        click("SSCommand2");
        ASSERT_EQ(weekShown(), "1");
    }
    for (int i = 0; i < kScheduleBoxes; ++i) {
        QLineEdit* edit = box(i)->lineEdit();
        ASSERT_EQ(edit->text(), nameOf(i)) << i;
        EXPECT_EQ(edit->cursorPosition(), 0) << i;
        EXPECT_EQ(box(i)->toolTip(), nameOf(i)) << i;
        // Compares the drawn width in the box's own font with the room inside the edit, so a
        // change of font or box width can fail here even when the text is right.
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()) + kTextMargins, edit->contentsRect().width())
            << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, LongestNames, testing::Values(NamesShown::Typed, NamesShown::StoredAndShownAgain),
                         [](const testing::TestParamInfo<NamesShown>& info) {
                             // Uses PrintTo above. Test names may hold only letters, digits and
                             // underscores, so its words must keep to these.
                             return testing::PrintToString(info.param);
                         });

} // namespace
} // namespace tv::maintenance
