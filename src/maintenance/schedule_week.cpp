#include "maintenance/schedule_week.h"

#include "common/league.h"

namespace tv::maintenance {

const std::array<const char*, kScheduleBoxes>& scheduleBoxColumns()
{
    static const std::array<const char*, kScheduleBoxes> columns = {
        "Away",   "Home",   "Away1",  "Home1",  "Away2",  "Home2",  "Away3",  "Home3",  "Home4",  "Away4",
        "Home5",  "Away5",  "Home6",  "Away6",  "Home7",  "Away7",  "Home8",  "Away8",  "Home9",  "Away9",
        "Home10", "Away10", "Home11", "Away11", "Home12", "Away12", "Away13", "Home13", "Away14", "Home14",
    };
    return columns;
}

int scheduleBoxGame(int box)
{
    return common::gameOfOrdinal(
        common::slotOrdinal(QLatin1String(scheduleBoxColumns()[static_cast<std::size_t>(box)])));
}

bool scheduleBoxIsAway(int box)
{
    return common::slotOrdinal(QLatin1String(scheduleBoxColumns()[static_cast<std::size_t>(box)])) % 2 == 1;
}

int scheduleBoxOfOrdinal(int ordinal)
{
    const QString column = common::slotColumnName(ordinal);
    for (int box = 0; box < kScheduleBoxes; ++box) {
        if (column == QLatin1String(scheduleBoxColumns()[static_cast<std::size_t>(box)]))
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
    for (int box = 0; box < kScheduleBoxes; ++box) {
        const QString typed = boxes[static_cast<std::size_t>(box)];
        QString value;
        if (typed.trimmed().compare(common::kNoGame, Qt::CaseInsensitive) == 0) {
            value = common::kNoGame;
        } else {
            for (const QString& team : teamNames) {
                if (team.compare(typed.trimmed(), Qt::CaseInsensitive) == 0)
                    value = team;
            }
        }
        if (value.isEmpty()) {
            const QString side = scheduleBoxIsAway(box) ? QStringLiteral("away") : QStringLiteral("home");
            checked.problem =
                ScheduleProblem{box, QStringLiteral("The %1 team of game %2 (\"%3\") is not a team of the league.\n"
                                                    "Pick a team from the list, or empty the box for \"No Game\". "
                                                    "Nothing of this week has been saved.")
                                         .arg(side)
                                         .arg(scheduleBoxGame(box))
                                         .arg(typed)};
            checked.columnValues.clear();
            return checked;
        }
        checked.columnValues.emplace_back(QLatin1String(scheduleBoxColumns()[static_cast<std::size_t>(box)]), value);
    }
    return checked;
}

} // namespace tv::maintenance
