/*
 * Carries one report from the menu choice to its destination: the data is read and built into a
 * report first, then printed or opened in a preview window. If building throws, the user gets a
 * message and neither destination is touched. Printing finishes within the call, while a preview
 * lives on after it with its own copy of the report.
 */
#include "shell/reports/report_runner.h"

#include "common/messenger.h"
#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "shell/reports/report_definitions.h"
#include "shell/reports/report_preview.h"
#include "shell/reports/report_printer.h"

#include <QDate>
#include <QPrinter>
#include <QPrinterInfo>

#include <exception>

namespace tv::shell {

std::unique_ptr<QPrinter> systemDefaultPrinter()
{
    // Asked only when a report is printed: looking for printers can be slow.
    if (QPrinterInfo::availablePrinters().isEmpty())
        return nullptr;
    // A system can have printers but no default one, so this is tested separately.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

// Store, messenger and bookmark are kept by reference or pointer and must outlive the runner; the
// messenger must also outlive the preview windows still open.
ReportRunner::ReportRunner(const data::SeasonStore& store, ui::Messenger& messenger, PrinterSource defaultPrinter,
                           const data::BookmarkFile* bookmark)
    : m_store(store), m_messenger(messenger), m_defaultPrinter(std::move(defaultPrinter)), m_bookmark(bookmark)
{
}

void ReportRunner::runReport(ReportKind kind, Destination destination, QWidget* messageParent)
{
    Report report;
    try {
        // Without a bookmark file a default-constructed reading stands in for it.
        report =
            buildReport(kind, m_store, QDate::currentDate(), m_bookmark ? m_bookmark->read() : data::BookmarkReading{});
    } catch (const std::exception& e) {
        m_messenger.show(ui::warning(QStringLiteral("The report \"%1\" could not be made: %2")
                                         .arg(reportTitle(kind), QString::fromUtf8(e.what()))),
                         messageParent);
        return;
    }
    if (destination == Destination::Printer)
        print(report, messageParent);
    else
        preview(report);
}

void ReportRunner::print(const Report& report, QWidget* messageParent)
{
    // An empty function is treated like a system without a printer.
    const std::unique_ptr<QPrinter> printer = m_defaultPrinter ? m_defaultPrinter() : nullptr;
    if (!printer) {
        m_messenger.show(ui::warning(QStringLiteral("There is no printer to print \"%1\" on.\nSet up a printer, or "
                                                    "choose Print to: Window to see the report on the screen, "
                                                    "where it can also be saved as a PDF file.")
                                         .arg(report.title)),
                         messageParent);
        return;
    }
    // Name and margins have to be set before printReport starts painting, which begins the print
    // job.
    printer->setDocName(report.title);
    useReportMargins(*printer);
    if (!printReport(report, *printer)) {
        m_messenger.show(ui::warning(notPrintedText(report.title)), messageParent);
    }
}

void ReportRunner::preview(const Report& report)
{
    // No owner is kept, as the window deletes itself when closed.
    auto* window = new ReportPreview(report, m_messenger);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace tv::shell
