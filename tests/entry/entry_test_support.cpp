/*
 * Makes the figures of a box score, either fixed or computed from a week and game, and turns them
 * into the texts of an entry form, so a test can enter a game and know what must come out.
 * Separately, it compares two team rows column by column.
 */
#include "entry_test_support.h"

#include "data/team_columns.h"

namespace tv::entry::test {

BoxScore sampleBox(std::int64_t awayScore, std::int64_t homeScore, Spread spread)
{
    BoxScore box;
    box.away = {awayScore, 20, 30, 120, 210, 35, 60, 18, 31, 1, 2, 4, 1, 6, 45};
    box.home = {homeScore, 17, 25, -3, 250, 12, 88, 22, 40, 2, 3, 5, 2, 8, 70};
    box.spread = spread;
    return box;
}

BoxScore generatedBox(int week, int game)
{
    // Week 1, game 1 starts from 97 + 13 + 7 = 117. The order of draws is part of the result: away
    // team, home team, then spread.
    std::uint32_t state = static_cast<std::uint32_t>(week * 97 + game * 13 + 7);
    const auto next = [&state](int range) {
        // Unsigned arithmetic wraps on overflow, and the shift drops the low bits, which repeat
        // soonest in this kind of generator.
        state = state * 1664525u + 1013904223u;
        return static_cast<std::int64_t>((state >> 8) % static_cast<std::uint32_t>(range));
    };
    BoxScore box;
    for (TeamBox* team : {&box.away, &box.home}) {
        // Figures that may be negative run from -20 to 279, the others from 0 to 44.
        for (const BoxField& field : kBoxFields)
            team->*field.figure = field.mayBeNegative ? next(300) - 20 : next(45);
    }
    box.spread = static_cast<Spread>(next(3));
    return box;
}

BoxEntries entriesFor(const BoxScore& box)
{
    BoxEntries entries;
    for (int i = 0; i < kBoxCount; ++i) {
        const TeamBox& team = sideOfBox(i) == Side::Away ? box.away : box.home;
        entries.texts[static_cast<std::size_t>(i)] =
            QString::number(team.*kBoxFields[static_cast<std::size_t>(fieldOfBox(i))].figure);
    }
    entries.spread = box.spread;
    return entries;
}

std::map<std::string, double> changedColumns(const data::TeamRow& before, const data::TeamRow& after)
{
    data::TeamRow a = before;
    data::TeamRow b = after;
    std::map<std::string, double> changed;
    for (const data::TeamColumn& column : data::teamColumns()) {
        // A column with an integer accessor is read through it, any other through `real`; both are
        // compared as doubles.
        const double from = column.integer ? static_cast<double>(column.integer(a)) : column.real(a);
        const double to = column.integer ? static_cast<double>(column.integer(b)) : column.real(b);
        if (from != to)
            changed[column.name] = to;
    }
    return changed;
}

} // namespace tv::entry::test
