/*
 * Describes a team's entry boxes in one table and derives box names, row starts and a game's
 * result from it and the box score.
 */
#include "entry/box_score.h"

#include <cstring>

namespace tv::entry {

// The position is the field number that fieldOfBox yields, so reordering renumbers the boxes.
// Fields sharing a caption must stay adjacent, since startsRow compares only with the one before.
const std::array<BoxField, kFieldsPerTeam> kBoxFields = {{
    {"Score", "Score", false, &TeamBox::score},
    {"Firstdown", "First Downs", false, &TeamBox::firstDowns},
    {"Rushes", "Rushes-Yards", false, &TeamBox::rushes},
    {"Yards", "Rushes-Yards", true, &TeamBox::rushingYards},
    {"Passing", "Passing", true, &TeamBox::passing},
    {"Puntreturns", "Punt Returns", true, &TeamBox::puntReturns},
    {"KickoffReturns", "Kickoff Returns", true, &TeamBox::kickoffReturns},
    {"Completions", "Comp-Att-Int", false, &TeamBox::completions},
    {"Attempts", "Comp-Att-Int", false, &TeamBox::attempts},
    {"Interceptions", "Comp-Att-Int", false, &TeamBox::interceptions},
    {"Sacks", "Sacked", false, &TeamBox::sacks},
    {"Punts", "Punts", false, &TeamBox::punts},
    {"Fumbles", "Fumbles", false, &TeamBox::fumbles},
    {"Penalties", "Penalties-Yards", false, &TeamBox::penalties},
    {"Pyards", "Penalties-Yards", false, &TeamBox::penaltyYards},
}};

Result resultFor(Side side, const BoxScore& box)
{
    const std::int64_t own = box.of(side).score;
    const std::int64_t other = box.opponentOf(side).score;
    if (own == other)
        return Result::Tie;
    return own > other ? Result::Win : Result::Loss;
}

// Box 17 is field 2 of the home team, hence "RushesB".
QString boxName(int box)
{
    return QString::fromLatin1(kBoxFields[static_cast<std::size_t>(fieldOfBox(box))].stem) +
           (sideOfBox(box) == Side::Away ? QLatin1Char('A') : QLatin1Char('B'));
}

// Field 0 is settled first, so index -1 is never read. Field 3 shares "Rushes-Yards" with field 2
// and gives false; field 4, "Passing", gives true.
bool startsRow(int field)
{
    return field == 0 || std::strcmp(kBoxFields[static_cast<std::size_t>(field)].rowCaption,
                                     kBoxFields[static_cast<std::size_t>(field - 1)].rowCaption) != 0;
}

} // namespace tv::entry
