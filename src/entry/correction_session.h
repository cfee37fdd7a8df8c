#pragma once

#include "entry/game_entry.h"

#include <cstdint>

namespace tv::data {
class BookmarkFile;
class SeasonStore;
} // namespace tv::data

namespace tv::entry {

// The Enter Statistics form's work on a game already posted: the game's stored entry shown
// under the names stored with it, and "&Save" correcting it in place after the same checks as
// a new entry. The next game is recorded again with the correction (see nextGame). Owns no
// files and holds no widgets.
class CorrectionSession final : public GameEntry {
public:
    CorrectionSession(data::SeasonStore& store, const data::BookmarkFile& bookmark, std::int64_t scoresRow);

    // Closes with a message when the game has no stored entry (any more).
    EntryStep open() override;
    // Checks and corrects; closes once the correction is saved.
    EntryStep save(const BoxEntries& entries) override;

    int week() const override { return m_week; }
    int game() const override { return m_game; }
    const QString& awayName() const override { return m_away; }
    const QString& homeName() const override { return m_home; }
    std::optional<BoxScore> filled() const override { return m_box; }
    QString caption() const override;

private:
    data::SeasonStore& m_store;
    const data::BookmarkFile& m_bookmark;
    std::int64_t m_scoresRow;
    int m_week = 0;
    int m_game = 0;
    QString m_away;
    QString m_home;
    BoxScore m_box;
};

// The Enter Statistics form on a game of the schedule before the next one to enter that has
// no score (one taken back): "&Save" posts it as a new entry, at the end of the posting order,
// and closes; the next game follows nextGame, which a game before it leaves where it is.
class LateEntrySession final : public GameEntry {
public:
    LateEntrySession(data::SeasonStore& store, const data::BookmarkFile& bookmark, int weekPosition, int game);

    // Closes with a message when the slot holds no game, or the game has a score by now.
    EntryStep open() override;
    EntryStep save(const BoxEntries& entries) override;

    int week() const override { return m_week; }
    int game() const override { return m_game; }
    const QString& awayName() const override { return m_away; }
    const QString& homeName() const override { return m_home; }
    QString caption() const override;

private:
    data::SeasonStore& m_store;
    const data::BookmarkFile& m_bookmark;
    int m_weekPosition;
    int m_game;
    int m_week = 0;
    QString m_away;
    QString m_home;
};

} // namespace tv::entry
