#pragma once

#include "common/messenger.h"
#include "data/bookmark_commit.h"
#include "data/bookmark_file.h"
#include "data/records.h"
#include "entry/game_advance.h"
#include "entry/game_entry.h"
#include "entry/input_checks.h"

#include <QString>

#include <optional>
#include <vector>

namespace tv::data {
class SeasonStore;
}

namespace tv::entry {

// The game Enter Statistics stands on: found from the bookmark on opening, moved on by each
// posting, whose next game is recorded with it and written to GTL.tv after the commit. Owns no files:
// the store and the bookmark file belong to the caller; holds no widgets.
class EntrySession final : public GameEntry {
public:
    EntrySession(data::SeasonStore& store, const data::BookmarkFile& bookmark);

    // The opening steps. A bookmark that cannot be read, that names no week or game of the
    // schedule, or whose game is an empty slot closes the screen with a message.
    EntryStep open() override;
    // Checks and posts the box score, then moves on to the next game. Refuses, writing nothing,
    // when the bookmark or the schedule no longer name the game shown.
    EntryStep save(const BoxEntries& entries) override;

    int week() const override { return m_row.week; }
    int game() const override { return m_game; }
    const QString& awayName() const override { return m_away; }
    const QString& homeName() const override { return m_home; }

private:
    using Advance = GameAdvance;
    using After = GameAdvance::After;
    Advance advanceFrom(const data::WeekRow& row, int game) const;
    void standOn(const data::WeekRow& row, int game);
    std::optional<ui::Message> bookmarkProblem(const data::BookmarkReading& reading) const;
    std::optional<data::Bookmark> mendedBookmark(const data::Bookmark& bookmark) const;
    ui::Message bookmarkNotWritten(const data::CommittedChange& committed) const;
    // GTL.tv and the recorded bookmark agree (data::reconcileBookmark() has nothing to do).
    bool bookmarkInOrder() const;
    // Why the game shown is no longer the next game to enter; empty while it is.
    QString whyNoLongerNext() const;
    std::optional<EntryStep> movedOn();
    EntryStep notSaved(const QString& why) const;
    EntryStep moveOn(const Advance& advance, const data::CommittedChange& committed);

    data::SeasonStore& m_store;
    const data::BookmarkFile& m_bookmark;
    data::WeekRow m_row;
    int m_game = 1;
    QString m_away;
    QString m_home;
};

} // namespace tv::entry
