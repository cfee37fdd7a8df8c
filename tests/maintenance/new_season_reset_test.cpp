#include "common/league.h"
#include "data/team_columns.h"
#include "maintenance/new_season_reset.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <SQLiteCpp/Database.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

namespace tv::maintenance {
namespace {

using test::readFile;

const QByteArray kWeekOneGameOne = QByteArray::fromHex("310D0A310D0A");

// A data folder in the middle of a season: every figure of every team set, three weeks
// scheduled and partly played, history and addresses changed, the bookmark at week 7, game 3.
class PlayedSeasonTest : public test::DataFolderTest {
protected:
    void playSeason()
    {
        std::int64_t value = 1;
        for (data::TeamRow team : store().teams()) {
            for (const data::TeamColumn& column : data::teamColumns()) {
                if (column.integer)
                    column.integer(team) = value++;
                else
                    column.real(team) = 0.25 + static_cast<double>(value++);
            }
            store().saveTeam(team);
        }
        const QStringList teams = store().teamNames();
        for (int week = 1; week <= 3; ++week) {
            std::vector<std::pair<QString, QString>> games;
            for (int game = 0; game < 15; ++game)
                games.emplace_back(teams[2 * game], teams[2 * game + 1]);
            scheduleWeek(week, games);
        }
        for (int game = 0; game < 5; ++game)
            store().appendScore({1, teams[2 * game], 20 + game, teams[2 * game + 1], 10 + game});
        store().addToHistory("Dallas Cowboys", "New York Giants", {3, 1, 1});
        store().setWeatherUrl("Dallas Cowboys", "https://example.org/dallas");
        store().setLineUrl("https://example.org/lines");
        ASSERT_TRUE(bookmark().write({7, 3}));
    }

    // Remembers the steps announced, in order.
    std::function<void(ResetStep)> recordSteps()
    {
        return [this](ResetStep step) { m_steps.push_back(step); };
    }

