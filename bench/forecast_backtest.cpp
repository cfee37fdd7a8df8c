// Replays seasons of games week by week and measures, on every game, the Prediction tab's fixed
// formula and the rating forecast, each fed only what was known before the game's week.
//
//     forecast_backtest FILE.csv
//     forecast_backtest --outlook FILE.csv
//
// FILE has a header row naming its columns: week, away, home, away_score, home_score, and
// where present season, the entry-box figures of both teams (ScoreA ... PyardsB; an empty or
// missing figure counts 0) and line_home_margin (the betting line's home margin, reported
// beside the two forecasts and used by neither). Seasons are replayed in order, last season's
// final ratings carried into the next as the new-season reset carries them.
//
// With --outlook, the teams are those of the current league (named in the file as the imports
// take them) and each season is stopped after weeks 5, 9 and 13: the season outlook from there
// is scored with the Brier score on the division titles and playoff places the whole season
// gave under the same standings rule, beside giving every team the same chance.
#include "common/league_layout.h"
#include "data/records.h"
#include "entry/box_score.h"
#include "entry/posting.h"
#include "exchange/team_matcher.h"
#include "forecast/rating_forecast.h"
#include "matchup/prediction.h"
#include "outlook/season_outlook.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace {

using tv::entry::BoxScore;
using tv::entry::Side;

// One row of the file. Margins are home minus away throughout, so a 24-17 home win is 7 and an
// away win is negative; the predicted margins and the betting line keep the same sign.
struct PlayedGame {
    // Stays 0 for every game when the file has no season column, which makes the whole file one
    // season.
    int season = 0;
    int week = 0;
    QString away;
    QString home;
    BoxScore box;
    std::optional<double> lineHomeMargin;

    double margin() const { return static_cast<double>(box.home.score - box.away.score); }
};

// Winners picked, margin error and (for a chance) the Brier score of one forecast over a block of games.
struct Tally {
    double picked = 0; // a predicted tie counts half
    int decided = 0;   // games that were not tied
    double absoluteError = 0;
    int games = 0;
    double brier = 0;

    // A tied game counts towards the margin error but not towards the winners or the Brier score.
    // Example: predicted 3.5 with a home chance of 0.6, and the home team loses by 7. The error
    // grows by 10.5, no winner is picked, and the Brier sum grows by 0.6 * 0.6 = 0.36.
    void add(double predictedMargin, double actualMargin, std::optional<double> homeChance = std::nullopt)
    {
        ++games;
        absoluteError += std::abs(predictedMargin - actualMargin);
        if (actualMargin == 0)
            return;
        ++decided;
        if (predictedMargin == 0)
            picked += 0.5;
        else if ((predictedMargin > 0) == (actualMargin > 0))
            picked += 1;
        if (homeChance) {
            const double outcome = actualMargin > 0 ? 1 : 0;
            brier += (*homeChance - outcome) * (*homeChance - outcome);
        }
    }
    double winPercent() const { return decided == 0 ? 0 : 100 * picked / decided; }
    double mae() const { return games == 0 ? 0 : absoluteError / games; }
    // Divides by the decided games, so it means something only where every add() passed a chance,
    // as for the rating. The formula and the line pass none and their sum stays 0.
    double brierScore() const { return decided == 0 ? 0 : brier / decided; }
};

// A span of weeks, both ends included, with one tally for each forecaster. A game is added to
// every block whose span holds its week, and to none if no span does.
struct Block {
    const char* name;
    int firstWeek;
    int lastWeek;
    Tally formula;
    Tally rating;
    Tally line;
};

// Splits at commas outside quotes: a,"b,c",d gives the three fields a and b,c and d. Quote marks
// only switch the state and are dropped, so a doubled quote inside a field vanishes too. An empty
// line gives one empty field.
QStringList splitCsvLine(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (const QChar c : line) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted)
            fields << std::exchange(field, QString());
        else
            field += c;
    }
    // The last field has no comma after it to push it, so it is added here.
    fields << field;
    return fields;
}

