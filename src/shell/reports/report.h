#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace tv::shell {

enum class Align { Left, Centre, Right };

struct ReportColumn {
    QString heading;
    Align align = Align::Left;
    int widthPercent = 0; // 0: as the text needs
    bool emphasised = false;
};

// One table of a report: a caption over a header row and its body rows.
struct ReportTable {
    QString caption;
    std::vector<ReportColumn> columns;
    std::vector<QStringList> rows; // one text per column
};

// A heading and the tables under it, one above the other; with `besideTables` the section
// stands in two columns, those tables on the right.
struct ReportSection {
    QString heading;
    QString note;
    std::vector<ReportTable> tables;
    std::vector<ReportTable> besideTables;
    bool startsNewPage = false;
};

// A report as content, with no layout or device: the printer and the preview lay it out.
struct Report {
    QString title;
    QDate produced;
    std::vector<ReportSection> sections;
};

} // namespace tv::shell
