#pragma once

#include "forecast/rating_forecast.h"

#include <QGroupBox>

#include <optional>

class QLabel;

namespace tv::matchup {

// The "Rating Forecast" frame of the Prediction tab: the points-rating forecast of the game
// shown, beside the fixed formula's "Predicted Outcome". Shows texts; computes nothing.
class ForecastFrame final : public QGroupBox {
public:
    explicit ForecastFrame(QWidget* parent = nullptr);

    // Nothing (the season could not be read) shows "No Data" in every figure.
    void showForecast(const QString& away, const QString& home, const std::optional<forecast::ForecastTexts>& texts);

private:
    QLabel* m_awayName = nullptr;
    QLabel* m_homeName = nullptr;
    QLabel* m_awayScore = nullptr;
    QLabel* m_homeScore = nullptr;
    QLabel* m_margin = nullptr;
    QLabel* m_chance = nullptr;
};

} // namespace tv::matchup
