/*
 * Turns the keyed box texts and the spread choice into either a complete BoxScore or the first
 * refusal, never a half-filled score. checkEntries settles what concerns the whole form first,
 * then reads the boxes in entry order through wholeNumber and lets badBox word the refusal of a
 * single box. Nothing is stored here, so a refused entry leaves no trace.
 */
#include "entry/input_checks.h"

#include "common/league.h"

#include <limits>

namespace tv::entry {
namespace {

// The limits are held in 64 bits so that a figure is compared at full width: -32768 to 32767.
constexpr std::int64_t kLowest = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int16_t>::max();

const QString kBlankEntry = QStringLiteral("You have left a blank entry please fix and try again!\r");
const QString kNoSpread = QStringLiteral("You must select which Team Covered The Spread!");
const QString kNoAwayGame =
    QStringLiteral("There is no game Scheduled!! Please go to Maintenace, Input Schedule\rto insert the Schedule!");
const QString kNoHomeGame = QStringLiteral("There is no game Scheduled for the home team!! Please go to Maintenace, "
                                           "Input Schedule\rto insert the Schedule!");

Refusal badBox(int box, const QString& awayName, const QString& homeName, bool readAsNumber)
{
    const BoxField& field = kBoxFields[static_cast<std::size_t>(fieldOfBox(box))];
    const QString caption = QString::fromLatin1(field.rowCaption);
    const QString& team = sideOfBox(box) == Side::Away ? awayName : homeName;
    QString text;
    if (!readAsNumber)
        text = QStringLiteral("%1 for %2 must be a whole number.").arg(caption, team);
    else
        text = QStringLiteral("%1 for %2 must be a whole number from %3 to %4.")
                   .arg(caption, team)
                   .arg(field.mayBeNegative ? kLowest : 0)
                   .arg(kHighest);
    return {ui::warning(text), box};
}

} // namespace

// Gives nothing for an empty text, a lone sign or any character that is not a digit: "-12" gives
// -12 and " +7 " gives 7, but "1.5" and "- 3" give nothing.
std::optional<std::int64_t> wholeNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype at = 0;
    bool negative = false;
    if (at < trimmed.size() && (trimmed[at] == QLatin1Char('-') || trimmed[at] == QLatin1Char('+'))) {
        negative = trimmed[at] == QLatin1Char('-');
        ++at;
    }
    if (at == trimmed.size())
        return std::nullopt;
    std::int64_t value = 0;
    // The loop runs to the end even once the figure stops growing, so a letter after many digits
    // still makes the text no number. A long figure stays between 1,000,000,000 and 9,999,999,999,
    // which the range check in checkEntries refuses.
    for (; at < trimmed.size(); ++at) {
        const char16_t c = trimmed[at].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Anything this long is far outside 16 bits already; stop before the sum could overflow.
        if (value < 1'000'000'000)
            value = value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}

std::variant<BoxScore, Refusal> checkEntries(const BoxEntries& entries, const QString& awayName,
                                             const QString& homeName)
{
    // The raw text is tested, so a box holding only spaces passes here and is refused further down
    // as not a whole number, with the focus on it.
    for (const QString& text : entries.texts) {
        if (text.isEmpty())
            return Refusal{ui::warning(kBlankEntry), std::nullopt};
    }
    if (!entries.spread)
        return Refusal{ui::warning(kNoSpread), std::nullopt};
    if (common::isNoGame(awayName))
        return Refusal{ui::warning(kNoAwayGame, QString()), std::nullopt};
    if (common::isNoGame(homeName))
        return Refusal{ui::warning(kNoHomeGame, QString()), std::nullopt};

    BoxScore box;
    box.spread = *entries.spread;
    for (int i = 0; i < kBoxCount; ++i) {
        const BoxField& field = kBoxFields[static_cast<std::size_t>(fieldOfBox(i))];
        const auto value = wholeNumber(entries.texts[static_cast<std::size_t>(i)]);
        if (!value)
            return badBox(i, awayName, homeName, false);
        if (*value > kHighest || *value < (field.mayBeNegative ? kLowest : 0))
            return badBox(i, awayName, homeName, true);
        TeamBox& team = sideOfBox(i) == Side::Away ? box.away : box.home;
        // The field table holds a pointer to the TeamBox member, so one loop fills both teams and
        // the side of the box picks which.
        team.*field.figure = *value;
    }
    return box;
}

} // namespace tv::entry
