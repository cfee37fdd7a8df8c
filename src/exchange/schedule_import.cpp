/*
 * Turns a schedule file into a plan and, as a separate step, writes that plan to the season store.
 * planScheduleImport goes through all the rows, gathering problems, and gives a plan only when
 * there are none; the texts for the confirmation and the report are made from that same plan.
 * importSchedule checks nothing again, so the store must not change between planning and writing.
 */
#include "exchange/schedule_import.h"

#include "common/league.h"
#include "common/slots.h"
#include "data/season_store.h"
#include "entry/next_game.h"
#include "exchange/file_games.h"
#include "exchange/team_matcher.h"

#include <algorithm>

namespace tv::exchange {
namespace {

// One slot with a team in it is enough; a week whose slots all carry the no-game name counts as
// empty.
bool holdsGames(const data::WeekRow& row)
{
    for (const QString& slot : row.names) {
        if (!common::isNoGame(slot))
            return true;
    }
    return false;
}

QString games(int count)
{
    return count == 1 ? QStringLiteral("1 game") : QStringLiteral("%1 games").arg(count);
}

// A posted game keeps its slot: the planned week must hold the same pairing in the same game.
// Gives each posted game of the planned weeks the plan would move or remove, and counts them all.
FileProblems postedGamesMoved(const data::SeasonStore& store, SchedulePlan& plan)
{
    const std::vector<data::WeekRow> weeks = store.weeks();
    FileProblems problems;
    for (const auto& [position, game] : entry::postedSlots(weeks, store.allScores())) {
        const auto planned = plan.weeks.find(position);
        if (planned == plan.weeks.end())
            continue;
        // Counted before the slots are compared, so the figure takes in the posted games that stay
        // put; scheduleQuestion shows it.
        ++plan.postedGames;
        // Positions count from 1: the same number is a key of the plan and, less one, an index
        // into weeks.
        const data::WeekRow& row = weeks[static_cast<std::size_t>(position - 1)];
        const std::pair pairing{row.away(game), row.home(game)};
        const auto& weekGames = planned->second;
        const auto at = std::find(weekGames.begin(), weekGames.end(), pairing);
        // The index counts from 0 and game from 1, so posted game 3 is kept only when its pairing
        // stands at index 2. The pair is ordered: the same two teams with home and away exchanged
        // count as left out.
        if (at != weekGames.end() && at - weekGames.begin() == game - 1)
            continue;
        const QString where = at == weekGames.end()
                                  ? QStringLiteral("the file leaves it out of week %1").arg(row.week)
                                  : QStringLiteral("the file moves it to game %1").arg(at - weekGames.begin() + 1);
        problems.push_back({0, 0,
                            QStringLiteral("Week %1, game %2 (%3 at %4) has been posted, and %5. A posted game keeps "
                                           "its slot: take it back first (Correct a Posted Game) to move or remove it.")
                                .arg(row.week)
                                .arg(game)
                                .arg(pairing.first, pairing.second, where)});
    }
    return problems;
}

} // namespace

std::variant<SchedulePlan, FileProblems> planScheduleImport(const CsvFile& file, const data::SeasonStore& store)
{
    FileProblems problems;
    const auto columns = findGameColumns(file, problems);
    // Without the columns no row can be read, so their problems are given by themselves.
    if (!columns)
        return problems;
    const TeamMatcher teams(store.teamNames());
    const int weekCount = store.weekCount();
    const int gamesPerWeek = store.layout().gamesPerWeek;

    SchedulePlan plan;
    std::map<std::pair<int, QString>, int> playing; // (week, team) -> line of its first game
    for (const CsvRecord& record : file.records) {
        const auto game = readGame(record, *columns, teams, weekCount, problems);
        if (!game)
            continue;
        // Enters the week in the plan even when the row is refused below; a refusal also adds a
        // problem, so such a plan is never returned.
        auto& week = plan.weeks[game->week];
        if (static_cast<int>(week.size()) == gamesPerWeek) {
            problems.push_back({record.line, columns->week + 1,
                                QStringLiteral("week %1 has more than %2 games.").arg(game->week).arg(gamesPerWeek)});
            continue;
        }
        bool twice = false;
        for (const auto& [team, column] :
             {std::pair{game->away, columns->away}, std::pair{game->home, columns->home}}) {
            const auto [first, fresh] = playing.try_emplace({game->week, team}, record.line);
            if (!fresh) {
                problems.push_back({record.line, column + 1,
                                    QStringLiteral("%1 plays twice in week %2 (also on line %3).")
                                        .arg(team)
                                        .arg(game->week)
                                        .arg(first->second)});
                twice = true;
            }
        }
        if (twice)
            continue;
        week.emplace_back(game->away, game->home);
        ++plan.gameCount;
    }
    // Said only when nothing else is wrong, since a file whose rows were all refused also ends
    // with a count of 0.
    if (problems.empty() && plan.gameCount == 0)
        problems.push_back({2, 0, QStringLiteral("the file holds no games: its header row has no rows under it.")});
    if (!problems.empty())
        return problems;

    for (const auto& [week, weekGames] : plan.weeks) {
        if (const auto row = store.week(week); row && holdsGames(*row))
            plan.weeksHoldingGames.push_back(week);
    }
    // Comes last because it needs the whole plan: with rows refused, a posted game could seem left
    // out when its row was merely faulty. It also fills in postedGames.
    problems = postedGamesMoved(store, plan);
    if (!problems.empty())
        return problems;
    return plan;
}

void importSchedule(data::SeasonStore& store, const SchedulePlan& plan)
{
    store.inTransaction([&] {
        for (const auto& [week, weekGames] : plan.weeks) {
            std::vector<data::WeekSlot> slots;
            for (int game = 1; game <= store.layout().gamesPerWeek; ++game) {
                // With 15 games a week and 13 planned, games 14 and 15 are written as no game on
                // both sides, which clears whatever an earlier, longer week had there.
                const bool scheduled = game <= static_cast<int>(weekGames.size());
                // The conditional gives a temporary pair, which the reference keeps alive to the
                // end of this turn of the loop.
                const auto& pairing = scheduled ? weekGames[static_cast<std::size_t>(game - 1)]
                                                : std::pair{common::kNoGame, common::kNoGame};
                slots.push_back({common::awayOrdinal(game), pairing.first});
                slots.push_back({common::homeOrdinal(game), pairing.second});
            }
            store.saveWeekSlots(week, slots);
        }
    });
}

// Weeks 1, 3, 5, 6 and 7 become the parts "1", "3" and "5 to 7". The weeks must be ascending and
// without repeats, as the keys of the plan are, because a run goes on only while the next week is
// exactly one higher.
QString weekList(const std::vector<int>& weeks)
{
    QStringList parts;
    for (std::size_t i = 0; i < weeks.size();) {
        std::size_t end = i;
        while (end + 1 < weeks.size() && weeks[end + 1] == weeks[end] + 1)
            ++end;
        parts << (end == i ? QString::number(weeks[i]) : QStringLiteral("%1 to %2").arg(weeks[i]).arg(weeks[end]));
        i = end + 1;
    }
    // Goes by the number of weeks, not of parts: "1 to 17" is a single part but still takes the
    // plural.
    const QString noun = weeks.size() == 1 ? QStringLiteral("week") : QStringLiteral("weeks");
    if (parts.size() <= 1)
        return noun + QLatin1Char(' ') + parts.value(0);
    const QString last = parts.takeLast();
    return QStringLiteral("%1 %2 and %3").arg(noun, parts.join(QStringLiteral(", ")), last);
}

namespace {

std::vector<int> weeksOf(const SchedulePlan& plan)
{
    std::vector<int> weeks;
    for (const auto& entry : plan.weeks)
        weeks.push_back(entry.first);
    return weeks;
}

} // namespace

QString scheduleQuestion(const SchedulePlan& plan)
{
    QString text = QStringLiteral("Import the schedule of %1: %2?").arg(weekList(weeksOf(plan)), games(plan.gameCount));
    if (!plan.weeksHoldingGames.empty()) {
        QString holding = weekList(plan.weeksHoldingGames);
        // weekList begins with a small letter, and here its text opens a sentence.
        holding[0] = holding[0].toUpper();
        const QString posted =
            plan.postedGames == 0 ? QString() : QStringLiteral(", %1 of them posted").arg(plan.postedGames);
        const QString kept = plan.postedGames == 0 ? QString() : QStringLiteral(" (the posted games keep their slots)");
        text += QStringLiteral("\n\n%1 already %2 games%3. They will be replaced%4; the other weeks stay as they are.")
                    .arg(holding, plan.weeksHoldingGames.size() == 1 ? QStringLiteral("holds") : QStringLiteral("hold"),
                         posted, kept);
    }
    return text;
}

QString scheduleDone(const SchedulePlan& plan)
{
    return QStringLiteral("Imported the schedule of %1: %2.").arg(weekList(weeksOf(plan)), games(plan.gameCount));
}

} // namespace tv::exchange
