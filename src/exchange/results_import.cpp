/*
 * Imports game results in two stages, so that a file with a fault changes nothing.
 * planResultsImport finds the columns, checks the rows against the schedule, the entry screen's
 * rules and the games already posted, and returns either a complete plan or the problems found.
 * postResults then writes the plan inside one transaction, and resultsDone words the outcome from
 * the same plan. postResults does not plan again, so it expects the store as the plan found it.
 */
#include "exchange/results_import.h"

#include "common/league.h"
#include "common/slots.h"
#include "data/season_store.h"
#include "entry/input_checks.h"
#include "entry/next_game.h"
#include "exchange/file_games.h"
#include "exchange/invisible_characters.h"
#include "exchange/team_matcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace tv::exchange {
namespace {

// How the file says who covered: a column of its own, or the favourite and its line.
struct CoverColumns {
    // After findColumns succeeds, either covered is set or both of the others are; readCover
    // relies on that when it dereferences them.
    std::optional<int> covered;
    std::optional<int> favorite;
    std::optional<int> spread;
};

struct ResultsColumns {
    GameColumns game;
    // Indexed by box number; -1 marks a column the file lacks, allowed only for figures counted as
    // 0.
    std::array<int, entry::kBoxCount> boxes{};
    CoverColumns cover;
};

// The column of a box: its entry box's name, or for the scores the names score lists use.
std::optional<int> boxColumn(const CsvFile& file, int box)
{
    if (const auto column = file.column(entry::boxName(box)))
        return column;
    // Only field 0, the score, has a second accepted heading.
    if (entry::fieldOfBox(box) != 0)
        return std::nullopt;
    return file.column(entry::sideOfBox(box) == entry::Side::Away ? QStringLiteral("away_score")
                                                                  : QStringLiteral("home_score"));
}

// A figure column that is missing counts as blank when blank figures count as 0, so a file of
// scores alone imports; a score column never may be missing (-1 stands for a missing column).
std::optional<ResultsColumns> findColumns(const CsvFile& file, const ResultsOptions& options, FileProblems& problems)
{
    ResultsColumns columns;
    const auto game = findGameColumns(file, problems);
    // From here on failures only clear this flag, so the user sees every header problem at once
    // instead of one per attempt.
    bool complete = game.has_value();
    QStringList missing;
    for (int box = 0; box < entry::kBoxCount; ++box) {
        const auto column = boxColumn(file, box);
        if (!column && entry::fieldOfBox(box) == 0)
            missing << QStringLiteral("%1 (or %2)").arg(entry::boxName(box), box == 0 ? "away_score" : "home_score");
        else if (!column && !options.blankAsZero)
            missing << entry::boxName(box);
        // With blankAsZero a missing figure column is no fault and simply keeps -1, which
        // entriesOf later turns into "0".
        columns.boxes[static_cast<std::size_t>(box)] = column.value_or(-1);
    }
    if (!missing.isEmpty()) {
        const QString blanks = options.blankAsZero ? QString()
                                                   : QStringLiteral(" Counting blank figures as 0 (the import's "
                                                                    "choice, or --blank-as-zero) takes a figure "
                                                                    "column left out as blank.");
        problems.push_back({1, 0,
                            QStringLiteral("the header row has no column for the figures %1.%2")
                                .arg(missing.join(QStringLiteral(", ")), blanks)});
        complete = false;
    }
    columns.cover.covered = file.column(QStringLiteral("covered"));
    // A covered column settles the matter: favorite and spread are then neither looked up nor
    // read, even where the file has them.
    if (!columns.cover.covered) {
        columns.cover.favorite = file.column(QStringLiteral("favorite"));
        columns.cover.spread = file.column(QStringLiteral("spread"));
        if (!columns.cover.favorite || !columns.cover.spread) {
            problems.push_back({1, 0,
                                QStringLiteral("the header row has no column \"covered\" (away, home or push), nor "
                                               "the columns \"favorite\" and \"spread\" to work it out from.")});
            complete = false;
        }
    }
    if (!complete)
        return std::nullopt;
    // game holds a value here, since its absence cleared complete.
    columns.game = *game;
    return columns;
}

std::optional<entry::Spread> coveredText(const QString& text)
{
    const QString value = text.trimmed().toLower();
    if (value == QLatin1String("away"))
        return entry::Spread::AwayCovered;
    if (value == QLatin1String("home"))
        return entry::Spread::HomeCovered;
    if (value == QLatin1String("push"))
        return entry::Spread::Push;
    return std::nullopt;
}

// The favourite gives the line's points: it covers when it wins by more, pushes when by
// exactly that many. Without a favourite (a pick'em, the line 0) the winner covers.
entry::Spread coveredBy(const FileGame& game, const QString& favourite, double line, const entry::BoxScore& box)
{
    const std::int64_t awayMargin = box.away.score - box.home.score;
    // Without a favourite the away team stands in; the line is 0 then, so the choice of side does
    // not affect the outcome.
    const bool awayFavoured = favourite.isEmpty() || favourite == game.away;
    // The sign of the line is dropped, so 3 and -3 mean the same. Home favoured by 3 and winning
    // 24 to 20 gives 4 - 3 = 1, so home covers; winning 24 to 22 gives 2 - 3 = -1, so away does.
    const double margin = static_cast<double>(awayFavoured ? awayMargin : -awayMargin) - std::abs(line);
    // Margins are whole, so a line such as 3.5 can never push.
    if (margin == 0)
        return entry::Spread::Push;
    return (margin > 0) == awayFavoured ? entry::Spread::AwayCovered : entry::Spread::HomeCovered;
}

// Who covered as the file gives it directly, or else the favourite and line to work it out.
struct FileCover {
    // When this is set the other two fields keep their defaults and are not used.
    std::optional<entry::Spread> covered;
    QString favourite;
    double line = 0;
};

std::optional<FileCover> readCover(const CsvRecord& record, const CoverColumns& columns, const FileGame& game,
                                   const TeamMatcher& teams, FileProblems& problems)
{
    FileCover cover;
    if (columns.covered) {
        cover.covered = coveredText(record.field(*columns.covered));
        if (!cover.covered) {
            problems.push_back({record.line, *columns.covered + 1,
                                QStringLiteral("covered must be away, home or push, not \"%1\".")
                                    .arg(record.field(*columns.covered).trimmed())});
            return std::nullopt;
        }
        return cover;
    }
    const QString favourite = record.field(*columns.favorite).trimmed();
    if (!favourite.isEmpty()) {
        // The favourite is matched to the league's spelling first, because game.away and game.home
        // already are in it and the comparison is exact.
        const auto team = teams.match(favourite);
        const QString* name = std::get_if<QString>(&team);
        // A name that matches no team and a team not in this game get the same refusal.
        if (!name || (*name != game.away && *name != game.home)) {
            problems.push_back({record.line, *columns.favorite + 1,
                                QStringLiteral("the favorite \"%1\" is neither %2 nor %3%4.")
                                    .arg(favourite, game.away, game.home, invisibleCharacterNote(favourite))});
            return std::nullopt;
        }
        cover.favourite = *name;
    }
    const QString spread = record.field(*columns.spread).trimmed();
    // Stays true for a blank spread, which skips the conversion and counts as 0.
    bool ok = true;
    // A decimal comma, as spreadsheets write it in many locales, where no point is used.
    cover.line = spread.isEmpty() ? 0 : QString(spread).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(cover.line)) {
        problems.push_back(
            {record.line, *columns.spread + 1, QStringLiteral("the spread \"%1\" is not a number.").arg(spread)});
        return std::nullopt;
    }
    // coveredBy would take the away team for the favourite here and apply the line to it, so the
    // row is refused.
    if (cover.favourite.isEmpty() && cover.line != 0) {
        problems.push_back({record.line, *columns.favorite + 1,
                            QStringLiteral("the spread is %1 but no favorite is named: name the team it favors, or "
                                           "make the spread 0 for a game without a favorite.")
                                .arg(spread)});
        return std::nullopt;
    }
    return cover;
}

