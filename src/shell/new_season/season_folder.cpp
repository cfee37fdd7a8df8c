/*
 * Turns what a user typed into a whole path, checks that a new season may go there, and makes it.
 * createSeasonFolder() runs the check itself, then makes the folder if needed, takes its lock and
 * lets the store's constructor do the creating. Failures travel as text for the user, and an empty
 * string means there is nothing against it.
 */
#include "shell/new_season/season_folder.h"

#include "data/folder_lock.h"
#include "data/season_store.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace tv::shell {
namespace {

const QString kNothingWritten = QStringLiteral("Nothing has been written.");

QString shown(const QString& folder)
{
    return QDir::toNativeSeparators(folder);
}

} // namespace

bool holdsSeason(const QString& folder)
{
    const QDir dir(folder);
    return dir.exists(QLatin1String(data::SeasonStore::kSeasonFile)) ||
           dir.exists(QLatin1String(data::SeasonStore::kHistoryFile));
}

QString typedFolder(const QString& typed)
{
    QString path = typed.trimmed();
    // Only a bare "~" or a leading "~/" is expanded: with the home folder /home/me,
    // "~/Seasons/2026/" becomes "/home/me/Seasons/2026", while "~me/x" stays relative and gives an
    // empty result.
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path.replace(0, 1, QDir::homePath());
    if (path.isEmpty() || QDir::isRelativePath(path))
        return {};
    return QDir::cleanPath(path);
}

QString newSeasonFolderRefusal(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return {};
    if (!info.isDir())
        return QStringLiteral("%1 is a file, not a folder. Choose an empty folder for the new season. %2")
            .arg(shown(folder), kNothingWritten);
    const QString ownFolder =
        QStringLiteral("A new season needs a folder of its own: choose an empty folder, or make a new one.");
    // Tested before emptiness, so that the message names the season and not just a folder in use.
    if (holdsSeason(folder))
        return QStringLiteral("%1 already holds a season. %2 %3").arg(shown(folder), ownFolder, kNothingWritten);
    const QDir dir(folder);
    // Comes before the emptiness test, since a folder that cannot be read would list as empty.
    if (!dir.isReadable() || !info.isExecutable())
        return QStringLiteral("You may not read the folder %1. %2").arg(shown(folder), kNothingWritten);
    if (!dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return QStringLiteral("%1 is not empty. %2 %3").arg(shown(folder), ownFolder, kNothingWritten);
    if (!info.isWritable())
        return QStringLiteral("You may not write in the folder %1. Choose a folder of your own. %2")
            .arg(shown(folder), kNothingWritten);
    return {};
}

QString createSeasonFolder(const QString& folder, common::League league)
{
    if (QString refusal = newSeasonFolderRefusal(folder); !refusal.isEmpty())
        return refusal;
    // Noted before mkpath(), as it decides below whether the folder may be taken away again.
    const bool existed = QFileInfo::exists(folder);
    if (!existed && !QDir().mkpath(folder))
        return QStringLiteral("The folder %1 could not be created. %2").arg(shown(folder), kNothingWritten);
    QString failure;
    {
        const data::FolderLock lock(folder);
        if (!lock.refusal().isEmpty()) {
            failure = lock.refusal();
        } else {
            try {
                // Constructing is the whole job; the store is destroyed again at once, while the
                // lock is still held.
                data::SeasonStore created(folder, league);
            } catch (const std::exception& e) {
                failure = QStringLiteral("The new season could not be made in %1: %2")
                              .arg(shown(folder), QString::fromUtf8(e.what()));
            }
            // Removed while still held, so no copy starting meanwhile takes the folder.
            if (!failure.isEmpty())
                QDir(folder).remove(QLatin1String(data::FolderLock::kFileName));
        }
    }
    // After the inner block, so the lock object is gone; rmdir() removes an empty folder only, and
    // one that was there before is left.
    if (!failure.isEmpty() && !existed)
        QDir().rmdir(folder);
    return failure;
}

} // namespace tv::shell
