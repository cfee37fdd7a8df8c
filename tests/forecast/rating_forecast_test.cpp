/*
 * Checks the ratings fitted to a season, the forecast drawn from them, and the rounded scores and
 * texts shown to the user. Worked cases come from a JSON file of expected numbers; each is matched
 * by its case name to a season in seasons(), which supplies the input for SeasonRatings.
 * Handwritten tables then cover texts and scores at the edges, and a sweep over totals and margins
 * checks that the shown scores agree with the margin text.
 */
#include "forecast/rating_forecast.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <map>
#include <ostream>

#include <gtest/gtest.h>

namespace tv::forecast {
namespace {

const QStringList kTeams = {"A", "B", "C", "D"};

// The season each worked case starts from: last season's ratings and the scores log.
struct Season {
    // May lack teams or be empty: one case carries only A and B.
    Ratings carried;
    std::vector<Game> games;
    Ratings exactRatings; // where the file gives six decimals of a fraction
};

// The mean is (10 + 2 + 4 + 0) / 4 = 4, so with it removed the teams stand at 6, -2, 0 and -4.
const Ratings kFourTeamCarry = {{"A", 10}, {"B", 2}, {"C", 4}, {"D", 0}};
// The last row belongs to week 4. It tells a forecast for that week, which must ignore it, from
// the season-end fit, which uses all seven rows.
const std::vector<Game> kThreeWeeks = {
    {1, "A", "B", 20, 16}, {1, "C", "D", 24, 10}, {2, "A", "C", 21, 20}, {2, "B", "D", 20, 17},
    {3, "A", "D", 31, 17}, {3, "B", "C", 28, 27}, {4, "A", "B", 23, 20},
};

// The key must equal the case text in the JSON file to the letter, or seasonOf throws. Several
// cases may share one season.
const std::map<QString, Season>& seasons()
{
    static const std::map<QString, Season> table = {
        {"TV1 empty season, no carry", {{}, {}, {}}},
        {"TV2 carry only (mean 4 removed)", {kFourTeamCarry, {}, {}}},
        {"TV3 one game, no carry", {{}, {{1, "B", "A", 17, 27}}, {}}},
        {"TV4 tie + missing carry rows", {{{"A", 3}, {"B", -3}}, {{1, "C", "A", 20, 20}, {1, "D", "B", 10, 31}}, {}}},
        {"TV5 three weeks + carry; week-4 row ignored",
         {kFourTeamCarry, kThreeWeeks, {{"A", 601.0 / 120}, {"B", -29.0 / 40}, {"C", 19.0 / 24}, {"D", -203.0 / 40}}}},
        {"TV6 season-end carry from TV5 (all 7 rows)", {kFourTeamCarry, kThreeWeeks, {}}},
    };
    return table;
}

// The file may hold a number either as a JSON number or as a string.
double number(const QJsonValue& value)
{
    return value.isString() ? value.toString().toDouble() : value.toDouble();
}

// Turns "601/120" into 5.00833 and "4" into 4. The value must be a string: toString() of a JSON
// number is empty, which would read as 0.
double fraction(const QJsonValue& value)
{
    const QStringList parts = value.toString().split('/');
    return parts.size() == 2 ? parts[0].toDouble() / parts[1].toDouble() : parts[0].toDouble();
}

struct VectorCase {
    QJsonObject vector;
    QString name() const { return vector["case"].toString(); }
};

void PrintTo(const VectorCase& c, std::ostream* os)
{
    *os << c.name().toStdString();
}

// Called while the tests are being registered, so an unreadable file gives an empty list and not
// an error. AreAllRead is what turns that into a failure.
std::vector<VectorCase> vectorCases()
{
    QFile file(QStringLiteral(TV_FORECAST_VECTORS));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<VectorCase> cases;
    for (const auto& value : QJsonDocument::fromJson(file.readAll()).array())
        cases.push_back({value.toObject()});
    return cases;
}

// The reference points into the static table and stays valid for the whole run.
const Season& seasonOf(const VectorCase& c)
{
    const auto found = seasons().find(c.name());
    if (found == seasons().end())
        throw std::runtime_error("no season for the case " + c.name().toStdString());
    return found->second;
}

class WorkedCase : public ::testing::TestWithParam<VectorCase> {};

TEST(WorkedCases, AreAllRead)
{
    // A missing or shortened file would otherwise only produce fewer worked cases, with nothing
    // failing.
    EXPECT_EQ(vectorCases().size(), 9u);
}

TEST_P(WorkedCase, GivesTheExpectedRatingsAndForecast)
{
    const QJsonObject& v = GetParam().vector;
    const Season& season = seasonOf(GetParam());

    // Such a case has only ratings to compare, given as fractions, so it ends before the forecast
    // checks.
    if (v.contains("carry_out")) {
        // The ratings the new-season reset stores: fitted to every row of the season.
        const SeasonRatings end(kTeams, season.games, season.carried);
        const QJsonObject exact = v["carry_exact"].toObject();
        for (const QString& team : kTeams)
            EXPECT_NEAR(end.ratings().value(team), fraction(exact[team]), 1e-9) << team.toStdString();
        return;
    }

    const int week = v["week"].toInt();
    const SeasonRatings ratings(kTeams, gamesBefore(season.games, week), season.carried);
    const QJsonObject expected = v["ratings"].toObject();
    for (const QString& team : kTeams) {
        // The fitted rating is held to 1e-9 against the fraction where there is one, and to half a
        // unit of the sixth decimal against the file. For A, 601/120 is 5.0083333..., about 3.3e-7
        // from 5.008333: close enough for the second check but not for the first.
        const double rating = season.exactRatings.contains(team) ? season.exactRatings[team] : number(expected[team]);
        EXPECT_NEAR(ratings.ratings().value(team), rating, 1e-9) << team.toStdString();
        EXPECT_NEAR(ratings.ratings().value(team), number(expected[team]), 5e-7) << team.toStdString();
    }

    const QString away = v["away"].toString();
    const QString home = v["home"].toString();
    const Forecast forecast = ratings.forecast(away, home);
    EXPECT_NEAR(forecast.margin, fraction(v["M_exact"]), 1e-9);
    EXPECT_NEAR(forecast.homeChance, number(v["p_home"]), 1e-6);
    EXPECT_NEAR(forecast.total, number(v["T"]), 1e-6);
    // A positive margin favours the home team. A total of 44 with a margin of 3 splits into 23.5
    // for home and 20.5 for away.
    EXPECT_NEAR(forecast.total / 2 + forecast.margin / 2, number(v["home_score"]), 1e-6);
    EXPECT_NEAR(forecast.total / 2 - forecast.margin / 2, number(v["away_score"]), 1e-6);

    const QJsonObject shown = v["shown"].toObject();
    EXPECT_EQ(forecast.homeScore, shown["home"].toInt());
    EXPECT_EQ(forecast.awayScore, shown["away"].toInt());
    const QString favoured = shown["winner"].toString() == "home" ? home : away;
    const ForecastTexts texts = forecastTexts(forecast, away, home);
    EXPECT_EQ(texts.home, QString::number(shown["home"].toInt()));
    EXPECT_EQ(texts.away, QString::number(shown["away"].toInt()));
    // The text names the favoured team, so the margin is written without its sign.
    EXPECT_EQ(texts.margin, QStringLiteral("%1 by %2").arg(favoured).arg(std::abs(number(shown["margin"])), 0, 'f', 1));
    EXPECT_EQ(texts.chance, QStringLiteral("%1%").arg(shown["win_pct"].toInt()));
}

INSTANTIATE_TEST_SUITE_P(Vectors, WorkedCase, ::testing::ValuesIn(vectorCases()), [](const auto& info) {
    // Only the first word of the case name is fit for a test name, and cases can share it, so the
    // index keeps the names apart.
    QString name = QStringLiteral("%1_%2").arg(info.param.name().section(' ', 0, 0)).arg(info.index);
    return name.toStdString();
});

// How the shown texts read at the edges the worked cases do not reach.
struct TextCase {
    const char* name;
    // Filled in the order margin, home chance, total, away score, home score; the expected texts
    // run away, home, margin, chance.
    Forecast forecast;
    ForecastTexts expected;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShownTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(ShownTexts, NameTheFavouredTeam)
{
    // Miami is the away team. A margin of -7.25 therefore reads "Miami Dolphins by 7.3", and the
    // chance shown is the favourite's: 1 - 0.2908 = 0.7092, or 71%.
    EXPECT_EQ(forecastTexts(GetParam().forecast, "Miami Dolphins", "Buffalo Bills"), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Edges, ShownTexts, ::testing::Values(
    TextCase{"even", {0, 0.5, 43, 22, 22}, {"22", "22", "Even", "50%"}},
    TextCase{"shown_as_even", {-0.04, 0.4988, 43, 22, 22}, {"22", "22", "Even", "50%"}},
    TextCase{"half_point_up", {3.45, 0.6034, 44, 20, 24}, {"20", "24", "Buffalo Bills by 3.5", "60%"}},
    TextCase{"away_favourite", {-7.25, 0.2908, 41, 24, 17}, {"24", "17", "Miami Dolphins by 7.3", "71%"}},
    TextCase{"sure_thing", {40, 0.9988, 60, 10, 50}, {"10", "50", "Buffalo Bills by 40.0", "100%"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The shown scores around an even game: never the favoured team below, equal only for "Even".
struct ScoresCase {
    const char* name;
    double total;
    double margin;
    std::int64_t away;
    std::int64_t home;
};

void PrintTo(const ScoresCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShownScores : public ::testing::TestWithParam<ScoresCase> {};

TEST_P(ShownScores, AgreeWithTheMargin)
{
    const ScoresCase& c = GetParam();
    // With total 44 and margin 0.5 the scores 22.25 and 21.75 both round to 22, yet home must show
    // 23. With total 43 and margin 0.04 they round apart, to 22 and 21, yet both must show 22
    // because the margin reads as even.
    EXPECT_EQ(shownScores(c.total, c.margin), std::pair(c.away, c.home));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(AroundEven, ShownScores, ::testing::Values(
    ScoresCase{"even", 44, 0, 22, 22},
    ScoresCase{"even_odd_total", 43, 0, 22, 22},
    ScoresCase{"shown_as_even_rounding_apart", 43, 0.04, 22, 22},
    ScoresCase{"shown_as_even_away_side", 43, -0.04, 22, 22},
    ScoresCase{"half_point_rounding_together", 44, 0.5, 22, 23},
    ScoresCase{"half_point_away_rounding_together", 44, -0.5, 23, 22},
    ScoresCase{"half_point_rounding_apart", 43, 0.5, 21, 22},
    ScoresCase{"under_a_point", 44, 0.8, 22, 23},
    ScoresCase{"under_a_point_away", 44, -0.8, 23, 22},
    ScoresCase{"one_point", 44, 1, 22, 23},
    ScoresCase{"one_point_away", 44, -1, 23, 22},
    ScoresCase{"home_edge_alone", 43.66, 2.5, 21, 23}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ShownScores, NeverContradictTheMarginText)
{
    // Covers totals from 40 to 46 and margins from -3 to 3. Counting in whole steps keeps rounding
    // errors from piling up and reaches a margin of exactly 0.
    for (int t = 0; t <= 120; ++t) {
        const double total = 40 + t * 0.05;
        for (int m = -300; m <= 300; ++m) {
            const double margin = m * 0.01;
            const auto [away, home] = shownScores(total, margin);
            // Only the margin text is read here, so the chance of 0.5 is just a filler.
            const bool even = forecastTexts({margin, 0.5, total, away, home}, "A", "B").margin == "Even";
            const std::int64_t favoured = margin > 0 ? home : away;
            const std::int64_t other = margin > 0 ? away : home;
            ASSERT_EQ(favoured == other, even) << total << " " << margin;
            ASSERT_GE(favoured, other) << total << " " << margin;
            // Rounding two scores can move their sum by up to 1, and the point that separates two
            // equal scores can move it further, hence the wider limit.
            ASSERT_LE(std::abs(static_cast<double>(away + home) - total), 1.5) << total << " " << margin;
        }
    }
}

TEST(SeasonRatings, LeaveOutGamesOfTeamsOutsideTheList)
{
    // One game has a team outside the list, the other sets B against itself, and the carried
    // rating belongs to Z. If either 50-point result or the carry counted, a rating would move
    // from 0.
    const SeasonRatings ratings(kTeams, {{1, "A", "Z", 0, 50}, {1, "B", "B", 0, 50}}, {{"Z", 30}});
    for (const QString& team : kTeams)
        EXPECT_EQ(ratings.ratings().value(team), 0) << team.toStdString();
    EXPECT_NEAR(ratings.forecast("A", "B").total, 43.66, 1e-9);
}

} // namespace
} // namespace tv::forecast
