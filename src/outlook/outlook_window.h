#pragma once

#include "outlook/stored_outlook.h"

#include <QFutureWatcher>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <utility>

class QLabel;
class QTableWidget;
class QTimer;

class QChart;
class QChartView;

namespace tv::data {
class SeasonStore;
}

namespace tv::outlook {

// The Season Outlook window: the outlook's table (`OutlookTable`), a bar chart of the playoff
// chances (`OutlookChart`) and the line saying what they stand on (`OutlookAsOf`). The seasons
// are played on a worker thread, so the window opens at once and stays usable; it looks at the
// season file every second while shown and works the outlook out again when the file changed.
// Reads the store only on its own thread; writes nothing.
class OutlookWindow final : public QWidget {
    Q_OBJECT

public:
    explicit OutlookWindow(const data::SeasonStore& store, int simulations = kDefaultSimulations,
                           QWidget* parent = nullptr);
    ~OutlookWindow() override;

    // Whether the figures shown are those of the season file as it is now.
    bool isCurrent() const;

Q_SIGNALS:
    void outlookShown();

private:
    void refreshIfChanged();
    void display(const StoredOutlook& stored);
    void showProblem(const QString& problem);

    const data::SeasonStore& m_store;
    int m_simulations = 0;
    QLabel* m_asOf = nullptr;
    QTableWidget* m_table = nullptr;
    QChart* m_chart = nullptr;
    QChartView* m_chartView = nullptr;
    QTimer* m_poll = nullptr;
    QFutureWatcher<StoredOutlook> m_working;
    std::optional<std::pair<std::int64_t, std::int64_t>> m_readVersion;  // of the season being worked out
    std::optional<std::pair<std::int64_t, std::int64_t>> m_shownVersion; // of the figures shown
};

} // namespace tv::outlook
