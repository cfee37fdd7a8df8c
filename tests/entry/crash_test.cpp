/*
 * Kills a child process at random moments while it posts games, resets a season or creates the
 * files, then opens the folder again and checks that each change is there in full or not at all.
 * The child ends itself after a delay passed on its command line. For resets and creations the
 * delay is drawn from the time a run takes when left to finish; for postings the range is fixed.
 * Each test also requires a minimum of kills, since runs that all finished would prove nothing. A
 * store opened here is closed before the child gets the folder.
 */
#include "common/slots.h"
#include "data/bookmark_commit.h"
#include "entry/entry_session.h"
#include "entry_test_support.h"
#include "maintenance/new_season_reset.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace tv::entry {
namespace {

// Runs the crash child in `mode` on `folder`; true when it was killed, else how long the timed
// part took goes to `took` (microseconds).
bool runChild(const char* mode, const QString& folder, int delay, long long* took = nullptr)
{
    // A death by signal reaches QProcess as CrashExit, and `took` then keeps its earlier value.
    // The child prints the time on standard output and errors on standard error, hence the
    // separate channels.
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QStringLiteral(TV_CRASH_CHILD), {QString::fromLatin1(mode), folder, QString::number(delay)});
    EXPECT_TRUE(child.waitForStarted()) << child.errorString().toStdString();
    EXPECT_TRUE(child.waitForFinished(-1));
    if (child.exitStatus() == QProcess::CrashExit)
        return true;
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    if (took)
        *took = child.readAllStandardOutput().trimmed().toLongLong();
    return false;
}

// What SQLite or a creation leave only while they work, as one text. An empty journal, or one
// whose header SQLite has zeroed, stays until the next write and is never played back.
std::string leftovers(const QString& folder)
{
    const QDir dir(folder);
    // SQLite names the journal that ties together a commit over several files with `-mj`.
    QStringList found = dir.entryList({"*-mj*", "*.new*"}, QDir::Files | QDir::Hidden);
    for (const QString& journal : dir.entryList({"*-journal"}, QDir::Files | QDir::Hidden)) {
        // A journal SQLite would play back begins with a nonzero byte, so the first byte decides.
        // left(1) of an empty file is empty, which the test before first[0] covers.
        const QByteArray first = ::tv::test::readFile(dir.filePath(journal)).left(1);
        if (!first.isEmpty() && first[0] != 0)
            found << journal;
    }
    return found.join(", ").toStdString();
}

