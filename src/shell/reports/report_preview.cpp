/*
 * Wraps Qt's print preview around a report that the dialog owns, and adds a way to save it as a
 * PDF. Screen pages and printed pages both come from the paintRequested signal and go through
 * printReport. Saving goes through saveReportPdf instead, with the page layout the preview's
 * printer has at that moment, so paper or orientation chosen in the preview carries over.
 */
#include "shell/reports/report_preview.h"

#include "common/messenger.h"
#include "shell/reports/report_printer.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>

namespace tv::shell {

ReportPreview::ReportPreview(Report report, ui::Messenger& messenger)
    : QPrintPreviewDialog(static_cast<QWidget*>(nullptr)), m_report(std::move(report)), m_messenger(messenger)
{
    setObjectName(QStringLiteral("ReportPreview"));
    // Closing deletes the object, so it has to be created with new and not kept by a smart
    // pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("%1 - Tallyvane 2.0").arg(m_report.title));
    useReportMargins(*printer());
    // Paints the preview's pages, and the report on the printer its print button chose.
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        if (!printReport(m_report, *target)) {
            m_messenger.show(ui::warning(notPrintedText(m_report.title)), this);
        }
    });

    // The toolbar is the one Qt builds inside the dialog, found by its type; without it the
    // preview still works, only without the save action.
    if (auto* toolBar = findChild<QToolBar*>()) {
        toolBar->addSeparator();
        QAction* save = toolBar->addAction(QStringLiteral("Save as PDF..."));
        save->setObjectName(QStringLiteral("savePdf"));
        save->setToolTip(QStringLiteral("Save this report as a PDF file"));
        connect(save, &QAction::triggered, this, &ReportPreview::askAndSaveAsPdf);
    }

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // On an available area of 1920 by 1080 the window becomes 1440 by 945.
        const QRect available = screen->availableGeometry();
        resize(available.width() * 3 / 4, available.height() * 7 / 8);
        // Has to follow the resize, because rect() gives the size used for centring.
        move(available.center() - rect().center());
    }
}

bool ReportPreview::saveAsPdf(const QString& path)
{
    const QString failure = saveReportPdf(m_report, path, printer()->pageLayout());
    if (failure.isEmpty())
        return true;
    m_messenger.show(ui::warning(QStringLiteral("The report could not be saved as %1: %2.\nCheck that the folder "
                                                "exists and that you may write to it, then try again.")
                                     .arg(QDir::toNativeSeparators(path), failure)),
                     this);
    return false;
}

void ReportPreview::askAndSaveAsPdf()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save Report as PDF"),
                                                QDir(folder).filePath(m_report.title + QStringLiteral(".pdf")),
                                                QStringLiteral("PDF files (*.pdf)"));
    // An empty path means the user cancelled.
    if (path.isEmpty())
        return;
    // "Passing" becomes "Passing.pdf", while "Passing.PDF" is kept as typed.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    saveAsPdf(path);
}

} // namespace tv::shell
