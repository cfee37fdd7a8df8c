#pragma once

class QPageLayout;
class QPagedPaintDevice;
class QPrinter;
class QString;

namespace tv::shell {

struct Report;

// Lays the report out on the printer's pages: the body flows through a text document, and each
// page carries the title and the date at the top and "Page n of m" at the bottom.
// False when the printer would not start.
bool printReport(const Report& report, QPagedPaintDevice& printer);

// Margins of 15 mm on every side, tidy on A4 and US Letter alike.
void useReportMargins(QPrinter& printer);
QPageLayout reportPageLayout(const QPageLayout& paper);

// What the user is told when a printer did not take the report.
QString notPrintedText(const QString& title);

// The report as a PDF file at `path`, on pages of `layout`, written whole or not at all. Empty
// when it was written; otherwise what failed ("… could not be written: the disk is full").
QString saveReportPdf(const Report& report, const QString& path, const QPageLayout& layout);

} // namespace tv::shell