void expectIntact(const QString& folder)
{
    // Opened for writing because a journal left by the kill is rolled back on the first read, and
    // that needs write access.
    SQLite::Database db(QDir(folder).filePath(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement attach(db, "ATTACH DATABASE ? AS hist");
    attach.bind(1, QDir(folder).filePath(data::SeasonStore::kHistoryFile).toStdString());
    attach.exec();
    EXPECT_EQ(db.execAndGet("PRAGMA main.integrity_check").getString(), "ok");
    EXPECT_EQ(db.execAndGet("PRAGMA hist.integrity_check").getString(), "ok");
}

struct ScheduledGame {
    int week;
    int game;
    QString away;
    QString home;
};

class CrashTest : public tv::test::DataFolderTest {
protected:
    // Twenty-four weeks of twelve to fifteen games, so that some weeks end before game 15.
    std::vector<ScheduledGame> scheduleSeason(std::mt19937& random)
    {
        std::vector<ScheduledGame> schedule;
        QStringList teams = store().teamNames();
        for (int week = 1; week <= store().weekCount(); ++week) {
            std::shuffle(teams.begin(), teams.end(), random);
            std::vector<std::pair<QString, QString>> games;
            // Weeks 1 to 4 get 14, 13, 12 and 15 games, and so on in turn. Game g takes the
            // shuffled teams 2g-2 and 2g-1, at most 28 and 29, so no team plays twice in a week.
            for (int g = 1; g <= 15 - week % 4; ++g) {
                games.emplace_back(teams[2 * g - 2], teams[2 * g - 1]);
                schedule.push_back({week, g, teams[2 * g - 2], teams[2 * g - 1]});
            }
            scheduleWeek(week, games);
        }
        return schedule;
    }

    // Every figure agrees with the scores log, and the log holds the first games of the
    // schedule, each once, as they were keyed in.
    void expectConsistent(const std::vector<ScheduledGame>& schedule)
    {
        const std::vector<data::ScoreRow> scores = store().allScores();
        ASSERT_LE(scores.size(), schedule.size());
        for (std::size_t i = 0; i < scores.size(); ++i) {
            const ScheduledGame& game = schedule[i];
            // The child built this box from the same week and game, so the score can be worked out
            // again here without being passed along.
            const BoxScore box = test::generatedBox(game.week, game.game);
            ASSERT_EQ(scores[i], (data::ScoreRow{game.week, game.away, box.away.score, game.home, box.home.score}))
                << "scores row " << i;
        }
        // Adds up games, wins, losses and ties from the log alone. A posting that reached the log
        // but not the team or history tables, or the other way round, then shows up as a
        // difference.
        std::map<QString, std::int64_t> games;
        std::map<std::pair<QString, QString>, data::HistoryRow> history;
        for (const data::ScoreRow& score : scores) {
            ++games[score.away];
            ++games[score.home];
            data::HistoryRow& away = history[{score.away, score.home}];
            data::HistoryRow& home = history[{score.home, score.away}];
            if (score.awayScore == score.homeScore) {
                ++away.ties;
                ++home.ties;
            } else if (score.awayScore > score.homeScore) {
                ++away.wins;
                ++home.losses;
            } else {
                ++away.losses;
                ++home.wins;
            }
        }
        const QStringList names = store().teamNames();
        for (const data::TeamRow& team : store().teams()) {
            EXPECT_EQ(team.season.games(), games[team.name]) << team.name.toStdString();
            EXPECT_EQ(team.gamesPlayed, games[team.name]) << team.name.toStdString();
            for (const QString& opponent : names) {
                if (opponent == team.name)
                    continue;
                // A pair that hasn't met gets a default row from operator[], so this also checks
                // that no stray result was written.
                EXPECT_EQ(store().history(team.name, opponent), (history[{team.name, opponent}]))
                    << team.name.toStdString() << " against " << opponent.toStdString();
            }
        }

        // The next opening stands on the first game not posted, and the bookmark names it.
        EntrySession session(store(), bookmark());
        // Opening comes before the bookmark checks, since it may first put right a bookmark the
        // kill left behind.
        const EntryStep step = session.open();
        // The whole schedule is posted: the session has nothing to offer and the bookmark stands
        // on game 1 of the week after the last.
        if (scores.size() == schedule.size()) {
            EXPECT_TRUE(step.close);
            EXPECT_EQ(bookmark().read().bookmark, (data::Bookmark{store().weekCount() + 1, 1}));
            return;
        }
        // The log's length is the place of the next game. With 20 games posted, 14 of them fill
        // week 1, so the next is week 2, game 7.
        const ScheduledGame& next = schedule[scores.size()];
        ASSERT_FALSE(step.close);
        EXPECT_EQ(session.week(), next.week);
        EXPECT_EQ(session.game(), next.game);
        EXPECT_EQ(bookmark().read().bookmark, (data::Bookmark{next.week, next.game}));
        EXPECT_EQ(store().recordedBookmark()->bookmark, (data::Bookmark{next.week, next.game}));
        EXPECT_EQ(leftovers(folder()), "");
        m_mended += !step.messages.empty();
    }

    int m_mended = 0;
};

// A poster killed at random moments, twenty times over the same files.
TEST_F(CrashTest, KilledMidPostingLeavesWholeGamesAndABookmarkOnTheNextOne)
{
    std::mt19937 random(1997);
    const std::vector<ScheduledGame> schedule = scheduleSeason(random);
    bookmark().write({1, 1});
    closeStore();

    int killed = 0;
    // Each round carries on from where the last one was killed, so the same files pass through up
    // to twenty interruptions in a row.
    for (int round = 0; round < 20; ++round) {
        const int delay = std::uniform_int_distribution<int>(0, 40'000)(random);
        killed += runChild("post", folder(), delay);
        expectIntact(folder());
        reopenStore();
        expectConsistent(schedule);
        closeStore();
        // An ASSERT inside expectConsistent leaves just that function, so the test has to stop
        // itself.
        if (HasFatalFailure())
            return;
    }
    EXPECT_GT(killed, 10);
    RecordProperty("bookmarks_mended", m_mended);
}

// A folder a few games into a season, the bookmark on the game after them.
void playGames(const QString& folder, int games, std::mt19937& random)
{
    data::SeasonStore store(folder);
    const data::BookmarkFile bookmark(QDir(folder).filePath(data::BookmarkFile::kFileName));
    QStringList teams = store.teamNames();
    std::shuffle(teams.begin(), teams.end(), random);
    std::vector<data::WeekSlot> slots;
    // Fills all 30 slots of week 1; the session moves on to the next game by itself after each
    // save.
    for (int g = 1; g <= 15; ++g) {
        slots.push_back({common::awayOrdinal(g), teams[2 * g - 2]});
        slots.push_back({common::homeOrdinal(g), teams[2 * g - 1]});
    }
    store.saveWeekSlots(1, slots);
    EntrySession session(store, bookmark);
    ASSERT_FALSE(session.open().close);
    for (int g = 1; g <= games; ++g)
        ASSERT_TRUE(session.save(test::entriesFor(test::generatedBox(1, g))).posted);
}

// The next start after a reset was killed: the reset is wholly there, bookmark at week 1,
// game 1, or not at all, the bookmark on the game after those played. True when it landed.
bool expectResetWhollyOrNotAtAll(const QString& folder, int played)
{
    expectIntact(folder);
    data::SeasonStore store(folder);
    const data::BookmarkFile bookmark(QDir(folder).filePath(data::BookmarkFile::kFileName));
    data::reconcileBookmarkFile(store, bookmark);
    // An empty log marks the reset as landed, which works because at least one game was played
    // before. The rest must then agree with that answer: team totals, the schedule and both copies
    // of the bookmark.
    const bool landed = store.allScores().empty();
    const data::Bookmark next = landed ? data::Bookmark{1, 1} : data::Bookmark{1, played + 1};
    EXPECT_EQ(store.recordedBookmark()->bookmark, next);
    EXPECT_EQ(bookmark.read().bookmark, next);
    EXPECT_EQ(leftovers(folder), "");
    std::int64_t games = 0;
    for (const data::TeamRow& team : store.teams())
        games += team.gamesPlayed;
    // Each game counts for two teams: 3 games played give 6.
    EXPECT_EQ(games, landed ? 0 : 2 * played);
    EXPECT_EQ(common::isNoGame(store.week(1)->away(1)), landed);
    if (!landed) {
        EXPECT_EQ(store.allScores().size(), static_cast<std::size_t>(played));
    }
    return landed;
}

TEST(ResetCrashTest, KilledMidResetLeavesTheSeasonWhollyResetOrAsItWas)
{
    std::mt19937 random(2026);
    long long took = 0;
    {
        QTemporaryDir dir;
        playGames(dir.path(), 2, random);
        // Ten seconds leave the reset time to finish, so this run measures it and gives the first
        // upper bound for the delays.
        ASSERT_FALSE(runChild("reset", dir.path(), 10'000'000, &took));
        ASSERT_TRUE(expectResetWhollyOrNotAtAll(dir.path(), 2));
    }
    int killed = 0;
    int landed = 0;
    for (int round = 0; round < 16; ++round) {
        QTemporaryDir dir;
        const int played = std::uniform_int_distribution<int>(1, 4)(random);
        playGames(dir.path(), played, random);
        const int delay = std::uniform_int_distribution<int>(0, static_cast<int>(took))(random);
        // A reset that ran to its end tells how long one takes under the machine's load now.
        killed += runChild("reset", dir.path(), delay, &took);
        landed += expectResetWhollyOrNotAtAll(dir.path(), played);
        if (HasFailure())
            return;
    }
    EXPECT_GT(killed, 4);
    RecordProperty("resets_landed", landed);
}

TEST(FirstStartCrashTest, KilledMidCreationLeavesNoFilesOrACompleteSet)
{
    std::mt19937 random(1998);
    long long took = 0;
    {
        QTemporaryDir dir;
        ASSERT_FALSE(runChild("open", dir.path(), 10'000'000, &took));
    }
    int killed = 0;
    int complete = 0;
    int betweenRenames = 0;
    for (int round = 0; round < 24; ++round) {
        QTemporaryDir dir;
        const QString bookmarkPath = dir.filePath(data::BookmarkFile::kFileName);
        // Every other round starts with a bookmark from elsewhere in a season, which creation has
        // to replace with week 1, game 1.
        if (round % 2) {
            ASSERT_TRUE(data::BookmarkFile(bookmarkPath).write({9, 3}));
        }
        const int delay = std::uniform_int_distribution<int>(0, static_cast<int>(took))(random);
        killed += runChild("open", dir.path(), delay, &took);

        // tv.db is put in place last: once it is there, so are the others.
        complete += QFileInfo::exists(dir.filePath(data::SeasonStore::kSeasonFile));
        // The history file without the season file means the kill fell between the two being put
        // in place; the next start then has to finish the set.
        betweenRenames += !QFileInfo::exists(dir.filePath(data::SeasonStore::kSeasonFile)) &&
                          QFileInfo::exists(dir.filePath(data::SeasonStore::kHistoryFile));
        // Looked at before any store is opened, as opening could itself complete the set.
        if (QFileInfo::exists(dir.filePath(data::SeasonStore::kSeasonFile))) {
            EXPECT_TRUE(QFileInfo::exists(dir.filePath(data::SeasonStore::kHistoryFile))) << "round " << round;
            EXPECT_EQ(::tv::test::readFile(bookmarkPath), "1\r\n1\r\n") << "round " << round;
        }
        std::unique_ptr<data::SeasonStore> store;
        ASSERT_NO_THROW(store = std::make_unique<data::SeasonStore>(dir.path())) << "round " << round;
        data::reconcileBookmarkFile(*store, data::BookmarkFile(bookmarkPath));
        EXPECT_EQ(store->teamNames().size(), 30);
        EXPECT_EQ(store->recordedBookmark()->bookmark, (data::Bookmark{1, 1}));
        EXPECT_EQ(::tv::test::readFile(bookmarkPath), "1\r\n1\r\n") << "round " << round;
        // Closes the files first, so the listing below shows exactly what stays in a folder at
        // rest.
        store.reset();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{"GTL.tv", "Teamhist.db", "tv.db"}))
            << "round " << round;
        expectIntact(dir.path());
        if (HasFailure())
            return;
    }
    EXPECT_GT(killed, 8);
    RecordProperty("complete_sets", complete);
    RecordProperty("finished_by_the_next_start", betweenRenames);
}

} // namespace
} // namespace tv::entry
