#include "common/slots.h"

namespace tv::common {

QString slotColumnName(int ordinal)
{
    const int game = gameOfOrdinal(ordinal);
    QString name = ordinal % 2 == 1 ? QStringLiteral("Away") : QStringLiteral("Home");
    if (game > 1)
        name += QString::number(game - 1);
    return name;
}

} // namespace tv::common
