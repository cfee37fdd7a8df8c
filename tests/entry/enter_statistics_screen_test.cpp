/*
 * Drives the statistics entry screen through its widgets, as a user would, and checks what it
 * shows, what it says and what it writes. The fixture schedules a few games and sets the bookmark;
 * openScreen then builds the screen on the fixture's store, bookmark and messenger. Tests fill the
 * boxes, click or press keys, and read the outcome from the widgets, the recorded messages, the
 * close signal and the data files. boxNames gives the one order of boxes on which filling, reading
 * back and the focus tests rely.
 */
#include "entry/enter_statistics_screen.h"
#include "entry_test_support.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace tv::entry {
namespace {

using tv::test::find;

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// Entry order of the boxes, as the user meets them.
QStringList boxNames()
{
    QStringList names;
    // Side A comes complete before side B. fill pairs these names with the entry texts by index,
    // so a change of order here would put values in the wrong boxes.
    for (const char* side : {"A", "B"}) {
        for (const char* stem :
             {"Score", "Firstdown", "Rushes", "Yards", "Passing", "Puntreturns", "KickoffReturns", "Completions",
              "Attempts", "Interceptions", "Sacks", "Punts", "Fumbles", "Penalties", "Pyards"})
            names << QLatin1String(stem) + QLatin1String(side);
    }
    return names;
}

// Each box's row caption, by object name.
QString captionOf(const QString& box)
{
    // The last letter is the side and the rest the stem: YardsB splits into Yards and B, and gives
    // RushesBCaption. A stem not singled out below has a caption of its own.
    const QString side = box.right(1);
    const QString stem = box.chopped(1);
    if (stem == "Yards")
        return "Rushes" + side + "Caption";
    if (stem == "Attempts" || stem == "Interceptions")
        return "Completions" + side + "Caption";
    if (stem == "Pyards")
        return "Penalties" + side + "Caption";
    return box + "Caption";
}

QStringList captionNames()
{
    QStringList names;
    for (const QString& box : boxNames()) {
        // Boxes that share a row give the same caption, which is kept once, at its first place.
        // The thirty boxes so give 22 names, eleven for side A and then eleven for side B.
        if (!names.contains(captionOf(box)))
            names << captionOf(box);
    }
    return names;
}

// The fixture owns the screen, and the screen works on the fixture's store, bookmark and
// messenger. Nothing is opened by the constructor, so a test can still change the bookmark or the
// schedule before it calls openScreen.
class EnterStatisticsScreenTest : public tv::test::DataFolderTest {
public:
    EnterStatisticsScreenTest()
    {
        scheduleWeek(1, {{"Buffalo Bills", "Miami Dolphins"},
                         {"Chicago Bears", "Dallas Cowboys"},
                         {"New York Jets", "New England Patriots"}});
        // Game 1 of week 7 gets an away team and no home team: enough for the screen to open, but
        // not for a save. The HomeSlotEmpty case needs this.
        store().saveWeekSlots(7, {{common::awayOrdinal(1), "Denver Broncos"}});
        bookmark().write({1, 1});
    }
    // The destructor's body runs before the members are destroyed, so the messenger is still there
    // while the screen is taken down.
    ~EnterStatisticsScreenTest() override { delete screen; }

    // Opens the screen as the main window does; shows it only when it stayed open.
    bool openScreen()
    {
        // The pointer is overwritten, so a test that opens a second screen has to delete the first
        // one before it calls this again.
        screen = new EnterStatisticsScreen(store(), bookmark(), messenger);
        // The spy is connected before open() runs, so that a close request sent during the opening
        // is counted too.
        closes = std::make_unique<QSignalSpy>(screen, &EnterStatisticsScreen::closeRequested);
        const bool opened = screen->open();
        if (opened)
            tv::test::showActive(screen);
        return opened;
    }

    QLineEdit* box(const QString& name) { return find<QLineEdit>(screen, name); }
    QWidget* widget(const QString& name) { return find<QWidget>(screen, name); }
    QString text(const char* label) { return find<QLabel>(screen, QLatin1String(label))->text(); }
    QString title(const char* frame) { return find<QGroupBox>(screen, QLatin1String(frame))->title(); }
    QColor colourOf(const QString& caption)
    {
        return find<QLabel>(screen, caption)->palette().color(QPalette::WindowText);
    }

