#pragma once

class QPageLayout;
class QPrinter;
class QString;

namespace tv::shell {

struct Report;

// Lays the report out on the printer's pages: the body flows through a text document, and each
// page carries the title and the date at the top and "Page n of m" at the bottom.
// False when the printer would not start.
bool printReport(const Report& report, QPrinter& printer);

// Margins of 15 mm on every side, tidy on A4 and US Letter alike.
void useReportMargins(QPrinter& printer);
QPageLayout reportPageLayout(const QPageLayout& paper);

// What the user is told when a printer did not take the report.
QString notPrintedText(const QString& title);

// The report as a PDF file at `path`, on pages of `layout`. False when the file cannot be written.
bool saveReportPdf(const Report& report, const QString& path, const QPageLayout& layout);

} // namespace tv::shell
