/*
 * Imports files of results into a season that already holds the 1997 schedule, and checks what is
 * posted, what is reported and where the next game to enter then stands. The fixture prepares the
 * bookmark, the schedule and a full results.csv; a test that needs another file overwrites that
 * one before it calls importResults. The first test takes keying in the same games as its measure,
 * and later ones start partway through the season, leave games out or leave figures blank. The
 * parameterised suite at the end feeds the same season in several CSV forms and compares each
 * posted game with the source data.
 */
#include "data/bookmark_file.h"
#include "data/stored_game.h"
#include "entry/correction_session.h"
#include "entry/posted_games.h"
#include "entry_test_support.h"
#include "exchange/csv_file.h"
#include "exchange/data_actions.h"
#include "exchange_test_support.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QTemporaryDir>

#include <array>

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

class ResultsImportTest : public tv::test::DataFolderTest {
protected:
    // The steps build on one another: the schedule import takes the bookmark, and the results need
    // scheduled games to be posted to. EXPECT is used because GoogleTest's ASSERT macros cannot be
    // used in a constructor.
    ResultsImportTest()
    {
        bookmark().write({1, 1});
        const Confirm yes = [](const QString&, bool) { return true; };
        EXPECT_EQ(importScheduleFile(store(), bookmark(), test::season1997Path(), yes).status,
                  ActionResult::Status::Done);
        EXPECT_TRUE(test::writeFile(path(QStringLiteral("results.csv")), test::results1997()));
    }

    // Reads results.csv as it is at the moment of the call, so a test may rewrite the file first,
    // or import the same file twice with different options.
    ActionResult importResults(ResultsOptions options = {})
    {
        return importResultsFile(store(), bookmark(), path(QStringLiteral("results.csv")), options,
                                 [this](int done, int total) { m_progress.emplace_back(done, total); });
    }

    // The (done, total) pairs in the order they were reported; they are not cleared between
    // imports.
    std::vector<std::pair<int, int>> m_progress;
};

// The same season keyed in game by game on a second set of files gives the same figures in
// every column of every table, the same history and the same next game.
TEST_F(ResultsImportTest, The1997ResultsGiveWhatKeyingThemInGives)
{
    const ActionResult result = importResults();
    ASSERT_EQ(result.status, ActionResult::Status::Done) << result.problems.join('\n').toStdString();
    EXPECT_EQ(result.report.toStdString(),
              QStringLiteral("Posted 240 results, week 1, game 1 to week 17, game 15; the next game to "
                             "enter is week 19, game 1.")
                  .toStdString());
    EXPECT_TRUE(result.notes.isEmpty());
    // Progress is reported once for each game, ending with all 240 done.
    ASSERT_EQ(m_progress.size(), 240u);
    EXPECT_EQ(m_progress.back(), std::pair(240, 240));

    QTemporaryDir keyed;
    // Declared after `keyed`, so the store is destroyed before its folder is removed.
    data::SeasonStore keyedStore(keyed.path());
    const data::BookmarkFile keyedBookmark(QDir(keyed.path()).filePath(data::BookmarkFile::kFileName));
    keyedBookmark.write({1, 1});
    const Confirm yes = [](const QString&, bool) { return true; };
    // The second season gets its schedule by the same import, which leaves the way the results
    // come in as the only difference.
    ASSERT_EQ(importScheduleFile(keyedStore, keyedBookmark, test::season1997Path(), yes).status,
              ActionResult::Status::Done);
    test::keyIn(keyedStore, keyedBookmark, test::season1997());

    // Compared as std::string so that GoogleTest prints a difference as readable text.
    EXPECT_EQ(test::contentsOf(store()).toStdString(), test::contentsOf(keyedStore).toStdString());
    EXPECT_EQ(tv::test::readFile(bookmark().path()), tv::test::readFile(keyedBookmark.path()));
    EXPECT_EQ(store().recordedBookmark()->bookmark, keyedStore.recordedBookmark()->bookmark);
}