// The thirty figures as keyed in, a blank figure other than a score taken as 0 when asked.
entry::BoxEntries entriesOf(const CsvRecord& record, const ResultsColumns& columns, const ResultsOptions& options)
{
    entry::BoxEntries entries;
    for (int box = 0; box < entry::kBoxCount; ++box) {
        const int column = columns.boxes[static_cast<std::size_t>(box)];
        QString text = column < 0 ? QString() : record.field(column);
        // Scores are left blank even then, so a missing score is judged by the entry checks and
        // not turned into 0.
        if (options.blankAsZero && entry::fieldOfBox(box) != 0 && text.trimmed().isEmpty())
            text = QStringLiteral("0");
        entries.texts[static_cast<std::size_t>(box)] = text;
    }
    return entries;
}

// The entry screen's own checks on the row's figures; a refusal placed at its column.
std::optional<entry::BoxScore> checkFigures(const CsvRecord& record, const ResultsColumns& columns,
                                            const FileGame& game, entry::BoxEntries entries, FileProblems& problems)
{
    // Lengths are compared after trimming, so padding around a figure does not count.
    for (int box = 0; box < entry::kBoxCount; ++box) {
        const QString text = entries.texts[static_cast<std::size_t>(box)].trimmed();
        if (text.size() > entry::kBoxLength) {
            problems.push_back({record.line, columns.boxes[static_cast<std::size_t>(box)] + 1,
                                QStringLiteral("%1: \"%2\" is longer than the %3 characters its entry box takes.")
                                    .arg(entry::boxName(box), text)
                                    .arg(entry::kBoxLength)});
            return std::nullopt;
        }
    }
    // Push only fills the field for the check; planResultsImport sets the real value afterwards.
    entries.spread = entry::Spread::Push; // who covered is read from its own columns
    const auto checked = entry::checkEntries(entries, game.away, game.home);
    if (const auto* box = std::get_if<entry::BoxScore>(&checked))
        return *box;
    const auto& refusal = std::get<entry::Refusal>(checked);
    int box = refusal.box.value_or(0);
    if (!refusal.box) {
        const auto blank = std::find_if(entries.texts.begin(), entries.texts.end(),
                                        [](const QString& text) { return text.isEmpty(); });
        box = static_cast<int>(blank - entries.texts.begin());
    }
    // A figure without a column has -1 here, which becomes 0 and places the problem on the whole
    // line.
    problems.push_back({record.line, columns.boxes[static_cast<std::size_t>(box)] + 1,
                        QStringLiteral("%1: %2").arg(entry::boxName(box), refusal.message.text.trimmed())});
    return std::nullopt;
}

