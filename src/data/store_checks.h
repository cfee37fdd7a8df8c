#pragma once

#include "common/league_layout.h"
#include "data/records.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace SQLite {
class Database;
}

namespace tv::data {

// The largest figure a stored count may hold. Far beyond any real tally, and far enough from
// the 64-bit limit that sums, per-game figures and a posting's additions cannot overflow.
inline constexpr std::int64_t kLargestFigure = 1'000'000'000'000;

// What is wrong with the opened files (tv.db with Teamhist.db attached), each worded for
// the user; empty when they are sound. Reads only. In order, each run only when the ones
// before found nothing: the files' own structure (every page of both read once), the number columns
// (a whole number, or a number, within what the program counts with), and the season's
// agreement with its scores log. `league` is the layout the files record, read from them when
// not given.
QStringList damageFound(SQLite::Database& db, std::optional<common::League> league = std::nullopt);

// The first figure of `row` beyond what the program counts with, named for the user; checked
// before a posting is written, so that it refuses instead of storing a wrong figure.
std::optional<QString> figureBeyondRange(const TeamRow& row);

// `row` as read, when every figure of it is one the program can count with; otherwise
// throws StoreError naming the first that is not, so that no screen computes with it.
TeamRow countable(TeamRow row);
HistoryRow countable(const HistoryRow& row, const QString& team, const QString& opponent);

} // namespace tv::data
