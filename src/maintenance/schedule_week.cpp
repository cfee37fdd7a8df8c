/*
 * Binds the team boxes on screen to the schedule's slot ordinals and turns the boxes' texts into
 * slots to store. One table, indexed by box, carries the binding; game, side and the reverse
 * lookup are all derived from it, so a change to the table changes them together. fillBlanks has
 * to run before checkWeek, which treats an empty text as an unknown team.
 */
#include "maintenance/schedule_week.h"

#include "common/league.h"

namespace tv::maintenance {

namespace {

// The box must be from 0 to kMostScheduleBoxes - 1; the index is not checked.
int ordinalOfBox(int box)
{
    return scheduleBoxOrdinals()[static_cast<std::size_t>(box)];
}

} // namespace

const std::array<int, kMostScheduleBoxes>& scheduleBoxOrdinals()
{
    using common::awayOrdinal;
    using common::homeOrdinal;
    // clang-format off
    static const std::array<int, kMostScheduleBoxes> ordinals = {
        awayOrdinal(1),  homeOrdinal(1),  awayOrdinal(2),  homeOrdinal(2),  awayOrdinal(3),
        homeOrdinal(3),  awayOrdinal(4),  homeOrdinal(4),  homeOrdinal(5),  awayOrdinal(5),
        homeOrdinal(6),  awayOrdinal(6),  homeOrdinal(7),  awayOrdinal(7),  homeOrdinal(8),
        awayOrdinal(8),  homeOrdinal(9),  awayOrdinal(9),  homeOrdinal(10), awayOrdinal(10),
        homeOrdinal(11), awayOrdinal(11), homeOrdinal(12), awayOrdinal(12), homeOrdinal(13),
        awayOrdinal(13), awayOrdinal(14), homeOrdinal(14), awayOrdinal(15), homeOrdinal(15),
        awayOrdinal(16), homeOrdinal(16),
    };
    // clang-format on
    return ordinals;
}

int scheduleBoxGame(int box)
{
    return common::gameOfOrdinal(ordinalOfBox(box));
}

bool scheduleBoxIsAway(int box)
{
    // Away slots have odd ordinals and home slots even ones.
    return ordinalOfBox(box) % 2 == 1;
}

// Searches the table from value back to index: homeOrdinal(5) gives box 8. An ordinal the table
// lacks gives -1, which a caller must not use as an index.
int scheduleBoxOfOrdinal(int ordinal)
{
    for (int box = 0; box < kMostScheduleBoxes; ++box) {
        if (ordinalOfBox(box) == ordinal)
            return box;
    }
    return -1;
}

void fillBlanks(BoxTexts& boxes)
{
    for (QString& text : boxes) {
        if (text.isEmpty())
            text = common::kNoGame;
    }
}

CheckedWeek checkWeek(const BoxTexts& boxes, const QStringList& teamNames)
{
    CheckedWeek checked;
    for (int box = 0; box < static_cast<int>(boxes.size()); ++box) {
        const QString& typed = boxes[static_cast<std::size_t>(box)];
        QString value;
        if (typed.trimmed().compare(common::kNoGame, Qt::CaseInsensitive) == 0) {
            value = common::kNoGame;
        } else {
            for (const QString& team : teamNames) {
                if (team.compare(typed.trimmed(), Qt::CaseInsensitive) == 0)
                    value = team;
            }
        }
        // Nothing matched. A box holding only spaces ends here too: fillBlanks leaves it alone and
        // trimming makes it empty.
        if (value.isEmpty()) {
            const QString side = scheduleBoxIsAway(box) ? QStringLiteral("away") : QStringLiteral("home");
            checked.problem =
                ScheduleProblem{box, QStringLiteral("The %1 team of game %2 (\"%3\") is not a team of the league.\n"
                                                    "Pick a team from the list, or empty the box for \"No Game\". "
                                                    "Nothing of this week has been saved.")
                                         .arg(side)
                                         .arg(scheduleBoxGame(box))
                                         .arg(typed)};
            // Earlier boxes may have passed; their slots are dropped so that a result with a
            // problem never carries part of a week.
            checked.slots.clear();
            return checked;
        }
        checked.slots.push_back({ordinalOfBox(box), value});
    }
    return checked;
}

} // namespace tv::maintenance