// Twenty games are keyed in first, and the file then holds only the 220 that follow.
TEST_F(ResultsImportTest, ResultsFollowOnFromTheBookmarksGame)
{
    const std::vector<test::Game1997> games = test::season1997();
    test::keyIn(store(), bookmark(), {games.begin(), games.begin() + 20});
    const QByteArray all = test::results1997();
    QList<QByteArray> lines = all.split('\n');
    lines.erase(lines.begin() + 1, lines.begin() + 21);
    ASSERT_TRUE(test::writeFile(path(QStringLiteral("results.csv")), lines.join('\n')));

    const ActionResult result = importResults();
    ASSERT_EQ(result.status, ActionResult::Status::Done) << result.problems.join('\n').toStdString();
    EXPECT_EQ(result.report.toStdString(),
              QStringLiteral("Posted 220 results, week 2, game 6 to week 17, game 15; the next game to "
                             "enter is week 19, game 1.")
                  .toStdString());
    EXPECT_EQ(store().allScores().size(), 240u);
}

// A game left out of the file is left to be entered, as a game taken back is: the import goes
// on past it and says so, and the list of posted games offers it.
TEST_F(ResultsImportTest, AGameLeftOutIsLeftToEnterLater)
{
    QList<QByteArray> lines = test::results1997().split('\n');
    // With the header at 0 and game 1 at 1, index 2 is week 1, game 2; 239 games remain.
    lines.removeAt(2);
    ASSERT_TRUE(test::writeFile(path(QStringLiteral("results.csv")), lines.join('\n')));

    const ActionResult result = importResults();
    ASSERT_EQ(result.status, ActionResult::Status::Done) << result.problems.join('\n').toStdString();
    EXPECT_EQ(result.report.toStdString(),
              QStringLiteral("Posted 239 results, week 1, game 1 to week 17, game 15; the next game to enter is week "
                             "19, game 1. Week 1, game 2 has no result yet; it can be entered from Correct a Posted "
                             "Game.")
                  .toStdString());
    // Collects the games listed without a result; the one left out must be the only one.
    std::vector<std::pair<int, int>> notPosted;
    for (const entry::ListedGame& game : entry::listedGames(store(), bookmark())) {
        if (!game.posted())
            notPosted.emplace_back(game.weekPosition, game.game);
    }
    EXPECT_EQ(notPosted, (std::vector<std::pair<int, int>>{{1, 2}}));
}

// Keyed in, then game 1 taken back, entered again late and taken back again: the next game
// stays after the last posted slot, and a file holding game 1 and the games from game 4 on
// posts them all.
TEST_F(ResultsImportTest, AfterALateEntryTakenBackTheFileTakesItAndTheRest)
{
    const std::vector<test::Game1997> games = test::season1997();
    test::keyIn(store(), bookmark(), {games.begin(), games.begin() + 3});
    // A failed ASSERT leaves only this lambda, not the test around it.
    const auto takeBackFirst = [this] {
        ASSERT_TRUE(entry::takeBack(store(), bookmark(), store().postedGames().front().scoresRow).empty());
    };
    takeBackFirst();
    entry::LateEntrySession late(store(), bookmark(), 1, 1);
    ASSERT_FALSE(late.open().close);
    ASSERT_TRUE(late.save(entry::test::entriesFor(test::boxOf(games[0], 0))).posted);
    // The late entry is now the last in posting order, though not in schedule order.
    const std::int64_t lateRow = store().postedGames().back().scoresRow;
    ASSERT_TRUE(entry::takeBack(store(), bookmark(), lateRow).empty());
    // Only games 2 and 3 are still posted, yet the next game stays at game 4 and does not fall
    // back to game 1.
    EXPECT_EQ(bookmark().read().bookmark, (data::Bookmark{1, 4}));

    QList<QByteArray> lines = test::results1997().split('\n');
    // Drops indexes 2 and 3, games 2 and 3, which are still posted. Game 1 and games 4 to 240
    // remain, 238 in all.
    lines.erase(lines.begin() + 2, lines.begin() + 4);
    ASSERT_TRUE(test::writeFile(path(QStringLiteral("results.csv")), lines.join('\n')));
    const ActionResult result = importResults();
    ASSERT_EQ(result.status, ActionResult::Status::Done) << result.problems.join('\n').toStdString();
    EXPECT_EQ(result.report.toStdString(),
              QStringLiteral("Posted 238 results, week 1, game 1 to week 17, game 15; the next game to enter is week "
                             "19, game 1.")
                  .toStdString());
    // The two games that stayed posted and the 238 imported make up the whole season.
    EXPECT_EQ(store().allScores().size(), 240u);
}

