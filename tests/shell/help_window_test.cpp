/*
 * Holds the built-in help against the program it describes: the help window's navigation, the
 * links between the pages, and the commands and messages the pages have to quote. The pages are
 * read straight from the resources by page, and links and plainText pass them through a
 * QTextDocument, so the checks work on what a reader would see and not on the markup. Only two
 * tests need a window: one opens HelpWindow itself, the other takes the captions from the File
 * menu of a real main window.
 */
#include "shell/help/help_window.h"
#include "support/main_window_fixture.h"
#include "support/widget_finder.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <ostream>
#include <set>

#include <gtest/gtest.h>

namespace tv::shell {
namespace {

// A page that cannot be opened comes back as a null string, just like an empty one. Callers
// therefore test isEmpty, and a search for a message on a missing page simply fails.
QString page(const QString& name)
{
    QFile file(QStringLiteral(":/help/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The pages a help page links to, by file name.
std::set<QString> links(const QString& html)
{
    // Letting Qt parse the HTML means a link is found however its tag is written, and its address
    // arrives with entities resolved.
    QTextDocument document;
    document.setHtml(html);
    std::set<QString> targets;
    // Blocks are the paragraphs of the document and fragments the runs of equal formatting within
    // them. A link whose caption is partly bold spans several fragments; the set folds them into
    // one entry.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString href = fragment.fragment().charFormat().anchorHref();
            // Text outside a link has an empty address.
            if (!href.isEmpty())
                targets.insert(href);
        }
    }
    return targets;
}

// A page's text as the reader sees it, entities and markup resolved.
QString plainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    // Runs of white space, line ends included, become single spaces, so a sentence that the HTML
    // source breaks over two lines still matches.
    return document.toPlainText().simplified();
}

// Compared with the index for equality, so a page that the index forgets fails the test just as an
// extra link does. A new page needs an entry here and a link in the index. The index is not in the
// set, so it may not link to itself.
const std::set<QString> kScreenPages{"main_window.html",
                                     "schedule_entry.html",
                                     "enter_statistics.html",
                                     "team_matchup.html",
                                     "standings.html",
                                     "weekly_scores.html",
                                     "weather_manager.html",
                                     "line_manager.html",
                                     "reset.html",
                                     "reports.html",
                                     "about.html",
                                     "posted_games.html",
                                     "import_schedule.html",
                                     "import_results.html",
                                     "export_season.html",
                                     "backup.html",
                                     "restore.html",
                                     "season_outlook.html",
                                     "league.html",
                                     "new_season_folder.html"};

TEST(HelpWindow, OpensAtTheIndexAndComesBackToIt)
{
    HelpWindow window;
    test::showActive(&window);
    EXPECT_EQ(window.objectName(), "HelpWindow");
    auto* browser = test::find<QTextBrowser>(&window, "helpBrowser");
    EXPECT_EQ(browser->source(), QUrl("qrc:/help/index.html"));
    EXPECT_EQ(browser->documentTitle(), "Tallyvane 2.0 Help");

    // A relative address, resolved against the current page, as when a reader follows a link in
    // the index.
    browser->setSource(QUrl("enter_statistics.html"));
    EXPECT_EQ(browser->documentTitle(), "Enter Statistics");
    // The way to the contents has to be an ordinary step in the history: after index, Enter
    // Statistics, index, one step back must land on Enter Statistics. If the action cleared the
    // history, the last check would fail.
    test::find<QAction>(&window, "helpContents")->trigger();
    EXPECT_EQ(browser->source(), QUrl("qrc:/help/index.html"));
    test::find<QAction>(&window, "helpBack")->trigger();
    EXPECT_EQ(browser->documentTitle(), "Enter Statistics");
}

TEST(HelpPages, TheIndexLinksOnePagePerScreenAndEveryLinkLeadsToAPage)
{
    const std::set<QString> fromIndex = links(page("index.html"));
    EXPECT_EQ(fromIndex, kScreenPages);
    for (const QString& name : kScreenPages) {
        // Adds the page's name to each failure in this round of the loop, whose own texts do not
        // all give it.
        SCOPED_TRACE(name.toStdString());
        const QString html = page(name);
        // Ends the test at once, since the checks below would only repeat the same failure for a
        // page without text.
        ASSERT_FALSE(html.isEmpty()) << "no page";
        EXPECT_TRUE(html.contains("<h1>"));
        const std::set<QString> targets = links(html);
        EXPECT_TRUE(targets.count("index.html")) << "no way back to the contents";
        // Each target is opened as a file name under the help folder. A web address, or a link
        // with an anchor such as "reset.html#backup", would therefore count as broken.
        for (const QString& target : targets)
            EXPECT_FALSE(page(target).isEmpty()) << "broken link to " << target.toStdString();
    }
}

using MainWindowPage = test::MainWindowTest;

// The main window's page lists every command of the real File menu by its caption.
TEST_F(MainWindowPage, NamesEveryFileCommand)
{
    const QString text = plainText(page("main_window.html"));
    // Counted so that the test cannot pass on an empty menu, where the loop would compare nothing.
    int commands = 0;
    for (QAction* command : action("file")->menu()->actions()) {
        if (command->isSeparator())
            continue;
        ++commands;
        // The ampersand marks the shortcut letter and is not shown: "&Open" is looked for as
        // "Open". text() returns a copy, so the action keeps its caption.
        const QString caption = command->text().remove(QLatin1Char('&'));
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
    }
    EXPECT_GE(commands, 7);
}

// Each message a screen can show is explained on that screen's page, word for word.
struct MessageCase {
    // The file name within the help folder, extension included; the part before the dot goes into
    // the test's name.
    const char* page;
    // May be just a part of the message. Where the program fills in a name or a reason, only the
    // fixed words are listed, as in "is no longer the next game to enter:".
    const char* message;
};

// Shows page and message when a case fails, in place of the raw bytes of two pointers.
void PrintTo(const MessageCase& c, std::ostream* os)
{
    *os << c.page << ": " << c.message;
}

// Empty because the cases need only the resources; the class is there to carry the parameter type.
class HelpMessageTest : public ::testing::TestWithParam<MessageCase> {};

// The messages are written out in the table below and not taken from the program, so a wording
// changed on a screen has to be changed in the table as well as on the page.
TEST_P(HelpMessageTest, IsExplainedOnItsScreensPage)
{
    // The comparison is case-sensitive and runs against text with single spaces, so a message with
    // two spaces in a row could never match. QLatin1String takes each byte as one character, which
    // limits the table to Latin-1 text.
    EXPECT_TRUE(plainText(page(QLatin1String(GetParam().page))).contains(QLatin1String(GetParam().message)))
        << GetParam().page << ": " << GetParam().message;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Messages, HelpMessageTest,
    ::testing::Values(
        MessageCase{"main_window.html", "Are You Sure you want to reset all Data for a new Season!"},
        MessageCase{"reset.html", "Are You Sure you want to reset all Data for a new Season!"},
        MessageCase{"schedule_entry.html", "Some schedule inputs may be retained!"},
        MessageCase{"enter_statistics.html",
                    "There is no game scheduled for this week please check schedule!"},
        MessageCase{"enter_statistics.html", "You have left a blank entry please fix and try again!"},
        MessageCase{"enter_statistics.html", "You must select which Team Covered The Spread!"},
        MessageCase{
            "enter_statistics.html",
            "There is no game Scheduled!! Please go to Maintenace, Input Schedule to insert the Schedule!"},
        MessageCase{"enter_statistics.html", "There is no game Scheduled for the home team!! Please go to "
                                             "Maintenace, Input Schedule to insert the Schedule!"},
        MessageCase{"enter_statistics.html", "That was the final game for the week!"},
        MessageCase{"enter_statistics.html", "is no longer the next game to enter:"},
        MessageCase{"enter_statistics.html", "in the scores already, and a game is saved only once."},
        MessageCase{"enter_statistics.html", "The game is saved, although the disk reported an error as it was "
                                             "being saved:"},
        MessageCase{"enter_statistics.html", "It could not be found out whether the game was saved:"},
        MessageCase{"reset.html", "The season has been reset, although the disk reported an error as it was "
                                  "being saved:"},
        MessageCase{"reset.html", "The season was reset, but the entry bookmark was not set back. It now names "
                                  "week 1, game 1."},
        MessageCase{"team_matchup.html", "No games scheduled please edit schedule to fix!"},
        MessageCase{"team_matchup.html", "That Was the Final Game Scheduled For this Week!"},
        MessageCase{"team_matchup.html", "Data can not be graphed not enough Information!"},
        MessageCase{"team_matchup.html", "is not a web page, so it has not been opened."},
        MessageCase{"main_window.html", "is already working on the data in"},
        MessageCase{"main_window.html", "are open read-only:"},
        MessageCase{"weekly_scores.html", "No games recorded for this week!"},
        MessageCase{"schedule_entry.html", "is not a team of the league."},
        MessageCase{"standings.html", "The standings could not be read: "},
        MessageCase{"line_manager.html", "The betting-line address could not be stored: "},
        MessageCase{"reports.html", "There is no printer to print"},
        MessageCase{"reports.html", "could not be printed: the printer did not take it."},
        MessageCase{"about.html", "System Information Is Unavailable At This Time"},
        MessageCase{"posted_games.html", "? Every figure it added is taken out again."},
        MessageCase{"posted_games.html", "This game was posted before whole entries were kept, so it cannot be "
                                         "corrected or taken back."},
        MessageCase{"posted_games.html", "has been saved."},
        MessageCase{"posted_games.html", "The correction could not be saved: "},
        MessageCase{"posted_games.html", "The game could not be taken back: "},
        MessageCase{"posted_games.html", "do not agree with its stored games, so its margin figure cannot be "
                                         "worked out again."},
        MessageCase{"posted_games.html", "It could not be found out whether the change was saved: "},
        MessageCase{"posted_games.html", "has been posted already."},
        MessageCase{"posted_games.html", "The schedule holds no such game any more."},
        MessageCase{"enter_statistics.html", "Correct a Posted Game"},
        MessageCase{"import_schedule.html", "The schedule was not imported; nothing has been written:"},
        MessageCase{"import_results.html", "The results were not imported; nothing has been written:"},
        MessageCase{"import_results.html", "as Enter Statistics would?"},
        MessageCase{"export_season.html", "The season was not exported:"},
        MessageCase{"backup.html", "The season was not backed up:"},
        MessageCase{"restore.html", "The season was not restored:"},
        MessageCase{"restore.html", "is not a backup of a season"},
        MessageCase{"reset.html", "Reset the season without a backup?"},
        MessageCase{"new_season_folder.html", "is not empty. A new season needs a folder of its own: choose an "
                                              "empty folder, or make a new one. Nothing has been written."},
        MessageCase{"new_season_folder.html", "already holds a season."},
        MessageCase{"new_season_folder.html", "is a file, not a folder."},
        MessageCase{"new_season_folder.html", "Type the whole path of the folder for the new season"},
        MessageCase{"new_season_folder.html", "Open it now?"},
        MessageCase{"new_season_folder.html", "Tallyvane could not be started on the new season."},
        MessageCase{"league.html", "creates a season only in a folder that holds none."},
        MessageCase{"league.html", "--league takes 1997 or current"}),

    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so the extension is cut off at
        // the dot. The index keeps names apart where a page has several messages: the fourth and
        // fifth rows become enter_statistics_3 and enter_statistics_4. A row put in the middle
        // therefore renames the tests after it.
        std::string name = std::string(info.param.page).substr(0, std::string(info.param.page).find('.')) +
                           "_" + std::to_string(info.index);
        return name;
    });
// clang-format on

} // namespace
} // namespace tv::shell
