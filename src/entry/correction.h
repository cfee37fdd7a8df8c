#pragma once

#include "entry/box_score.h"

#include <cstdint>

namespace tv::data {
class SeasonStore;
}

namespace tv::entry {

// Corrects a posted game (named by its scores row) to `corrected`, as one transaction over
// both files: the stored entry is taken out of every figure it touched and the corrected one
// posted in its place, under the names stored with it. The scores row keeps its place in
// posting order. Mov of both teams is worked out again by replaying the teams' stored
// entries in posting order, starting from the figure each had before its first stored game.
// Throws PostingError (no stored entry, a missing team row, history table or row) or the
// store's own exception; on any failure nothing is written.
void correctGame(data::SeasonStore& store, std::int64_t scoresRow, const BoxScore& corrected);

// The same reversal without a new posting: the scores row and the stored entry go.
void takeBackGame(data::SeasonStore& store, std::int64_t scoresRow);

} // namespace tv::entry