// The game number of `game` in its week, or a problem for a game the schedule does not hold.
std::optional<int> scheduledGame(const FileGame& game, const std::vector<data::WeekRow>& weeks, int column,
                                 FileProblems& problems)
{
    // The index is in range because readGame has limited the week to the size of this same list.
    const data::WeekRow& row = weeks[static_cast<std::size_t>(game.week - 1)];
    for (int g = 1; g <= row.games; ++g) {
        if (common::isNoGame(row.away(g)))
            break;
        // Home and away must match as well, so a row with the two teams swapped is not found.
        if (row.away(g) == game.away && row.home(g) == game.home)
            return g;
    }
    problems.push_back(
        {game.line, column + 1,
         QStringLiteral("week %1 of the schedule has no game of %2 at %3.").arg(game.week).arg(game.away, game.home)});
    return std::nullopt;
}

QString gameName(const std::vector<data::WeekRow>& weeks, const data::Bookmark& at)
{
    QString name = QStringLiteral("week %1, game %2").arg(at.week).arg(at.game);
    // The bounds are checked because a bookmark may point outside the schedule or at an empty
    // slot; it is then named by its numbers alone.
    if (at.week >= 1 && at.week <= static_cast<int>(weeks.size()) && at.game >= 1) {
        const data::WeekRow& row = weeks[static_cast<std::size_t>(at.week - 1)];
        if (at.game <= row.games && !common::isNoGame(row.away(at.game)))
            name += QStringLiteral(" (%1 at %2)").arg(row.away(at.game), row.home(at.game));
    }
    return name;
}

