#include "entry/posted_games.h"

#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "entry/correction.h"
#include "entry/correction_commit.h"

namespace tv::entry {

std::vector<ListedGame> listedGames(const data::SeasonStore& store)
{
    std::vector<ListedGame> games;
    for (const data::PostedGame& posted : store.postedGames()) {
        ListedGame game;
        game.scoresRow = posted.scoresRow;
        game.correctable = posted.entry.has_value();
        const int number = posted.entry ? posted.entry->game : 0;
        game.cells = {QString::number(posted.score.week),
                      number > 0 ? QString::number(number) : QString(),
                      posted.score.away,
                      QString::number(posted.score.awayScore),
                      posted.score.home,
                      QString::number(posted.score.homeScore)};
        games.push_back(std::move(game));
    }
    return games;
}

ui::Message takeBackQuestion(const ListedGame& game)
{
    const QString which = game.cells[1].isEmpty()
                              ? QStringLiteral("week %1").arg(game.cells[0])
                              : QStringLiteral("week %1, game %2").arg(game.cells[0], game.cells[1]);
    return {ui::kMessageTitle,
            QStringLiteral("Take back %1: %2 %3 at %4 %5?\nEvery figure it added is taken out again.")
                .arg(which, game.cells[2], game.cells[3], game.cells[4], game.cells[5]),
            ui::MessageIcon::Warning, ui::MessageButtons::YesNo};
}

ui::Message notCorrectable()
{
    return ui::information(QStringLiteral("This game was posted before whole entries were kept, so it cannot be "
                                          "corrected or taken back."));
}

std::vector<ui::Message> takeBack(data::SeasonStore& store, const data::BookmarkFile& bookmark, std::int64_t scoresRow)
{
    // The one place a take-back moves the bookmark: back to the game, when it was the last one
    // posted and its place in the schedule is known.
    return commitCorrection(store, bookmark, QStringLiteral("The game could not be taken back: %1"),
                            [&] {
                                const TakenBack taken = takeBackGame(store, scoresRow);
                                return taken.wasLast && taken.game >= 1
                                           ? std::optional<data::Bookmark>({taken.week, taken.game})
                                           : std::nullopt;
                            })
        .messages;
}

} // namespace tv::entry