// One game with both scores filled in and every other figure blank is imported twice: refused at
// first with nothing written, then accepted when blanks are asked to count as zero.
TEST_F(ResultsImportTest, BlankFiguresCountAsZeroOnlyWhenAskedAndNeverForAScore)
{
    QByteArray file = "week,away,home,covered";
    for (int box = 0; box < entry::kBoxCount; ++box)
        file += ',' + entry::boxName(box).toLatin1();
    // The 28 is box 0, the away score.
    file += "\n1,Jaguars,Ravens,away,28";
    // Each further box adds a comma, so the row has as many fields as the header. Only box
    // kFieldsPerTeam, the home score, gets a value.
    for (int box = 1; box < entry::kBoxCount; ++box)
        file += box == entry::kFieldsPerTeam ? ",27" : ",";
    ASSERT_TRUE(test::writeFile(path(QStringLiteral("results.csv")), file));
    const QByteArray before = snapshotFiles();

    const ActionResult strict = importResults();
    ASSERT_EQ(strict.status, ActionResult::Status::Refused);
    EXPECT_EQ(strict.problems.front(),
              QStringLiteral("line 2, column 6: FirstdownA: You have left a blank entry please fix and try again!"));
    EXPECT_EQ(snapshotFiles(), before);

    const ActionResult lenient = importResults({true});
    ASSERT_EQ(lenient.status, ActionResult::Status::Done) << lenient.problems.join('\n').toStdString();
    // The file says only Jaguars; the import has to match that to the team's full name.
    const auto jaguars = store().team(QStringLiteral("Jacksonville Jaguars"));
    EXPECT_EQ(jaguars->pointsFor, 28);
    EXPECT_EQ(jaguars->firstDowns, 0);
    // Comes from the file's covered column, which says away, the Jaguars' side.
    EXPECT_EQ(jaguars->spreadSeason.covered, 1);
}

// The 1997 file's lines split into fields, written again with `separator` and `lineEnd`; a
// decimal comma in the spread where the separator leaves the comma free.
QByteArray rewritten(const QByteArray& bytes, char separator, const QByteArray& lineEnd)
{
    // std::get throws if the bytes did not parse, so a broken source file ends the test here.
    const CsvFile file = std::get<CsvFile>(parseCsv(bytes));
    const auto spread = file.column(QStringLiteral("spread"));
    // Takes the fields by value, so the change to the spread stays in this copy. With a semicolon,
    // 3.5 is written as 3,5; with a comma as separator it keeps its point, since it would
    // otherwise split into two fields. A record too short to reach the spread is left alone.
    const auto line = [&](QStringList fields) {
        if (separator != ',' && spread && *spread < fields.size())
            fields[*spread].replace(QLatin1Char('.'), QLatin1Char(','));
        // Nothing is quoted, so this suits only fields that contain no separator, quote or line
        // break.
        return fields.join(QLatin1Char(separator)).toUtf8() + lineEnd;
    };
    QByteArray out = line(file.header);
    for (const CsvRecord& record : file.records)
        out += line(record.fields);
    return out;
}

// Gives the file as a plain function without arguments, the form GoodFile::file takes.
QByteArray file1997()
{
    return tv::test::readFile(test::season1997Path());
}

struct GoodFile {
    const char* name;
    // A function pointer, not the bytes, so a file is built when its test runs; lambdas without
    // captures convert to it.
    QByteArray (*file)();
    bool blankAsZero;
    bool withFigures; // the box figures of results1997(); else every figure but the scores 0
};

void PrintTo(const GoodFile& c, std::ostream* os)
{
    *os << c.name;
}

