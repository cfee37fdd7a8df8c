#include "common/league.h"

namespace tv::common {

const std::array<QString, kDivisionCount> kDivisionNames = {
    QStringLiteral("AFC East"), QStringLiteral("AFC Central"), QStringLiteral("AFC West"),
    QStringLiteral("NFC East"), QStringLiteral("NFC Central"), QStringLiteral("NFC West"),
};

std::optional<int> divisionIndex(const QString& name)
{
    for (int i = 0; i < kDivisionCount; ++i) {
        if (kDivisionNames[static_cast<std::size_t>(i)] == name)
            return i;
    }
    return std::nullopt;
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
    const QString trimmed = team.trimmed();
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char(' ')) + 1);
}

} // namespace tv::common
