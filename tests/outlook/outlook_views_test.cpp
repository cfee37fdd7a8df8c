/*
 * Checks that the outlook window, the season report and the command-line program show the figures
 * of one stored outlook, and how a chance is written as text. The fixture imports the 1997
 * schedule and keys in weeks 1 to 8, leaving the rest to be simulated. The tests work out the
 * outlook from the same store themselves and take its texts as the reference for the other
 * outputs. The window computes in the background, so its widgets are read after waiting for it to
 * become current.
 */
#include "data/season_store.h"
#include "exchange/data_actions.h"
#include "exchange_test_support.h"
#include "outlook/outlook_texts.h"
#include "outlook/outlook_window.h"
#include "outlook/stored_outlook.h"
#include "shell/reports/report_definitions.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QBarSet>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QProcess>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tv::outlook {
namespace {

namespace sample = exchange::test;

// The 1997 schedule with its first eight weeks keyed in, as a user part-way through would have it.
class OutlookViewsTest : public test::DataFolderTest {
protected:
    OutlookViewsTest()
    {
        // Answers yes to whatever the import asks, so that it completes without a user.
        const auto yes = [](const QString&, bool) { return true; };
        EXPECT_EQ(exchange::importScheduleFile(store(), bookmark(), sample::season1997Path(), yes).status,
                  exchange::ActionResult::Status::Done);
        std::vector<sample::Game1997> games = sample::season1997();
        // Week 8 still counts as played and week 9 is the first left open, so secondHalf is
        // exactly what the outlook has to simulate.
        for (const sample::Game1997& game : games) {
            (game.week <= 8 ? firstHalf : secondHalf).push_back(game);
        }
        sample::keyIn(store(), bookmark(), firstHalf);
    }

    static void waitUntilCurrent(const OutlookWindow& window)
    {
        // qWaitFor runs the event loop while it waits, which the window needs to receive its
        // results. ASSERT_TRUE needs a function returning void; on a timeout it leaves this helper
        // with the failure recorded.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isCurrent(); }, 30'000));
    }

    // Reads the table as text, row by row, in the shape of OutlookTexts::rows so that the two
    // compare directly. Each cell must hold an item, as item() returns null for a cell that was
    // not set.
    static std::vector<QStringList> tableRows(QTableWidget* table)
    {
        std::vector<QStringList> rows;
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column)
                cells << table->item(row, column)->text();
            rows.push_back(cells);
        }
        return rows;
    }

    std::vector<sample::Game1997> firstHalf;
    std::vector<sample::Game1997> secondHalf;
};

