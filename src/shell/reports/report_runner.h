#pragma once

#include "shell/reports/report_kind.h"

#include <QPrinter>

#include <functional>
#include <memory>

class QWidget;

namespace tv::data {
class BookmarkFile;
class SeasonStore;
} // namespace tv::data
namespace tv::ui {
class Messenger;
}

namespace tv::shell {

struct Report;

// The printer a "Printer" run goes to, or null when the system has none.
using PrinterSource = std::function<std::unique_ptr<QPrinter>()>;
std::unique_ptr<QPrinter> systemDefaultPrinter();

// Runs the "&Print" menu's reports. Every run reads the season files afresh and goes to the
// destination it is given: the default printer without a dialog, or a new preview window
// (`ReportPreview`) that the user closes and from which the report can be printed or saved as
// PDF. A failure is reported in a message; no run ends the program. The bookmark, read at
// every run, names the week of "Week Forecasts"; without one that report says so.
class ReportRunner {
public:
    ReportRunner(const data::SeasonStore& store, ui::Messenger& messenger,
                 PrinterSource defaultPrinter = systemDefaultPrinter, const data::BookmarkFile* bookmark = nullptr);

    void runReport(ReportKind kind, Destination destination, QWidget* messageParent = nullptr);

private:
    void print(const Report& report, QWidget* messageParent);
    void preview(const Report& report);

    const data::SeasonStore& m_store;
    ui::Messenger& m_messenger;
    PrinterSource m_defaultPrinter;
    const data::BookmarkFile* m_bookmark = nullptr;
};

} // namespace tv::shell
