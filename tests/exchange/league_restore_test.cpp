/*
 * Backs up a season of one league and restores it over a season of the same or the other league,
 * checking the question asked, the report, the league the store then follows and the files on
 * disk. backupOf makes each backup from a throwaway season and can run SQL on the backup's tv.db
 * afterwards. The first suite covers restores that must succeed, and goes on to undo each of them
 * from the copy that the restore kept. The second alters the backup through that SQL and expects a
 * refusal that leaves the season's files as they were.
 */
#include "common/league_layout.h"
#include "exchange/data_actions.h"
#include "exchange/season_backup.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

using common::League;

// Agrees to whatever is asked, for restores whose question is not under test.
const Confirm kYes = [](const QString&, bool) { return true; };

// A season of `league` in a folder of its own, backed up into `parent`; gives the backup.
QString backupOf(League league, const QString& parent, const std::string& craft = {})
{
    // This folder is deleted on return, so the backup has to be complete inside `parent`, which
    // the caller must keep alive.
    QTemporaryDir folder;
    QString backup;
    {
        // The inner scope ends the store before the crafted SQL opens the backup.
        data::SeasonStore season(folder.path(), league);
        // Written before the backup is made, so that the backup holds a bookmark file beside the
        // databases.
        data::BookmarkFile(QDir(folder.path()).filePath(QLatin1String(data::BookmarkFile::kFileName))).write({1, 1});
        backup = backUpSeason(season, parent).folder;
    }
    if (!craft.empty()) {
        // Without OPEN_CREATE a missing tv.db throws here instead of becoming a new, empty
        // database. exec runs several statements in one call, so `craft` may hold more than one.
        SQLite::Database db(QDir(backup).filePath(QStringLiteral("tv.db")).toStdString(), SQLite::OPEN_READWRITE);
        db.exec(craft);
    }
    return backup;
}

// The folder follows `season` at first and must follow `backup` after the restore; where the two
// are equal, no change of league may be mentioned.
struct Crossing {
    const char* name;
    League season;
    League backup;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Crossing.
void PrintTo(const Crossing& c, std::ostream* os)
{
    *os << c.name;
}

class LeagueRestore : public tv::test::DataFolderTest, public ::testing::WithParamInterface<Crossing> {
protected:
    // GetParam() is static and its value is set before the fixture is made, so it can be read here
    // although DataFolderTest is constructed before WithParamInterface.
    LeagueRestore() : DataFolderTest(GetParam().season) { bookmark().write({1, 1}); }

