#include "entry/posted_games.h"

#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "entry/correction.h"
#include "entry/correction_commit.h"
#include "entry/next_game.h"

namespace tv::entry {

namespace {

// The games of the schedule before `next` whose slot holds no posted game.
std::vector<ListedGame> notPosted(const data::SeasonStore& store, const data::Bookmark& next,
                                  const std::vector<data::PostedGame>& posted)
{
    std::vector<data::ScoreRow> scores;
    scores.reserve(posted.size());
    for (const data::PostedGame& game : posted)
        scores.push_back(game.score);
    const std::vector<data::WeekRow> weeks = store.weeks();
    std::vector<ListedGame> games;
    for (const auto& [position, game] : unpostedBefore(weeks, postedSlots(weeks, scores), next)) {
        const data::WeekRow& row = weeks[static_cast<std::size_t>(position - 1)];
        ListedGame listed;
        listed.weekPosition = position;
        listed.game = game;
        listed.cells = {QString::number(row.week),    QString::number(game), row.away(game),
                        QStringLiteral("not posted"), row.home(game),        QString()};
        games.push_back(std::move(listed));
    }
    return games;
}

} // namespace

std::vector<ListedGame> listedGames(const data::SeasonStore& store, const data::BookmarkFile& bookmark)
{
    std::vector<ListedGame> games;
    const std::vector<data::PostedGame> log = store.postedGames();
    for (const data::PostedGame& posted : log) {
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
    // The next game as Enter Statistics will open on it.
    std::optional<data::Bookmark> next;
    if (const data::BookmarkReading reading = bookmark.read(); reading.status == data::BookmarkStatus::Read)
        next = reading.bookmark;
    else if (const auto recorded = store.recordedBookmark())
        next = recorded->bookmark;
    if (next) {
        for (ListedGame& game : notPosted(store, *next, log))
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
    return commitCorrection(store, bookmark, QStringLiteral("The game could not be taken back: %1"),
                            [&] { takeBackGame(store, scoresRow); })
        .messages;
}

} // namespace tv::entry
