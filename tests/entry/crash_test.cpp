#include "common/slots.h"
#include "entry/entry_session.h"
#include "entry_test_support.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QProcess>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace tv::entry {
namespace {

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
            for (int g = 1; g <= 15 - week % 4; ++g) {
                games.emplace_back(teams[2 * g - 2], teams[2 * g - 1]);
                schedule.push_back({week, g, teams[2 * g - 2], teams[2 * g - 1]});
            }
            scheduleWeek(week, games);
        }
        return schedule;
    }

    void expectIntact()
    {
        SQLite::Database db(path(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Statement attach(db, "ATTACH DATABASE ? AS hist");
        attach.bind(1, path(data::SeasonStore::kHistoryFile).toStdString());
        attach.exec();
        EXPECT_EQ(db.execAndGet("PRAGMA main.integrity_check").getString(), "ok");
        EXPECT_EQ(db.execAndGet("PRAGMA hist.integrity_check").getString(), "ok");
    }

    // Every figure agrees with the scores log, and the log holds the first games of the
    // schedule, each once, as they were keyed in.
    void expectConsistent(const std::vector<ScheduledGame>& schedule)
    {
        const std::vector<data::ScoreRow> scores = store().allScores();
        ASSERT_LE(scores.size(), schedule.size());
        for (std::size_t i = 0; i < scores.size(); ++i) {
            const ScheduledGame& game = schedule[i];
            const BoxScore box = test::generatedBox(game.week, game.game);
            ASSERT_EQ(scores[i], (data::ScoreRow{game.week, game.away, box.away.score, game.home, box.home.score}))
                << "scores row " << i;
        }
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
                EXPECT_EQ(store().history(team.name, opponent), (history[{team.name, opponent}]))
                    << team.name.toStdString() << " against " << opponent.toStdString();
            }
        }

        // The next opening stands on the first game not posted, and the bookmark names it.
        EntrySession session(store(), bookmark());
        const EntryStep step = session.open();
        if (scores.size() == schedule.size()) {
            EXPECT_TRUE(step.close);
            EXPECT_EQ(bookmark().read().bookmark, (data::Bookmark{store().weekCount() + 1, 1}));
            return;
        }
        const ScheduledGame& next = schedule[scores.size()];
        ASSERT_FALSE(step.close);
        EXPECT_EQ(session.week(), next.week);
        EXPECT_EQ(session.game(), next.game);
        EXPECT_EQ(bookmark().read().bookmark, (data::Bookmark{next.week, next.game}));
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
    for (int round = 0; round < 20; ++round) {
        const int delay = std::uniform_int_distribution<int>(0, 40'000)(random);
        QProcess poster;
        poster.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        poster.start(QStringLiteral(TV_CRASH_POSTER), {folder(), QString::number(delay)});
        ASSERT_TRUE(poster.waitForStarted()) << poster.errorString().toStdString();
        ASSERT_TRUE(poster.waitForFinished(-1));
        if (poster.exitStatus() == QProcess::CrashExit)
            ++killed;
        else
            ASSERT_EQ(poster.exitCode(), 0) << "round " << round;

        expectIntact();
        reopenStore();
        expectConsistent(schedule);
        closeStore();
        if (HasFatalFailure())
            return;
    }
    EXPECT_GT(killed, 10);
    RecordProperty("bookmarks_mended", m_mended);
}

} // namespace
} // namespace tv::entry