// Returns nothing and sets the problem text when the file cannot be used; one bad row rejects the
// whole file. A file with only a header gives an empty list, which is no failure.
std::optional<std::vector<PlayedGame>> readGames(const QString& path, QString& problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        problem = QStringLiteral("cannot open %1").arg(path);
        return std::nullopt;
    }
    QTextStream in(&file);
    const QStringList header = splitCsvLine(in.readLine().trimmed());
    const auto column = [&header](const QString& name) { return header.indexOf(name); };
    // Checked before any row is read, because further down a missing column reads as empty text
    // and so as 0, which would pass for a real score.
    for (const char* required : {"week", "away", "home", "away_score", "home_score"}) {
        if (column(QLatin1String(required)) < 0) {
            problem = QStringLiteral("%1 has no column %2").arg(path, QLatin1String(required));
            return std::nullopt;
        }
    }
    std::vector<PlayedGame> games;
    int lineNumber = 1;
    while (!in.atEnd()) {
        // Counted before blank lines are skipped, and started at 1 for the header, so that the
        // number in a message matches the line an editor shows.
        ++lineNumber;
        const QString line = in.readLine().trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = splitCsvLine(line);
        // A column the header lacks has index -1, and a short row ends before its later columns;
        // value() gives empty text for both, and toLongLong() then gives 0.
        const auto text = [&fields, &column](const char* name) { return fields.value(column(QLatin1String(name))); };
        const auto number = [&text](const char* name) { return text(name).toLongLong(); };
        PlayedGame game;
        game.season = column("season") >= 0 ? static_cast<int>(number("season")) : 0;
        game.week = static_cast<int>(number("week"));
        game.away = text("away");
        game.home = text("home");
        for (int box = 0; box < tv::entry::kBoxCount; ++box) {
            // The box's own name is its column heading, and the field table supplies the member to
            // fill, so the figures need no list of columns here.
            const auto& field = tv::entry::kBoxFields[static_cast<std::size_t>(tv::entry::fieldOfBox(box))];
            auto& team = tv::entry::sideOfBox(box) == Side::Away ? game.box.away : game.box.home;
            team.*field.figure = fields.value(column(tv::entry::boxName(box))).toLongLong();
        }
        // The scores columns are the result; the box's own score boxes may be missing.
        game.box.away.score = number("away_score");
        game.box.home.score = number("home_score");
        bool isNumber = false;
        // The flag tells an absent line from a line of 0: an even line is kept and tallied as a
        // predicted tie, an empty cell leaves the game out of the line's tally.
        const double lineMargin = text("line_home_margin").toDouble(&isNumber);
        if (isNumber)
            game.lineHomeMargin = lineMargin;
        // A week that is not a number has become 0 by now, so this test catches it as well.
        if (game.away.isEmpty() || game.home.isEmpty() || game.week < 1) {
            problem = QStringLiteral("%1, line %2: a game needs a week and two teams").arg(path).arg(lineNumber);
            return std::nullopt;
        }
        games.push_back(std::move(game));
    }
    return games;
}

tv::forecast::Game ratingGame(const PlayedGame& game)
{
    return {game.week, game.away, game.home, game.box.away.score, game.box.home.score};
}