    // Enters a complete, valid game. Tests that want a refusal call this first and then spoil one
    // thing, so that only one reason for the refusal is left.
    void fill(const BoxScore& score)
    {
        const BoxEntries entries = test::entriesFor(score);
        const QStringList names = boxNames();
        for (int i = 0; i < kBoxCount; ++i)
            box(names[i])->setText(entries.texts[static_cast<std::size_t>(i)]);
        // The option's number is the enumerator's value plus one: value 0 checks Option1 and value
        // 2 checks Option3. The order of Spread therefore has to match the order of the buttons.
        const QString option = QStringLiteral("Option%1").arg(static_cast<int>(score.spread) + 1);
        find<QRadioButton>(screen, option)->setChecked(true);
    }
    // Takes the text of all boxes in entry order, so that one comparison shows whether a save kept
    // or cleared them.
    QStringList texts()
    {
        QStringList all;
        for (const QString& name : boxNames())
            all << box(name)->text();
        return all;
    }
    // A real click is used rather than a direct call, so the button's connection is tested as
    // well. The click also leaves the focus on the button, which refusals that name no box expect.
    void save() { QTest::mouseClick(find<QPushButton>(screen, "SSCommand1"), Qt::LeftButton); }

    tv::test::RecordingMessenger messenger;
    EnterStatisticsScreen* screen = nullptr;
    std::unique_ptr<QSignalSpy> closes;
};

TEST_F(EnterStatisticsScreenTest, ShowsTheBookmarkedGameWithEveryNamedControl)
{
    // Game 2 replaces the fixture's game 1, so the names checked below can only come from
    // following the bookmark.
    bookmark().write({1, 2});
    ASSERT_TRUE(openScreen());
    EXPECT_EQ(screen->objectName(), "Enterstatistics");
    EXPECT_EQ(screen->windowTitle(), "Enter Statistics");
    EXPECT_EQ(title("SSFrame5"), "Week");
    EXPECT_EQ(title("SSFrame6"), "Game");
    EXPECT_EQ(text("Label26"), "1");
    EXPECT_EQ(text("Label23"), "2");
    EXPECT_EQ(title("SSFrame1"), "Chicago Bears");
    EXPECT_EQ(title("SSFrame2"), "Dallas Cowboys");
    EXPECT_EQ(text("Label24"), "Visitor");
    EXPECT_EQ(text("Label25"), "Home");
    EXPECT_EQ(text("Label27"), "Which Team Covered The Spread");
    EXPECT_EQ(text("Label28"), "Chicago Bears");
    EXPECT_EQ(text("Label29"), "Dallas Cowboys");
    EXPECT_EQ(text("Label30"), "Push");
    EXPECT_EQ(colourOf("Label24"), QColor(128, 0, 0));
    EXPECT_EQ(colourOf("Label25"), QColor(0, 0, 128));
    EXPECT_TRUE(find<QLabel>(screen, "Label26")->font().bold());
    EXPECT_TRUE(find<QLabel>(screen, "Label27")->font().italic());
    find<QGroupBox>(screen, "SSFrame3");
    EXPECT_EQ(find<QPushButton>(screen, "SSCommand1")->text(), "&Save");
    EXPECT_EQ(find<QPushButton>(screen, "SSCommand2")->text(), "&Cancel");
    for (const char* option : {"Option1", "Option2", "Option3"}) {
        EXPECT_TRUE(find<QRadioButton>(screen, option)->text().isEmpty());
        EXPECT_FALSE(find<QRadioButton>(screen, option)->isChecked());
    }
    const char* captions[] = {"Score",        "First Downs",     "Rushes-Yards",   "Passing",
                              "Punt Returns", "Kickoff Returns", "Comp-Att-Int",   "Sacked",
                              "Punts",        "Fumbles",         "Penalties-Yards"};
    const QStringList captionObjects = captionNames();
    ASSERT_EQ(captionObjects.size(), 22);
    // Both sides repeat the same eleven texts, so i % 11 picks the text: captions 0 and 11 are
    // both Score, 10 and 21 both Penalties-Yards.
    for (int i = 0; i < 22; ++i) {
        EXPECT_EQ(find<QLabel>(screen, captionObjects[i])->text(), captions[i % 11]);
        EXPECT_TRUE(find<QLabel>(screen, captionObjects[i])->font().bold());
    }
    for (const QString& name : boxNames()) {
        EXPECT_EQ(box(name)->maxLength(), 4) << name.toStdString();
        // The mask keeps the horizontal centring flag alone, so the vertical alignment does not
        // matter to the check.
        EXPECT_EQ(box(name)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter) << name.toStdString();
        EXPECT_TRUE(box(name)->text().isEmpty());
        EXPECT_EQ(box(name)->parentWidget()->objectName(), name.endsWith('A') ? "SSFrame1" : "SSFrame2");
    }
    EXPECT_TRUE(box("ScoreA")->hasFocus());
}

struct EnterCase {
    const char* from;
    const char* to;
};

void PrintTo(const EnterCase& c, std::ostream* os)
{
    *os << c.from << " -> " << c.to;
}

class EnterKeyTest : public EnterStatisticsScreenTest, public ::testing::WithParamInterface<EnterCase> {};

// These are the places where the order could break: inside a row, from the last box of one side to
// the first of the other, from the boxes to the options, and from the last option to Save.
const EnterCase kEnterCases[] = {
    {"ScoreA", "FirstdownA"}, {"YardsA", "PassingA"}, {"PyardsA", "ScoreB"},  {"InterceptionsB", "SacksB"},
    {"PyardsB", "Option1"},   {"Option1", "Option2"}, {"Option2", "Option3"}, {"Option3", "SSCommand1"},
};

TEST_P(EnterKeyTest, EnterMovesOnAndTypesNothing)
{
    ASSERT_TRUE(openScreen());
    QWidget* from = widget(GetParam().from);
    from->setFocus();
    // Two characters leave room under the limit of four, so a character typed by the key would
    // show up in the text checked at the end.
    if (auto* edit = qobject_cast<QLineEdit*>(from))
        edit->setText("12");
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // The first key has already moved the focus on, so it is put back before the second key is
        // tried.
        from->setFocus();
        QTest::keyClick(from, key);
        EXPECT_EQ(QApplication::focusWidget(), widget(GetParam().to)) << "key " << key;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(from)) {
        EXPECT_EQ(edit->text(), "12");
    }
    EXPECT_TRUE(messenger.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Order, EnterKeyTest, ::testing::ValuesIn(kEnterCases),
                         [](const auto& info) { return std::string(info.param.from); });

TEST_F(EnterStatisticsScreenTest, TabVisitsTheBoxesInEntryOrder)
{
    ASSERT_TRUE(openScreen());
    // The list starts with the box focused on opening. Thirty Tab presses then add the other 29
    // boxes and Option1, 31 names in all.
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < kBoxCount; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, boxNames() << "Option1");
}

