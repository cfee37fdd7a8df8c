#pragma once

#include <QDateTime>
#include <QString>

namespace tv::data {
class SeasonStore;
}

namespace tv::exchange {

// Where the program keeps the backups it makes by itself: "backups" in the data folder.
QString ownBackupFolder(const data::SeasonStore& store);

// A backup made: its folder, and what the user is to be told of it (empty when nothing).
struct MadeBackup {
    QString folder;
    QString note;
};

// Copies tv.db, Teamhist.db and GTL.tv, as one consistent set, into a new folder inside
// `parent` named by `when` ("backup-2026-12-21-134502", then `label` when given). Without GTL.tv
// it copies the other two and the note says so: the next game is recorded in tv.db. A journal
// left beside a file (one that could not be played back) is kept with it. Throws
// std::runtime_error, worded for the user, with nothing left behind.
MadeBackup backUpSeason(const data::SeasonStore& store, const QString& parent, const QString& label = {},
                        const QDateTime& when = QDateTime::currentDateTime());

// Empty when `folder` holds a set the program would open, GTL.tv in it or the next game recorded
// in its tv.db; else why it is not a backup.
QString backupProblem(const QString& folder);

// Puts the set in `folder` in place of the current files, which are kept first as a backup
// of their own in ownBackupFolder; gives where they were kept. A stop at any moment leaves
// the old set or the new one. Throws std::runtime_error, changing nothing, when `folder` is
// not a backup or the current set could not be kept.
QString restoreSeason(data::SeasonStore& store, const QString& folder);

} // namespace tv::exchange
