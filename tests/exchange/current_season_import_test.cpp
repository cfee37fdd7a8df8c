/*
 * Imports real seasons from a file of games and compares the totals in the store with totals
 * worked out here from the same rows. seasonsOfFile groups the rows by season, fileOf writes the
 * chosen ones back with a "covered" column, and the tests import that file first as a schedule and
 * then as results. expectTotalsOf then counts the rows independently of the store and compares the
 * two. Further tests cover a file of several seasons and an export that is imported again.
 */
#include "common/league_layout.h"
#include "exchange/data_actions.h"
#include "exchange_test_support.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <map>

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

using common::League;

// One game of the 2002-2010 file: its season's rows are what the test works the totals out of.
struct FileRow {
    int week = 0;
    QString away; // nickname, as the file writes it
    QString home;
    int awayScore = 0;
    int homeScore = 0;
    QString line; // the whole line, for the file the import reads
};

// Hands the header line back through `header`, since fileOf needs it to write a file the imports
// can read. The check on opening is an EXPECT because GoogleTest's ASSERT macros cannot be used in
// a function that returns a value.
std::map<int, std::vector<FileRow>> seasonsOfFile(QString& header)
{
    QFile file(QDir(QStringLiteral(TV_EXCHANGE_DATA)).filePath(QStringLiteral("forecast-train-2002-2010.csv")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    header = in.readLine();
    std::map<int, std::vector<FileRow>> seasons;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QStringList f = line.split(QLatin1Char(','));
        // Fields are taken by position: season, week, away, home and the two scores, with f[2]
        // passed over. The plain split knows nothing of quotes, so a quoted comma in the data
        // would shift the later fields.
        seasons[f[0].toInt()].push_back({f[1].toInt(), f[3], f[4], f[5].toInt(), f[6].toInt(), line});
    }
    return seasons;
}

// Who covered, made up from the game alone (the file holds no line): the home side when it wins
// by more than three, a push at three, else the away side.
QString coveredOf(const FileRow& row)
{
    // With the away side on 20, a home score of 24 gives margin 4 and "home", 23 gives "push", and
    // 22 gives "away" although the home side won.
    const int margin = row.homeScore - row.awayScore;
    return margin > 3 ? QStringLiteral("home") : margin == 3 ? QStringLiteral("push") : QStringLiteral("away");
}

// The figures of one team, starting from zero. versusDivision gets an entry when a division is
// first met, so a division never played is absent rather than zero.
struct Expected {
    data::WinLossTie record, home, away, grass, turf;
    std::map<QString, data::WinLossTie> versusDivision;
    std::int64_t pointsFor = 0, pointsAgainst = 0;
    data::SpreadRecord spread;
};

void count(data::WinLossTie& record, int own, int other)
{
    (own > other ? record.wins : own < other ? record.losses : record.ties) += 1;
}

// The rows with the `covered` column the test adds, as the file the imports read.
QByteArray fileOf(const QString& header, const std::vector<FileRow>& rows)
{
    // The original line is kept whole, season column included, so a file made from several seasons
    // still shows which season each row belongs to.
    QByteArray file = (header + QStringLiteral(",covered\n")).toUtf8();
    for (const FileRow& row : rows)
        file += (row.line + QLatin1Char(',') + coveredOf(row) + QLatin1Char('\n')).toUtf8();
    return file;
}

// Every total of the season in `store` against what the rows give, worked out from them alone.
void expectTotalsOf(const data::SeasonStore& store, const std::vector<FileRow>& rows)
{
    // The file's nicknames are the clubs of today's league: its team of each, and what the
    // league says of that team (division and home field).
    const common::LeagueLayout& layout = common::leagueLayout(League::Current);
    // The pointers refer into layout.teams, which is held by reference and not copied. The lookups
    // below use at(), so a nickname unknown to the layout throws instead of adding a null pointer.
    std::map<QString, const common::LayoutTeam*> teamOf;
    for (const common::LayoutTeam& team : layout.teams)
        teamOf[team.nickname] = &team;
    // The rows use this older nickname, which the loop above does not supply, so it is added as a
    // second key to the same team.
    teamOf[QStringLiteral("Redskins")] = layout.team(QStringLiteral("Washington Commanders"));
    std::map<QString, Expected> expected;
    std::map<std::pair<QString, QString>, data::WinLossTie> history;
    for (const FileRow& row : rows) {
        const common::LayoutTeam* away = teamOf.at(row.away);
        const common::LayoutTeam* home = teamOf.at(row.home);
        // The home team's field decides for both sides. Whatever is not "Turf" counts as grass.
        const bool turf = home->fieldType == QLatin1String("Turf");
        // Each game is counted twice, once from either side. An away team winning 20 to 17 gets a
        // win, an away win and 20 points for; the home team gets a loss, a home loss and 17 points
        // for.
        for (const auto& [team, opponent, own, other, atHome] :
             {std::tuple{away, home, row.awayScore, row.homeScore, false},
              std::tuple{home, away, row.homeScore, row.awayScore, true}}) {
            Expected& e = expected[team->name];
            count(e.record, own, other);
            count(atHome ? e.home : e.away, own, other);
            count(turf ? e.turf : e.grass, own, other);
            count(e.versusDivision[opponent->division], own, other);
            // The key is an ordered pair, so the two teams of a game have separate entries with
            // wins and losses mirrored.
            count(history[{team->name, opponent->name}], own, other);
            e.pointsFor += own;
            e.pointsAgainst += other;
            const QString covered = coveredOf(row);
            // This is false for a push as well, so the push has to be tested first when the
            // counter is chosen.
            const bool won = covered == (atHome ? QLatin1String("home") : QLatin1String("away"));
            (covered == QLatin1String("push") ? e.spread.pushes : won ? e.spread.covered : e.spread.notCovered) += 1;
        }
    }

    // Guarantees that all 32 clubs occur in the rows before the loop looks teams up with at().
    ASSERT_EQ(expected.size(), 32u);
    // The store keeps one score per game, whereas the counts above take two entries from it.
    EXPECT_EQ(store.allScores().size(), rows.size());
    for (const data::TeamRow& team : store.teams()) {
        SCOPED_TRACE(team.name.toStdString());
        const Expected& e = expected.at(team.name);
        EXPECT_EQ(team.season, e.record);
        EXPECT_EQ(team.home, e.home);
        EXPECT_EQ(team.away, e.away);
        EXPECT_EQ(team.grass, e.grass);
        EXPECT_EQ(team.turf, e.turf);
        EXPECT_EQ(team.pointsFor, e.pointsFor);
        EXPECT_EQ(team.pointsAgainst, e.pointsAgainst);
        EXPECT_EQ(team.spreadSeason, e.spread);
        for (const QString& division : layout.divisions) {
            // A division the team did not meet has no entry in the map, but the store must still
            // give a record of zeros for it.
            const auto found = e.versusDivision.find(division);
            EXPECT_EQ(*team.versus(division), found == e.versusDivision.end() ? data::WinLossTie{} : found->second)
                << division.toStdString();
        }
        for (const common::LayoutTeam& opponent : layout.teams) {
            if (opponent.name == team.name)
                continue;
            // Pairs that never met are checked too, so a result booked to the wrong opponent shows
            // up twice: in the row that gained it and in the row that lacks it.
            const auto found = history.find({team.name, opponent.name});
            EXPECT_EQ(store.history(team.name, opponent.name),
                      found == history.end() ? data::HistoryRow{} : found->second)
                << opponent.name.toStdString();
        }
    }
    // Each division's standings hold its four teams, best first.
    for (const QString& division : layout.divisions) {
        const std::vector<data::StandingRow> standings = store.standings(division);
        ASSERT_EQ(standings.size(), 4u) << division.toStdString();
        // Starts at 1 to compare each row with the one above. Equal percentages may stand in
        // either order.
        for (std::size_t i = 1; i < standings.size(); ++i)
            EXPECT_GE(standings[i - 1].perc, standings[i].perc) << division.toStdString();
    }
}

// Agrees to whatever an import asks, so these tests never stop at a question.
const Confirm kYes = [](const QString&, bool) { return true; };

// WithParamInterface adds the season to a fixture that already has a GoogleTest base;
// TestWithParam would bring in a second one. The bookmark is set to week 1, game 1 before any
// import runs.
class CurrentSeasonImport : public tv::test::DataFolderTest, public ::testing::WithParamInterface<int> {
protected:
    CurrentSeasonImport() : DataFolderTest(League::Current) { bookmark().write({1, 1}); }
};

TEST_P(CurrentSeasonImport, OneSeasonOfTheFileGivesEveryTotalTheFileGives)
{
    QString header;
    // The map is a temporary, so the rows must be copied out of it: a reference would dangle after
    // this statement.
    const std::vector<FileRow> rows = seasonsOfFile(header).at(GetParam());
    // The local variable hides the member function of the same name even in its own initialiser,
    // hence `this->`.
    const QString path = this->path(QStringLiteral("season.csv"));
    ASSERT_TRUE(test::writeFile(path, fileOf(header, rows)));

    // An ASSERT follows so that a refused schedule ends the test with its own problems, before the
    // results are tried.
    const ActionResult scheduled = importScheduleFile(store(), bookmark(), path, kYes);
    ASSERT_EQ(scheduled.status, ActionResult::Status::Done) << scheduled.problems.join('\n').toStdString();
    const ActionResult posted = importResultsFile(store(), bookmark(), path, {true}, [](int, int) {});
    ASSERT_EQ(posted.status, ActionResult::Status::Done) << posted.problems.join('\n').toStdString();
    expectTotalsOf(store(), rows);
}

INSTANTIATE_TEST_SUITE_P(Seasons, CurrentSeasonImport, ::testing::Values(2002, 2007, 2010));

class WholeFileImport : public tv::test::DataFolderTest {
protected:
    WholeFileImport() : DataFolderTest(League::Current) { bookmark().write({1, 1}); }
};

// The whole file holds nine seasons: either import refuses it, naming them, and writes nothing,
// unless the season is picked; then that season's rows alone are imported.
TEST_F(WholeFileImport, IsRefusedNamingItsSeasonsUnlessOneIsPicked)
{
    QString header;
    const std::map<int, std::vector<FileRow>> seasons = seasonsOfFile(header);
    // The map is ordered by season, so the combined file runs from 2002 to 2010.
    std::vector<FileRow> all;
    for (const auto& [season, rows] : seasons)
        all.insert(all.end(), rows.begin(), rows.end());
    const QString path = this->path(QStringLiteral("all.csv"));
    ASSERT_TRUE(test::writeFile(path, fileOf(header, all)));
    // Compared again after the three refused imports and before the one that succeeds, so one
    // comparison covers all the refusals.
    const QString before = test::contentsOf(store());

    const QStringList refusal{QStringLiteral(
        "The file holds the games of 9 seasons, 2002 to 2010 (its column \"season\"): import one season at a "
        "time, picking it with --season YEAR.")};
    const ActionResult scheduled = importScheduleFile(store(), bookmark(), path, kYes);
    EXPECT_EQ(scheduled.status, ActionResult::Status::Refused);
    EXPECT_EQ(scheduled.problems, refusal);
    const ActionResult posted = importResultsFile(store(), bookmark(), path, {true}, [](int, int) {});
    EXPECT_EQ(posted.status, ActionResult::Status::Refused);
    EXPECT_EQ(posted.problems, refusal);
    // Picking a season the file lacks has its own message, distinct from the refusal for picking
    // none.
    const ActionResult absent = importScheduleFile(store(), bookmark(), path, kYes, QStringLiteral("1999"));
    EXPECT_EQ(absent.problems,
              QStringList{QStringLiteral("The file holds no games of the season 1999: its column \"season\" holds 2002 "
                                         "to 2010.")});
    EXPECT_EQ(test::contentsOf(store()), before);

    const QString picked = QStringLiteral("2005");
    const ActionResult pickedSchedule = importScheduleFile(store(), bookmark(), path, kYes, picked);
    ASSERT_EQ(pickedSchedule.status, ActionResult::Status::Done) << pickedSchedule.problems.join('\n').toStdString();
    // 32 teams with 16 games each make 256 games, as a game takes two teams.
    EXPECT_EQ(pickedSchedule.report, QStringLiteral("Imported the schedule of weeks 1 to 17: 256 games."));
    const ActionResult pickedResults = importResultsFile(store(), bookmark(), path, {true, picked}, [](int, int) {});
    ASSERT_EQ(pickedResults.status, ActionResult::Status::Done) << pickedResults.problems.join('\n').toStdString();
    // Only the rows of 2005 go into the expected figures, so a single row taken from another
    // season would upset the number of scores or the totals.
    expectTotalsOf(store(), seasons.at(2005));
}

// A season of today's league exported and imported into a new one: sixteen games a week, eight
// division records, 32 history tables, the same figures.
TEST_F(WholeFileImport, ASeasonExportedImportsBackIntoANewSeasonWithTheSameFigures)
{
    QString header;
    const std::vector<FileRow> rows = seasonsOfFile(header).at(2008);
    const QString path = this->path(QStringLiteral("season.csv"));
    ASSERT_TRUE(test::writeFile(path, fileOf(header, rows)));
    ASSERT_EQ(importScheduleFile(store(), bookmark(), path, kYes).status, ActionResult::Status::Done);
    ASSERT_EQ(importResultsFile(store(), bookmark(), path, {true}, [](int, int) {}).status, ActionResult::Status::Done);
    QTemporaryDir exported;
    const ActionResult result = exportSeasonTo(store(), exported.path());
    ASSERT_EQ(result.status, ActionResult::Status::Done) << result.problems.join('\n').toStdString();

    // A second folder with its own store and bookmark path keeps the import apart from the season
    // it was exported from. The test writes no bookmark here, unlike the fixture's constructor.
    QTemporaryDir fresh;
    data::SeasonStore freshStore(fresh.path(), League::Current);
    const data::BookmarkFile freshBookmark(QDir(fresh.path()).filePath(data::BookmarkFile::kFileName));
    const QDir files(exported.path());
    ASSERT_EQ(
        importScheduleFile(freshStore, freshBookmark, files.filePath(QStringLiteral("Schedule.csv")), kYes).status,
        ActionResult::Status::Done);
    // No season is picked and the options are left at their defaults, so the exported file must be
    // importable as it stands.
    const ActionResult posted = importResultsFile(freshStore, freshBookmark,
                                                  files.filePath(QStringLiteral("results.csv")), {}, [](int, int) {});
    ASSERT_EQ(posted.status, ActionResult::Status::Done) << posted.problems.join('\n').toStdString();
    // Equal contents show that nothing was lost on the way. The check against the source rows
    // after it would also catch a mistake that both stores share.
    EXPECT_EQ(test::contentsOf(freshStore).toStdString(), test::contentsOf(store()).toStdString());
    expectTotalsOf(freshStore, rows);
}

} // namespace
} // namespace tv::exchange
