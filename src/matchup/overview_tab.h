#pragma once

#include "matchup/lazy_page.h"
#include "matchup/overview_figures.h"
#include "matchup/panels.h"

#include <array>
#include <memory>
#include <optional>

class QLabel;

namespace tv::matchup {

// The "Overview" tab: the header with both names and season records, and the two columns of
// figures on alternating bands. Shows texts; computes nothing.
class OverviewTab final : public LazyPage {
public:
    explicit OverviewTab(QWidget* parent = nullptr);
    ~OverviewTab() override;

    void setNames(const QString& away, const QString& home);
    // The caption of Label2(1), the home team's name.
    QString homeName() const;
    void showAway(const OverviewTexts& texts);
    void showHome(const OverviewTexts& texts);

protected:
    void build() override;

private:
    struct Side;
    QWidget* buildHeader();
    QWidget* buildFigureColumn(const QString& objectName, Side& side, const std::array<const char*, 3>& seriesNames,
                               const std::array<const char*, 7>& figureNames);
    static void show(Side& side, const std::optional<OverviewTexts>& texts);
    void showNames();

    QString m_awayNameText;
    QString m_homeNameText;
    std::optional<OverviewTexts> m_awayTexts;
    std::optional<OverviewTexts> m_homeTexts;
    QLabel* m_awayName = nullptr;
    QLabel* m_homeName = nullptr;
    std::unique_ptr<Side> m_away;
    std::unique_ptr<Side> m_home;
};

} // namespace tv::matchup
