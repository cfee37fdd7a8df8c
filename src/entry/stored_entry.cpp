/*
 * Converts between a box score and the flat record the store keeps, in both directions. Both loops
 * run over the same box numbers and turn each into a side and a field, so figures written by
 * storedEntry() come back from boxOf() in the same places.
 */
#include "entry/stored_entry.h"

#include "entry/posting.h"

namespace tv::entry {

BoxScore boxOf(const data::StoredGame& stored)
{
    BoxScore box;
    for (int i = 0; i < kBoxCount; ++i) {
        TeamBox& team = sideOfBox(i) == Side::Away ? box.away : box.home;
        // kBoxFields holds pointers to members, so one table entry serves either team.
        team.*kBoxFields[static_cast<std::size_t>(fieldOfBox(i))].figure = stored.figures[static_cast<std::size_t>(i)];
    }
    switch (stored.covered) {
    case data::CoveredBy::Away:
        box.spread = Spread::AwayCovered;
        break;
    case data::CoveredBy::Home:
        box.spread = Spread::HomeCovered;
        break;
    case data::CoveredBy::Push:
        box.spread = Spread::Push;
        break;
    }
    return box;
}

data::StoredGame storedEntry(const GameToPost& game, const QString& surface, const QString& awayDivision,
                             const QString& homeDivision)
{
    data::StoredGame stored;
    stored.week = game.week;
    stored.game = game.game;
    stored.away = game.away;
    stored.home = game.home;
    for (int i = 0; i < kBoxCount; ++i) {
        const TeamBox& team = game.box.of(sideOfBox(i));
        stored.figures[static_cast<std::size_t>(i)] = team.*kBoxFields[static_cast<std::size_t>(fieldOfBox(i))].figure;
    }
    // Whatever is neither side covering is stored as a push.
    stored.covered = game.box.spread == Spread::AwayCovered   ? data::CoveredBy::Away
                     : game.box.spread == Spread::HomeCovered ? data::CoveredBy::Home
                                                              : data::CoveredBy::Push;
    // Kept as they were at posting, so that taking the game out later does not depend on the
    // teams' current rows.
    stored.fieldType = surface;
    stored.awayDivision = awayDivision;
    stored.homeDivision = homeDivision;
    return stored;
}

} // namespace tv::entry
