#pragma once

#include "matchup/lazy_page.h"
#include "matchup/statistics_figures.h"

#include <array>
#include <optional>

class QLabel;

namespace tv::matchup {

// The "Current Statistics" tab: ten rows of per-game and per-play figures for both teams.
// Shows texts; computes nothing.
class StatisticsTab final : public LazyPage {
public:
    explicit StatisticsTab(QWidget* parent = nullptr) : LazyPage(parent) {}

    void setNames(const QString& away, const QString& home);
    void showAway(const StatisticsTexts& texts);
    void showHome(const StatisticsTexts& texts);

protected:
    void build() override;

private:
    using Panels = std::array<QLabel*, kStatisticsRowCount>;
    static void show(const Panels& panels, const std::optional<StatisticsTexts>& texts);
    void showNames();

    QString m_awayNameText;
    QString m_homeNameText;
    std::optional<StatisticsTexts> m_awayTexts;
    std::optional<StatisticsTexts> m_homeTexts;

    QLabel* m_awayName = nullptr;
    QLabel* m_homeName = nullptr;
    Panels m_away{};
    Panels m_home{};
};

} // namespace tv::matchup