TEST_F(EnterStatisticsScreenTest, EnterOnSavePressesIt)
{
    ASSERT_TRUE(openScreen());
    // Nothing has been filled in, so the blank-entry warning is the sign that the key set off a
    // save.
    widget("SSCommand1")->setFocus();
    QTest::keyClick(widget("SSCommand1"), Qt::Key_Return);
    EXPECT_EQ(messenger.messages(),
              std::vector<ui::Message>{ui::warning("You have left a blank entry please fix and try again!\r")});
}

TEST_F(EnterStatisticsScreenTest, OnlyTheFocusedBoxsRowCaptionIsRed)
{
    ASSERT_TRUE(openScreen());
    // The focus goes through the boxes without a reset between them, so each step also checks that
    // the row left behind turned black again. With YardsA focused, for example, only
    // RushesACaption may be red.
    for (const QString& focused : boxNames()) {
        box(focused)->setFocus();
        for (const QString& caption : captionNames())
            EXPECT_EQ(colourOf(caption), caption == captionOf(focused) ? kRed : kBlack)
                << caption.toStdString() << " while " << focused.toStdString() << " has the focus";
    }
    // An option has no row caption, so moving to it must leave none red.
    widget("Option1")->setFocus();
    for (const QString& caption : captionNames())
        EXPECT_EQ(colourOf(caption), kBlack) << caption.toStdString();
}

