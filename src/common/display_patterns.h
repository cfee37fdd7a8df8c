#pragma once

#include <QString>

#include <string>

namespace tv::common {

// The value rounded half away from zero to `decimals` places on its 15-significant-digit
// decimal form, as plain text with exactly that many decimals and a leading "0" ("0.667").
std::string fixedDecimalText(double value, int decimals);

// ".000": three decimals, no digit before the point below 1 (2/3 -> ".667", 1 -> "1.000").
QString formatDotThree(double value);

// "##" and "###": a whole number; a value that rounds to 0 gives the empty text.
QString formatWhole(double value);

// "#.##": at most two decimals, the point always shown (4.567 -> "4.57", 4 -> "4.", 0.75 -> ".75").
QString formatUpToTwoDecimals(double value);

// The general form: at most 15 significant digits, no trailing zeros (61/3 -> "20.3333333333333").
QString formatGeneral(double value);

} // namespace tv::common
