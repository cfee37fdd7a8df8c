/*
 * Checks the copy of a box score that posting keeps in the GameBox table beside the scores row:
 * what it holds, that a season reset empties it, how files without the table are opened, and when
 * a copy is passed over. The tests post through the store, and where they need a state that
 * posting does not produce they alter the season file over their own SQLite connection. Those
 * connections sit in inner blocks, so they are closed before the store is used again.
 */
#include "data/stored_game.h"
#include "entry/posting.h"
#include "entry/stored_entry.h"
#include "entry_test_support.h"
#include "maintenance/new_season_reset.h"
#include "support/temp_folder.h"

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

namespace tv::entry {
namespace {

using test::sampleBox;

const QString kBears = QStringLiteral("Chicago Bears");    // NFC Central, Grass
const QString kCowboys = QStringLiteral("Dallas Cowboys"); // NFC East, Turf

class StoredEntryTest : public tv::test::DataFolderTest {
protected:
    // Counts over a separate read-only connection instead of asking the store. The query throws
    // when the table is missing, so a result of 0 also shows that the table exists.
    int storedRows()
    {
        SQLite::Database db(path(data::SeasonStore::kSeasonFile).toStdString());
        return db.execAndGet("SELECT count(*) FROM GameBox").getInt();
    }
};

TEST_F(StoredEntryTest, PostingKeepsTheWholeEntryBesideItsScoresRow)
{
    const BoxScore first = sampleBox(21, 17, Spread::HomeCovered);
    const BoxScore second = test::generatedBox(2, 5);
    postGame(store(), {1, kBears, kCowboys, first, 4});
    // Read between the two postings, because the second entry must hold the value as it stood
    // before its own game.
    const double bearsMov = store().team(kBears)->mov;
    postGame(store(), {2, kCowboys, kBears, second, 5});

    const std::vector<data::PostedGame> posted = store().postedGames();
    ASSERT_EQ(posted.size(), 2u);
    ASSERT_TRUE(posted[0].entry && posted[1].entry);
    const data::StoredGame& entry = *posted[1].entry;
    EXPECT_EQ(entry.scoresRow, posted[1].scoresRow);
    EXPECT_EQ(boxOf(*posted[0].entry), first);
    EXPECT_EQ(boxOf(entry), second);
    EXPECT_EQ((std::tuple{entry.week, entry.game, entry.away, entry.home}), (std::tuple{2, 5, kCowboys, kBears}));
    // The Bears are at home in the second game, so the field is their Grass and not the Cowboys'
    // Turf.
    EXPECT_EQ((std::tuple{entry.fieldType, entry.awayDivision, entry.homeDivision}),
              (std::tuple{QString("Grass"), QString("NFC East"), QString("NFC Central")}));
    // The Cowboys lost the first game 17 to 21, so they come into the second with 17 - 21 = -4.
    EXPECT_EQ(entry.awayMovBefore, -4);
    EXPECT_EQ(entry.homeMovBefore, bearsMov);
    EXPECT_EQ(store().storedGame(entry.scoresRow), entry);
}

// The column names of the stored entry are the names of the entry boxes.
TEST(StoredEntryColumns, AreTheBoxNames)
{
    // Compared position by position, so a column out of box order fails just as a renamed one
    // does.
    for (int i = 0; i < kBoxCount; ++i)
        EXPECT_EQ(QString(data::storedFigureColumns()[static_cast<std::size_t>(i)]), boxName(i));
}

TEST_F(StoredEntryTest, TheNewSeasonResetEmptiesThemWithTheScores)
{
    postGame(store(), {1, kBears, kCowboys, sampleBox(21, 17, Spread::Push), 1});
    maintenance::resetSeason(store(), bookmark(), [](maintenance::ResetStep) {});
    EXPECT_EQ(storedRows(), 0);
}

// Files from before entries were kept gain the empty table when opened, and their games are
// listed without an entry.
TEST_F(StoredEntryTest, OlderFilesGainTheTableAndTheirGamesHaveNoEntry)
{
    postGame(store(), {1, kBears, kCowboys, sampleBox(3, 6, Spread::Push), 1});
    // The store is closed while the table is dropped, so the reopening below meets a file without
    // it.
    closeStore();
    {
        SQLite::Database db(path(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
        db.exec("DROP TABLE GameBox");
    }
    reopenStore();
    EXPECT_EQ(storedRows(), 0);
    const std::vector<data::PostedGame> posted = store().postedGames();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_FALSE(posted[0].entry);
    EXPECT_EQ(posted[0].score, (data::ScoreRow{1, kBears, 3, kCowboys, 6}));

    // Opened again with the table present, the files are not written at all.
    closeStore();
    const QByteArray before = snapshotFiles();
    reopenStore();
    closeStore();
    EXPECT_EQ(snapshotFiles(), before);
}

// An entry whose scores row was changed by other means is not trusted.
TEST_F(StoredEntryTest, AnEntryNoLongerMatchingItsScoresRowIsNotUsed)
{
    postGame(store(), {1, kBears, kCowboys, sampleBox(21, 17, Spread::Push), 1});
    {
        SQLite::Database db(path(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
        // One game is posted, so the update without a condition changes exactly its row, from 21
        // to 24, while the stored box still says 21. The store stays open, so the mismatch has to
        // be noticed when the games are read.
        db.exec("UPDATE scores SET awayscore = 24");
    }
    const std::vector<data::PostedGame> posted = store().postedGames();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_FALSE(posted[0].entry);
    EXPECT_FALSE(store().storedGame(posted[0].scoresRow));
}

} // namespace
} // namespace tv::entry
