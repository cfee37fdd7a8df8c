#pragma once

#include "forecast/rating_forecast.h"
#include "matchup/lazy_page.h"
#include "matchup/panels.h"
#include "matchup/prediction.h"

#include <optional>
#include <utility>
#include <vector>

class QLabel;

namespace tv::matchup {
class ForecastFrame;
}

namespace tv::matchup {

// The "Prediction" tab: four record rows, the crossed "Versus" row and the predicted scores.
// Shows texts; computes nothing.
class PredictionTab final : public LazyPage {
public:
    explicit PredictionTab(QWidget* parent = nullptr) : LazyPage(parent) {}

    void setNames(const QString& away, const QString& home);
    void showAwayRecords(const RecordTexts& texts);
    void showHomeRecords(const RecordTexts& texts);
    // The division beside each half of the "Versus" row: the home team's on the left.
    void showDivisions(const QString& homeDivision, const QString& awayDivision);
    // A triple left empty keeps what it showed.
    void showVersus(const std::optional<TripleText>& away, const std::optional<TripleText>& home);
    void showPrediction(const QString& awayName, const QString& homeName, const QString& awayScore,
                        const QString& homeScore);
    // The rating forecast's frame; nothing (the season could not be read) shows "No Data".
    void showForecast(const QString& awayName, const QString& homeName,
                      const std::optional<forecast::ForecastTexts>& texts);

protected:
    void build() override;

private:
    struct Outcome {
        QString awayName;
        QString homeName;
        QString awayScore;
        QString homeScore;
    };
    static void show(std::vector<TriplePanels>& panels, const std::optional<RecordTexts>& texts);
    QWidget* buildOutcome();
    void showNames();
    void showDivisions();
    void showVersus();
    void showOutcome();
    void showForecast();

    // What the tab shows, kept until it is built.
    QString m_awayNameText;
    QString m_homeNameText;
    std::optional<RecordTexts> m_awayRecordTexts;
    std::optional<RecordTexts> m_homeRecordTexts;
    std::optional<std::pair<QString, QString>> m_divisionTexts; // home, away
    std::optional<TripleText> m_awayVersusTexts;
    std::optional<TripleText> m_homeVersusTexts;
    std::optional<Outcome> m_outcome;
    struct Forecast {
        QString awayName;
        QString homeName;
        std::optional<forecast::ForecastTexts> texts;
    };
    std::optional<Forecast> m_forecastTexts;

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
