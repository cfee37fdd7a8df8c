#pragma once

#include "matchup/panels.h"
#include "matchup/prediction.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;

namespace tv::matchup {
class ForecastFrame;
}

namespace tv::matchup {

// The "Prediction" tab: four record rows, the crossed "Versus" row and the predicted scores.
// Shows texts; computes nothing.
class PredictionTab final : public QWidget {
public:
    explicit PredictionTab(QWidget* parent = nullptr);

    void setNames(const QString& away, const QString& home);
    void showAwayRecords(const RecordTexts& texts) { show(m_awayRecords, texts); }
    void showHomeRecords(const RecordTexts& texts) { show(m_homeRecords, texts); }
    // The division beside each half of the "Versus" row: the home team's on the left.
    void showDivisions(const QString& homeDivision, const QString& awayDivision);
    // A triple left empty keeps what it showed.
    void showVersus(const std::optional<TripleText>& away, const std::optional<TripleText>& home);
    void showPrediction(const QString& awayName, const QString& homeName, const QString& awayScore,
                        const QString& homeScore);
    ForecastFrame* forecast() const { return m_forecast; }

private:
    static void show(std::vector<TriplePanels>& panels, const RecordTexts& texts);
    QWidget* buildOutcome();

    QLabel* m_awayName = nullptr;
    QLabel* m_homeName = nullptr;
    std::vector<TriplePanels> m_awayRecords;
    std::vector<TriplePanels> m_homeRecords;
    QLabel* m_homeDivision = nullptr;
    QLabel* m_awayDivision = nullptr;
    std::optional<TriplePanels> m_awayVersus;
    std::optional<TriplePanels> m_homeVersus;
    QLabel* m_outcomeAwayName = nullptr;
    QLabel* m_outcomeHomeName = nullptr;
    QLabel* m_awayScore = nullptr;
    QLabel* m_homeScore = nullptr;
    ForecastFrame* m_forecast = nullptr;
};

} // namespace tv::matchup
