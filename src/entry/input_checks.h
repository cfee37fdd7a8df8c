#pragma once

#include "common/messenger.h"
#include "entry/box_score.h"

#include <QString>

#include <array>
#include <optional>
#include <variant>

namespace tv::entry {

// What the user keyed in: the thirty box texts in entry order and the spread choice.
struct BoxEntries {
    std::array<QString, kBoxCount> texts;
    std::optional<Spread> spread;
};

// Why a box score was turned down, and the box to put the focus in (none for the checks
// that concern no single box).
struct Refusal {
    ui::Message message;
    std::optional<int> box;
};

// The checks before anything is written, in order: no box empty, a spread option chosen, the
// away and home slots real games, then every box a whole number of 16 bits (0 or more except
// for yards gained, which a team can lose). The first that fails gives its message.
std::variant<BoxScore, Refusal> checkEntries(const BoxEntries& entries, const QString& awayName,
                                             const QString& homeName);

// The whole number a box holds: surrounding spaces allowed, an optional sign, decimal digits.
std::optional<std::int64_t> wholeNumber(const QString& text);

} // namespace tv::entry