// Replays one season in week order and adds each game to the blocks that hold its week. The
// ratings carried in are the starting point for the whole season and are replaced only at the end
// by the season's final ones.
void replaySeason(const std::vector<const PlayedGame*>& season, tv::forecast::Ratings& carried,
                  std::vector<Block>& blocks)
{
    QStringList teams;
    // The map sorts by week, so the rows of the file may come in any order within a season.
    std::map<int, std::vector<const PlayedGame*>> weeks;
    for (const PlayedGame* game : season) {
        for (const QString& team : {game->away, game->home}) {
            if (!teams.contains(team))
                teams << team;
        }
        weeks[game->week].push_back(game);
    }

    QHash<QString, tv::data::TeamRow> totals; // season to date, as posting leaves them
    std::vector<tv::forecast::Game> played;
    for (const auto& [week, games] : weeks) {
        // Fitted once a week, before any of that week's games join the played list. In the first
        // week that list is empty and only the carried ratings tell the teams apart.
        const tv::forecast::SeasonRatings ratings(teams, played, carried);
        for (const PlayedGame* game : games) {
            // A team not seen before gets a default row from the lookup, so its first game of the
            // season is predicted from an empty record.
            const auto formula = tv::matchup::predictScores(tv::matchup::predictionInputs(totals[game->away]),
                                                            tv::matchup::predictionInputs(totals[game->home]));
            const tv::forecast::Forecast rated = ratings.forecast(game->away, game->home);
            for (Block& block : blocks) {
                if (week < block.firstWeek || week > block.lastWeek)
                    continue;
                block.formula.add(static_cast<double>(formula.home - formula.away), game->margin());
                block.rating.add(rated.margin, game->margin(), rated.homeChance);
                if (game->lineHomeMargin)
                    block.line.add(*game->lineHomeMargin, game->margin());
            }
        }
        // A second pass, run only when the whole week has been forecast. Were it merged with the
        // first, a team with two games in one week would have the first one's figures in the
        // forecast of the second.
        for (const PlayedGame* game : games) {
            tv::entry::applySeasonFigures(totals[game->away], Side::Away, game->box);
            tv::entry::applySeasonFigures(totals[game->home], Side::Home, game->box);
            played.push_back(ratingGame(*game));
        }
    }
    // The old carried ratings are still read as the starting point here, and are overwritten only
    // once the new ones are complete.
    carried = tv::forecast::SeasonRatings(teams, played, carried).ratings();
}

// The formula's counts stand for the rating's too, since both are given every game of the block.
// The line keeps its own count, as games without one are left out, and its row is dropped when
// there are none.
void printBlock(const Block& block)
{
    std::printf("weeks %s: %d games, %d decided\n", block.name, block.formula.games, block.formula.decided);
    std::printf("  formula: winners %.1f (%.1f%%), margin MAE %.2f\n", block.formula.picked, block.formula.winPercent(),
                block.formula.mae());
    std::printf("  rating:  winners %.1f (%.1f%%), margin MAE %.2f, Brier %.4f\n", block.rating.picked,
                block.rating.winPercent(), block.rating.mae(), block.rating.brierScore());
    if (block.line.games > 0) {
        std::printf("  line (reported only, %d games): winners %.1f (%.1f%%), margin MAE %.2f\n", block.line.games,
                    block.line.picked, block.line.winPercent(), block.line.mae());
    }
}

// ---- --outlook: the season outlook from weeks 5, 9 and 13, scored on the final standings.

// The Brier scores of one stopping week over every team of every season, beside those of the
// same chance for every team.
struct OutlookStop {
    // Has to stay the first member: the list of stops sets it alone by position and leaves the
    // sums at 0.
    int week = 0;
    double title = 0;
    double titleBase = 0;
    double playoffs = 0;
    double playoffsBase = 0;
    int teams = 0;

    // Adds one team's squared error to the two sums the caller names, which are this stop's own
    // fields for either the title or the playoffs. A chance of 0.7 for a title that was won adds
    // 0.09; an equal chance of 0.2 adds 0.64 to the base.
    void add(double chance, bool happened, double baseChance, double& score, double& base) const
    {
        const double outcome = happened ? 1 : 0;
        score += (chance - outcome) * (chance - outcome);
        base += (baseChance - outcome) * (baseChance - outcome);
    }
};

