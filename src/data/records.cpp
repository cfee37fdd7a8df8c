/*
 * Looks up a team's record against a division by its index in the row's layout, null for an
 * unknown division.
 */
#include "data/records.h"

namespace tv::data {

const WinLossTie* TeamRow::versus(const QString& division) const
{
    const auto index = common::leagueLayout(league).divisionIndex(division);
    return index ? &vsDivision[static_cast<std::size_t>(*index)] : nullptr;
}

WinLossTie* TeamRow::versus(const QString& division)
{
    return const_cast<WinLossTie*>(std::as_const(*this).versus(division));
}

} // namespace tv::data
