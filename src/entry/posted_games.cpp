#include "entry/posted_games.h"

#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "entry/correction.h"

#include <QDir>

namespace tv::entry {
namespace {

// The one place a take-back moves the bookmark.
std::optional<ui::Message> moveBookmarkBack(const data::BookmarkFile& bookmark, const TakenBack& taken)
{
    if (!taken.wasLast || taken.game < 1)
        return std::nullopt;
    if (bookmark.write({taken.week, taken.game}))
        return std::nullopt;
    return ui::warning(QStringLiteral("The game has been taken back, but the entry bookmark %1 could not be "
                                      "written. The next game to enter is week %2, game %3.")
                           .arg(QDir::toNativeSeparators(bookmark.path()))
                           .arg(taken.week)
                           .arg(taken.game));
}

} // namespace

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
    TakenBack taken;
    try {
        taken = takeBackGame(store, scoresRow);
    } catch (const std::exception& e) {
        return {ui::failure(QStringLiteral("The game could not be taken back: %1\nNothing has been changed."), e)};
    }
    if (auto failure = moveBookmarkBack(bookmark, taken))
        return {*failure};
    return {};
}

} // namespace tv::entry
