/*
 * Tests the entry session without its screen: which game it opens on, where the bookmark goes
 * after a save, and what happens when files or schedule are not as expected. A session has to be
 * opened before it can save; each call returns an EntryStep that says whether the game was posted,
 * whether to close and which messages to show. The tests compare that step with the bookmark, the
 * scores log and the bytes of the data files. Week and game are held both by the session and by
 * the bookmark file, and many cases make the two differ on purpose.
 */
#include "common/league.h"
#include "data/bookmark_commit.h"
#include "data/schema.h"
#include "entry/entry_session.h"
#include "entry_test_support.h"
#include "maintenance/new_season_reset.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <gtest/gtest.h>

namespace tv::entry {
namespace {

const ui::Message kWeekOver = ui::information("That was the final game for the week!");

class EntrySessionTest : public tv::test::DataFolderTest {
protected:
    // Fills week `week` with `games` games of distinct teams, from game 1 on.
    void scheduleGames(int week, int games)
    {
        const QStringList teams = store().teamNames();
        std::vector<std::pair<QString, QString>> pairs;
        for (int g = 0; g < games; ++g) {
            // Game g, counted from 0, takes two neighbouring teams from the list, starting at 2 *
            // g + week and wrapping at its end: in week 3 the fourth game takes indexes 9 and 10.
            // The teams stay distinct as long as twice the number of games is not more than the
            // number of teams.
            const auto first = (2 * g + week) % teams.size();
            pairs.emplace_back(teams[first], teams[(first + 1) % teams.size()]);
        }
        scheduleWeek(week, pairs);
    }