    // Makes deleting from the scores log fail inside the reset's transaction, after the
    // schedule and the team figures have been written.
    void lockScores()
    {
        SQLite::Database db(path(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
        db.exec("CREATE TRIGGER scores_locked BEFORE DELETE ON scores BEGIN SELECT RAISE(ABORT, 'scores locked'); END");
    }

    std::vector<ResetStep> m_steps;
};

// A team's row as a reset must leave it: identity and all-seasons figures kept, the rest 0.
data::TeamRow afterReset(const data::TeamRow& before)
{
    data::TeamRow row{.name = before.name, .division = before.division, .fieldType = before.fieldType};
    row.totalGames = before.totalGames;
    row.spreadAllSeasons = before.spreadAllSeasons;
    row.grass = before.grass;
    row.turf = before.turf;
    row.vsDivision = before.vsDivision;
    return row;
}

TEST_F(PlayedSeasonTest, ResetClearsTheSeasonAndKeepsWhatIsKeptOverAllSeasons)
{
    playSeason();
    const auto teamsBefore = store().teams();
    const QByteArray historyBefore = readFile(path(data::SeasonStore::kHistoryFile));
    const auto urlsBefore = store().teamUrls();

    resetSeason(store(), bookmark(), recordSteps());
    reopenStore();

    EXPECT_EQ(m_steps, (std::vector<ResetStep>{ResetStep::Schedule, ResetStep::TeamInformation, ResetStep::Scores,
                                               ResetStep::Bookmark}));
    const auto teamsAfter = store().teams();
    ASSERT_EQ(teamsAfter.size(), teamsBefore.size());
    for (std::size_t i = 0; i < teamsBefore.size(); ++i) {
        EXPECT_EQ(teamsAfter[i], afterReset(teamsBefore[i])) << teamsBefore[i].name.toStdString();
        EXPECT_NE(teamsBefore[i].totalGames, 0);
    }
    const auto weeks = store().weeks();
    ASSERT_EQ(weeks.size(), 24u);
    for (const data::WeekRow& week : weeks) {
        EXPECT_EQ(week.week, week.position);
        for (int ordinal = 1; ordinal <= common::kSlotsPerWeek; ++ordinal)
            EXPECT_EQ(week.slot(ordinal), common::kNoGame) << "week " << week.week << ", ordinal " << ordinal;
    }
    EXPECT_TRUE(store().allScores().empty());
    EXPECT_EQ(readFile(path(data::SeasonStore::kHistoryFile)), historyBefore);
    EXPECT_EQ(store().history("Dallas Cowboys", "New York Giants"), (data::HistoryRow{3, 1, 1}));
    const auto urlsAfter = store().teamUrls();
    ASSERT_EQ(urlsAfter.size(), urlsBefore.size());
    for (std::size_t i = 0; i < urlsBefore.size(); ++i)
        EXPECT_EQ(urlsAfter[i].url, urlsBefore[i].url);
    EXPECT_EQ(store().lineUrl(), "https://example.org/lines");
    EXPECT_EQ(readFile(bookmark().path()), kWeekOneGameOne);
}

struct BookmarkCase {
    const char* name;
    QByteArray before; // empty: no file at all
};

void PrintTo(const BookmarkCase& c, std::ostream* os)
{
    *os << c.name;
}

class ResetBookmark : public PlayedSeasonTest, public ::testing::WithParamInterface<BookmarkCase> {};

TEST_P(ResetBookmark, IsWeekOneGameOneExactly)
{
    if (GetParam().before.isEmpty()) {
        QFile::remove(bookmark().path());
    } else {
        QFile file(bookmark().path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().before);
    }
    resetSeason(store(), bookmark(), recordSteps());
    EXPECT_EQ(readFile(bookmark().path()), kWeekOneGameOne);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Before, ResetBookmark,
                         ::testing::Values(BookmarkCase{"missing", {}}, BookmarkCase{"later_game", "12\r\n3\r\n"},
                                           BookmarkCase{"one_line_with_comma", "5,4"},
                                           BookmarkCase{"unreadable", "week seven"}),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(PlayedSeasonTest, ResetOfAnEmptySeasonCompletes)
{
    const auto teamsBefore = store().teams();
    resetSeason(store(), bookmark(), recordSteps());
    EXPECT_EQ(m_steps.size(), 4u);
    EXPECT_EQ(store().teams(), teamsBefore);
    EXPECT_EQ(readFile(bookmark().path()), kWeekOneGameOne);
}

// Each game of the played season is lost at home by 10; only Dallas was rated last season.
TEST_F(PlayedSeasonTest, ResetCarriesTheRatingsFittedToTheSeasonsScores)
{
    playSeason();
    store().storeCarriedRatings({{"Dallas Cowboys", 3.5}});
    resetSeason(store(), bookmark(), recordSteps());
    reopenStore();

    const auto carried = store().carriedRatings();
    ASSERT_EQ(carried.size(), 30u);
    const std::vector<std::pair<QString, double>> expected = {
        {"Arizona Cardinals", 701.0 / 600},  // won at Atlanta
        {"Atlanta Falcons", -799.0 / 600},   // lost at home
        {"Cincinnati Bengals", 106.0 / 75},  // won at Dallas
        {"Dallas Cowboys", 131.0 / 150},     // lost at home, from a carried 3.5
        {"Washington Redskins", -49.0 / 600} // no game: last season's 0 less the league's mean
    };
    for (const auto& [team, rating] : expected) {
        const auto row =
            std::find_if(carried.begin(), carried.end(), [&wanted = team](const auto& r) { return r.team == wanted; });
        ASSERT_NE(row, carried.end()) << team.toStdString();
        EXPECT_NEAR(row->rating, rating, 1e-12) << team.toStdString();
    }

    // A second reset finds no scores and keeps what the first one carried.
    resetSeason(store(), bookmark(), recordSteps());
    EXPECT_EQ(store().carriedRatings(), carried);
}

TEST_F(PlayedSeasonTest, FailurePartWayLeavesEveryFileAsItWas)
{
    playSeason();
    store().storeCarriedRatings({{"Dallas Cowboys", 3.5}});
    lockScores();
    const QByteArray before = snapshotFiles();
    try {
        resetSeason(store(), bookmark(), recordSteps());
        ADD_FAILURE() << "the reset went through";
    } catch (const ResetError& e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.startsWith("The season could not be reset: ")) << e.what();
        EXPECT_TRUE(text.endsWith("Nothing has been changed.")) << e.what();
    }
    // It failed at the third step, after the schedule and the team figures had been written.
    EXPECT_EQ(m_steps, (std::vector<ResetStep>{ResetStep::Schedule, ResetStep::TeamInformation, ResetStep::Scores}));
    // The ratings were carried just before the scores were to be emptied, and are rolled back.
    EXPECT_EQ(snapshotFiles(), before);
    EXPECT_EQ(store().carriedRatings(), (std::vector<data::CarriedRating>{{"Dallas Cowboys", 3.5}}));
    EXPECT_FALSE(QFile::exists(path("tv.db-journal")));
}

TEST_F(PlayedSeasonTest, BookmarkThatCannotBeWrittenIsReportedAfterTheTablesAreReset)
{
    playSeason();
    QFile::remove(bookmark().path());
    ASSERT_TRUE(QDir(folder()).mkdir(data::BookmarkFile::kFileName));
    try {
        resetSeason(store(), bookmark(), recordSteps());
        ADD_FAILURE() << "the bookmark was written";
    } catch (const ResetError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("could not be written")) << e.what();
    }
    EXPECT_TRUE(store().allScores().empty());
    EXPECT_EQ(store().team("Dallas Cowboys")->season, data::WinLossTie{});
}

} // namespace
} // namespace tv::maintenance
