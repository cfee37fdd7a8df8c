/*
 * Opens and saves games other than the next one in line: one session starts from a stored entry,
 * the other from a slot of the schedule. In both, open() must succeed first, since it loads the
 * team names that save() checks the entries against. Saving takes the same path in both:
 * checkEntries() gives either a refusal or a box score, commitCorrection() runs the change, and
 * its messages are passed on behind a success line.
 */
#include "entry/correction_session.h"

#include "common/league.h"
#include "common/slots.h"
#include "data/season_store.h"
#include "data/stored_game.h"
#include "entry/correction.h"
#include "entry/correction_commit.h"
#include "entry/posted_games.h"
#include "entry/posting.h"
#include "entry/stored_entry.h"

namespace tv::entry {

// Keeps references only, so the store and the bookmark file must outlive the session. The game is
// not read until open().
CorrectionSession::CorrectionSession(data::SeasonStore& store, const data::BookmarkFile& bookmark,
                                     std::int64_t scoresRow)
    : m_store(store), m_bookmark(bookmark), m_scoresRow(scoresRow)
{
}

// Week and game are 0 until open() has read the stored game, so the caption is of use only after
// that.
QString CorrectionSession::caption() const
{
    return QStringLiteral("Enter Statistics - correction of week %1, game %2").arg(m_week).arg(m_game);
}

EntryStep CorrectionSession::open()
{
    EntryStep step;
    std::optional<data::StoredGame> stored;
    try {
        stored = m_store.storedGame(m_scoresRow);
    } catch (const std::exception& e) {
        step.messages.push_back(ui::failure(QStringLiteral("The posted game could not be read: %1"), e));
        step.close = true;
        return step;
    }
    if (!stored) {
        step.messages.push_back(notCorrectable());
        step.close = true;
        return step;
    }
    m_week = stored->week;
    m_game = stored->game;
    m_away = stored->away;
    m_home = stored->home;
    // filled() hands this to the form, which puts the figures into its boxes.
    m_box = boxOf(*stored);
    return step;
}

EntryStep CorrectionSession::save(const BoxEntries& entries)
{
    const auto checked = checkEntries(entries, m_away, m_home);
    // Past this return `checked` can only hold a BoxScore, so the std::get calls below cannot
    // throw.
    if (const auto* refusal = std::get_if<Refusal>(&checked))
        return refusedStep(*refusal);
    EntryStep step;
    CorrectionOutcome outcome =
        commitCorrection(m_store, m_bookmark, QStringLiteral("The correction could not be saved: %1"),
                         [&] { correctGame(m_store, m_scoresRow, std::get<BoxScore>(checked)); });
    step.messages = std::move(outcome.messages);
    // Neither `posted` nor `close` is set here, so the form stays open with the typed figures in
    // it.
    if (!outcome.saved)
        return step;
    m_box = std::get<BoxScore>(checked);
    step.posted = true;
    step.close = true;
    // Put in front because the commit's own notes are already in the list, and the user should
    // read the result before any remark about it.
    step.messages.insert(
        step.messages.begin(),
        ui::information(QStringLiteral("The correction of week %1, game %2 has been saved.").arg(m_week).arg(m_game)));
    return step;
}

LateEntrySession::LateEntrySession(data::SeasonStore& store, const data::BookmarkFile& bookmark, int weekPosition,
                                   int game)
    : m_store(store), m_bookmark(bookmark), m_weekPosition(weekPosition), m_game(game)
{
}

QString LateEntrySession::caption() const
{
    return QStringLiteral("Enter Statistics - week %1, game %2 (not posted)").arg(m_week).arg(m_game);
}

EntryStep LateEntrySession::open()
{
    EntryStep step;
    // Set in advance so that each early return below closes the form; only a slot that passes all
    // the tests clears it at the end.
    step.close = true;
    try {
        const auto row = m_store.week(m_weekPosition);
        // The order of the tests matters: the row must exist and the game number must lie in it
        // before away() is asked for that slot. In a week of 14 games, number 15 stops at the
        // third test.
        if (!row || m_game < 1 || m_game > row->games || common::isNoGame(row->away(m_game))) {
            step.messages.push_back(ui::warning(QStringLiteral("The schedule holds no such game any more.")));
            return step;
        }
        m_week = row->week;
        m_away = row->away(m_game);
        m_home = row->home(m_game);
        // The score is looked up by the row's week number and the pairing, not by the slot's
        // position in the schedule.
        if (m_store.hasScore(m_week, m_away, m_home)) {
            step.messages.push_back(
                ui::information(QStringLiteral("Week %1, game %2 has been posted already.").arg(m_week).arg(m_game)));
            return step;
        }
    } catch (const std::exception& e) {
        step.messages.push_back(ui::failure(QStringLiteral("The schedule could not be read: %1"), e));
        return step;
    }
    step.close = false;
    return step;
}

EntryStep LateEntrySession::save(const BoxEntries& entries)
{
    const auto checked = checkEntries(entries, m_away, m_home);
    if (const auto* refusal = std::get_if<Refusal>(&checked))
        return refusedStep(*refusal);
    EntryStep step;
    CorrectionOutcome outcome =
        commitCorrection(m_store, m_bookmark, QStringLiteral("The game could not be saved: %1"), [&] {
            // The week stored is the number read from the row in open(), not the position the
            // session was made with.
            postGame(m_store, {m_week, m_away, m_home, std::get<BoxScore>(checked), m_game});
        });
    step.messages = std::move(outcome.messages);
    if (!outcome.saved)
        return step;
    step.posted = true;
    step.close = true;
    step.messages.insert(step.messages.begin(),
                         ui::information(QStringLiteral("Week %1, game %2 has been saved.").arg(m_week).arg(m_game)));
    return step;
}

} // namespace tv::entry
