#pragma once

#include "common/league_layout.h"

#include <QString>

namespace tv::shell {

// Whether `folder` holds a season: a tv.db or a Teamhist.db (a half set is a season too, which
// the opening refuses rather than creating over it).
bool holdsSeason(const QString& folder);

// The folder a user typed for a new season, as a whole path: "~" stands for the home folder.
// Empty when it names none or is not a whole path.
QString typedFolder(const QString& typed);

// Why a new season cannot be made in `folder`, worded for the user; empty when it can: the folder
// is missing (it is then created) or empty, and may be written.
QString newSeasonFolderRefusal(const QString& folder);

// Makes a new season of `league` in `folder` (created when missing), holding the folder's lock
// while it does, so that no copy of the program starts on it meanwhile. Empty when done;
// otherwise why not, worded for the user, and nothing of the new season is left behind.
QString createSeasonFolder(const QString& folder, common::League league);

} // namespace tv::shell
