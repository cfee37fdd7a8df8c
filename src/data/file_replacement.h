#pragma once

#include "data/bookmark_file.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tv::data {

// The three files of a season, in the order they are copied and replaced.
QStringList seasonFileNames();

// Far beyond any season's database (a full season's files take well under a megabyte), so a
// padded or endless file is refused before it is read.
inline constexpr qint64 kLargestDatabase = 8 * 1024 * 1024;
// The most a season file named `name` may hold.
qint64 largestSeasonFile(const QString& name);

// Replaces the season files of a folder by another set so that a stop at any moment leaves
// the old set or the new one: the new files are first copied beside the old ones, then a
// marker file records that they are complete, then each is renamed over its old file, and
// the marker goes last. An opening that finds the marker finishes the renames; one that finds
// copies without it removes them. The old files' journals go once the marker is written.

// The name a staged copy of the season file `name` takes beside it.
QString stagedName(const QString& name);

// Copies the files of `source` beside those of `folder` and makes them durable; a `source`
// without GTL.tv gets one naming `recorded` (the bookmark its tv.db records). False, with the
// copies removed and the folder as it was, when one could not be copied.
bool stageReplacement(const QString& folder, const QString& source, const std::optional<Bookmark>& recorded,
                      QString* error);

// Removes the staged copies of a replacement not committed.
void discardReplacement(const QString& folder);

// How the error of a commit that changed nothing begins.
inline const QString kReplacementNotStarted = QStringLiteral("The replacement could not be started");

// Puts the staged copies in place. The data files must be closed. False when the marker could
// not be written (nothing changed) or a rename failed (the next opening finishes it).
bool commitReplacement(const QString& folder, QString* error);

// Whether a committed replacement still waits to be finished (its marker is there).
bool replacementPending(const QString& folder);

// At opening: finishes a replacement that was committed, or drops one that was not.
void finishReplacement(const QString& folder);

} // namespace tv::data