// One reason for a save to be refused. The spoil function changes a form that is already filled
// in; where it does nothing, the bookmark's week is what causes the refusal.
struct RefusalCase {
    const char* name;
    int bookmarkWeek;
    std::function<void(EnterStatisticsScreenTest&)> spoil;
    ui::Message message;
    const char* focus; // the box the focus goes to; null: it stays on the button pressed
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusalTest : public EnterStatisticsScreenTest, public ::testing::WithParamInterface<RefusalCase> {};

const RefusalCase kRefusalCases[] = {
    {"BlankBox", 1, [](EnterStatisticsScreenTest& t) { t.box("FumblesB")->clear(); },
     ui::warning("You have left a blank entry please fix and try again!\r"), nullptr},
    {"NoSpreadOption", 1,
     [](EnterStatisticsScreenTest& t) {
         auto* option = find<QRadioButton>(t.screen, "Option1");
         // An exclusive button group does not let its checked button be unchecked, so the rule is
         // lifted for that one call and then put back.
         option->group()->setExclusive(false);
         option->setChecked(false);
         option->group()->setExclusive(true);
     },
     ui::warning("You must select which Team Covered The Spread!"), nullptr},
    {"HomeSlotEmpty", 7, [](EnterStatisticsScreenTest&) {},
     ui::warning("There is no game Scheduled for the home team!! Please go to Maintenace, Input Schedule\rto insert "
                 "the Schedule!",
                 ""),
     nullptr},
    {"Fraction", 1, [](EnterStatisticsScreenTest& t) { t.box("AttemptsB")->setText("1.5"); },
     ui::warning("Comp-Att-Int for Miami Dolphins must be a whole number."), "AttemptsB"},
    {"NegativeCount", 1, [](EnterStatisticsScreenTest& t) { t.box("PuntsA")->setText("-2"); },
     ui::warning("Punts for Buffalo Bills must be a whole number from 0 to 32767."), "PuntsA"},
};

TEST_P(RefusalTest, SaysWhyWritesNothingAndKeepsTheEntries)
{
    const RefusalCase& c = GetParam();
    bookmark().write({c.bookmarkWeek, 1});
    ASSERT_TRUE(openScreen());
    fill(test::sampleBox(21, 17, Spread::AwayCovered));
    c.spoil(*this);
    // Texts, option and files are recorded after the spoiling and before the save, so any
    // difference found later was made by the save itself.
    const QStringList typed = texts();
    const bool optionChosen = find<QRadioButton>(screen, "Option1")->isChecked();
    const QByteArray before = snapshotFiles();

    save();
    EXPECT_EQ(messenger.messages(), std::vector<ui::Message>{c.message});
    EXPECT_EQ(snapshotFiles(), before);
    EXPECT_EQ(texts(), typed);
    EXPECT_EQ(find<QRadioButton>(screen, "Option1")->isChecked(), optionChosen);
    EXPECT_EQ(text("Label23"), "1");
    EXPECT_EQ(QApplication::focusWidget(), c.focus ? box(c.focus) : widget("SSCommand1"));
    EXPECT_EQ(closes->count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Checks, RefusalTest, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnterStatisticsScreenTest, SaveShowsTheNextGameWithEmptyBoxes)
{
    ASSERT_TRUE(openScreen());
    fill(test::sampleBox(21, 17, Spread::HomeCovered));
    // The focus is first put in a box in the middle, so that finding it on ScoreA afterwards shows
    // that the save moved it there.
    box("PassingB")->setFocus();
    save();
    EXPECT_TRUE(messenger.messages().empty()) << messenger.last().text.toStdString();
    EXPECT_EQ(text("Label26"), "1");
    EXPECT_EQ(text("Label23"), "2");
    EXPECT_EQ(title("SSFrame1"), "Chicago Bears");
    EXPECT_EQ(title("SSFrame2"), "Dallas Cowboys");
    EXPECT_EQ(text("Label28"), "Chicago Bears");
    EXPECT_EQ(text("Label29"), "Dallas Cowboys");
    EXPECT_EQ(texts(), QStringList(kBoxCount, QString()));
    for (const char* option : {"Option1", "Option2", "Option3"})
        EXPECT_FALSE(find<QRadioButton>(screen, option)->isChecked());
    EXPECT_TRUE(box("ScoreA")->hasFocus());
    EXPECT_EQ(bookmark().read().bookmark, (data::Bookmark{1, 2}));
    EXPECT_EQ(store().allScores(), (std::vector<data::ScoreRow>{{1, "Buffalo Bills", 21, "Miami Dolphins", 17}}));
    // HomeCovered must be credited to the home team, here Miami, although it lost 17 to 21.
    EXPECT_EQ(store().team("Miami Dolphins")->spreadSeason.covered, 1);
}

TEST_F(EnterStatisticsScreenTest, ASaveRefusedForAChangedSlotShowsTheGameNowThereAndKeepsTheEntries)
{
    ASSERT_TRUE(openScreen());
    fill(test::sampleBox(21, 17, Spread::HomeCovered));
    const QStringList typed = texts();
    // The home slot changes under the open screen, which still shows Miami Dolphins. The save has
    // to compare with the stored schedule to notice it.
    store().saveWeekSlots(1, {{common::homeOrdinal(1), "New York Jets"}});
    save();
    ASSERT_EQ(messenger.messages().size(), 1u);
    EXPECT_TRUE(messenger.last().text.startsWith("Buffalo Bills at Miami Dolphins (week 1, game 1) is no longer"))
        << messenger.last().text.toStdString();
    EXPECT_EQ(title("SSFrame2"), "New York Jets");
    EXPECT_EQ(text("Label29"), "New York Jets");
    EXPECT_EQ(texts(), typed);
    EXPECT_TRUE(store().allScores().empty());
    EXPECT_EQ(closes->count(), 0);
}

TEST_F(EnterStatisticsScreenTest, CancelAsksToCloseAndWritesNothing)
{
    ASSERT_TRUE(openScreen());
    fill(test::sampleBox(21, 17, Spread::Push));
    // The snapshot is taken with the form filled in, so the comparison shows that Cancel drops the
    // entries without storing them.
    const QByteArray before = snapshotFiles();
    QTest::mouseClick(find<QPushButton>(screen, "SSCommand2"), Qt::LeftButton);
    EXPECT_EQ(closes->count(), 1);
    EXPECT_TRUE(messenger.messages().empty());
    EXPECT_EQ(snapshotFiles(), before);
}

TEST_F(EnterStatisticsScreenTest, AnOpeningWithNoGameToEnterSaysSoAndStaysClosed)
{
    // The fixture schedules nothing in week 2, so the bookmark is readable but stands on an empty
    // slot.
    bookmark().write({2, 1});
    EXPECT_FALSE(openScreen());
    EXPECT_EQ(messenger.messages(), std::vector<ui::Message>{ui::information(
                                        "There is no game scheduled for this week please check schedule!")});
    EXPECT_EQ(closes->count(), 0) << "the caller drops a screen whose opening failed";

    // The failed screen is deleted here because openScreen replaces the pointer, and the messages
    // are cleared so that the count below covers the second opening alone.
    delete screen;
    messenger.clear();
    // A bookmark file gone is written again from the record, which names the same week.
    QFile::remove(bookmark().path());
    EXPECT_FALSE(openScreen());
    // Two messages are expected in this order: first that the bookmark was written again, then
    // that its week has no game. The repair must not hide the reason why the screen stays closed.
    ASSERT_EQ(messenger.messages().size(), 2u);
    EXPECT_EQ(messenger.messages().front(),
              ui::information("The entry bookmark had not been moved on with the data saved last. It now names week "
                              "2, game 1."));
    EXPECT_EQ(messenger.last().text, "There is no game scheduled for this week please check schedule!");
    EXPECT_EQ(bookmark().read().bookmark, (data::Bookmark{2, 1}));
}

} // namespace
} // namespace tv::entry
