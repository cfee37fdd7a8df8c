#pragma once

#include "matchup/overview_figures.h"
#include "matchup/panels.h"

#include <QWidget>

#include <array>
#include <memory>

class QLabel;

namespace tv::matchup {

// The "Overview" tab: the header with both names and season records, and the two columns of
// figures on alternating bands. Shows texts; computes nothing.
class OverviewTab final : public QWidget {
public:
    explicit OverviewTab(QWidget* parent = nullptr);
    ~OverviewTab() override;

    void setNames(const QString& away, const QString& home);
    // The caption of Label2(1), the home team's name.
    QString homeName() const;
    void showAway(const OverviewTexts& texts);
    void showHome(const OverviewTexts& texts);

private:
    struct Side;
    QWidget* buildHeader();
    QWidget* buildFigureColumn(const QString& objectName, Side& side, const std::array<const char*, 3>& seriesNames,
                               const std::array<const char*, 7>& figureNames);
    static void show(Side& side, const OverviewTexts& texts);

    QLabel* m_awayName = nullptr;
    QLabel* m_homeName = nullptr;
    std::unique_ptr<Side> m_away;
    std::unique_ptr<Side> m_home;
};

} // namespace tv::matchup
