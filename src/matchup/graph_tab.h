#pragma once

#include "matchup/graph_measures.h"
#include "matchup/lazy_page.h"

#include <array>
#include <optional>

class QLabel;
class QRadioButton;

namespace tv::matchup {

class MatchupChart;

// The "Graph Matchup" tab: the nine measure options in one group, the push-pin legend with
// the two names, and the chart. Reads nothing: the screen draws what an option asks for.
class GraphTab final : public LazyPage {
    Q_OBJECT

public:
    explicit GraphTab(QWidget* parent = nullptr) : LazyPage(parent) {}

    void setNames(const QString& away, const QString& home);
    // The captions of matchaway(3) and matchhome(0): the teams the graphs are drawn for.
    QString awayName() const;
    QString homeName() const;

    // Selects the option of `measure` without a click.
    void check(GraphMeasure measure);
    void disableOptions();
    void showValues(GraphMeasure measure, double away, double home);

Q_SIGNALS:
    void optionChosen(tv::matchup::GraphMeasure measure);

protected:
    void build() override;

private:
    struct Drawn {
        GraphMeasure measure;
        double away = 0;
        double home = 0;
    };
    QWidget* buildOptions(QWidget* parent);
    void showNames();
    void showChecked();
    void showValues();

    // What the tab shows, kept until it is built.
    QString m_awayNameText;
    QString m_homeNameText;
    std::optional<GraphMeasure> m_checked;
    bool m_optionsEnabled = true;
    std::optional<Drawn> m_drawn;
    std::array<QRadioButton*, kGraphOptionCount> m_options{};
    QLabel* m_awayName = nullptr;
    QLabel* m_homeName = nullptr;
    MatchupChart* m_chart = nullptr;
};

} // namespace tv::matchup