    QTemporaryDir m_backups;
};

// A backup is a season whole, its league with it: restored, the folder follows the backup's
// league, and where that is another one, the question and the report say so. The season it
// replaced is kept, and restoring that brings the former league back.
TEST_P(LeagueRestore, BringsTheBackupsLeagueAndSaysSoWhenItChanges)
{
    const QString backup = backupOf(GetParam().backup, m_backups.path());
    const QByteArray before = snapshotFiles();
    const common::LeagueLayout& from = store().layout();
    const common::LeagueLayout& to = common::leagueLayout(GetParam().backup);
    const bool changes = GetParam().season != GetParam().backup;

    QString asked;
    const ActionResult restored = restoreSeasonFrom(store(), backup, [&](const QString& question, bool) {
        asked = question;
        return true;
    });
    ASSERT_EQ(restored.status, ActionResult::Status::Done) << restored.problems.join('\n').toStdString();
    // arg() fills every place of the lowest marker left, so the first call sets both %1 and the
    // last sets %4. The sentence is built for equal leagues too, where it must be absent.
    const QString change = QStringLiteral("The backup holds a season of %1 (%2 teams in %3 divisions), not of %4, "
                                          "which this season follows: restored, the folder follows %1.")
                               .arg(to.title)
                               .arg(to.teamCount())
                               .arg(to.divisionCount())
                               .arg(from.title);
    // Comparing with `changes` checks both directions: the sentence is there when the leagues
    // differ and missing when they are the same.
    EXPECT_EQ(asked.contains(change), changes) << asked.toStdString();
    const QString said = QStringLiteral(" The season now follows %1.").arg(to.title);
    EXPECT_EQ(restored.report.endsWith(said), changes) << restored.report.toStdString();
    EXPECT_EQ(store().layout().league, GetParam().backup);
    EXPECT_EQ(static_cast<int>(store().teams().size()), to.teamCount());
    EXPECT_TRUE(store().writeRefusal().isEmpty()) << store().writeRefusal().toStdString();

    // The season it replaced, kept first, takes the folder back to its league.
    const QStringList kept = QDir(ownBackupFolder(store())).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Stops the test before front() would be called on an empty list.
    ASSERT_EQ(kept.size(), 1);
    const ActionResult undone = restoreSeasonFrom(store(), QDir(ownBackupFolder(store())).filePath(kept.front()), kYes);
    ASSERT_EQ(undone.status, ActionResult::Status::Done) << undone.problems.join('\n').toStdString();
    EXPECT_EQ(store().layout().league, GetParam().season);
    EXPECT_EQ(snapshotFiles(), before);
    reopenStore();
    // Asked again after reopening, so the answer does not rest on the store that carried out the
    // restore.
    EXPECT_EQ(store().layout().league, GetParam().season);
}

// The names read backup into season, while the fields give the season first: CurrentInto1997 is
// {Y1997, Current}, a folder that starts with the 1997 league and ends with the current one.
INSTANTIATE_TEST_SUITE_P(Leagues, LeagueRestore,
                         ::testing::Values(Crossing{"Y1997IntoY1997", League::Y1997, League::Y1997},
                                           Crossing{"CurrentIntoCurrent", League::Current, League::Current},
                                           Crossing{"CurrentInto1997", League::Y1997, League::Current},
                                           Crossing{"Y1997IntoCurrent", League::Current, League::Y1997}),
                         [](const auto& info) { return std::string(info.param.name); });

// A backup whose record of its league was changed by hand no longer is what the program makes
// for either league: refused, the season unchanged.
struct LeagueCrafted {
    const char* name;
    League league;
    const char* craft;
    const char* reason; // found in the refusal
};

void PrintTo(const LeagueCrafted& c, std::ostream* os)
{
    *os << c.name;
}

// The season and the backup are of the same league, so a difference of league between them cannot
// be what causes the refusal.
class LeagueCraftedBackup : public tv::test::DataFolderTest, public ::testing::WithParamInterface<LeagueCrafted> {
protected:
    LeagueCraftedBackup() : DataFolderTest(GetParam().league) { bookmark().write({1, 1}); }

    QTemporaryDir m_backups;
};

TEST_P(LeagueCraftedBackup, IsRefusedAndTheSeasonIsUnchanged)
{
    const QString backup = backupOf(GetParam().league, m_backups.path(), GetParam().craft);
    const QByteArray before = snapshotFiles();

    const ActionResult result = restoreSeasonFrom(store(), backup, kYes);
    ASSERT_EQ(result.status, ActionResult::Status::Refused);
    ASSERT_EQ(result.problems.size(), 1);
    EXPECT_TRUE(result.problems.front().contains(QLatin1String(GetParam().reason)))
        << result.problems.front().toStdString();
    EXPECT_EQ(snapshotFiles(), before);
    // No copy of the season was kept aside either: a refused restore does not get as far as making
    // one.
    EXPECT_FALSE(QFileInfo::exists(ownBackupFolder(store())));
}

// The record decides which columns are looked for. A 1997 backup claiming 'current' lacks
// afcnorthwin; a current one without its record is checked as a 1997 season and lacks
// afccentralwin; an unknown name is refused as such.
INSTANTIATE_TEST_SUITE_P(
    Backups, LeagueCraftedBackup,
    ::testing::Values(LeagueCrafted{"Y1997ClaimingTheCurrentLeague", League::Y1997,
                                    "CREATE TABLE LeagueLayout (Layout TEXT); INSERT INTO LeagueLayout VALUES "
                                    "('current')",
                                    "the table TeamInformation of tv.db has no column afcnorthwin"},
                      LeagueCrafted{"CurrentWithoutItsRecord", League::Current, "DROP TABLE LeagueLayout",
                                    "the table TeamInformation of tv.db has no column afccentralwin"},
                      LeagueCrafted{"CurrentNamingAnUnknownLeague", League::Current,
                                    "UPDATE LeagueLayout SET Layout = '2030'", "names no league Tallyvane knows"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::exchange