    // Writes the bytes as given, past BookmarkFile, so that a test can store text which is not a
    // valid bookmark.
    void writeBookmark(const QByteArray& text)
    {
        QFile file(path(data::BookmarkFile::kFileName));
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but
        // carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // Saves the same valid game each time, for tests where the score does not matter. The session
    // must already be open on a game.
    EntryStep saveGood(EntrySession& session)
    {
        return session.save(test::entriesFor(test::sampleBox(21, 17, Spread::Push)));
    }

    // Reads the bookmark from its file, not from a session, so it shows what the next opening will
    // find.
    data::Bookmark bookmarkNow() { return bookmark().read().bookmark; }
};

// Where the bookmark stands before a save, how many games its week and the next one have, and what
// the save must lead to.
struct AdvanceCase {
    const char* name;
    int week;
    int game;
    int gamesThisWeek;
    int gamesNextWeek;
    data::Bookmark expected;
    bool closes;
    std::optional<ui::Message> message;
};

void PrintTo(const AdvanceCase& c, std::ostream* os)
{
    *os << c.name;
}

class AdvanceTest : public EntrySessionTest, public ::testing::WithParamInterface<AdvanceCase> {};

// A week ends at game 15 or at the first empty slot. Game 15 of week 5 goes straight on to week 6
// if that has a game; if it has none, the bookmark passes it, names week 7, game 1, and the
// session closes. A week that ends early closes the session even when the next one has games.
// After week 24 the bookmark names week 25, which does not exist.
const AdvanceCase kAdvanceCases[] = {
    {"ToTheNextGame", 3, 4, 5, 15, {3, 5}, false, std::nullopt},
    {"ToGameFifteen", 5, 14, 15, 15, {5, 15}, false, std::nullopt},
    {"GameFifteenToTheNextWeek", 5, 15, 15, 1, {6, 1}, false, std::nullopt},
    {"GameFifteenBeforeAnEmptyWeek", 5, 15, 15, 0, {7, 1}, true, kWeekOver},
    {"EmptySlotAfterGameNine", 5, 9, 9, 15, {6, 1}, true, kWeekOver},
    {"EmptySlotAfterGameEleven", 3, 11, 11, 15, {4, 1}, true, kWeekOver},
    {"LastGameOfTheLastWeekEndingEarly", 24, 3, 3, 0, {25, 1}, true, kWeekOver},
    {"GameFifteenOfTheLastWeek",
     24,
     15,
     15,
     0,
     {25, 1},
     true,
     ui::information("That was the final game for the week! The season's schedule has no week after week 24.")},
};

TEST_P(AdvanceTest, BookmarkNamesTheFirstGameNotPosted)
{
    const AdvanceCase& c = GetParam();
    scheduleGames(c.week, c.gamesThisWeek);
    // The last week has no following row to fill, so the next week is scheduled only when there is
    // one.
    if (c.week < store().weekCount())
        scheduleGames(c.week + 1, c.gamesNextWeek);
    bookmark().write({c.week, c.game});
    EntrySession session(store(), bookmark());
    ASSERT_FALSE(session.open().close);
    // The name is kept now because a successful save moves the session on to the next game.
    const QString away = session.awayName();

    const EntryStep step = saveGood(session);
    EXPECT_TRUE(step.posted);
    EXPECT_EQ(step.close, c.closes);
    if (c.message)
        EXPECT_EQ(step.messages, std::vector<ui::Message>{*c.message});
    else
        EXPECT_TRUE(step.messages.empty());
    EXPECT_EQ(bookmarkNow(), c.expected);
    const auto scores = store().allScores();
    // The check for one row has to stop the test on failure, since the lines below read scores[0].
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].week, c.week);
    EXPECT_EQ(scores[0].away, away);
    // A session told to close has no next game on show, so its week, game and names are compared
    // only when it stays open.
    if (!c.closes) {
        EXPECT_EQ(session.week(), c.expected.week);
        EXPECT_EQ(session.game(), c.expected.game);
        EXPECT_EQ(session.awayName(), store().week(c.expected.week)->away(c.expected.game));
        EXPECT_EQ(session.homeName(), store().week(c.expected.week)->home(c.expected.game));
    }
}

INSTANTIATE_TEST_SUITE_P(Bookmark, AdvanceTest, ::testing::ValuesIn(kAdvanceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntrySessionTest, TheWeekShownIsTheRowsWeekAfterGameFifteen)
{
    scheduleGames(3, 15);
    scheduleGames(4, 2);
    // Two saves cross the change of week: game 15 of week 3, then game 1 of week 4. Each row in
    // the log must carry the week of its own game, not the week the session has moved on to.
    bookmark().write({3, 15});
    EntrySession session(store(), bookmark());
    ASSERT_FALSE(session.open().close);
    ASSERT_TRUE(saveGood(session).posted);
    EXPECT_EQ(store().allScores().at(0).week, 3);
    EXPECT_EQ(session.week(), store().week(4)->week);
    EXPECT_EQ(session.game(), 1);
    ASSERT_TRUE(saveGood(session).posted);
    EXPECT_EQ(store().allScores().at(1).week, 4);
    EXPECT_EQ(bookmarkNow(), (data::Bookmark{4, 2}));
}

// The text of a bookmark file and what the opening makes of it. A week of 0 stands for an opening
// that closes, and only then is the message read.
struct OpenCase {
    const char* name;
    std::optional<QByteArray> file; // none: no bookmark file at all
    int week;                       // where it opens; 0 when it closes
    int game;
    const char* message; // the start of the message, when there is one
};

void PrintTo(const OpenCase& c, std::ostream* os)
{
    *os << c.name;
}

class OpeningTest : public EntrySessionTest, public ::testing::WithParamInterface<OpenCase> {};

const OpenCase kOpenCases[] = {
    {"WeekOneGameOne", "1\r\n1\r\n", 1, 1, nullptr},
    {"CommaOnOneLine", "5,4", 5, 4, nullptr},
    {"WeekSixGameNine", "6\r\n9\r\n", 6, 9, nullptr},
    {"GameFifteen", "6\r\n15\r\n", 6, 15, nullptr},
    {"HomeSlotEmptyOpensAnyway", "7\r\n1\r\n", 7, 1, nullptr},
    {"EmptySlot", "2\r\n1\r\n", 0, 0, "There is no game scheduled for this week please check schedule!"},
    // A file lost or cut off is written again from the bookmark recorded in tv.db.
    {"NoFile", std::nullopt, 1, 1, nullptr},
    {"EmptyFile", "", 1, 1, nullptr},
    {"NotNumbers", "week five\r\n", 1, 1, nullptr},
    {"WeekBeyondTheSchedule", "25\r\n1\r\n", 0, 0,
     "The entry bookmark names week 25, but the schedule has weeks 1 to 24 only, so there is no game to enter."},
    {"WeekZero", "0\r\n1\r\n", 0, 0, "The entry bookmark names week 0, but the schedule has weeks 1 to 24 only"},
    {"GameZero", "1\r\n0\r\n", 0, 0, "The entry bookmark names game 0 of week 1, but a week has games 1 to 15 only."},
    {"GameSixteen", "1\r\n16\r\n", 0, 0, "The entry bookmark names game 16 of week 1"},
};

TEST_P(OpeningTest, OpensOnTheBookmarkedGameOrSaysWhyNot)
{
    const OpenCase& c = GetParam();
    scheduleGames(1, 15);
    scheduleGames(5, 4);
    scheduleGames(6, 15);
    // An away team alone is enough to open on, which week 7 checks. Week 2 is left without games
    // for the EmptySlot case.
    store().saveWeekSlots(7, {{common::awayOrdinal(1), "Buffalo Bills"}});
    if (c.file)
        writeBookmark(*c.file);
    else
        QFile::remove(path(data::BookmarkFile::kFileName));
    // A hand-edited bookmark is recorded by the first opening that sees it; later ones change nothing.
    data::reconcileBookmarkFile(store(), bookmark());
    // Taken after the bookmark has been reconciled, so the comparison covers the opening alone,
    // which must not write anything here.
    const QByteArray before = snapshotFiles();

    EntrySession session(store(), bookmark());
    const EntryStep step = session.open();
    EXPECT_EQ(snapshotFiles(), before);
    if (c.week == 0) {
        EXPECT_TRUE(step.close);
        ASSERT_EQ(step.messages.size(), 1u);
        // Only the start of the text is compared, so a case may give a shortened message.
        EXPECT_TRUE(step.messages[0].text.startsWith(QLatin1String(c.message))) << step.messages[0].text.toStdString();
        EXPECT_EQ(step.messages[0].title, "Tallyvane");
        return;
    }
    EXPECT_FALSE(step.close);
    EXPECT_TRUE(step.messages.empty());
    EXPECT_EQ(session.week(), c.week);
    EXPECT_EQ(session.game(), c.game);
    const data::WeekRow row = *store().week(c.week);
    // Slots count from 1, with the away team on the odd number: game 4 uses slots 7 and 8.
    EXPECT_EQ(session.awayName(), row.slot(2 * c.game - 1));
    EXPECT_EQ(session.homeName(), row.slot(2 * c.game));
}

INSTANTIATE_TEST_SUITE_P(Bookmark, OpeningTest, ::testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Files open read-only are left as they are, so a bookmark that cannot be used is not mended.
TEST_F(EntrySessionTest, MessagesForAnUnusableBookmarkNameTheFile)
{
    QFile::remove(path(data::BookmarkFile::kFileName));
    // The store is closed before its file is made read-only and opened again after, so that it
    // meets the restriction on opening.
    closeStore();
    QFile::setPermissions(path(data::SeasonStore::kSeasonFile), QFile::ReadOwner);
    reopenStore();
    // Makes sure that the store really refuses writes. Under an account that ignores file
    // permissions the test stops here, as the rest would prove nothing.
    ASSERT_FALSE(store().writeRefusal().isEmpty());
    EntrySession session(store(), bookmark());
    const QString file = QDir::toNativeSeparators(bookmark().path());
    EXPECT_EQ(session.open().messages, std::vector<ui::Message>{ui::warning(
                                           "The entry bookmark " + file +
                                           " is missing, so the next game to enter is not known. Nothing has been "
                                           "changed.")});
    // The file exists again but holds no numbers, so the same session now has to tell unreadable
    // from missing.
    writeBookmark("x");
    EXPECT_EQ(session.open().messages,
              std::vector<ui::Message>{ui::warning("The entry bookmark " + file +
                                                   " could not be read as a week and a game, so the next game to "
                                                   "enter is not known. Nothing has been changed.")});
}

// A stop between a posting's commit and its bookmark write leaves the bookmark on the game
// just saved; the next opening sees it in the scores log and moves on.
TEST_F(EntrySessionTest, ABookmarkLeftOnASavedGameIsMovedOn)
{
    scheduleGames(3, 6);
    scheduleGames(4, 15);
    bookmark().write({3, 1});
    EntrySession session(store(), bookmark());
    ASSERT_FALSE(session.open().close);
    for (int g = 1; g <= 3; ++g)
        ASSERT_TRUE(saveGood(session).posted);

    // With the bookmark rightly on game 4, a new session must open there and say nothing. This is
    // the counterpart to the repair tested next.
    EntrySession beforeGameFour(store(), bookmark());
    EXPECT_TRUE(beforeGameFour.open().messages.empty());
    EXPECT_EQ(beforeGameFour.game(), 4);

    ASSERT_TRUE(saveGood(session).posted);
    // Putting the bookmark back on the game just saved creates the state that such a stop leaves
    // behind.
    bookmark().write({3, 4});
    EntrySession mended(store(), bookmark());
    const EntryStep step = mended.open();
    EXPECT_FALSE(step.close);
    EXPECT_EQ(step.messages, std::vector<ui::Message>{ui::information(
                                 "Game 4 of week 3 was saved, but the entry bookmark was not moved on past it. It now "
                                 "names the next game.")});
    EXPECT_EQ(mended.game(), 5);
    EXPECT_EQ(bookmarkNow(), (data::Bookmark{3, 5}));

    ASSERT_TRUE(saveGood(mended).posted);
    // This saves game 6, the last of week 3, so the session closes. Setting the bookmark back to
    // it then makes the next opening move on across the end of the week, to week 4, game 1.
    const EntryStep last = saveGood(mended);
    ASSERT_TRUE(last.close);
    bookmark().write({3, 6});
    EntrySession nextWeek(store(), bookmark());
    EXPECT_FALSE(nextWeek.open().close);
    EXPECT_EQ(nextWeek.week(), 4);
    EXPECT_EQ(nextWeek.game(), 1);
    // Six saves must give six rows: moving the bookmark on must not post a game again.
    EXPECT_EQ(store().allScores().size(), 6u);
}

// A pairing scheduled twice in one week and posted once fills only its first slot: a bookmark
// on the second names a game still to enter, and the opening leaves it there.
TEST_F(EntrySessionTest, ABookmarkOnTheSecondOfAPairingPostedOnceStaysPut)
{
    const QStringList teams = store().teamNames();
    // Slots 1 and 2 hold the same pairing, so finding it in the scores log is not enough to call
    // game 2 saved; how often it was posted counts.
    scheduleWeek(2, {{teams[0], teams[1]}, {teams[0], teams[1]}, {teams[2], teams[3]}});
    bookmark().write({2, 1});
    EntrySession first(store(), bookmark());
    ASSERT_FALSE(first.open().close);
    ASSERT_TRUE(saveGood(first).posted);
    ASSERT_EQ(bookmarkNow(), (data::Bookmark{2, 2}));

    EntrySession again(store(), bookmark());
    const EntryStep step = again.open();
    EXPECT_FALSE(step.close);
    EXPECT_TRUE(step.messages.empty());
    EXPECT_EQ(again.game(), 2);
    EXPECT_EQ(bookmarkNow(), (data::Bookmark{2, 2}));
}

TEST_F(EntrySessionTest, ABookmarkThatCannotBeWrittenIsReportedAndTheGameStaysSaved)
{
    scheduleGames(1, 15);
    bookmark().write({1, 1});
    EntrySession session(store(), bookmark());
    ASSERT_FALSE(session.open().close);
    ASSERT_TRUE(QFile::remove(bookmark().path()));
    // A folder with the file's name makes the write fail while the rest of the data folder stays
    // writable, so the posting itself succeeds.
    ASSERT_TRUE(QDir(folder()).mkdir(data::BookmarkFile::kFileName));

    const EntryStep step = saveGood(session);
    EXPECT_TRUE(step.posted);
    EXPECT_FALSE(step.close);
    EXPECT_EQ(step.messages,
              std::vector<ui::Message>{ui::warning(
                  "The game is saved, but the entry bookmark " + QDir::toNativeSeparators(bookmark().path()) +
                  " could not be written (it is a folder, not a file). The next game to enter is week 1, game 2.")});
    EXPECT_EQ(store().allScores().size(), 1u);
    // The session moves on in memory even though the file could not, so entry can continue with
    // game 2.
    EXPECT_EQ(session.game(), 2);
}

TEST_F(EntrySessionTest, AFailedPostingKeepsTheGameAndWritesNothing)
{
    scheduleGames(1, 15);
    bookmark().write({1, 1});
    EntrySession session(store(), bookmark());
    ASSERT_FALSE(session.open().close);
    const QString away = session.awayName();
    const QString home = session.homeName();
    {
        // The inner block closes this connection before the snapshot and the save, so it cannot
        // hold a lock or an open change.
        SQLite::Database db(path(data::SeasonStore::kHistoryFile).toStdString(), SQLite::OPEN_READWRITE);
        // Only the home team's row about the away team is removed. The posting must fail on it and
        // leave nothing of its other changes behind, which the snapshot confirms.
        SQLite::Statement remove(db, "DELETE FROM " + data::quoteIdentifier(home) + " WHERE Opponent = ?");
        remove.bind(1, away.toStdString());
        // Shows that the row was there to delete; without that the save would succeed and the test
        // would fail for a misleading reason.
        ASSERT_EQ(remove.exec(), 1);
    }
    const QByteArray before = snapshotFiles();

    const EntryStep step = saveGood(session);
    EXPECT_FALSE(step.posted);
    EXPECT_FALSE(step.close);
    EXPECT_EQ(step.messages,
              std::vector<ui::Message>{ui::warning("The game could not be saved: The history of " + home +
                                                   " has no row for " + away + ".\nNothing has been written.")});
    EXPECT_EQ(snapshotFiles(), before);
    EXPECT_EQ(session.game(), 1);
    EXPECT_EQ(session.awayName(), away);
}

TEST_F(EntrySessionTest, AScheduleWithoutWeeksIsSaidSo)
{
    {
        SQLite::Database db(path(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
        // With no rows left there is no range of weeks to quote, so the message differs from the
        // one for a week out of range.
        db.exec("DELETE FROM Schedule");
    }
    bookmark().write({1, 1});
    EntrySession session(store(), bookmark());
    const EntryStep step = session.open();
    EXPECT_TRUE(step.close);
    EXPECT_EQ(step.messages, std::vector<ui::Message>{ui::warning("The entry bookmark names week 1, but the schedule "
                                                                  "has no weeks, so there is no game to enter.")});
}

// What another screen or program may do while the screen stands on week 3, game 4.
struct MovedOnCase {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture anything and get all they need
    // through the parameters.
    void (*meanwhile)(data::SeasonStore& store, const data::BookmarkFile& bookmark);
    const char* why;
    std::optional<ui::Message> thenShown; // what the reopening says; none when it stands on a game
    int gameShown;
};

void PrintTo(const MovedOnCase& c, std::ostream* os)
{
    *os << c.name;
}

class MovedOnTest : public EntrySessionTest, public ::testing::WithParamInterface<MovedOnCase> {};

const MovedOnCase kMovedOnCases[] = {
    {"SeasonResetMeanwhile",
     [](data::SeasonStore& store, const data::BookmarkFile& bookmark) {
         // The reset puts the bookmark on week 1, game 1, where no game is scheduled. The session
         // therefore gives two messages and closes, which gameShown 0 stands for.
         maintenance::resetSeason(store, bookmark, [](maintenance::ResetStep) {});
     },
     "the entry bookmark now names week 1, game 1",
     ui::information("There is no game scheduled for this week please check schedule!"), 0},
    {"GamePostedByAnotherSession",
     [](data::SeasonStore& store, const data::BookmarkFile& bookmark) {
         // The second session works on the same store and saves game 4, so the file now names game
         // 5 while the first session still shows game 4.
         EntrySession other(store, bookmark);
         ASSERT_FALSE(other.open().close);
         ASSERT_TRUE(other.save(test::entriesFor(test::sampleBox(10, 3, Spread::Push))).posted);
     },
     "the entry bookmark now names week 3, game 5", std::nullopt, 5},
    {"SlotChangedMeanwhile",
     [](data::SeasonStore& store, const data::BookmarkFile&) {
         // Slot 8 is the home slot of game 4. The bookmark still names that game, so the number
         // stays at 4 and only the team on show changes.
         store.saveWeekSlots(3, {{8, "Seattle Seahawks"}});
     },
     "the schedule no longer has this game in its slot", std::nullopt, 4},
};

TEST_P(MovedOnTest, SaveIsRefusedWritesNothingAndShowsTheGameThatIsNext)
{
    const MovedOnCase& c = GetParam();
    scheduleGames(3, 6);
    bookmark().write({3, 4});
    EntrySession session(store(), bookmark());
    ASSERT_FALSE(session.open().close);
    // The names are put together before the save, because the refusal speaks of the old game while
    // the session already shows the new one.
    const QString onScreen = session.awayName() + " at " + session.homeName();
    c.meanwhile(store(), bookmark());
    // A failed ASSERT inside the function called above ends only that function, so the test has to
    // check for it and stop here.
    ASSERT_FALSE(HasFatalFailure());
    // Taken after the other change, so that only what the refused save writes could make a
    // difference.
    const QByteArray before = snapshotFiles();

    const EntryStep step = saveGood(session);
    EXPECT_FALSE(step.posted);
    EXPECT_EQ(snapshotFiles(), before);
    // The refusal comes first, followed by what the reopening has to say, if anything.
    std::vector<ui::Message> expected{ui::warning(
        onScreen + " (week 3, game 4) is no longer the next game to enter: " + c.why + ". Nothing has been written.")};
    if (c.thenShown)
        expected.push_back(*c.thenShown);
    EXPECT_EQ(step.messages, expected);
    EXPECT_EQ(step.close, c.gameShown == 0);
    if (c.gameShown == 0)
        return;
    // Tells the caller that the session has turned to the game that is now next, so the names on
    // show must be read again.
    EXPECT_TRUE(step.moved);
    EXPECT_EQ(session.game(), c.gameShown);
    const data::WeekRow row = *store().week(3);
    EXPECT_EQ(session.homeName(), row.home(c.gameShown));
    EXPECT_TRUE(saveGood(session).posted) << "the game shown now is saved by the next Save";
}

INSTANTIATE_TEST_SUITE_P(Meanwhile, MovedOnTest, ::testing::ValuesIn(kMovedOnCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::entry
