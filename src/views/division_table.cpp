/*
 * Turns one division's standings into a fixed array of cell texts, with the numbers already
 * formatted.
 */
#include "views/division_table.h"

#include "common/display_patterns.h"

#include <algorithm>

namespace tv::views {

DivisionTable divisionTable(const std::vector<data::StandingRow>& standings)
{
    // Every text starts empty, so without standings the result is the header above blank rows.
    DivisionTable table{};
    table[0] = {QStringLiteral("Team"), QStringLiteral("W"),  QStringLiteral("L"), QStringLiteral("T"),
                QStringLiteral("%"),    QStringLiteral("PF"), QStringLiteral("PA")};
    // The header takes one of the six rows: seven standings are cut to five, and four leave the
    // last row blank.
    const std::size_t shown = std::min(standings.size(), table.size() - 1);
    for (std::size_t i = 0; i < shown; ++i) {
        const data::StandingRow& team = standings[i];
        table[i + 1] = {team.team,
                        QString::number(team.record.wins),
                        QString::number(team.record.losses),
                        QString::number(team.record.ties),
                        common::formatDotThree(team.perc),
                        QString::number(team.pointsFor),
                        QString::number(team.pointsAgainst)};
    }
    return table;
}

} // namespace tv::views
