#pragma once

#include "matchup/statistics_figures.h"

#include <QWidget>

#include <array>

class QLabel;

namespace tv::matchup {

// The "Current Statistics" tab: ten rows of per-game and per-play figures for both teams.
// Shows texts; computes nothing.
class StatisticsTab final : public QWidget {
public:
    explicit StatisticsTab(QWidget* parent = nullptr);

    void setNames(const QString& away, const QString& home);
    void showAway(const StatisticsTexts& texts) { show(m_away, texts); }
    void showHome(const StatisticsTexts& texts) { show(m_home, texts); }

private:
    using Panels = std::array<QLabel*, kStatisticsRowCount>;
    static void show(const Panels& panels, const StatisticsTexts& texts);

    QLabel* m_awayName = nullptr;
    QLabel* m_homeName = nullptr;
    Panels m_away{};
    Panels m_home{};
};

} // namespace tv::matchup