TEST_F(OutlookViewsTest, TheWindowTheReportAndTheCommandLineShowTheSameFigures)
{
    // This is a separate run from the window's and the program's. The figures can be compared
    // exactly because the same season gives the same draws.
    const StoredOutlook stored = storedOutlook(store());
    ASSERT_EQ(stored.outlook.teams.size(), 30u);
    EXPECT_EQ(stored.outlook.postedGames, static_cast<int>(firstHalf.size()));
    EXPECT_EQ(stored.outlook.remainingGames, static_cast<int>(secondHalf.size()));
    const OutlookTexts texts = outlookTexts(stored.outlook);

    OutlookWindow window(store());
    window.show();
    waitUntilCurrent(window);
    auto* table = test::find<QTableWidget>(&window, "OutlookTable");
    EXPECT_EQ(tableRows(table), texts.rows);
    // Columns count from zero, so this is the fifth heading.
    EXPECT_EQ(table->horizontalHeaderItem(4)->text(), "Division title");
    EXPECT_EQ(test::find<QLabel>(&window, "OutlookAsOf")->text(), stored.asOf);
    EXPECT_TRUE(stored.asOf.startsWith("As of week 8, ")) << stored.asOf.toStdString();
    EXPECT_TRUE(stored.asOf.endsWith("; from 20,000 simulated seasons.")) << stored.asOf.toStdString();

    // The chart: one bar per team, the first team at the top, at its playoff chance.
    auto* chart = test::find<QChartView>(&window, "OutlookChart")->chart();
    ASSERT_EQ(chart->series().size(), 1);
    // The cast gives null for a series of another kind, hence the check before its bar sets are
    // read.
    const auto* series = qobject_cast<QHorizontalBarSeries*>(chart->series().front());
    ASSERT_NE(series, nullptr);
    const QBarSet* bars = series->barSets().front();
    ASSERT_EQ(bars->count(), 30);
    // A horizontal bar chart draws index 0 at the bottom, so the first of 30 teams sits at index
    // 29. Bars are in percent and shares are fractions: a share of 0.4251 is a bar of 42.51.
    EXPECT_DOUBLE_EQ(bars->at(29), 100 * stored.outlook.teams.front().playoffs.share);

    const shell::Report report = shell::buildReport(shell::ReportKind::SeasonOutlook, store(), {}, {});
    ASSERT_EQ(report.sections.size(), 1u);
    ASSERT_EQ(report.sections[0].tables.size(), 1u);
    EXPECT_EQ(report.sections[0].tables[0].rows, texts.rows);
    // The note may go on after the as-of text, so its beginning alone is compared.
    EXPECT_TRUE(report.sections[0].note.startsWith(stored.asOf));

    const QString csv = path("outlook.csv");
    QProcess program;
    // The program runs as a process of its own on the fixture's folder, so it sees what the store
    // has put on disk and nothing held in this test's memory.
    program.start(QStringLiteral(TV_PROGRAM), {"--data-dir", folder(), "--outlook", csv});
    ASSERT_TRUE(program.waitForFinished(60'000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardOutput()).trimmed(),
              QStringLiteral("Wrote the outlook of 30 teams to %1. %2").arg(csv, stored.asOf));
    EXPECT_EQ(QString::fromUtf8(test::readFile(csv)), outlookCsv(stored.outlook));
    const QStringList lines = QString::fromUtf8(test::readFile(csv)).split('\n', Qt::SkipEmptyParts);
    // One heading line and 30 teams. SkipEmptyParts drops the empty piece that a final line break
    // leaves.
    ASSERT_EQ(lines.size(), 31);
    EXPECT_EQ(lines[0], "team,division,wins,losses,ties,expected_wins,division_title,playoffs,bye");
    const TeamOutlook& first = stored.outlook.teams.front();
    // The file gives shares as fractions with six decimals, not as the rounded percents of the
    // window: 0.4251 is written 0.425100.
    EXPECT_EQ(lines[1],
              QStringList({first.team, first.division, QString::number(first.wins), QString::number(first.losses),
                           QString::number(first.ties), QString::number(first.expectedWins, 'f', 6),
                           QString::number(first.divisionTitle.share, 'f', 6),
                           QString::number(first.playoffs.share, 'f', 6), QString::number(first.bye.share, 'f', 6)})
                  .join(','));
}

TEST_F(OutlookViewsTest, TheWindowWorksTheOutlookOutAgainWhenTheSeasonChanges)
{
    OutlookWindow window(store());
    window.show();
    waitUntilCurrent(window);
    const QString before = test::find<QLabel>(&window, "OutlookAsOf")->text();

    // Keying in one more game is enough to make the shown outlook out of date.
    sample::keyIn(store(), bookmark(), {secondHalf.front()});
    // This wait has to come first. The window is still current just after the change, so waiting
    // for that state at once could return with the old figures on show.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isCurrent(); }, 5'000)) << "the change is noticed";
    waitUntilCurrent(window);
    const StoredOutlook now = storedOutlook(store());
    EXPECT_NE(now.asOf, before);
    EXPECT_EQ(test::find<QLabel>(&window, "OutlookAsOf")->text(), now.asOf);
    EXPECT_EQ(tableRows(test::find<QTableWidget>(&window, "OutlookTable")), outlookTexts(now.outlook).rows);
}

// The name becomes the end of the test's name, so it may hold letters, digits and underscores. A
// chance is its share followed by whether it is settled.
struct ChanceCase {
    const char* name;
    Chance chance;
    const char* text;
};

class ChanceTexts : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(ChanceTexts, AreWholePercentsWithTheEndsAndSettledMarked)
{
    EXPECT_EQ(chanceText(GetParam().chance), QString::fromUtf8(GetParam().text));
}

// A settled chance is a dash whatever its share. An open one is rounded to a whole percent but not
// shown as 0% or 100%: 0.0049 is 0.49% and gives <1%, 0.005 rounds up to 1%, 0.9949 rounds down to
// 99%, and 0.996 would round to 100% and so gives >99%. A share of exactly 0 or 1 that is not
// settled means the draws happened to agree, and gets the same marks.
INSTANTIATE_TEST_SUITE_P(Chances, ChanceTexts,
                         ::testing::Values(ChanceCase{"settled_in", {1, true}, "\u2014"},
                                           ChanceCase{"settled_out", {0, true}, "\u2014"},
                                           ChanceCase{"never_drawn", {0, false}, "<1%"},
                                           ChanceCase{"below_half_a_percent", {0.0049, false}, "<1%"},
                                           ChanceCase{"half_a_percent", {0.005, false}, "1%"},
                                           ChanceCase{"middle", {0.4251, false}, "43%"},
                                           ChanceCase{"just_below_the_top", {0.9949, false}, "99%"},
                                           ChanceCase{"rounds_to_all", {0.996, false}, ">99%"},
                                           ChanceCase{"always_drawn", {1, false}, ">99%"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::outlook
