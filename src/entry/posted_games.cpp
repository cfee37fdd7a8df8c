/*
 * Builds the list of posted and still unposted games, words the lines and questions about them,
 * and takes a posted game back. listedGames joins the score log with the gaps notPosted finds in
 * the schedule before the next game. A scoresRow of 0 tells the two kinds apart from then on, in
 * the cell texts as well. Taking a game back goes through commitCorrection, which is given the
 * change to make as a callback.
 */
#include "entry/posted_games.h"

#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "entry/correction.h"
#include "entry/correction_commit.h"
#include "entry/next_game.h"

#include <algorithm>
#include <iterator>

namespace tv::entry {

namespace {

// The games of the schedule before `next` whose slot holds no posted game.
std::vector<ListedGame> notPosted(const data::SeasonStore& store, const data::Bookmark& next,
                                  const std::vector<data::PostedScore>& posted)
{
    // The pairings view the team names in `posted`, which must stay unchanged until the slots have
    // been matched.
    std::vector<Pairing> scores;
    scores.reserve(posted.size());
    for (const data::PostedScore& game : posted)
        scores.push_back({game.score.week, game.score.away, game.score.home});
    const std::vector<data::WeekRow> weeks = store.weeks();
    std::vector<ListedGame> games;
    for (const auto& [position, game] : unpostedBefore(weeks, postedSlots(weeks, std::move(scores)), next)) {
        const data::WeekRow& row = weeks[static_cast<std::size_t>(position - 1)];
        // scoresRow and correctable keep their defaults, which is what marks the line as not
        // posted; weekPosition is filled in for these lines only.
        ListedGame listed;
        listed.week = row.week;
        listed.game = game;
        listed.away = row.away(game);
        listed.home = row.home(game);
        listed.weekPosition = position;
        games.push_back(std::move(listed));
    }
    return games;
}

} // namespace

std::vector<ListedGame> listedGames(const data::SeasonStore& store, const data::BookmarkFile& bookmark)
{
    std::vector<data::PostedScore> log = store.postedScores();
    // The next game as Enter Statistics will open on it.
    std::optional<data::Bookmark> next;
    // The file comes first and the bookmark recorded in the store stands in when it cannot be
    // read. With neither, the list holds posted games only, as there is no point to look for gaps
    // before.
    if (const data::BookmarkReading reading = bookmark.read(); reading.status == data::BookmarkStatus::Read)
        next = reading.bookmark;
    else if (const auto recorded = store.recordedBookmark())
        next = recorded->bookmark;
    std::vector<ListedGame> unposted;
    // This has to come before the loop below, which moves the team names out of the log that the
    // matching reads.
    if (next)
        unposted = notPosted(store, *next, log);
    std::vector<ListedGame> games;
    games.reserve(log.size() + unposted.size());
    for (data::PostedScore& posted : log) {
        ListedGame& game = games.emplace_back();
        game.scoresRow = posted.scoresRow;
        game.week = posted.score.week;
        // A game without an entry number gets 0, which shows as a blank cell, and it cannot be
        // corrected.
        game.game = posted.entryGame.value_or(0);
        game.away = std::move(posted.score.away);
        game.home = std::move(posted.score.home);
        game.awayScore = posted.score.awayScore;
        game.homeScore = posted.score.homeScore;
        game.correctable = posted.entryGame.has_value();
    }
    std::move(unposted.begin(), unposted.end(), std::back_inserter(games));
    return games;
}

QString ListedGame::cell(int column) const
{
    switch (column) {
    case 0:
        return QString::number(week);
    case 1:
        return game > 0 ? QString::number(game) : QString();
    case 2:
        return away;
    case 3:
        // The away score column doubles as the notice for an unposted game, while its home score
        // stays blank; a posted score of 0 still shows as 0.
        return posted() ? QString::number(awayScore) : QStringLiteral("not posted");
    case 4:
        return home;
    case 5:
        return posted() ? QString::number(homeScore) : QString();
    default:
        return {};
    }
}

ui::Message takeBackQuestion(const ListedGame& game)
{
    const QString which = game.game == 0 ? QStringLiteral("week %1").arg(game.week)
                                         : QStringLiteral("week %1, game %2").arg(game.week).arg(game.game);
    // All the texts go in with one arg call, so a percent sign and digit inside a team name is not
    // taken for a placeholder.
    return {ui::kMessageTitle,
            QStringLiteral("Take back %1: %2 %3 at %4 %5?\nEvery figure it added is taken out again.")
                .arg(which, game.cell(2), game.cell(3), game.cell(4), game.cell(5)),
            ui::MessageIcon::Warning, ui::MessageButtons::YesNo};
}

ui::Message notCorrectable()
{
    return ui::information(QStringLiteral("This game was posted before whole entries were kept, so it cannot be "
                                          "corrected or taken back."));
}

std::vector<ui::Message> takeBack(data::SeasonStore& store, const data::BookmarkFile& bookmark, std::int64_t scoresRow)
{
    // The %1 is left open in the text handed over, and only the messages of the outcome are passed
    // on to the caller.
    return commitCorrection(store, bookmark, QStringLiteral("The game could not be taken back: %1"),
                            [&] { takeBackGame(store, scoresRow); })
        .messages;
}

} // namespace tv::entry
