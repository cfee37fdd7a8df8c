#pragma once

#include "data/stored_game.h"
#include "entry/box_score.h"

namespace tv::entry {

struct GameToPost;

// A game's stored entry and its box score, one from the other.
BoxScore boxOf(const data::StoredGame& stored);
// The entry posting keeps: the game, its figures and spread, and what posting read from the
// teams (the surface and both divisions). Row link and Mov figures are the caller's to fill.
data::StoredGame storedEntry(const GameToPost& game, const QString& surface, const QString& awayDivision,
                             const QString& homeDivision);

} // namespace tv::entry