// Scores the outlook season by season and returns the program's exit code. Names are matched for
// all games first, so an unknown team stops the run before anything is simulated.
int outlookBacktest(const std::vector<PlayedGame>& games)
{
    const tv::common::LeagueLayout& layout = tv::common::leagueLayout(tv::common::League::Current);
    QStringList names;
    tv::outlook::OutlookSeason league;
    for (const tv::common::LayoutTeam& team : layout.teams) {
        names << team.name;
        league.teams.push_back({team.name, team.division});
    }
    league.divisions = layout.divisions;
    league.format = *tv::outlook::playoffFormat(layout.key);
    const tv::exchange::TeamMatcher matcher(names);
    std::map<int, std::vector<tv::forecast::Game>> seasons;
    for (const PlayedGame& game : games) {
        const auto away = matcher.match(game.away);
        const auto home = matcher.match(game.home);
        for (const auto* named : {&away, &home}) {
            if (const auto* none = std::get_if<tv::exchange::TeamMatcher::NoMatch>(named)) {
                std::fprintf(stderr, "forecast_backtest: %s\n", qPrintable(none->reason));
                return 1;
            }
        }
        // The league's own spelling replaces the file's, so that ratings, standings and the
        // lookups by team all use one name.
        tv::forecast::Game rated = ratingGame(game);
        rated.away = std::get<QString>(away);
        rated.home = std::get<QString>(home);
        seasons[game.season].push_back(rated);
    }

    // The chance of the same for every team: a division's share of its titles, a conference's
    // of its playoff places.
    QHash<QString, double> titleBase;
    QHash<QString, double> playoffsBase;
    QHash<QString, int> inDivision;
    QHash<QString, int> inConference;
    // The sizes must be complete before the next loop divides by them, hence two passes over the
    // teams.
    for (const tv::outlook::OutlookTeam& team : league.teams) {
        ++inDivision[team.division];
        ++inConference[tv::common::LeagueLayout::conference(team.division)];
    }
    // Places in one conference, as they are divided by the conference's size below. With 3
    // division winners and 3 wild cards among 15 teams the chance is 6 / 15 = 0.4; without the
    // cast the division of whole numbers would give 0.
    const int places = league.format.divisionWinners + league.format.wildCards;
    for (const tv::outlook::OutlookTeam& team : league.teams) {
        titleBase[team.name] = 1.0 / inDivision[team.division];
        playoffsBase[team.name] =
            static_cast<double>(places) / inConference[tv::common::LeagueLayout::conference(team.division)];
    }

    std::vector<OutlookStop> stops = {{5}, {9}, {13}};
    tv::forecast::Ratings carried;
    // The map runs through the seasons in ascending order, which carrying the ratings forward
    // depends on.
    for (const auto& [year, played] : seasons) {
        tv::outlook::OutlookSeason season = league;
        season.carried = carried;
        // The true outcome comes from the same simulation, given every game as posted and none
        // remaining. Nothing is left to chance then, so a share of exactly 1 is read as a title or
        // place that was won.
        tv::outlook::OutlookSeason final = season;
        final.posted = played;
        QHash<QString, std::pair<bool, bool>> happened; // title, playoffs
        for (const tv::outlook::TeamOutlook& team : tv::outlook::simulateOutlook(final, 1).teams)
            happened[team.team] = {team.divisionTitle.share == 1, team.playoffs.share == 1};
        for (OutlookStop& stop : stops) {
            tv::outlook::OutlookSeason from = season;
            for (const tv::forecast::Game& game : played) {
                // Later games go in as bare pairings, so their scores cannot reach the outlook. A
                // week 9 game is still to be played for the stop after week 5, and posted for
                // those after weeks 9 and 13.
                if (game.week <= stop.week)
                    from.posted.push_back(game);
                else
                    from.remaining.push_back({game.away, game.home});
            }
            for (const tv::outlook::TeamOutlook& team : tv::outlook::simulateOutlook(from).teams) {
                const auto [title, playoffs] = happened.value(team.team);
                stop.add(team.divisionTitle.share, title, titleBase[team.team], stop.title, stop.titleBase);
                stop.add(team.playoffs.share, playoffs, playoffsBase[team.team], stop.playoffs, stop.playoffsBase);
                // Counts a team once per season, so 30 teams over 4 seasons make 120, the divisor
                // of all four sums.
                ++stop.teams;
            }
        }
        // Done after the stops, so that no outlook starts from ratings that already know its own
        // season.
        carried = tv::forecast::SeasonRatings(names, played, carried).ratings();
    }

    std::printf("%zu games in %zu seasons, %d teams\n", games.size(), seasons.size(), layout.teamCount());
    QStringList parts;
    for (const OutlookStop& stop : stops) {
        // With no games in the file the sums are 0 and so is the count; the 1 makes the averages
        // print as 0.
        const double n = std::max(stop.teams, 1);
        std::printf("after week %d (%d team-seasons): title Brier %.4f (same chance %.4f), playoffs Brier %.4f (same "
                    "chance %.4f)\n",
                    stop.week, stop.teams, stop.title / n, stop.titleBase / n, stop.playoffs / n,
                    stop.playoffsBase / n);
        parts << QStringLiteral("week %1 title %2 base %3 playoffs %4 base %5")
                     .arg(stop.week)
                     .arg(stop.title / n, 0, 'f', 4)
                     .arg(stop.titleBase / n, 0, 'f', 4)
                     .arg(stop.playoffs / n, 0, 'f', 4)
                     .arg(stop.playoffsBase / n, 0, 'f', 4);
    }
    std::printf("outlook: %s\n", qPrintable(parts.join(QStringLiteral("; "))));
    return 0;
}

} // namespace