// Every result a scheduled game whose slot holds no posted game, once. They are posted in the
// file's order: Mov depends on the order of a team's games, and an export lists them as they
// were posted. Games the file leaves out stay to be entered, as games taken back do.
void checkGames(const std::vector<PlannedResult>& results, const std::vector<data::WeekRow>& weeks,
                std::vector<data::ScoreRow> scores, int weekColumn, ResultsPlan& plan, FileProblems& problems)
{
    // Taken before the file's own games are added, so a game repeated in the file is reported as a
    // repeat and not as posted already.
    const entry::PostedSlots posted = entry::postedSlots(weeks, scores);
    std::map<std::pair<int, int>, int> inFile; // slot -> line
    for (const PlannedResult& result : results) {
        const data::Bookmark at{result.posting.week, result.posting.game};
        if (posted.contains({at.week, at.game})) {
            problems.push_back({result.line, weekColumn + 1,
                                QStringLiteral("%1 has been posted already; the next game to enter is %2.")
                                    .arg(gameName(weeks, at), gameName(weeks, plan.start))});
            continue;
        }
        const auto [first, fresh] = inFile.try_emplace({at.week, at.game}, result.line);
        if (!fresh) {
            problems.push_back({result.line, weekColumn + 1,
                                QStringLiteral("%1 is in the file twice (also on line %2).")
                                    .arg(gameName(weeks, at))
                                    .arg(first->second)});
            continue;
        }
        // scores is this function's own copy; adding the planned games shows how the season will
        // stand after the import, without writing.
        scores.push_back({at.week, result.posting.away, result.posting.box.away.score, result.posting.home,
                          result.posting.box.home.score});
    }
    // Needs the scores with the file's games included; the games still open before that point are
    // then listed in left.
    plan.next = entry::nextGameAfter(weeks, scores);
    for (const auto& [position, game] : entry::unpostedBefore(weeks, entry::postedSlots(weeks, scores), plan.next))
        plan.left.push_back({weeks[static_cast<std::size_t>(position - 1)].week, game});
}

} // namespace

std::variant<ResultsPlan, FileProblems> planResultsImport(const CsvFile& file, const data::SeasonStore& store,
                                                          const data::Bookmark& start, const ResultsOptions& options)
{
    FileProblems problems;
    const auto columns = findColumns(file, options, problems);
    // Without its columns no row can be read, so header problems are returned alone.
    if (!columns)
        return problems;
    const TeamMatcher teams(store.teamNames());
    const std::vector<data::WeekRow> weeks = store.weeks();

    ResultsPlan plan;
    plan.start = start;
    std::vector<PlannedResult> results;
    for (const CsvRecord& record : file.records) {
        const auto game = readGame(record, columns->game, teams, static_cast<int>(weeks.size()), problems);
        if (!game)
            continue;
        // All three are run before the test, so a row with a wrong game, cover and figure shows
        // each fault in one go.
        const auto number = scheduledGame(*game, weeks, columns->game.away, problems);
        const auto cover = readCover(record, columns->cover, *game, teams, problems);
        auto box = checkFigures(record, *columns, *game, entriesOf(record, *columns, options), problems);
        if (!number || !cover || !box)
            continue;
        // The cover is worked out only now because it needs the checked scores.
        box->spread = cover->covered ? *cover->covered : coveredBy(*game, cover->favourite, cover->line, *box);
        results.push_back({record.line, {game->week, game->away, game->home, *box, *number}});
    }
    // Rows that failed have left their own problems, so this is added only when there were no rows
    // at all.
    if (problems.empty() && results.empty())
        problems.push_back({2, 0, QStringLiteral("the file holds no results: its header row has no rows under it.")});
    // Runs even when rows have failed, so repeats and posted games are reported together with
    // them.
    checkGames(results, weeks, store.allScores(), columns->game.week, plan, problems);
    if (!problems.empty()) {
        // checkGames adds its problems after those of the rows; sorting by line brings them
        // together, and stability keeps the order within a line.
        std::stable_sort(problems.begin(), problems.end(),
                         [](const FileProblem& a, const FileProblem& b) { return a.line < b.line; });
        return problems;
    }
    plan.results = std::move(results);
    return plan;
}

