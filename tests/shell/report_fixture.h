#pragma once

#include "shell/reports/report.h"
#include "support/temp_folder.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

namespace tv::test {

// A season part-way through: every team but the last has played two or three games, with
// figures that differ from team to team; weeks 1, 2, 3 and 5 are scheduled and week 1 and
// part of week 2 are posted.
class ReportSeasonTest : public DataFolderTest {
protected:
    ReportSeasonTest();

public:
    // The text of a PDF file, one entry per page, as pdftotext lays it out, NFKC-normalised.
    static QStringList pdfPages(const QString& pdfPath);

protected:
    // The report laid out on `paper` and read back.
    QStringList renderedPages(const shell::Report& report, QPageSize::PageSizeId paper);

    static const std::vector<std::pair<QString, QString>>& weekOneGames();
};

// `report` laid out on `paper` into the PDF file `pdfPath` and read back, one entry per page.
QStringList reportPages(const shell::Report& report, QPageSize::PageSizeId paper, const QString& pdfPath);

// Splits one line of a laid-out table into its cells (cells stand two or more spaces apart).
QStringList cells(const QString& line);
// The cells of the first line of `text` that holds `needle`, joined by " | ", for comparing.
std::string row(const QString& text, const QString& needle);
// The first line of `text` that holds `needle`, or an empty text; and the line after it.
QString lineWith(const QString& text, const QString& needle);
QString lineAfter(const QString& text, const QString& needle);

} // namespace tv::test
