/*
 * Words the status bar from the schedule, the bookmark and the count of posted games. seasonStatus
 * counts the scheduled games first and stops there when there are none; otherwise nextGame turns
 * the bookmark into the first text and the counts make the second. Both counting and the bookmark
 * check rest on gamesOfWeek, so they agree on where a week ends.
 */
#include "shell/season_status.h"

#include "common/league.h"
#include "data/season_store.h"

namespace tv::shell {
namespace {

// The two commands that schedule games, as their menus name them.
const QString kWhereToSchedule = QStringLiteral("File > Import Schedule\u2026, or Maintainance > Input Schedule");

int gamesOfWeek(const data::WeekRow& week)
{
    int games = 0;
    while (games < week.games && !common::isNoGame(week.away(games + 1)))
        ++games;
    return games;
}

QString nextGame(const std::vector<data::WeekRow>& weeks, const data::BookmarkReading& reading, int postedGames,
                 int scheduledGames)
{
    if (reading.status != data::BookmarkStatus::Read)
        return QStringLiteral("Next: not known, the bookmark %1 cannot be read").arg(data::BookmarkFile::kFileName);
    const data::Bookmark& at = reading.bookmark;
    // The bookmark's week is a position counted from 1, hence the minus one; the number shown to
    // the user comes from the row itself.
    const bool rowExists = at.week >= 1 && at.week <= static_cast<int>(weeks.size());
    if (rowExists && at.game >= 1 && at.game <= gamesOfWeek(weeks[static_cast<std::size_t>(at.week - 1)])) {
        const data::WeekRow& week = weeks[static_cast<std::size_t>(at.week - 1)];
        return QStringLiteral("Next: week %1, game %2 \u2014 %3 at %4")
            .arg(week.week)
            .arg(at.game)
            .arg(week.away(at.game), week.home(at.game));
    }
    // Reached only when the bookmark points at no scheduled game, so a bookmark on a scheduled
    // game is shown whatever the counts say.
    if (postedGames >= scheduledGames)
        return QStringLiteral("Next: nothing, every scheduled game is posted");
    // Past the end of the schedule there is no row to take a number from, so a bookmark at 18 in a
    // schedule of 17 weeks is shown as week 18.
    const int weekShown = rowExists ? weeks[static_cast<std::size_t>(at.week - 1)].week : at.week;
    return QStringLiteral("Next: week %1, game %2 is not scheduled: %3")
        .arg(weekShown)
        .arg(at.game)
        .arg(kWhereToSchedule);
}

} // namespace

int scheduledGames(const std::vector<data::WeekRow>& weeks)
{
    int scheduled = 0;
    for (const data::WeekRow& week : weeks)
        scheduled += gamesOfWeek(week);
    return scheduled;
}

SeasonStatus seasonStatus(const std::vector<data::WeekRow>& weeks, const data::BookmarkReading& bookmark,
                          int postedGames)
{
    const int scheduled = scheduledGames(weeks);
    // The bookmark is not looked at here, and the progress text stays empty.
    if (scheduled == 0)
        return {QStringLiteral("No schedule yet: ") + kWhereToSchedule, QString()};
    const QString progress = scheduled == 1
                                 ? QStringLiteral("%1 of 1 scheduled game posted").arg(postedGames)
                                 : QStringLiteral("%1 of %2 scheduled games posted").arg(postedGames).arg(scheduled);
    return {nextGame(weeks, bookmark, postedGames, scheduled), progress};
}

} // namespace tv::shell
