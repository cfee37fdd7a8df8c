#pragma once

#include "common/slots.h"
#include "data/records.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tv::maintenance {

// The boxes of the 1997 layout's week; a season's screen has one box per slot of its layout.
inline constexpr int kScheduleBoxes = common::kSlotsPerWeek;
inline constexpr int kMostScheduleBoxes = common::kMaxSlotsPerWeek;
// The texts of a week's boxes, box 0 first: as many as the season's layout has slots.
using BoxTexts = std::vector<QString>;

// The slot ordinal each team box DBCombo1(i) is bound to. Boxes 8 to 25 stand on screen with
// the home box first in its number, so the binding goes through this table, never by position;
// boxes 30 and 31 (game 16) are away then home.
const std::array<int, kMostScheduleBoxes>& scheduleBoxOrdinals();

// Screen row (game, 1 to 16) and side of box i.
int scheduleBoxGame(int box);
bool scheduleBoxIsAway(int box);

// The box bound to a slot ordinal (1 to 32).
int scheduleBoxOfOrdinal(int ordinal);

// An exactly empty box stands for "No Game"; anything else, spaces included, is kept.
void fillBlanks(BoxTexts& boxes);

struct ScheduleProblem {
    int box;
    QString message;
};

// Every box given must name a listed team or "No Game". A name typed in another case, or with
// spaces around it, is taken as the listed spelling. Returns the slots to store, or
// the first box that names no team.
struct CheckedWeek {
    std::vector<data::WeekSlot> slots;
    std::optional<ScheduleProblem> problem;
};
CheckedWeek checkWeek(const BoxTexts& boxes, const QStringList& teamNames);

} // namespace tv::maintenance
