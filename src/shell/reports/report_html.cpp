/*
 * Turns a report's content into one HTML text, nesting tables in sections and sections in the
 * body. Headings, notes, captions and cells pass through toHtmlEscaped() on the way in, so a name
 * with & or < cannot break the markup. Title and date are not put in the body; producedText()
 * words the date and pageNumberText() the page, for whoever lays out the pages.
 */
#include "shell/reports/report_html.h"

namespace tv::shell {
namespace {

// Lengths are at 96 dots to the inch; the text layout scales them to the printer.
constexpr const char* kHeaderColour = "#d0d0d0";
constexpr const char* kStripeColour = "#f0f0f0";

const char* alignment(Align align)
{
    // A value outside the enumeration ends up as left.
    switch (align) {
    case Align::Left:
        return "left";
    case Align::Centre:
        return "center";
    case Align::Right:
        return "right";
    }
    return "left";
}

QString cellAttributes(const ReportColumn& column)
{
    QString attributes = QStringLiteral(" align=\"%1\"").arg(QLatin1String(alignment(column.align)));
    if (column.widthPercent > 0)
        attributes += QStringLiteral(" width=\"%1%\"").arg(column.widthPercent);
    return attributes;
}

QString tableHtml(const ReportTable& table, bool first)
{
    QString html;
    // The caption is put in last, so a "%1" in its text is not taken for a placeholder. The first
    // table in a stack has no space above its caption, later ones 10 pixels.
    if (!table.caption.isEmpty())
        html += QStringLiteral("<p style=\"margin-top: %1px; margin-bottom: 2px\"><b>%2</b></p>")
                    .arg(first ? 0 : 10)
                    .arg(table.caption.toHtmlEscaped());
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">");
    // The header row is dropped when no column has a heading, as in a two-column table of captions
    // and figures.
    bool anyHeading = false;
    for (const ReportColumn& column : table.columns)
        anyHeading = anyHeading || !column.heading.isEmpty();
    if (anyHeading) {
        html += QStringLiteral("<thead><tr bgcolor=\"%1\">").arg(QLatin1String(kHeaderColour));
        for (const ReportColumn& column : table.columns)
            html += QStringLiteral("<th%1>%2</th>").arg(cellAttributes(column), column.heading.toHtmlEscaped());
        html += QStringLiteral("</tr></thead>");
    }
    html += QStringLiteral("<tbody>");
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // r counts from 0, so the second, fourth and later even rows are shaded.
        html += r % 2 == 1 ? QStringLiteral("<tr bgcolor=\"%1\">").arg(QLatin1String(kStripeColour))
                           : QStringLiteral("<tr>");
        const QStringList& row = table.rows[r];
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const ReportColumn& column = table.columns[c];
            const auto index = static_cast<qsizetype>(c);
            // The columns decide the cells: a row with too few texts is filled out with blanks,
            // and texts beyond the last column are not shown.
            QString text = index < row.size() ? row[index].toHtmlEscaped() : QString();
            // An empty last cell would swallow the paragraph after the table, and its spacing.
            if (text.isEmpty())
                text = QStringLiteral("&nbsp;");
            if (column.emphasised)
                text = QStringLiteral("<b>%1</b>").arg(text);
            html += QStringLiteral("<td%1>%2</td>").arg(cellAttributes(column), text);
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</tbody></table>");
    return html;
}

QString stackHtml(const std::vector<ReportTable>& tables)
{
    QString html;
    // html is empty for the first table only, which is what tells tableHtml() to leave out the top
    // margin.
    for (const ReportTable& table : tables)
        html += tableHtml(table, html.isEmpty());
    return html;
}

// Two columns share a layout table of two equal cells, a gap between them.
QString columnsHtml(const std::vector<ReportTable>& left, const std::vector<ReportTable>& right)
{
    // Both stacks go in with one arg() call; two chained calls would search the left stack's text
    // for markers as well. The widths 45 + 4 + 51 make 100.
    return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                          "<td width=\"45%\" valign=\"top\">%1</td><td width=\"4%\"></td>"
                          "<td width=\"51%\" valign=\"top\">%2</td></tr></table>")
        .arg(stackHtml(left), stackHtml(right));
}

QString sectionHtml(const ReportSection& section)
{
    QString html;
    const QString pageBreak = section.startsNewPage ? QStringLiteral(" page-break-before: always;") : QString();
    // The page break rides on the heading's style; without a heading an empty paragraph carries
    // it, placed before the note and the tables.
    if (!section.heading.isEmpty()) {
        html += QStringLiteral("<h2 style=\"margin-top: 12px; margin-bottom: 2px;%1\">%2</h2>")
                    .arg(pageBreak, section.heading.toHtmlEscaped());
    } else if (section.startsNewPage) {
        html += QStringLiteral("<p style=\"%1\"></p>").arg(pageBreak);
    }
    if (!section.note.isEmpty())
        html +=
            QStringLiteral("<p style=\"margin-top: 2px; margin-bottom: 6px\">%1</p>").arg(section.note.toHtmlEscaped());
    html +=
        section.besideTables.empty() ? stackHtml(section.tables) : columnsHtml(section.tables, section.besideTables);
    return html;
}

} // namespace

QString reportHtml(const Report& report)
{
    QString html = QStringLiteral("<html><body>");
    for (const ReportSection& section : report.sections)
        html += sectionHtml(section);
    html += QStringLiteral("</body></html>");
    return html;
}

QString producedText(const Report& report)
{
    // Day without a leading zero, month name in full, year in four digits.
    return QStringLiteral("Produced %1").arg(report.produced.toString(QStringLiteral("d MMMM yyyy")));
}

QString pageNumberText(int page, int pageCount)
{
    return QStringLiteral("Page %1 of %2").arg(page).arg(pageCount);
}

} // namespace tv::shell
