#include "data/journal_check.h"
#include "data/season_store.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QProcess>

#include <random>

#include <gtest/gtest.h>

namespace tv::entry {
namespace {

class JournalRecoveryTest : public test::DataFolderTest {};

// A posting killed at random moments leaves the journals of a save cut off: the next opening
// plays them back as SQLite always has, and never takes them for journals of another copy.
TEST_F(JournalRecoveryTest, JournalsOfAKilledPostingArePlayedBackAndTheFilesStayWritable)
{
    const QStringList teams = store().teamNames();
    for (int week = 1; week <= store().weekCount(); ++week) {
        std::vector<std::pair<QString, QString>> games;
        for (int game = 0; game < 15; ++game)
            games.emplace_back(teams[(2 * game + week) % 30], teams[(2 * game + 1 + week) % 30]);
        scheduleWeek(week, games);
    }
    bookmark().write({1, 1});
    closeStore();

    std::mt19937 random(2026);
    int leftBehind = 0;
    for (int round = 0; round < 30; ++round) {
        QProcess poster;
        poster.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        poster.start(QStringLiteral(TV_CRASH_CHILD),
                     {"post", folder(), QString::number(std::uniform_int_distribution<int>(0, 30'000)(random))});
        ASSERT_TRUE(poster.waitForStarted() && poster.waitForFinished(-1));

        for (const char* file : {data::SeasonStore::kSeasonFile, data::SeasonStore::kHistoryFile}) {
            leftBehind += data::inspectJournal(path(file)) == data::JournalFinding::Recovery;
            EXPECT_NE(data::inspectJournal(path(file)), data::JournalFinding::Foreign) << file << " round " << round;
        }
        reopenStore();
        EXPECT_EQ(store().writeRefusal().toStdString(), "") << "round " << round;
        closeStore();
    }
    EXPECT_GT(leftBehind, 0) << "no kill landed inside a save";
    RecordProperty("journals_played_back", leftBehind);
}

} // namespace
} // namespace tv::entry