class GoodResultsFileTest : public ResultsImportTest, public ::testing::WithParamInterface<GoodFile> {};

// Puts each figure at the index of its box, the order in which StoredGame::figures is compared.
// kBoxCount must not exceed kStoredFigureCount, or the loop would write past the end; places
// beyond the boxes stay 0.
std::array<std::int64_t, data::kStoredFigureCount> figuresOf(const entry::BoxScore& box)
{
    std::array<std::int64_t, data::kStoredFigureCount> figures{};
    for (int i = 0; i < entry::kBoxCount; ++i) {
        const entry::TeamBox& team = box.of(entry::sideOfBox(i));
        // kBoxFields holds pointers to members of TeamBox, so one table serves both teams: the box
        // number selects the side, then the field within it.
        figures[static_cast<std::size_t>(i)] =
            team.*entry::kBoxFields[static_cast<std::size_t>(entry::fieldOfBox(i))].figure;
    }
    return figures;
}

data::CoveredBy coveredOf(entry::Spread spread)
{
    // There is no default, so compilers that check switches over enums can point out a new Spread
    // value that is not handled; a push leaves the switch and reaches the return below.
    switch (spread) {
    case entry::Spread::AwayCovered:
        return data::CoveredBy::Away;
    case entry::Spread::HomeCovered:
        return data::CoveredBy::Home;
    case entry::Spread::Push:
        break;
    }
    return data::CoveredBy::Push;
}

// Every game of the season is posted in order with its scores, who covered by the favourite
// and line, and its figures.
TEST_P(GoodResultsFileTest, PostsEveryGameAsTheFileHasIt)
{
    ASSERT_TRUE(test::writeFile(path(QStringLiteral("results.csv")), GetParam().file()));
    const ActionResult result = importResults({GetParam().blankAsZero});
    ASSERT_EQ(result.status, ActionResult::Status::Done) << result.problems.join('\n').toStdString();
    EXPECT_EQ(result.report.toStdString(),
              QStringLiteral("Posted 240 results, week 1, game 1 to week 17, game 15; the next game to "
                             "enter is week 19, game 1.")
                  .toStdString());

    const std::vector<test::Game1997> games = test::season1997();
    const std::vector<data::PostedGame> posted = store().postedGames();
    // Has to hold before the loop, which uses one index for both lists.
    ASSERT_EQ(posted.size(), games.size());
    for (std::size_t i = 0; i < games.size(); ++i) {
        const test::Game1997& game = games[i];
        // An entry may be absent, so this is checked before it is dereferenced.
        ASSERT_TRUE(posted[i].entry) << i;
        const data::StoredGame& stored = *posted[i].entry;
        EXPECT_EQ(posted[i].score, (data::ScoreRow{game.week, game.away, game.awayScore, game.home, game.homeScore}))
            << "line " << i + 2;
        EXPECT_EQ(stored.covered, coveredOf(test::coveredBy(game))) << "line " << i + 2;
        std::array<std::int64_t, data::kStoredFigureCount> expected{};
        if (GetParam().withFigures) {
            expected = figuresOf(test::boxOf(game, static_cast<int>(i)));
        } else {
            // The first half of the figures is the away team's and the second half the home
            // team's, each beginning with the score; the rest stay 0, as blanks do when they count
            // as zero.
            expected[0] = game.awayScore;
            expected[data::kStoredFigureCount / 2] = game.homeScore;
        }
        EXPECT_EQ(stored.figures, expected) << "line " << i + 2;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, GoodResultsFileTest,
    ::testing::Values(
        GoodFile{"The1997FileAsItStands",        file1997,                                                  true,  false},
        GoodFile{"SemicolonsAndDecimalCommas",   [] { return rewritten(file1997(), ';', "\r\n"); },         true,  false},
        GoodFile{"TabsAfterAByteOrderMark",      [] { return "\xEF\xBB\xBF" + rewritten(file1997(), '\t', "\n"); }, true, false},
        GoodFile{"FiguresSeparatedBySemicolons", [] { return rewritten(test::results1997(), ';', "\n"); },   false, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace tv::exchange
