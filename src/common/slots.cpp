/*
 * Converts between slot ordinals and schedule column names.
 */
#include "common/slots.h"

namespace tv::common {

QString slotColumnName(int ordinal)
{
    // Game 1 has no number: ordinals 1, 2, 3 and 30 give "Away", "Home", "Away1" and "Home14".
    const int game = gameOfOrdinal(ordinal);
    QString name = ordinal % 2 == 1 ? QStringLiteral("Away") : QStringLiteral("Home");
    if (game > 1)
        name += QString::number(game - 1);
    return name;
}

int slotOrdinal(const QString& columnName)
{
    for (int ordinal = 1; ordinal <= kSlotsPerWeek; ++ordinal) {
        if (slotColumnName(ordinal).compare(columnName, Qt::CaseInsensitive) == 0)
            return ordinal;
    }
    // Zero is no slot.
    return 0;
}

} // namespace tv::common
