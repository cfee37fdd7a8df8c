#pragma once

#include "matchup/graph_measures.h"

#include <QWidget>

#include <array>

class QLabel;
class QRadioButton;

namespace tv::matchup {

class MatchupChart;

// The "Graph Matchup" tab: the nine measure options in one group, the push-pin legend with
// the two names, and the chart. Reads nothing: the screen draws what an option asks for.
class GraphTab final : public QWidget {
    Q_OBJECT

public:
    explicit GraphTab(QWidget* parent = nullptr);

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

private:
    QWidget* buildOptions(QWidget* parent);

    std::array<QRadioButton*, kGraphOptionCount> m_options{};
    QLabel* m_awayName = nullptr;
    QLabel* m_homeName = nullptr;
    MatchupChart* m_chart = nullptr;
};

} // namespace tv::matchup
