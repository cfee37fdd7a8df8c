#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace tv::matchup {

// What a figure shows when the total it is built on is 0, or cannot be known.
inline const QString kNoData = QStringLiteral("No Data");

// Three counters shown side by side: win - loss - tie, or covered - not covered - push.
struct TripleText {
    QString first;
    QString second;
    QString third;
    bool operator==(const TripleText&) const = default;
};

// A stored count as shown: its plain decimal text.
QString countText(std::int64_t value);

// numerator / denominator, or nothing when the denominator is 0 (inconsistent totals).
std::optional<double> quotient(double numerator, double denominator);

} // namespace tv::matchup
