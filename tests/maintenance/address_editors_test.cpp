/*
 * Drives the weather and betting-line address editors through their widgets, on a store in a test
 * data folder, and checks both the screen and what was stored. The fixtures open a screen on the
 * store and give it a recording messenger, so a test can type, click or close and then read the
 * store and the messages. The two editors differ on purpose in these checks: moving or closing
 * stores a weather address, while a line address is stored only by Update. A trigger in the
 * database stands in for a failing disk, and a shared parameterised test covers the background.
 */
#include "common/placement.h"
#include "maintenance/line_manager_screen.h"
#include "maintenance/weather_manager_screen.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <SQLiteCpp/Database.h>

#include <memory>
#include <ostream>

#include <gtest/gtest.h>

namespace tv::maintenance {
namespace {

using test::find;

// The address the first team starts with. Tests also use it to show that a refused or unrelated
// change left that row alone.
const QString kArizonaWeather = QStringLiteral("https://forecast.weather.gov/MapClick.php?lat=33.426&lon=-111.933");

// Types as a user would. QLineEdit::setText() would send no textEdited signal and would clear the
// modified flag, so an editor relying on either would miss the change. An empty text leaves the
// box empty after Delete.
void replaceText(QLineEdit* box, const QString& text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Makes every change to `table` fail, as a disk that refuses writes would.
void refuseUpdates(const QString& folder, const char* table)
{
    // A second connection adds the trigger and closes on return. The trigger stays in the file, so
    // the screen's own connection meets it at its next UPDATE. ABORT undoes that statement and
    // hands back 'disk refused' as the error; inserts and deletes are not affected.
    SQLite::Database db(QDir(folder).filePath(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
    db.exec(std::string("CREATE TRIGGER refused BEFORE UPDATE ON ") + table +
            " BEGIN SELECT RAISE(ABORT, 'disk refused'); END");
}

class WeatherManagerTest : public test::DataFolderTest {
protected:
    // The base class is constructed first, so store() can be used in the initialiser.
    WeatherManagerTest() : m_screen(std::make_unique<WeatherManagerScreen>(store(), m_messenger))
    {
        test::showActive(m_screen.get());
    }

    // The widgets are looked up by object name on each call. Label2 holds the team name and Text1
    // its address; SSCommand1 moves back and SSCommand2 moves on.
    QString team() { return find<QLabel>(m_screen.get(), "Label2")->text(); }
    QLineEdit* address() { return find<QLineEdit>(m_screen.get(), "Text1"); }
    QPushButton* previous() { return find<QPushButton>(m_screen.get(), "SSCommand1"); }
    QPushButton* next() { return find<QPushButton>(m_screen.get(), "SSCommand2"); }
    void click(QPushButton* button, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(button, Qt::LeftButton);
    }

    // Declared before m_screen so that it is constructed first and destroyed last, as the screen
    // is given it.
    test::RecordingMessenger m_messenger;
    std::unique_ptr<WeatherManagerScreen> m_screen;
};

TEST_F(WeatherManagerTest, OpensOnTheFirstTeamAndStopsThere)
{
    EXPECT_EQ(m_screen->windowTitle(), "Weather Manager");
    EXPECT_EQ(m_screen->size(), ui::twipsSize(5712, 1440));
    EXPECT_EQ(find<QLabel>(m_screen.get(), "Label1")->text(),
              "You can change the current URL by Pasting a new one below!!!!!");
    EXPECT_EQ(find<QPushButton>(m_screen.get(), "SSCommand3")->text(), "Update");
    EXPECT_EQ(team(), "Arizona Cardinals");
    EXPECT_EQ(address()->text(), kArizonaWeather);
    // The button is enabled even though no team comes before this one. It is the click that finds
    // nothing there that disables it, and moving on enables it again.
    EXPECT_TRUE(previous()->isEnabled());
    EXPECT_TRUE(next()->isEnabled());

    click(previous());
    EXPECT_EQ(team(), "Arizona Cardinals");
    EXPECT_FALSE(previous()->isEnabled());
    click(next());
    EXPECT_EQ(team(), "Atlanta Falcons");
    EXPECT_TRUE(previous()->isEnabled());
}

TEST_F(WeatherManagerTest, StopsAtTheLastTeam)
{
    // There are 30 teams, so 29 clicks from the first reach the last. The button is still enabled
    // then; one more click leaves the team as it is and disables it.
    click(next(), 29);
    EXPECT_EQ(team(), "Washington Redskins");
    EXPECT_TRUE(next()->isEnabled());
    click(next());
    EXPECT_EQ(team(), "Washington Redskins");
    EXPECT_FALSE(next()->isEnabled());
    click(previous());
    EXPECT_EQ(team(), "Tennessee Oilers");
    EXPECT_TRUE(next()->isEnabled());
}

TEST_F(WeatherManagerTest, ChangedAddressIsStoredOnTheMoveAndShownOnReturn)
{
    replaceText(address(), "https://example.org/phoenix");
    // Update is not clicked: the move itself has to store the text.
    click(next());
    EXPECT_EQ(store().weatherUrl("Arizona Cardinals"), "https://example.org/phoenix");
    click(previous());
    EXPECT_EQ(team(), "Arizona Cardinals");
    EXPECT_EQ(address()->text(), "https://example.org/phoenix");
    // The edit must go to the team being left, not to the one the screen arrives at.
    EXPECT_EQ(store().weatherUrl("Atlanta Falcons"),
              "https://forecast.weather.gov/MapClick.php?lat=33.758&lon=-84.401");
}

TEST_F(WeatherManagerTest, ClosingKeepsAnAddressNotYetStored)
{
    // Moving to the second team first shows that closing stores under the team on screen and not
    // under the first one.
    click(next());
    replaceText(address(), "https://example.org/atlanta");
    m_screen->close();
    EXPECT_EQ(store().weatherUrl("Atlanta Falcons"), "https://example.org/atlanta");
    EXPECT_EQ(store().weatherUrl("Arizona Cardinals"), kArizonaWeather);
    EXPECT_TRUE(m_messenger.messages().empty());
}

TEST_F(WeatherManagerTest, AnAddressTheStoreRefusesIsReportedAndKeptOnScreen)
{
    refuseUpdates(folder(), "TeamURL");
    replaceText(address(), "https://example.org/phoenix");
    // The move tries to store first, and because that fails it must not happen: the team and the
    // typed text stay, so nothing the user entered is lost.
    click(next());
    // Stops the test here if there is no message, since last() is read next.
    ASSERT_EQ(m_messenger.messages().size(), 1u);
    EXPECT_EQ(m_messenger.last().icon, ui::MessageIcon::Warning);
    // Only the beginning is compared, because the store's own error text follows it.
    EXPECT_TRUE(m_messenger.last().text.startsWith("The weather address of Arizona Cardinals could not be stored: "))
        << m_messenger.last().text.toStdString();
    EXPECT_EQ(team(), "Arizona Cardinals");
    EXPECT_EQ(address()->text(), "https://example.org/phoenix");
    EXPECT_EQ(store().weatherUrl("Arizona Cardinals"), kArizonaWeather);
}

class AddressAsTyped : public WeatherManagerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AddressAsTyped, UpdateStoresItUncheckedAndStaysOnTheRow)
{
    // Two moves from the first team lead to the third, Baltimore.
    click(next(), 2);
    replaceText(address(), QString::fromUtf8(GetParam()));
    click(find<QPushButton>(m_screen.get(), "SSCommand3"));
    // The text must come back exactly as typed: the empty one stays empty and the surrounding
    // spaces are kept.
    EXPECT_EQ(store().weatherUrl("Baltimore Ravens"), QString::fromUtf8(GetParam()));
    EXPECT_EQ(team(), "Baltimore Ravens");
    EXPECT_TRUE(m_screen->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Texts, AddressAsTyped,
                         ::testing::Values("https://example.org/wx?lat=39.3&lon=-76.6", "", "  not an address  "));

class LineManagerTest : public test::DataFolderTest {
protected:
    LineManagerTest() : m_screen(std::make_unique<LineManagerScreen>(store(), m_messenger))
    {
        test::showActive(m_screen.get());
    }

    // This editor has a single address, so it needs no team label and no buttons to move.
    QLineEdit* address() { return find<QLineEdit>(m_screen.get(), "Text1"); }

    test::RecordingMessenger m_messenger;
    std::unique_ptr<LineManagerScreen> m_screen;
};

TEST_F(LineManagerTest, UpdateStoresTheAddressAndCloses)
{
    EXPECT_EQ(m_screen->windowTitle(), "Line Manager");
    EXPECT_EQ(m_screen->size(), ui::twipsSize(5712, 1188));
    EXPECT_EQ(find<QLabel>(m_screen.get(), "Label1")->text(),
              "You can change the current URL to your Favorite URL to Check Lines!!!!");
    EXPECT_EQ(address()->text(), "https://www.covers.com/sport/football/nfl/odds");

    replaceText(address(), "https://example.org/lines");
    QTest::mouseClick(find<QPushButton>(m_screen.get(), "SSCommand3"), Qt::LeftButton);
    EXPECT_EQ(store().lineUrl(), "https://example.org/lines");
    // Unlike the weather editor, which stays open after Update, this one closes once the address
    // is stored.
    EXPECT_FALSE(m_screen->isVisible());
    EXPECT_TRUE(m_messenger.messages().empty());
}

TEST_F(LineManagerTest, ClosingWithoutUpdateStoresNothing)
{
    replaceText(address(), "https://example.org/lines");
    // Closing here drops the typed text, where the weather editor would have stored it.
    m_screen->close();
    EXPECT_EQ(store().lineUrl(), "https://www.covers.com/sport/football/nfl/odds");
}

TEST_F(LineManagerTest, AnAddressTheStoreRefusesIsReportedAndTheWindowStaysOpen)
{
    refuseUpdates(folder(), "Lineurl");
    replaceText(address(), "https://example.org/lines");
    QTest::mouseClick(find<QPushButton>(m_screen.get(), "SSCommand3"), Qt::LeftButton);
    ASSERT_EQ(m_messenger.messages().size(), 1u);
    EXPECT_TRUE(m_messenger.last().text.startsWith("The betting-line address could not be stored: "))
        << m_messenger.last().text.toStdString();
    // The window closes only after a successful store, so the user can try again with the text
    // still at hand.
    EXPECT_TRUE(m_screen->isVisible());
    EXPECT_EQ(store().lineUrl(), "https://www.covers.com/sport/football/nfl/odds");
}

// Both editors paint the same background: black at the top, deepening to pure blue at the
// bottom, the labels drawn on it in white and green.
struct EditorCase {
    const char* name;
    // A factory and not a finished screen, because the store belongs to the fixture and exists
    // only once the test runs.
    std::function<std::unique_ptr<QWidget>(data::SeasonStore&, ui::Messenger&)> make;
};

void PrintTo(const EditorCase& c, std::ostream* os)
{
    *os << c.name;
}

class EditorBackground : public test::DataFolderTest, public ::testing::WithParamInterface<EditorCase> {};

TEST_P(EditorBackground, RunsFromBlackToBlueBehindTheLabels)
{
    // Declared before the editor so that it outlives it.
    test::RecordingMessenger messenger;
    const auto editor = GetParam().make(store(), messenger);
    test::showActive(editor.get());
    const QImage image = editor->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // Starts below the lowest possible value, so the first row passes whatever its blue is.
    int lastBlue = -1;
    for (int y = 0; y < image.height(); ++y) {
        // Samples the leftmost column. A label painted across it in white or green would fail the
        // red and green checks.
        const QColor pixel = image.pixelColor(0, y);
        EXPECT_EQ(pixel.red(), 0) << "y " << y;
        EXPECT_EQ(pixel.green(), 0) << "y " << y;
        // Equal neighbours are allowed, since a gradient may repeat a shade from one row to the
        // next.
        EXPECT_GE(pixel.blue(), lastBlue) << "y " << y;
        lastBlue = pixel.blue();
    }
    // The ends get a margin of 3, because the first and last rows need not land on pure black and
    // pure blue.
    EXPECT_LE(image.pixelColor(0, 0).blue(), 3);
    EXPECT_GE(image.pixelColor(0, image.height() - 1).blue(), 252);

    auto* caption = find<QLabel>(editor.get(), "Label1");
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_TRUE(caption->font().bold());
    EXPECT_TRUE(caption->font().italic());
    // A label filling its own background would cover the gradient with a plain rectangle.
    EXPECT_FALSE(caption->autoFillBackground());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Editors, EditorBackground,
    ::testing::Values(EditorCase{"weather",
                                 [](data::SeasonStore& store, ui::Messenger& messenger) -> std::unique_ptr<QWidget> {
                                     return std::make_unique<WeatherManagerScreen>(store, messenger);
                                 }},
                      EditorCase{"line",
                                 [](data::SeasonStore& store, ui::Messenger& messenger) -> std::unique_ptr<QWidget> {
                                     return std::make_unique<LineManagerScreen>(store, messenger);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(WeatherManagerTest, TeamNameStandsOutInGreen)
{
    auto* name = find<QLabel>(m_screen.get(), "Label2");
    // The dark green with half intensity, not the pure green of 255; the caption above is white.
    EXPECT_EQ(name->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(name->font().pointSize(), 12);
    EXPECT_TRUE(name->font().bold());
    EXPECT_TRUE(name->font().italic());
    EXPECT_EQ(name->alignment(), Qt::AlignCenter);
}

} // namespace
} // namespace tv::maintenance
