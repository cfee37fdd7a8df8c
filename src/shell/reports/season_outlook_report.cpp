/*
 * Turns the stored season outlook into a single section with one table. Headings and rows are
 * taken over as outlookTexts words them; column widths, alignment and the explanatory note are
 * added here.
 */
#include "shell/reports/season_outlook_report.h"

#include "outlook/outlook_texts.h"
#include "outlook/stored_outlook.h"

#include <algorithm>
#include <iterator>

namespace tv::shell {

std::vector<ReportSection> seasonOutlookSections(const data::SeasonStore& store)
{
    const outlook::StoredOutlook stored = outlook::storedOutlook(store);
    const outlook::OutlookTexts texts = outlook::outlookTexts(stored.outlook);
    // Team, Division, W-L-T, Expected wins, then the three chances.
    const int widths[] = {25, 15, 10, 14, 14, 11, 11};
    ReportTable table;
    for (qsizetype column = 0; column < texts.headings.size(); ++column) {
        // The seven widths add up to 100. A further heading would reuse the last one: index 7 is
        // held to 6, which gives 11. Only the first two columns are left-aligned.
        table.columns.push_back({texts.headings[column], column < 2 ? Align::Left : Align::Right,
                                 widths[std::min<qsizetype>(column, std::size(widths) - 1)]});
    }
    table.rows = texts.rows;
    const QString note =
        stored.asOf + QStringLiteral(" Expected wins count a tie as half a win. A chance is the share of the simulated "
                                     "seasons in which the team won its division, reached the playoffs or had a "
                                     "first-round bye; \u2014 means the games already played settle it.");
    return {{{}, note, {table}, {}}};
}

} // namespace tv::shell
