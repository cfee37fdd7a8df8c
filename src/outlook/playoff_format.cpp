/*
 * Looks up how many winners, wild cards and byes a conference gets from the exact layout key.
 */
#include "outlook/playoff_format.h"

namespace tv::outlook {

std::optional<PlayoffFormat> playoffFormat(const QString& layoutKey)
{
    if (layoutKey == QLatin1String("1997"))
        return PlayoffFormat{3, 3, 2};
    if (layoutKey == QLatin1String("current"))
        return PlayoffFormat{4, 3, 1};
    return std::nullopt;
}

} // namespace tv::outlook
