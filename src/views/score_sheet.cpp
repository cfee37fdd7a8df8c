/*
 * Lays one week's games out as rows of cell texts.
 */
#include "views/score_sheet.h"

#include <algorithm>

namespace tv::views {

ScoreSheet scoreSheet(const std::vector<data::ScoreRow>& scores, int games)
{
    ScoreSheet sheet{};
    // The sheet has room for the largest layout, so `games` is what holds a smaller one to its own
    // rows.
    const std::size_t shown = std::min({scores.size(), sheet.size() - 1, static_cast<std::size_t>(games)});
    for (std::size_t i = 0; i < shown; ++i) {
        const data::ScoreRow& game = scores[i];
        sheet[i + 1] = {game.away, QString::number(game.awayScore), QString(), game.home,
                        QString::number(game.homeScore)};
    }
    return sheet;
}

} // namespace tv::views
