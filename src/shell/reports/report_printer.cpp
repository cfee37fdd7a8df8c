/*
 * Draws a report page by page on a paged device, either a printer or a PDF writer, with the same
 * code for both. printReport lays the HTML body out in a text document whose page height is what
 * the header and footer leave free, then paints one slice of it per page. saveReportPdf runs the
 * same painting into memory and hands the finished bytes on to be written to the file. Margins and
 * resolution have to be set on the device before printReport is called, since it measures
 * everything from them.
 */
#include "shell/reports/report_printer.h"

#include "common/checked_files.h"
#include "shell/reports/report.h"
#include "shell/reports/report_html.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>

namespace tv::shell {
namespace {

// Qt takes the first listed family that is installed, and the style hint guides the choice when
// none is. Sizes are in points, so text keeps its physical size at any resolution.
QFont reportFont(double points, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Header and footer of one page, drawn in the printer's own units around the body.
struct PageFrame {
    QFont titleFont = reportFont(13, true);
    QFont smallFont = reportFont(8);
    double headerHeight = 0;
    double footerHeight = 0;

    // The heights are measured against the device, so they are in its units: at 1200 dpi the gap
    // is 180 units. The text heights must come from the same device that is painted on.
    explicit PageFrame(QPaintDevice* device)
    {
        const double gap = device->logicalDpiY() * 0.15; // about 4 mm between header, body and footer
        headerHeight = QFontMetricsF(titleFont, device).height() + gap;
        footerHeight = QFontMetricsF(smallFont, device).height() + gap;
    }

    void paint(QPainter& painter, const QRectF& area, const Report& report, int page, int pageCount) const
    {
        const double titleHeight = QFontMetricsF(titleFont, painter.device()).height();
        const QRectF titleLine(area.left(), area.top(), area.width(), titleHeight);
        painter.setFont(titleFont);
        painter.drawText(titleLine, Qt::AlignLeft | Qt::AlignVCenter, report.title);
        painter.setFont(smallFont);
        painter.drawText(titleLine, Qt::AlignRight | Qt::AlignVCenter, producedText(report));
        // The line sits a third of the gap below the title, which leaves the other two thirds
        // between it and the body.
        const double rule = titleLine.bottom() + (headerHeight - titleHeight) / 3;
        // A 96th of an inch thick at any resolution, 12.5 units at 1200 dpi.
        painter.setPen(QPen(Qt::black, painter.device()->logicalDpiY() / 96.0));
        painter.drawLine(QPointF(area.left(), rule), QPointF(area.right(), rule));

        const QRectF footer(area.left(), area.bottom() - QFontMetricsF(smallFont, painter.device()).height(),
                            area.width(), QFontMetricsF(smallFont, painter.device()).height());
        painter.drawText(footer, Qt::AlignHCenter | Qt::AlignVCenter, pageNumberText(page, pageCount));
    }
};

} // namespace

bool printReport(const Report& report, QPagedPaintDevice& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;

    // The device's width and height cover the area inside the margins, with the origin at its
    // corner.
    const QRectF area(0, 0, printer.width(), printer.height());
    const PageFrame frame(&printer);
    const double bodyHeight = area.height() - frame.headerHeight - frame.footerHeight;

    // The layout measures in the printer's units, so that widths and breaks are the printed ones.
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    document.setDefaultFont(reportFont(9));
    document.setDocumentMargin(0);
    document.setHtml(reportHtml(report));
    // Page breaks now fall at multiples of bodyHeight, which the translation and the clip below
    // rely on.
    document.setPageSize(QSizeF(area.width(), bodyHeight));

    const int pageCount = document.pageCount();
    for (int page = 0; page < pageCount; ++page) {
        // Starting the painter already opened the first page, so a new one is asked for from the
        // second on.
        if (page > 0 && !printer.newPage())
            return false;
        frame.paint(painter, area, report, page + 1, pageCount);
        painter.save();
        // Moves this page's slice of the document under the header. With a header of 100 and a
        // body of 1000, page index 2 covers 2000 to 3000 and is shifted by -1900, to 100 to 1100.
        painter.translate(0, frame.headerHeight - page * bodyHeight);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, page * bodyHeight, area.width(), bodyHeight);
        // Set after the translation, so it is in document coordinates; it keeps neighbouring
        // slices out of the header and footer.
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return painter.end();
}

QString notPrintedText(const QString& title)
{
    return QStringLiteral("\"%1\" could not be printed: the printer did not take it.\nCheck that the printer is "
                          "switched on and ready, then try again.")
        .arg(title);
}

QPageLayout reportPageLayout(const QPageLayout& paper)
{
    QPageLayout layout = paper;
    layout.setUnits(QPageLayout::Millimeter);
    // Cleared before the margins are set, because a layout refuses margins below its minimum.
    layout.setMinimumMargins(QMarginsF());
    layout.setMargins(QMarginsF(15, 15, 15, 15));
    return layout;
}

void useReportMargins(QPrinter& printer)
{
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

QString saveReportPdf(const Report& report, const QString& path, const QPageLayout& layout)
{
    // Made in memory first: the PDF engine does not say when a write of its file fails.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer's bytes are read.
        QPdfWriter writer(&pdf);
        writer.setResolution(1200);
        writer.setPageLayout(layout);
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("Tallyvane 2.0"));
        if (!printReport(report, writer))
            return QStringLiteral("the report could not be laid out as a PDF");
    }
    return common::replaceFile(path, pdf.data());
}

} // namespace tv::shell
