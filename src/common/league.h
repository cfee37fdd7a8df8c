#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tv::common {

// The 1997 layout's six divisions, in the order their record columns stand in a team's row.
// Rules take a season's divisions from its layout (common/league_layout.h).
inline constexpr int kDivisionCount = 6;
extern const std::array<QString, kDivisionCount> kDivisionNames;

// Index into kDivisionNames of an exact, case-sensitive division name.
std::optional<int> divisionIndex(const QString& name);

enum class Surface { Grass, Turf };
// The surface named exactly "Grass" or "Turf"; any other text is no surface.
std::optional<Surface> surfaceFromText(const QString& text);

// A team's nickname, the last word of its name: "Cowboys", "49ers".
QString nickname(const QString& team);

// The text of an empty schedule slot: exact and case-sensitive.
inline const QString kNoGame = QStringLiteral("No Game");

inline bool isNoGame(const QString& slot)
{
    return slot == kNoGame;
}

} // namespace tv::common
