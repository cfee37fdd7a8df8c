#pragma once

#include "data/records.h"
#include "matchup/figure_text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace tv::matchup {

// The four record rows of the Prediction tab, top to bottom, shown as stored.
inline constexpr int kRecordRowCount = 4;
extern const std::array<QString, kRecordRowCount> kRecordCaptions;
// The fifth row's caption, followed by the other team's division.
inline const QString kVersusCaption = QStringLiteral("Versus ");

using RecordTexts = std::array<TripleText, kRecordRowCount>;

// Against the spread over all seasons and this season, on grass, on turf; blank for a team
// that is not found.
RecordTexts recordTexts(const std::optional<data::TeamRow>& team);

// The team's record against the opponent's division. Blank when either team is not found;
// nothing (the panels keep what they showed) when the division is none of the six.
std::optional<TripleText> versusTexts(const std::optional<data::TeamRow>& team,
                                      const std::optional<data::TeamRow>& opponent);

// One team's yards per game and points per 100 yards, gained and allowed.
struct PredictionInputs {
    double yardsGainedPerGame = 0;
    std::int64_t pointsPer100Gained = 0;
    double yardsAllowedPerGame = 0;
    std::int64_t pointsPer100Allowed = 0;
    bool operator==(const PredictionInputs&) const = default;
};

// All 0 for a team without passing yards (gained or allowed); inconsistent totals (passing
// yards without a game played, or no yards in all) count as 0 too.
PredictionInputs predictionInputs(const data::TeamRow& team);

struct PredictedScores {
    std::int64_t away = 0;
    std::int64_t home = 0;
    bool operator==(const PredictedScores&) const = default;
};

// Points per 100 yards crossed with the other team's yards per game, home team +2;
// every whole-number step rounds half to even.
PredictedScores predictScores(const PredictionInputs& away, const PredictionInputs& home);

// Shown in place of both predicted scores when the season holds no box figures (scores
// imported alone): the formula would work from zeros.
inline const QString kNoBoxFigures = QStringLiteral("No box figures");

// The two scores as shown; "No Data" for both when either team is not found.
std::pair<QString, QString> predictedTexts(const std::optional<data::TeamRow>& away,
                                           const std::optional<data::TeamRow>& home, bool seasonHoldsBoxFigures);

} // namespace tv::matchup
