#pragma once

#include "data/bookmark_file.h"
#include "data/records.h"

#include <QStringView>

#include <algorithm>
#include <utility>
#include <vector>

namespace tv::data {
class SeasonStore;
}

namespace tv::entry {

// The slots of the schedule that hold a posted game, as (row position, game number), in
// schedule order.
class PostedSlots {
public:
    using Slot = std::pair<int, int>;
    explicit PostedSlots(std::vector<Slot> inOrder) : m_slots(std::move(inOrder)) {}
    bool contains(Slot slot) const { return std::binary_search(m_slots.begin(), m_slots.end(), slot); }
    bool empty() const { return m_slots.empty(); }
    std::size_t size() const { return m_slots.size(); }
    const Slot& last() const { return m_slots.back(); }
    auto begin() const { return m_slots.begin(); }
    auto end() const { return m_slots.end(); }

private:
    std::vector<Slot> m_slots;
};

// A score's week and teams, viewing the texts of the row it was read into.
struct Pairing {
    int week = 0;
    QStringView away;
    QStringView home;
};

// A score fills the first slot of its week (the row's Week) with its away and home team that no
// other score has filled, so a pairing keyed in twice fills two slots.
PostedSlots postedSlots(const std::vector<data::WeekRow>& weeks, std::vector<Pairing> scores);
PostedSlots postedSlots(const std::vector<data::WeekRow>& weeks, const std::vector<data::ScoreRow>& scores);

// The scheduled games before `next` in schedule order whose slot `posted` does not hold, as
// (row position, game number): games taken back, or left out of a results file.
std::vector<std::pair<int, int>> unpostedBefore(const std::vector<data::WeekRow>& weeks, const PostedSlots& posted,
                                                const data::Bookmark& next);

// The next game to enter after any change to the games or the schedule: where posting moves on
// to from the last posted slot in schedule order, or the first scheduled game of the schedule
// when no slot holds a posted game (week 1, game 1 when none is scheduled). It never names a
// posted game, and a take-back moves it only when the game taken back held that last slot.
data::Bookmark nextGameAfter(const std::vector<data::WeekRow>& weeks, const std::vector<data::ScoreRow>& scores);

// The same over the season as the store holds it now (inside a transaction: as it will be).
data::Bookmark nextGame(const data::SeasonStore& store);

} // namespace tv::entry
