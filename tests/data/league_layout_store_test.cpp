/*
 * Exercises a season store under the current league layout and checks how a folder's layout is
 * settled when it is opened. The fixture's tests build a current-league season, read it through
 * the store, then look at the stored tables directly or reopen the store to prove that saves last.
 * The last test needs no fixture: it takes one folder through successive openings, editing its
 * database between them, so its blocks depend on their order.
 */
#include "common/league_layout.h"
#include "data/schema.h"
#include "data/season_store.h"
#include "support/temp_folder.h"

#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <gtest/gtest.h>

namespace tv::data {
namespace {

using common::League;

class CurrentSeasonTest : public test::DataFolderTest {
protected:
    CurrentSeasonTest() : DataFolderTest(League::Current) {}
};

TEST_F(CurrentSeasonTest, ANewSeasonHoldsTheLayoutsTeamsColumnsAndWeeks)
{
    EXPECT_EQ(store().layout().league, League::Current);
    const QStringList names = store().teamNames();
    ASSERT_EQ(names.size(), 32);
    EXPECT_EQ(names.front(), "Arizona Cardinals");
    EXPECT_EQ(names.back(), "Washington Commanders");
    const auto texans = store().team("Houston Texans");
    ASSERT_TRUE(texans);
    EXPECT_EQ(texans->division, "AFC South");
    EXPECT_EQ(texans->fieldType, "Turf");
    EXPECT_EQ(texans->league, League::Current);
    EXPECT_EQ(store().history("Houston Texans", "Cleveland Browns"), HistoryRow{});
    EXPECT_EQ(store().teamUrls().size(), 32u);
    ASSERT_EQ(store().weekCount(), 24);
    const WeekRow week = *store().week(1);
    EXPECT_EQ(week.games, 16);
    for (const QString& slot : week.names)
        EXPECT_EQ(slot, common::kNoGame);
    EXPECT_EQ(store().standings("AFC North").size(), 4u);
    EXPECT_THROW(store().standings("AFC Central"), StoreError);

    // The store lets go of the file before a plain SQLite connection reads it, so what follows is
    // checked against the file and not against the store's own view.
    closeStore();
    SQLite::Database db(path(SeasonStore::kSeasonFile).toStdString());
    EXPECT_EQ(db.execAndGet("SELECT Layout FROM LeagueLayout").getString(), "current");
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM pragma_table_info('Schedule') WHERE name = 'Home15'").getInt(), 1);
    // The count is 2 when the north and south columns exist and the old central one does not; a
    // table holding all three would give 3.
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM pragma_table_info('TeamInformation') WHERE name IN "
                            "('AFCnorthWin', 'NFCsouthTie', 'AFCcentralWin')")
                  .getInt(),
              2);
}

TEST_F(CurrentSeasonTest, RecordsAgainstTheNewDivisionsAndTheSixteenthGameAreKept)
{
    TeamRow browns = *store().team("Cleveland Browns");
    browns.versus("AFC South")->wins = 3;
    browns.versus("NFC West")->ties = 1;
    // A division outside the layout gives a null pointer, so the two lines above may dereference
    // only because their divisions belong to the current league.
    EXPECT_EQ(browns.versus("AFC Central"), nullptr);
    store().saveTeam(browns);
    // Game g has its away team in slot 2g - 1 and its home team in slot 2g, so game 16 takes slots
    // 31 and 32. Slot 33 would need a seventeenth game and is refused.
    store().saveWeekSlots(2, {{31, "Houston Texans"}, {32, "Tennessee Titans"}});
    EXPECT_THROW(store().saveWeekSlots(2, {{33, "Houston Texans"}}), StoreError);
    reopenStore();
    EXPECT_EQ(*store().team("Cleveland Browns"), browns);
    EXPECT_EQ(store().week(2)->away(16), "Houston Texans");
    EXPECT_EQ(store().week(2)->home(16), "Tennessee Titans");
}

TEST(LeagueRecord, AFileWithoutTheRecordIsThe1997LeagueAndAnUnknownOneIsRefused)
{
    QTemporaryDir dir;
    {
        SeasonStore store(dir.path());
        EXPECT_EQ(store.layout().league, League::Y1997);
    }
    {
        SQLite::Database db(QDir(dir.path()).filePath(SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
        EXPECT_FALSE(db.tableExists("LeagueLayout"));
    }
    {
        // An existing folder keeps its layout whatever a new season would be.
        SeasonStore store(dir.path(), League::Current);
        EXPECT_EQ(store.layout().league, League::Y1997);
        EXPECT_EQ(store.teamNames().size(), 30);
    }
    {
        SQLite::Database db(QDir(dir.path()).filePath(SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
        // A plain CREATE TABLE works here because the 1997 file has no such table, as checked
        // above.
        db.exec("CREATE TABLE LeagueLayout (Layout TEXT NOT NULL)");
        db.exec("INSERT INTO LeagueLayout VALUES ('2031')");
    }
    try {
        SeasonStore store(dir.path());
        FAIL() << "opened files of an unknown league";
    } catch (const StoreError& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf("LeagueLayout names no league Tallyvane knows"), -1) << e.what();
    }
}

} // namespace
} // namespace tv::data
