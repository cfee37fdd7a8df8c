/*
 * Turns stored team rows into the texts of the Prediction tab: record triples, the record against
 * the opponent's division, and the two predicted scores. A prediction runs from predictionInputs,
 * which reduces each team to four rates, through predictScores, which crosses the rates of both
 * teams, to predictedTexts, which formats the result or puts a substitute text in its place. The
 * functions keep no state between calls.
 */
#include "matchup/prediction.h"

#include "common/league.h"
#include "common/rounding.h"

#include <cmath>

namespace tv::matchup {

const std::array<QString, kRecordRowCount> kRecordCaptions = {
    QStringLiteral("Against The Spread All Games"),
    QStringLiteral("Against The Spread YTD"),
    QStringLiteral("Record on Grass YTD"),
    QStringLiteral("Record on Turf YTD"),
};

namespace {

constexpr double kHomeFieldBonus = 2;

TripleText tripleText(std::int64_t first, std::int64_t second, std::int64_t third)
{
    return {countText(first), countText(second), countText(third)};
}

TripleText tripleText(const data::WinLossTie& record)
{
    return tripleText(record.wins, record.losses, record.ties);
}

TripleText tripleText(const data::SpreadRecord& record)
{
    return tripleText(record.covered, record.notCovered, record.pushes);
}

// A NaN or an infinity becomes 0 instead of reaching the integer conversion.
std::int64_t wholeNumber(double value)
{
    return std::isfinite(value) ? common::roundHalfToEven(value) : 0;
}

struct PerGame {
    double yards = 0;
    std::int64_t pointsPer100 = 0;
};

// Yards per game and points per 100 of them; 0 and 0 unless `passing` yards were counted.
PerGame perGame(std::int64_t passing, std::int64_t rushing, std::int64_t points, std::int64_t games)
{
    // Passing yards alone decide whether the figures count: rushing yards without any passing
    // still give zeros. The games test guards both divisions by games below.
    if (passing == 0 || games == 0)
        return {};
    const double yards = static_cast<double>(passing + rushing) / static_cast<double>(games);
    // A negative total can cancel the other, as 50 and -50 do, and the points would then be
    // divided by zero.
    if (yards == 0)
        return {};
    const double pointsPerGame = static_cast<double>(points) / static_cast<double>(games);
    // 5600 yards and 336 points in 16 games are 350 yards and 21 points per game, so 21 / 3.5 = 6
    // points per 100 yards.
    return {yards, wholeNumber(pointsPerGame / (yards / 100))};
}

std::int64_t estimate(double yardsPerGame, std::int64_t pointsPer100)
{
    return wholeNumber(yardsPerGame / 100 * static_cast<double>(pointsPer100));
}

} // namespace

RecordTexts recordTexts(const std::optional<data::TeamRow>& team)
{
    if (!team)
        return {};
    return {tripleText(team->spreadAllSeasons), tripleText(team->spreadSeason), tripleText(team->grass),
            tripleText(team->turf)};
}

std::optional<TripleText> versusTexts(const std::optional<data::TeamRow>& team,
                                      const std::optional<data::TeamRow>& opponent)
{
    if (!team || !opponent)
        return TripleText{};
    const data::WinLossTie* versus = team->versus(opponent->division);
    if (!versus)
        return std::nullopt;
    return tripleText(*versus);
}

PredictionInputs predictionInputs(const data::TeamRow& team)
{
    const PerGame gained = perGame(team.passing, team.offensiveRushingYards, team.pointsFor, team.gamesPlayed);
    const PerGame allowed =
        perGame(team.passingAgainst, team.defensiveRushingYards, team.pointsAgainst, team.gamesPlayed);
    return {gained.yards, gained.pointsPer100, allowed.yards, allowed.pointsPer100};
}

// Each score is the mean of two estimates, one from each side's yards, and the estimates are
// already rounded when they are averaged. With away rates 350, 6, 300, 7 and home rates 320, 5,
// 340, 6, the away estimates are 20 (from 20.4) and 21, whose mean 20.5 rounds to 20. The home
// estimates are 22 (from 22.4) and 15, so 18.5 + 2 = 20.5 also rounds to 20.
PredictedScores predictScores(const PredictionInputs& away, const PredictionInputs& home)
{
    const std::int64_t away1 = estimate(home.yardsAllowedPerGame, away.pointsPer100Gained);
    const std::int64_t away2 = estimate(away.yardsGainedPerGame, home.pointsPer100Allowed);
    const std::int64_t home1 = estimate(home.yardsGainedPerGame, away.pointsPer100Allowed);
    const std::int64_t home2 = estimate(away.yardsAllowedPerGame, home.pointsPer100Gained);
    return {wholeNumber(static_cast<double>(away1 + away2) / 2),
            wholeNumber(static_cast<double>(home1 + home2) / 2 + kHomeFieldBonus)};
}

std::pair<QString, QString> predictedTexts(const std::optional<data::TeamRow>& away,
                                           const std::optional<data::TeamRow>& home, bool seasonHoldsBoxFigures)
{
    // A team that is not found takes precedence over a season without box figures, and the rows
    // are dereferenced only after this test.
    if (!away || !home)
        return {kNoData, kNoData};
    if (!seasonHoldsBoxFigures)
        return {kNoBoxFigures, kNoBoxFigures};
    const PredictedScores scores = predictScores(predictionInputs(*away), predictionInputs(*home));
    return {countText(scores.away), countText(scores.home)};
}

} // namespace tv::matchup
