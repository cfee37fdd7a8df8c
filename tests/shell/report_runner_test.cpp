/*
 * These tests drive ReportRunner with a substitute printer source and check where a run ends up:
 * in a numbered PDF, in a preview window or in a message. The runner calls the source when it
 * needs a printer; the fixture's source counts those calls in printed and names the files by them,
 * and a null printer means that there is none. Messages go to the recording messenger, and open
 * previews are found among the application's top-level windows. Since those windows belong to the
 * whole process, the fixture deletes them after each test.
 */
#include "report_fixture.h"
#include "shell/reports/report_preview.h"
#include "shell/reports/report_runner.h"
#include "support/recording_messenger.h"
#include "support/widget_finder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

namespace tv::shell {
namespace {

// Runs reports with a "printer" that writes numbered PDF files into the test's folder, or with
// no printer at all.
class ReportRunnerTest : public test::ReportSeasonTest {
protected:
    // Previews left open would still be listed in the next test of the same process. They go here,
    // while the messenger and the season store of the fixture still exist. previews() returns its
    // own list, so deleting the windows does not disturb the loop.
    ~ReportRunnerTest() override
    {
        for (ReportPreview* preview : previews())
            delete preview;
    }

    // The source keeps a pointer to the fixture for the counter, so it must not be called after
    // the test has ended. A folder that does not exist gives a printer that cannot start.
    PrinterSource pdfPrinter(const QString& folder)
    {
        return [this, folder] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            // The counter goes up before it is used, so the first file is printed-1.pdf, the name
            // printedFile(1) looks for.
            printer->setOutputFileName(QDir(folder).filePath(QStringLiteral("printed-%1.pdf").arg(++printed)));
            return printer;
        };
    }
    // An empty pointer is how a source tells the runner that no printer is available.
    static PrinterSource noPrinter()
    {
        return [] { return std::unique_ptr<QPrinter>(); };
    }

    static std::vector<ReportPreview*> previews()
    {
        std::vector<ReportPreview*> found;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Only visible windows count: a preview that was closed may still exist until its
            // deferred deletion is processed.
            if (auto* preview = qobject_cast<ReportPreview*>(window); preview && window->isVisible())
                found.push_back(preview);
        }
        return found;
    }

    QString printedFile(int n) const { return path(QStringLiteral("printed-%1.pdf").arg(n)); }

    test::RecordingMessenger messenger;
    // Printers handed out so far, counted when they are made, whether or not the printing then
    // succeeds.
    int printed = 0;
};

TEST_F(ReportRunnerTest, PrinterPrintsStraightAwayWithoutADialogOrWindow)
{
    ReportRunner runner(store(), messenger, pdfPrinter(folder()));
    runner.runReport(ReportKind::Schedule, Destination::Printer);
    EXPECT_TRUE(messenger.messages().empty());
    EXPECT_TRUE(previews().empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The file is read as soon as runReport returns, so the run must have finished writing it by
    // then.
    const QStringList pages = pdfPages(printedFile(1));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.front().contains("Schedule"));
    EXPECT_TRUE(pages.front().contains("Dallas Cowboys"));
}

TEST_F(ReportRunnerTest, EachRunReadsTheSeasonAsItIsThen)
{
    ReportRunner runner(store(), messenger, pdfPrinter(folder()));
    runner.runReport(ReportKind::Schedule, Destination::Printer);
    // The season changes between two runs of the same runner, so the second file shows whether
    // anything was kept from the first.
    store().appendScore({2, "Chicago Bears", 13, "Green Bay Packers", 31});
    runner.runReport(ReportKind::Schedule, Destination::Printer);
    ASSERT_EQ(printed, 2) << "two commands, two runs";
    EXPECT_EQ(test::row(pdfPages(printedFile(1)).value(0), "Chicago Bears"),
              "1 | Chicago Bears | at | Green Bay Packers");
    EXPECT_EQ(test::row(pdfPages(printedFile(2)).value(0), "Chicago Bears"),
              "1 | Chicago Bears | 13 | at | Green Bay Packers | 31");
}

TEST_F(ReportRunnerTest, WithoutAPrinterAMessageSaysSoAndNothingElseHappens)
{
    ReportRunner runner(store(), messenger, noPrinter());
    runner.runReport(ReportKind::TeamReports, Destination::Printer);
    // Exactly one message must exist before last() is compared, which also rules out a second one.
    ASSERT_EQ(messenger.messages().size(), 1u);
    EXPECT_EQ(messenger.last(),
              ui::warning("There is no printer to print \"Team Reports\" on.\nSet up a printer, or choose Print to: "
                          "Window to see the report on the screen, where it can also be saved as a PDF file."));
    EXPECT_TRUE(previews().empty());
}

