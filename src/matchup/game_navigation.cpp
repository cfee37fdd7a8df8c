/*
 * Steps through the games of one week by slot ordinal, and picks the week to open on from a
 * bookmark.
 */
#include "matchup/game_navigation.h"

#include "common/league.h"

#include <algorithm>

namespace tv::matchup {

bool GameSlots::empty() const
{
    return common::isNoGame(away);
}

QString GameNavigation::slot(int ordinal) const
{
    // The counter keeps the column inside the week; off its ends there is no game.
    if (ordinal < 1 || ordinal > 2 * m_week.games)
        return common::kNoGame;
    return m_week.slot(ordinal);
}

GameSlots GameNavigation::move(int step)
{
    // The column rests on the home slot between calls. From 0, a step of +1 reads slots 1 and 2
    // and rests on 2; the next reads 3 and 4; a step of -3 from 4 then reads 1 and 2 again.
    m_column += step;
    GameSlots slots;
    slots.away = slot(m_column);
    m_column += 1;
    slots.home = slot(m_column);
    return slots;
}

OpeningWeek openingWeek(const data::BookmarkReading& bookmark, int weekCount)
{
    if (weekCount < 1)
        return {0, QStringLiteral("The schedule holds no weeks, so there are no games to show.")};
    int week = 1;
    QString note;
    if (bookmark.status == data::BookmarkStatus::Missing) {
        note = QStringLiteral("The entry bookmark is missing");
    } else if (bookmark.status != data::BookmarkStatus::Read) {
        note = QStringLiteral("The entry bookmark could not be read");
    } else {
        week = std::clamp(bookmark.bookmark.week, 1, weekCount);
        if (week != bookmark.bookmark.week)
            note = QStringLiteral("The entry bookmark names week %1, which is not in the schedule")
                       .arg(bookmark.bookmark.week);
    }
    // The matchup never opens on week 1.
    if (week == 1)
        week = std::min(2, weekCount);
    // The ending is added last so that it names the week finally chosen: a bookmark of week 0 is
    // clamped to 1, moved to 2, and reported as week 2.
    if (!note.isEmpty())
        note += QStringLiteral("; the games of week %1 are shown.").arg(week);
    return {week, note};
}

} // namespace tv::matchup