void postResults(data::SeasonStore& store, const ResultsPlan& plan,
                 const std::function<void(int posted, int total)>& progress)
{
    const int total = static_cast<int>(plan.results.size());
    // One transaction covers all games, so a failure at the tenth does not leave nine posted.
    store.inTransaction([&] {
        int posted = 0;
        for (const PlannedResult& result : plan.results) {
            try {
                entry::postGame(store, result.posting);
            } catch (const entry::PostingError& e) {
                // Translated into an ImportError so that the failure names the row it came from;
                // leaving the lambda by exception ends the loop at once.
                throw ImportError({result.line, 0,
                                   QStringLiteral("the game could not be posted: %1 Nothing has been written.")
                                       .arg(QString::fromUtf8(e.what()))});
            }
            // Progress is reported after each game, so it runs from 1 to total; an empty callback
            // is allowed.
            ++posted;
            if (progress)
                progress(posted, total);
        }
    });
}

namespace {

QString results(std::size_t count)
{
    return count == 1 ? QStringLiteral("1 result") : QStringLiteral("%1 results").arg(count);
}

bool before(const entry::GameToPost& a, const entry::GameToPost& b)
{
    return a.week != b.week ? a.week < b.week : a.game < b.game;
}

// From the first game in schedule order to the last.
QString span(const ResultsPlan& plan)
{
    // The results stand in file order, hence the search for both ends. It needs at least one
    // result, since minmax_element returns the end of an empty list; planResultsImport refuses a
    // file without results.
    const auto [first, last] = std::minmax_element(
        plan.results.begin(), plan.results.end(),
        [](const PlannedResult& a, const PlannedResult& b) { return before(a.posting, b.posting); });
    return QStringLiteral("week %1, game %2 to week %3, game %4")
        .arg(first->posting.week)
        .arg(first->posting.game)
        .arg(last->posting.week)
        .arg(last->posting.game);
}

QString stillToEnter(const ResultsPlan& plan)
{
    // The texts below begin with a space because resultsDone appends them straight after its full
    // stop.
    if (plan.left.empty())
        return {};
    const data::Bookmark& first = plan.left.front();
    if (plan.left.size() == 1) {
        return QStringLiteral(" Week %1, game %2 has no result yet; it can be entered from Correct a Posted Game.")
            .arg(first.week)
            .arg(first.game);
    }
    return QStringLiteral(" %1 games before it have no result yet, the first week %2, game %3; they can be entered "
                          "from Correct a Posted Game.")
        .arg(plan.left.size())
        .arg(first.week)
        .arg(first.game);
}

} // namespace

QString resultsDone(const ResultsPlan& plan)
{
    // A single game at week 3, game 2 reads "Posted 1 result, week 3, game 2 to week 3, game 2".
    return QStringLiteral("Posted %1, %2; the next game to enter is week %3, game %4.%5")
        .arg(results(plan.results.size()), span(plan))
        .arg(plan.next.week)
        .arg(plan.next.game)
        .arg(stillToEnter(plan));
}

} // namespace tv::exchange