TEST_F(ReportRunnerTest, APrinterThatWillNotStartIsReported)
{
    // The output file cannot be created in a missing folder, so the printer fails when printing
    // starts, although the source did return one.
    ReportRunner runner(store(), messenger, pdfPrinter(path("no such folder")));
    runner.runReport(ReportKind::Passing, Destination::Printer);
    EXPECT_EQ(messenger.last(), ui::warning("\"NFL Trends: Passing\" could not be printed: the printer did not take "
                                            "it.\nCheck that the printer is switched on and ready, then try again."));
}

TEST_F(ReportRunnerTest, TheSystemHasNoPrinterHereSoNoneIsOffered)
{
    // The result depends on the machine, so the test is skipped where a printer is installed.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    EXPECT_EQ(systemDefaultPrinter(), nullptr);
}

TEST_F(ReportRunnerTest, WindowOpensANewPreviewForEveryRunAndPrinterStillPrints)
{
    // The source has no printer to give, which shows that a preview does not need one from it.
    ReportRunner runner(store(), messenger, noPrinter());
    runner.runReport(ReportKind::TeamReports, Destination::Window);
    ASSERT_EQ(previews().size(), 1u);
    ReportPreview* first = previews().front();
    EXPECT_EQ(first->objectName(), "ReportPreview");
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // One page for each of the 30 teams.
    EXPECT_EQ(test::find<QPrintPreviewWidget>(first, {})->pageCount(), 30);

    runner.runReport(ReportKind::TeamReports, Destination::Window);
    EXPECT_EQ(previews().size(), 2u) << "the same report previewed twice gives two runs";

    // The destination of the last run does not carry over.
    runner.runReport(ReportKind::TeamReports, Destination::Printer);
    // The two window runs left no message, so the single one here comes from the printer run.
    EXPECT_EQ(messenger.messages().size(), 1u);
    EXPECT_TRUE(messenger.last().text.startsWith("There is no printer"));
    EXPECT_EQ(previews().size(), 2u);

    // A QPointer turns null when its object is destroyed, whereas first would be left dangling;
    // first must not be used after the close.
    QPointer<ReportPreview> closed = first;
    first->close();
    // Closing only schedules the deletion, so the pending deletes are run before the pointer is
    // checked.
    test::processDeferredDeletes();
    EXPECT_TRUE(closed.isNull()) << "a closed preview is gone";
}

TEST_F(ReportRunnerTest, APreviewSavesItsReportAsPdf)
{
    ReportRunner runner(store(), messenger, noPrinter());
    runner.runReport(ReportKind::Rushing, Destination::Window);
    ASSERT_EQ(previews().size(), 1u);
    ReportPreview* preview = previews().front();
    EXPECT_TRUE(preview->findChild<QAction*>("savePdf")) << "the toolbar offers Save as PDF";

    ASSERT_TRUE(preview->saveAsPdf(path("rushing.pdf")));
    EXPECT_TRUE(pdfPages(path("rushing.pdf")).value(0).contains("NFL Trends: Rushing"));

    // The folder does not exist, so the file cannot be created. The failure is returned as false
    // and also reported through the messenger given to the runner.
    EXPECT_FALSE(preview->saveAsPdf(path("missing/rushing.pdf")));
    EXPECT_EQ(messenger.last().icon, ui::MessageIcon::Warning);
    EXPECT_TRUE(messenger.last().text.startsWith("The report could not be saved as"));
}

TEST_F(ReportRunnerTest, UnreadableSeasonDataIsReportedNotFatal)
{
    {
        // A second connection drops the table behind the open store. It has its own block so that
        // it is closed before the report is made.
        SQLite::Database other(path("tv.db").toStdString(), SQLite::OPEN_READWRITE);
        other.exec("DROP TABLE scores");
    }
    ReportRunner runner(store(), messenger, pdfPrinter(folder()));
    runner.runReport(ReportKind::Schedule, Destination::Window);
    EXPECT_TRUE(previews().empty());
    // The source would have counted a request, so 0 shows that the run stopped before asking for a
    // printer.
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(messenger.last().icon, ui::MessageIcon::Warning);
    EXPECT_TRUE(messenger.last().text.startsWith("The report \"Schedule\" could not be made: "))
        << messenger.last().text.toStdString();
}

} // namespace
} // namespace tv::shell
