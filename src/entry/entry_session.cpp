/*
 * Enters the game the bookmark names: open() finds it, save() posts it and steps to the next. The
 * row, the game number and the two team names describe the game the session stands on; standOn()
 * sets them together and save() relies on them, so open() must have succeeded first. The next game
 * is recorded both in the store and in the bookmark file; the two are reconciled at opening and
 * compared again inside the posting's transaction. If another game has become the next one, save()
 * posts nothing and opens that game instead.
 */
#include "entry/entry_session.h"

#include "common/league.h"
#include "common/slots.h"
#include "data/bookmark_commit.h"
#include "data/season_store.h"
#include "entry/next_game.h"
#include "entry/posting.h"

#include <QDir>

#include <algorithm>

namespace tv::entry {
namespace {

QString reason(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

} // namespace

EntrySession::EntrySession(data::SeasonStore& store, const data::BookmarkFile& bookmark)
    : m_store(store), m_bookmark(bookmark)
{
}

// What keeps a bookmark from naming a game at all, before the schedule is looked at.
std::optional<ui::Message> EntrySession::bookmarkProblem(const data::BookmarkReading& reading) const
{
    const QString file = QDir::toNativeSeparators(m_bookmark.path());
    switch (reading.status) {
    case data::BookmarkStatus::Read:
        break;
    case data::BookmarkStatus::Missing:
        return ui::warning(QStringLiteral("The entry bookmark %1 is missing, so the next game to enter is not known. "
                                          "Nothing has been changed.")
                               .arg(file));
    case data::BookmarkStatus::Empty:
    case data::BookmarkStatus::Unreadable:
        return ui::warning(QStringLiteral("The entry bookmark %1 could not be read as a week and a game, so the next "
                                          "game to enter is not known. Nothing has been changed.")
                               .arg(file));
    }
    // A bookmark that could be read can still name a slot no week has: with 16 games a week, both
    // 0 and 17 are refused here. The week is left to open(), which looks it up in the schedule.
    const data::Bookmark& bookmark = reading.bookmark;
    const int games = m_store.layout().gamesPerWeek;
    if (bookmark.game < 1 || bookmark.game > games) {
        return ui::warning(QStringLiteral("The entry bookmark names game %1 of week %2, but a week has games 1 to %3 "
                                          "only.")
                               .arg(bookmark.game)
                               .arg(bookmark.week)
                               .arg(games));
    }
    return std::nullopt;
}

EntryStep EntrySession::open()
{
    EntryStep step;
    // Reconciling comes before the read below, so that the reading already reflects what was
    // settled with the store's record.
    if (const QString note = data::reconcileBookmarkFile(m_store, m_bookmark); !note.isEmpty())
        step.messages.push_back(ui::information(note));
    const data::BookmarkReading reading = m_bookmark.read();
    if (auto problem = bookmarkProblem(reading)) {
        step.messages.push_back(*problem);
        step.close = true;
        return step;
    }

    data::Bookmark bookmark = reading.bookmark;
    try {
        // Files open read-only are left as they are, the bookmark too.
        const auto mended = m_store.writeRefusal().isEmpty() ? mendedBookmark(bookmark) : std::nullopt;
        if (mended) {
            // Worded with the old bookmark, the game that was saved, so it has to come before
            // `bookmark` is replaced below.
            step.messages.push_back(ui::information(
                QStringLiteral("Game %1 of week %2 was saved, but the entry bookmark was not moved on past it. It "
                               "now names the next game.")
                    .arg(bookmark.game)
                    .arg(bookmark.week)));
            const data::CommittedChange committed =
                data::commitWithBookmark(m_store, m_bookmark, data::BookmarkChange::Posting, [&] { return *mended; });
            if (!committed.fileWritten)
                step.messages.push_back(bookmarkNotWritten(committed));
            // The session goes on from the mended game even if the file could not be written; the
            // message added above then tells the user so.
            bookmark = *mended;
        }
        // Weeks count from 1, so a lower number is not looked up but treated like a week the
        // schedule does not have.
        const auto row = bookmark.week >= 1 ? m_store.week(bookmark.week) : std::nullopt;
        if (!row) {
            const int weeks = m_store.weekCount();
            step.messages.push_back(ui::warning(
                weeks == 0 ? QStringLiteral("The entry bookmark names week %1, but the schedule has no weeks, so "
                                            "there is no game to enter.")
                                 .arg(bookmark.week)
                           : QStringLiteral("The entry bookmark names week %1, but the schedule has weeks 1 to %2 "
                                            "only, so there is no game to enter.")
                                 .arg(bookmark.week)
                                 .arg(weeks)));
            step.close = true;
            return step;
        }
        standOn(*row, bookmark.game);
    } catch (const std::exception& e) {
        step.messages.push_back(ui::warning(QStringLiteral("The schedule could not be read: %1").arg(reason(e))));
        step.close = true;
        return step;
    }
    // standOn() has just read this name from the slot. A slot without a game closes the form,
    // since there is nothing to enter.
    if (common::isNoGame(m_away)) {
        step.messages.push_back(
            ui::information(QStringLiteral("There is no game scheduled for this week please check schedule!")));
        step.close = true;
    }
    return step;
}

EntryStep EntrySession::save(const BoxEntries& entries)
{
    // Asked before the entries are checked, so that the user is not sent to mend figures that
    // could not be stored anyway.
    if (const QString refusal = m_store.writeRefusal(); !refusal.isEmpty())
        return notSaved(refusal);
    const auto checked = checkEntries(entries, m_away, m_home);
    if (const auto* refusal = std::get_if<Refusal>(&checked))
        return refusedStep(*refusal);

    // Both are filled by the transaction but declared outside the loop, because moveOn() needs
    // them after the commit.
    Advance advance;
    data::CommittedChange committed;
    // Whether the game is still the next one is read in the posting's own transaction, so that
    // nothing changes between the look and the posting. A bookmark out of order is first put
    // right by movedOn(), outside it; the posting is then tried once more.
    struct NoLongerNext {};
    // Makes two passes at most. If the first finds the bookmark out of order, it throws, movedOn()
    // reconciles the file, and if the game proves to be still the next one the second pass posts
    // it. If the second pass is stopped too and movedOn() again finds nothing wrong, the save is
    // given up with a message.
    for (bool reconciled = false;; reconciled = true) {
        try {
            committed = data::commitWithBookmark(m_store, m_bookmark, data::BookmarkChange::Posting, [&] {
                // Skipped on the second pass, as movedOn() has just reconciled the file; one that
                // still disagrees with the store then does not hold up the posting by itself.
                if (!reconciled && !bookmarkInOrder())
                    throw NoLongerNext();
                if (!whyNoLongerNext().isEmpty())
                    throw NoLongerNext();
                postGame(m_store, {m_row.week, m_away, m_home, std::get<BoxScore>(checked), m_game});
                // The returned bookmark is recorded in the same transaction as the game, so the
                // store cannot hold the posting without the step to the next game.
                advance = advanceFrom(m_row, m_game);
                return advance.bookmark;
            });
            break;
        } catch (const NoLongerNext&) {
            if (auto moved = movedOn())
                return *moved;
            if (reconciled)
                return notSaved(QStringLiteral("the next game to enter could not be found out"));
        } catch (const std::exception& e) {
            return notSaved(reason(e));
        }
    }
    switch (committed.outcome) {
    case data::CommitOutcome::NotSaved:
        return notSaved(committed.commitError);
    // The step sets neither `posted` nor `moved`, so the screen keeps the entries. If the first
    // attempt did land, its bookmark landed with it, and the next Save finds that this game is no
    // longer the next one and does not post it again.
    case data::CommitOutcome::Unknown: {
        EntryStep step;
        step.messages.push_back(ui::warning(
            QStringLiteral("It could not be found out whether the game was saved: %1\nThe entries are kept. Press "
                           "Save again: a game that is saved already is not saved a second time.")
                .arg(committed.commitError)));
        return step;
    }
    case data::CommitOutcome::Saved:
        break;
    }
    return moveOn(advance, committed);
}

EntryStep EntrySession::notSaved(const QString& why) const
{
    EntryStep step;
    step.messages.push_back(
        ui::warning(QStringLiteral("The game could not be saved: %1\nNothing has been written.").arg(why)));
    return step;
}

// Another screen or program may have moved the bookmark or changed the slot since the game
// was shown; the entries are then kept and the game that is next now is shown.
bool EntrySession::bookmarkInOrder() const
{
    // Only compares the file with the store's record and writes nothing, which is why it can be
    // used inside the transaction.
    return data::reconcileBookmark(m_bookmark.read(), m_store.recordedBookmark()).action == data::BookmarkAction::None;
}

// An empty result means the game is still the next one; otherwise the text completes the message
// in movedOn(). The store's record takes precedence, and the file is read only when the store has
// none.
QString EntrySession::whyNoLongerNext() const
{
    std::optional<data::Bookmark> next;
    if (const auto recorded = m_store.recordedBookmark())
        next = recorded->bookmark;
    else if (const data::BookmarkReading file = m_bookmark.read(); file.status == data::BookmarkStatus::Read)
        next = file.bookmark;
    // An empty `next` is unequal to any bookmark, so a missing one ends up here too. If week 3,
    // game 5 is shown and the record names week 3, game 6, the save stops with the first wording.
    if (next != data::Bookmark{m_row.week, m_game}) {
        return next ? QStringLiteral("the entry bookmark now names week %1, game %2").arg(next->week).arg(next->game)
                    : QStringLiteral("the entry bookmark no longer names a game");
    }
    // The bookmark may still fit while the schedule has been edited, so the row is read afresh and
    // its week and both teams are compared. Changes to other slots of the week do not matter.
    const auto row = m_store.week(m_row.position);
    if (!row || row->week != m_row.week || row->away(m_game) != m_away || row->home(m_game) != m_home)
        return QStringLiteral("the schedule no longer has this game in its slot");
    return {};
}

// Returns nothing when the game is still the next one, which tells save() that it may try again.
// It can write the bookmark file, so save() calls it only after the transaction has been left.
std::optional<EntryStep> EntrySession::movedOn()
{
    const QString note = data::reconcileBookmarkFile(m_store, m_bookmark);
    const QString why = whyNoLongerNext();
    if (why.isEmpty())
        return std::nullopt;
    EntryStep step;
    if (!note.isEmpty())
        step.messages.push_back(ui::information(note));
    // Has to be put together before open() below, which replaces the names, week and game used in
    // it.
    step.messages.push_back(ui::warning(QStringLiteral("%1 at %2 (week %3, game %4) is no longer the next game to "
                                                       "enter: %5. Nothing has been written.")
                                            .arg(m_away, m_home)
                                            .arg(m_row.week)
                                            .arg(m_game)
                                            .arg(why)));
    EntryStep reopened = open();
    step.messages.insert(step.messages.end(), reopened.messages.begin(), reopened.messages.end());
    step.close = reopened.close;
    // Tells the screen to show the new game while keeping what was typed; if the reopening failed,
    // the form closes instead.
    step.moved = !reopened.close;
    return step;
}

EntryStep EntrySession::moveOn(const Advance& advance, const data::CommittedChange& committed)
{
    EntryStep step;
    step.posted = true;
    if (!committed.commitError.isEmpty()) {
        step.messages.push_back(
            ui::information(QStringLiteral("The game is saved, although the disk reported an error as it was being "
                                           "saved: %1")
                                .arg(committed.commitError)));
    }
    // After the last game of a week the session already stands on the game the advance names,
    // although the form closes. At the end of the schedule it stays on the game just posted, so
    // m_row.week in that message is the week that has ended.
    switch (advance.after) {
    case After::NextGame:
        standOn(advance.row, advance.game);
        break;
    case After::WeekOver:
        standOn(advance.row, advance.game);
        step.messages.push_back(ui::information(QStringLiteral("That was the final game for the week!")));
        step.close = true;
        break;
    case After::ScheduleOver:
        step.messages.push_back(ui::information(
            QStringLiteral("That was the final game for the week! The season's schedule has no week after "
                           "week %1.")
                .arg(m_row.week)));
        step.close = true;
        break;
    }
    if (!committed.fileWritten)
        step.messages.push_back(bookmarkNotWritten(committed));
    return step;
}

// advanceAfter() gets the schedule as a lookup by week position, so it reads only the weeks it
// asks for.
EntrySession::Advance EntrySession::advanceFrom(const data::WeekRow& row, int game) const
{
    return advanceAfter(row, game, [this](int position) { return m_store.week(position); });
}

// The one place where the game changes. The names are copied from the slot, so they always match
// the row and number held beside them; `game` must be a slot of the row.
void EntrySession::standOn(const data::WeekRow& row, int game)
{
    m_row = row;
    m_game = game;
    m_away = row.away(game);
    m_home = row.home(game);
}

// A bookmark on a posted game (a stop between a posting's commit and its bookmark write, a
// hand edit, or files from before the next game followed one rule) would have every Save
// refused: it is moved on to the next game.
std::optional<data::Bookmark> EntrySession::mendedBookmark(const data::Bookmark& bookmark) const
{
    // Mostly settled by the bookmark's week alone: its slot holds no posted game while no score
    // of that week has the slot's pairing.
    const auto row = bookmark.week >= 1 ? m_store.week(bookmark.week) : std::nullopt;
    if (!row || bookmark.game < 1 || bookmark.game > row->games)
        return std::nullopt;
    const std::vector<data::ScoreRow> scoresOfWeek = m_store.scoresOfWeek(row->week);
    // A quick way out for the usual case, a bookmark on a game not yet posted, which spares
    // reading the whole season. A match is not proof yet, since two slots of a week could hold the
    // same pairing with only one of them posted; postedSlots() decides that below.
    if (std::none_of(scoresOfWeek.begin(), scoresOfWeek.end(), [&](const data::ScoreRow& score) {
            return score.away == row->away(bookmark.game) && score.home == row->home(bookmark.game);
        }))
        return std::nullopt;
    const std::vector<data::WeekRow> weeks = m_store.weeks();
    const std::vector<data::ScoreRow> scores = m_store.allScores();
    if (!postedSlots(weeks, scores).contains({bookmark.week, bookmark.game}))
        return std::nullopt;
    // Worked out from the same weeks and scores that showed the slot to be posted, so both answers
    // rest on one reading. The result need not be the very next slot, as the games after it may
    // have scores as well.
    return nextGameAfter(weeks, scores);
}

// Serves both a posting and the mending in open(); the week and game named are those of the
// committed bookmark, not of the game just left.
ui::Message EntrySession::bookmarkNotWritten(const data::CommittedChange& committed) const
{
    return ui::warning(
        QStringLiteral("The game is saved, but the entry bookmark %1 could not be written (%2). The next "
                       "game to enter is week %3, game %4.")
            .arg(QDir::toNativeSeparators(m_bookmark.path()), committed.fileFailure)
            .arg(committed.bookmark.week)
            .arg(committed.bookmark.game));
}

} // namespace tv::entry
