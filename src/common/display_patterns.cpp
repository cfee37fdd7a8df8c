/*
 * Turns doubles into text by rounding decimal digits, not binary values. toDecimal() gives 15
 * significant digits and an exponent; the format functions place the point, cut or pad, and
 * assemble() adds the sign. Infinities and NaN come back as words.
 */
#include "common/display_patterns.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tv::common {
namespace {

// A double as its 15 significant decimal digits and the exponent of the first one.
struct Decimal {
    bool negative = false;
    std::string digits; // 15 digits, first one nonzero unless the value is 0
    int exponent = 0;   // value = d.ddd... x 10^exponent
};

// Has printf do the conversion: 0.0625 prints as "6.25000000000000e-02", giving the digits
// "625000000000000" and the exponent -2.
Decimal toDecimal(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    Decimal d;
    const char* p = buffer;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    d.digits += *p;
    // Starts two on, past the first digit and the point.
    for (p += 2; *p != 'e'; ++p)
        d.digits += *p;
    d.exponent = std::atoi(p + 1);
    return d;
}

bool allZero(const std::string& digits)
{
    return digits.find_first_not_of('0') == std::string::npos;
}

// Joins integer and fraction digits with the sign, dropping a minus in front of zero.
std::string assemble(bool negative, std::string whole, const std::string& fraction)
{
    const auto firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
    // Tested after rounding, so -0.4 with no decimals gives "0" and not "-0".
    const bool zero = whole == "0" && allZero(fraction);
    std::string text = (negative && !zero) ? "-" : "";
    text += whole;
    if (!fraction.empty())
        text += "." + fraction;
    return text;
}

QString dropLeadingZero(std::string text)
{
    const auto at = text.find("0.");
    // Only a zero that is the whole integer part goes: "0.5" gives ".5" and "-0.5" gives "-.5",
    // while in "10.5" the match follows a 1 and stays.
    if (at == 0 || (at == 1 && text[0] == '-'))
        text.erase(at, 1);
    return QString::fromStdString(text);
}

} // namespace

// Rounds halves away from zero on the decimal digits. For 0.0625 to 3 places, `point` is -1, so
// two zeros go in front ("00625...") and it becomes 1; 4 digits are kept, the next is 5, and
// "0062" becomes "0063", read as 0.063.
std::string fixedDecimalText(double value, int decimals)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
    Decimal d = toDecimal(value);
    int point = d.exponent + 1; // digits before the point
    if (point <= 0) {
        d.digits.insert(0, static_cast<std::size_t>(1 - point), '0');
        point = 1;
    }
    const auto kept = static_cast<std::size_t>(point + decimals);
    if (d.digits.size() < kept + 1)
        d.digits.append(kept + 1 - d.digits.size(), '0');
    const bool roundUp = d.digits[kept] >= '5';
    d.digits.resize(kept);
    if (roundUp) {
        std::size_t i = kept;
        // Carries through nines: 9.996 to 2 places keeps "999", which turns to "000" and gains a
        // leading 1, so the point moves on and the text is "10.00".
        while (i > 0 && d.digits[i - 1] == '9')
            d.digits[--i] = '0';
        if (i == 0) {
            d.digits.insert(0, 1, '1');
            ++point;
        } else {
            ++d.digits[i - 1];
        }
    }
    return assemble(d.negative, d.digits.substr(0, static_cast<std::size_t>(point)),
                    d.digits.substr(static_cast<std::size_t>(point)));
}

QString formatDotThree(double value)
{
    return dropLeadingZero(fixedDecimalText(value, 3));
}

// Blank for whatever rounds to zero, so 0.4 and -0.4 show nothing while 0.5 shows "1".
QString formatWhole(double value)
{
    const std::string text = fixedDecimalText(value, 0);
    return text == "0" ? QString() : QString::fromStdString(text);
}

QString formatUpToTwoDecimals(double value)
{
    std::string text = fixedDecimalText(value, 2);
    // Stops at the point at the latest, so zeros of the integer part are kept: "10.00" is cut to
    // "10." and "0.50" to "0.5".
    while (text.back() == '0')
        text.pop_back();
    return dropLeadingZero(text);
}

QString formatGeneral(double value)
{
    if (!std::isfinite(value))
        return QString::fromStdString(fixedDecimalText(value, 0));
    // Fifteen digits hide binary noise: 0.1 + 0.2 comes out as 0.3.
    Decimal d = toDecimal(value);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    const int point = d.exponent + 1;
    std::string whole;
    std::string fraction;
    // Three places for the point. 0.05 has the digit "5" and `point` -1, so one zero goes before
    // it; 1200 has "12" and `point` 4, so two zeros follow; 12.5 has "125" and `point` 2, so it is
    // split.
    if (point <= 0) {
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-point), '0') + d.digits;
    } else if (static_cast<std::size_t>(point) >= d.digits.size()) {
        whole = d.digits + std::string(static_cast<std::size_t>(point) - d.digits.size(), '0');
    } else {
        whole = d.digits.substr(0, static_cast<std::size_t>(point));
        fraction = d.digits.substr(static_cast<std::size_t>(point));
    }
    if (allZero(fraction))
        fraction.clear();
    return QString::fromStdString(assemble(d.negative, whole, fraction));
}

} // namespace tv::common
