/*
 * Matches division and surface names by exact text, and cuts nicknames from team names.
 */
#include "common/league.h"

#include "common/league_layout.h"

namespace tv::common {

// Must keep the order of the 1997 layout, because divisionIndex() takes its result from there.
const std::array<QString, kDivisionCount> kDivisionNames = {
    QStringLiteral("AFC East"), QStringLiteral("AFC Central"), QStringLiteral("AFC West"),
    QStringLiteral("NFC East"), QStringLiteral("NFC Central"), QStringLiteral("NFC West"),
};

std::optional<int> divisionIndex(const QString& name)
{
    return leagueLayout(League::Y1997).divisionIndex(name);
}

std::optional<Surface> surfaceFromText(const QString& text)
{
    if (text == QLatin1String("Grass"))
        return Surface::Grass;
    if (text == QLatin1String("Turf"))
        return Surface::Turf;
    return std::nullopt;
}

QString nickname(const QString& team)
{
    // Without trimming, a trailing space would give an empty nickname. A one-word name comes back
    // whole, since -1 + 1 is 0.
    const QString trimmed = team.trimmed();
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char(' ')) + 1);
}

} // namespace tv::common
