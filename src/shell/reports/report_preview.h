#pragma once

#include "shell/reports/report.h"

#include <QPrintPreviewDialog>

namespace tv::ui {
class Messenger;
}

namespace tv::shell {

// The preview window of one report run (`ReportPreview`): the pages as they will print, with
// the preview's own print button and "Save as PDF...". It shows the report as it was read when
// the run started, and deletes itself when closed.
class ReportPreview final : public QPrintPreviewDialog {
    Q_OBJECT
public:
    ReportPreview(Report report, ui::Messenger& messenger);

    const Report& report() const { return m_report; }
    // Writes the report as a PDF file; a failure is reported to the user.
    bool saveAsPdf(const QString& path);

private:
    void askAndSaveAsPdf();

    Report m_report;
    ui::Messenger& m_messenger;
};

} // namespace tv::shell
