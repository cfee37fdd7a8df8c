#pragma once

#include "exchange/results_import.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tv::data {
class BookmarkFile;
class SeasonStore;
} // namespace tv::data

namespace tv::exchange {

// How one of the five actions ended: done, with one line saying what it did; refused, with
// every problem (nothing written); or declined at its question (nothing written).
struct ActionResult {
    enum class Status { Done, Refused, Declined };
    Status status = Status::Done;
    QString report;       // Done: what was done; Declined: the question that was declined
    QStringList problems; // Refused: each problem, with its line and column where it has them
    QStringList notes;    // Done: what the user should know besides (a bookmark not written)
};

// Asked before writing: the question, and whether answering yes replaces something the user
// has (weeks that hold games, the current season). True goes ahead.
using Confirm = std::function<bool(const QString& question, bool replaces)>;
using Progress = std::function<void(int done, int total)>;

// The schedule import and the results import record the next game (see entry::nextGame) with
// what they write. A file whose column "season" holds several seasons is refused unless
// `season` (or the results' options) picks one; its other rows are then passed over.
ActionResult importScheduleFile(data::SeasonStore& store, const data::BookmarkFile& bookmark, const QString& path,
                                const Confirm& confirm, const std::optional<QString>& season = std::nullopt);
ActionResult importResultsFile(data::SeasonStore& store, const data::BookmarkFile& bookmark, const QString& path,
                               const ResultsOptions& options, const Progress& progress);
ActionResult exportSeasonTo(const data::SeasonStore& store, const QString& folder);
ActionResult backUpSeasonTo(const data::SeasonStore& store, const QString& folder);
ActionResult restoreSeasonFrom(data::SeasonStore& store, const QString& folder, const Confirm& confirm);

} // namespace tv::exchange