// Exit code 2 means a wrong command line and 1 means data that could not be used.
int main(int argc, char** argv)
{
    const bool outlook = argc == 3 && QLatin1String(argv[1]) == QLatin1String("--outlook");
    if (argc != 2 && !outlook) {
        std::fprintf(stderr, "usage: %s [--outlook] FILE.csv\n", argc > 0 ? argv[0] : "forecast_backtest");
        return 2;
    }
    QString problem;
    // The file is the last argument in both forms of the command.
    const auto games = readGames(QString::fromLocal8Bit(argv[argc - 1]), problem);
    if (!games) {
        std::fprintf(stderr, "forecast_backtest: %s\n", qPrintable(problem));
        return 1;
    }
    if (outlook)
        return outlookBacktest(*games);

    // Holds pointers into the list just read, which must stay unchanged until the replay is over.
    std::map<int, std::vector<const PlayedGame*>> seasons;
    for (const PlayedGame& game : *games)
        seasons[game.season].push_back(&game);
    // The order matters, as the closing line takes the late weeks from place 0 and the early ones
    // from place 1. Week 1 falls in neither block, but its games still feed the totals and ratings
    // that later weeks are forecast from.
    std::vector<Block> blocks = {{"5-17", 5, 17, {}, {}, {}}, {"2-4", 2, 4, {}, {}, {}}};
    // Empty for the first season, which therefore starts with no earlier ratings.
    tv::forecast::Ratings carried;
    for (const auto& [season, seasonGames] : seasons)
        replaySeason(seasonGames, carried, blocks);

    std::printf("%zu games in %zu seasons\n", games->size(), seasons.size());
    for (const Block& block : blocks)
        printBlock(block);
    const Block& late = blocks[0];
    const Block& early = blocks[1];
    std::printf("backtest: weeks 5-17 formula %.1f%% %.2f, rating %.1f%% %.2f %.4f; weeks 2-4 formula %.1f%% %.2f, "
                "rating %.1f%% %.2f %.4f\n",
                late.formula.winPercent(), late.formula.mae(), late.rating.winPercent(), late.rating.mae(),
                late.rating.brierScore(), early.formula.winPercent(), early.formula.mae(), early.rating.winPercent(),
                early.rating.mae(), early.rating.brierScore());
    return 0;
}
