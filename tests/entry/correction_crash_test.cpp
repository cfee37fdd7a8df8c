/*
 * Kills a separate process while it corrects posted games and checks that the files it leaves
 * behind still agree. The test posts a season of 45 games, times one correction to scale the
 * random delays, and then runs the corrector twenty times over the same files. After each kill it
 * checks both databases with SQLite, reopens the store, and compares teams and history with a new
 * store into which the stored entries are posted again.
 */
#include "data/stored_game.h"
#include "entry/correction.h"
#include "entry/posting.h"
#include "entry/stored_entry.h"
#include "entry_test_support.h"
#include "support/temp_folder.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <random>

#include <gtest/gtest.h>

namespace tv::entry {
namespace {

class CorrectionCrashTest : public tv::test::DataFolderTest {
protected:
    // Three weeks of fifteen games, posted.
    void postSeason()
    {
        const QStringList teams = store().teamNames();
        // One transaction around all 45 postings spares a commit for each game.
        store().inTransaction([&] { postWeeks(teams); });
    }

    void postWeeks(const QStringList& teams)
    {
        for (int week = 1; week <= 3; ++week) {
            for (int game = 1; game <= 15; ++game) {
                // Wraps around the list of 30 teams: week 3, game 9 gives (16 + 15) % 30 = 1, and
                // the opponent is (1 + 4) % 30 = 5. The opponent stands 2 to 4 places further on,
                // so no team meets itself.
                const int first = (2 * game - 2 + 5 * week) % 30;
                postGame(store(),
                         {week, teams[first], teams[(first + 1 + week) % 30], test::generatedBox(week, game), game});
            }
        }
    }

    void expectIntact()
    {
        // Opened for writing because SQLite may have to roll back a journal left by the killed
        // process before it can read the file, which a read-only connection cannot do.
        SQLite::Database db(path(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Statement attach(db, "ATTACH DATABASE ? AS hist");
        attach.bind(1, path(data::SeasonStore::kHistoryFile).toStdString());
        attach.exec();
        EXPECT_EQ(db.execAndGet("PRAGMA main.integrity_check").getString(), "ok");
        EXPECT_EQ(db.execAndGet("PRAGMA hist.integrity_check").getString(), "ok");
    }

    // Every scores row has its stored entry, and the teams and the history hold exactly what
    // posting those entries in their order into new files gives.
    void expectConsistent()
    {
        const std::vector<data::PostedGame> posted = store().postedGames();
        // Three weeks of fifteen games; a correction replaces a game's figures and must neither
        // add nor lose a row.
        ASSERT_EQ(posted.size(), 45u);
        QTemporaryDir freshDir;
        data::SeasonStore fresh(freshDir.path());
        for (const data::PostedGame& game : posted)
            ASSERT_TRUE(game.entry) << "scores row " << game.scoresRow << " has no stored entry";
        fresh.inTransaction([&] {
            for (const data::PostedGame& game : posted) {
                const data::StoredGame& entry = *game.entry;
                postGame(fresh, {entry.week, entry.away, entry.home, boxOf(entry), entry.game});
            }
        });
        const std::vector<data::TeamRow> teams = store().teams();
        const std::vector<data::TeamRow> want = fresh.teams();
        const QStringList names = store().teamNames();
        for (std::size_t i = 0; i < teams.size(); ++i) {
            data::TeamRow got = teams[i];
            // Corrections can reach Mov by other floating-point steps than fresh posting does, so
            // the last digits may differ. Copying the wanted value in afterwards lets the next
            // line compare all other fields exactly.
            EXPECT_NEAR(got.mov, want[i].mov, 1e-9) << got.name.toStdString();
            got.mov = want[i].mov;
            EXPECT_EQ(got, want[i]) << got.name.toStdString();
            for (const QString& opponent : names) {
                // A team has no history row against itself.
                if (opponent != got.name) {
                    EXPECT_EQ(store().history(got.name, opponent), fresh.history(got.name, opponent));
                }
            }
        }
    }
};

// A corrector killed at random moments, twenty times over the same files.
TEST_F(CorrectionCrashTest, KilledMidCorrectionLeavesFilesThatAgreeWithTheirStoredEntries)
{
    postSeason();
    // The kills fall within twenty corrections' time on this machine now, so that most rounds
    // change something before the kill however loaded or instrumented the machine is.
    QElapsedTimer timer;
    timer.start();
    const auto games = store().postedGames();
    correctGame(store(), games.front().scoresRow, test::generatedBox(49, games.front().entry->game));
    const qint64 correctionMicroseconds = timer.nsecsElapsed() / 1000;
    // The corrector is another process and needs the files to itself.
    closeStore();
    // A fixed seed repeats the same sequence of draws, although the delays still scale with the
    // measured time.
    std::mt19937 random(2026);
    int changed = 0;
    for (int round = 0; round < 20; ++round) {
        const QByteArray before = snapshotFiles();
        // If one correction took 5000 microseconds, the delay falls between 0 and 100000.
        const qint64 delay = std::uniform_int_distribution<qint64>(0, 20 * correctionMicroseconds)(random);
        QProcess corrector;
        corrector.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        corrector.start(QStringLiteral(TV_CRASH_CORRECTOR),
                        {folder(), QString::number(delay), QString::number(random())});
        ASSERT_TRUE(corrector.waitForStarted()) << corrector.errorString().toStdString();
        ASSERT_TRUE(corrector.waitForFinished(-1));
        // A normal exit means that the corrector ended by itself, perhaps on an error, and the
        // round tested no kill.
        ASSERT_EQ(corrector.exitStatus(), QProcess::CrashExit) << "exit code " << corrector.exitCode();

        expectIntact();
        reopenStore();
        expectConsistent();
        closeStore();
        // Adds 1 for a round whose files differ from those at its start.
        changed += snapshotFiles() != before;
        // An ASSERT inside a helper returns only from that helper, so the loop has to be stopped
        // here.
        if (HasFatalFailure())
            return;
    }
    // If nearly all kills came before the first write, the checks above would have proved little.
    EXPECT_GT(changed, 5) << "rounds that got to change something before the kill";
}

} // namespace
} // namespace tv::entry
