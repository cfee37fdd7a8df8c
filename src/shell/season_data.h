#pragma once

#include "common/league_layout.h"

#include <QString>

#include <memory>
#include <optional>

namespace tv::data {
class SeasonStore;
}

namespace tv::shell {

struct SeasonData {
    std::unique_ptr<data::SeasonStore> store; // null when the files cannot be used
    QString error;            // why, worded for the user; with a store, a warning for the start (why it is read-only)
    QString note;             // what the opening mended, worded for the user
    bool otherLeague = false; // refused: the folder holds a season of another league than asked
};

// Opens the data files in `folder`. A fresh installation (neither database there) gets both
// databases, of `league`'s layout (1997 when none is asked), and a bookmark at week 1, game 1;
// anything else is used as it is or refused, and so is a season of another league than one
// asked for. The bookmark file is brought in line with the one recorded in the data.
SeasonData openSeasonData(const QString& folder, std::optional<common::League> league = std::nullopt);

// The same in two steps, so that the main window can be shown between them: the files opened
// (or refused), then, with a store, the checks of their contents and the bookmark brought in
// line, which fill in `error` and `note`.
SeasonData openSeasonFiles(const QString& folder, std::optional<common::League> league = std::nullopt);
void completeOpening(SeasonData& opened);

} // namespace tv::shell
