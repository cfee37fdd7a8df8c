/*
 * Copies a season's files into a new folder and puts such a copy back. backUpSeason copies while
 * the store holds its files still and, when the season itself is sound, tests the copy with
 * backupProblem, the test restoreSeason also makes before it changes anything. restoreSeason then
 * keeps the current files as a backup before replacing them; that order is what leaves a way back.
 * Failures are thrown as std::runtime_error with a text for the user.
 */
#include "exchange/season_backup.h"

#include "common/checked_files.h"
#include "data/bookmark_file.h"
#include "data/file_replacement.h"
#include "data/season_files.h"
#include "data/season_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <stdexcept>
#include <sys/stat.h>
#include <utility>

namespace tv::exchange {
namespace {

[[noreturn]] void fail(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

// A folder made new here, so that nothing in it is there before the copies.
QString newFolder(const QString& parent, const QString& label, const QDateTime& when)
{
    QString name = QStringLiteral("backup-") + when.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    if (!label.isEmpty())
        name += QLatin1Char('-') + label;
    if (!QDir().mkpath(parent))
        fail(QStringLiteral("The folder %1 could not be made.").arg(QDir::toNativeSeparators(parent)));
    QString path = QDir(parent).filePath(name);
    // mkdir fails on a name already taken, where mkpath would succeed and let the copies mix with
    // an older backup. A second backup within the same second therefore gets "-2" and a third
    // "-3". Any other error has to end the loop, since a new number would not cure it.
    for (int n = 2; ::mkdir(QFile::encodeName(path).constData(), 0755) != 0; ++n) {
        if (errno != EEXIST) {
            fail(QStringLiteral("The backup folder %1 could not be made: %2.")
                     .arg(QDir::toNativeSeparators(path), common::failureText(errno)));
        }
        path = QDir(parent).filePath(QStringLiteral("%1-%2").arg(name).arg(n));
    }
    return path;
}

void copyInto(const QString& from, const QString& to)
{
    // The size allowed depends on the file's name, so the name is taken from the source path,
    // without its folder.
    const common::FileContents source =
        common::readRegularFile(from, data::largestSeasonFile(QFileInfo(from).fileName()), common::Links::Refuse);
    if (source.status != common::FileContents::Status::Read)
        fail(source.problem + QLatin1Char('.'));
    if (const QString failure = common::writeNewFile(to, source.bytes); !failure.isEmpty())
        fail(failure + QLatin1Char('.'));
    // Read back as a restore reads it: only what is on the disk counts.
    const common::FileContents copy = common::readRegularFile(to, source.bytes.size(), common::Links::Refuse);
    // Compares the whole content, not just the length. In a backup, the exception also makes
    // backUpSeason remove the folder.
    if (copy.status != common::FileContents::Status::Read || copy.bytes != source.bytes)
        fail(QStringLiteral("%1 does not read back as it was written.").arg(QDir::toNativeSeparators(to)));
}

} // namespace

QString ownBackupFolder(const data::SeasonStore& store)
{
    return QDir(store.folder()).filePath(QStringLiteral("backups"));
}

MadeBackup backUpSeason(const data::SeasonStore& store, const QString& parent, const QString& label,
                        const QDateTime& when)
{
    // Stands outside the try block: when no folder could be made there is nothing to remove, and
    // the message goes out as it is.
    QString folder = newFolder(parent, label, when);
    const QDir from(store.folder());
    const QString bookmarkFile = QString::fromLatin1(data::BookmarkFile::kFileName);
    QString note;
    try {
        // The search for journals is inside the hold along with the copying, so the list of names
        // and the copies belong to the same moment.
        store.holdFilesStill([&] {
            QStringList names = data::seasonFileNames();
            for (const char* file : {data::SeasonStore::kSeasonFile, data::SeasonStore::kHistoryFile}) {
                if (const QString journal = QLatin1String(file) + QLatin1String("-journal"); from.exists(journal))
                    names << journal;
            }
            for (const QString& name : names) {
                // Only the bookmark file may be absent; any other name on the list that cannot be
                // read fails in copyInto and ends the backup.
                if (name == bookmarkFile && !QFileInfo::exists(from.filePath(name))) {
                    note = QStringLiteral("%1 was not in %2, so the backup holds %3 and %4 only; the next game to "
                                          "enter is recorded in %3, and a restore of the backup writes %1 from it.")
                               .arg(bookmarkFile, QDir::toNativeSeparators(store.folder()),
                                    QLatin1String(data::SeasonStore::kSeasonFile),
                                    QLatin1String(data::SeasonStore::kHistoryFile));
                    continue;
                }
                copyInto(from.filePath(name), QDir(folder).filePath(name));
            }
        });
        // Puts the names of the new files on the disk too, before the backup is reported as made.
        if (const QString failure = common::syncFolder(folder); !failure.isEmpty())
            fail(failure + QLatin1Char('.'));
        // Made only once a restore would take it, where the season's files are sound; files
        // that are not are kept as they are, for the user to mend or put aside.
        if (store.writeRefusal().isEmpty()) {
            if (const QString problem = backupProblem(folder); !problem.isEmpty())
                fail(QStringLiteral("the copy does not read back as the season: %1").arg(problem));
        }
    } catch (const std::exception& e) {
        // newFolder made this folder for this call alone, so removing it with all it holds cannot
        // take an older backup along.
        QDir(folder).removeRecursively();
        fail(QStringLiteral("The season could not be backed up: %1").arg(QString::fromUtf8(e.what())));
    }
    return {std::move(folder), note};
}

// Goes from the outside in: the folder, then the kind and size of each file, then what the files
// hold, and last the bookmark. The first step that fails gives the text, so later steps can count
// on the earlier ones.
QString backupProblem(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("There is no folder %1.").arg(QDir::toNativeSeparators(folder));
    // Looked at before anything opens them: a link, a special file or a padded file is not a
    // copy the program made.
    for (const QString& name : data::seasonFileNames()) {
        // Tested below as a link as well as for presence: exists() is false for a link that points
        // to nothing, and such a link must go on to the file check, not be passed over as a
        // missing file.
        const QString path = QDir(folder).filePath(name);
        // A backup may lack GTL.tv when tv.db records the next game (looked at below).
        if (name == QLatin1String(data::BookmarkFile::kFileName) && !QFileInfo(path).isSymLink() &&
            !QFileInfo::exists(path))
            continue;
        const QString problem = common::regularFileProblem(path, data::largestSeasonFile(name));
        if (!problem.isEmpty())
            return QStringLiteral("%1 is not a backup of a season: %2.").arg(QDir::toNativeSeparators(folder), problem);
    }
    const data::FilesInspection found = data::SeasonFiles::inspect(folder, data::JournalUse::Refuse);
    if (!found.sound()) {
        const QString problem = found.unusable.isEmpty() ? found.faults.join(QStringLiteral("; ")) : found.unusable;
        return QStringLiteral("%1 is not a backup of a season: %2.").arg(QDir::toNativeSeparators(folder), problem);
    }
    const data::BookmarkFile bookmark(QDir(folder).filePath(QLatin1String(data::BookmarkFile::kFileName)));
    const data::BookmarkStatus status = bookmark.read().status;
    // A bookmark that was read passes in any case, and a missing one passes only when the next
    // game is recorded. Any other status fails even if the game is recorded.
    if (status != data::BookmarkStatus::Read && !(status == data::BookmarkStatus::Missing && found.recorded)) {
        return QStringLiteral("%1 is not a backup of a season: it holds no readable %2.")
            .arg(QDir::toNativeSeparators(folder), QLatin1String(data::BookmarkFile::kFileName));
    }
    return {};
}

QString restoreSeason(data::SeasonStore& store, const QString& folder)
{
    if (const QString problem = backupProblem(folder); !problem.isEmpty())
        fail(problem + QStringLiteral(" Nothing has been changed."));
    // If this throws, replaceFiles is not reached and the current files stay. The new copy has a
    // folder of its own, so `folder` may itself lie among the program's backups without being
    // overwritten.
    QString kept = backUpSeason(store, ownBackupFolder(store), QStringLiteral("before-restore")).folder;
    try {
        store.replaceFiles(folder);
    } catch (const std::exception& e) {
        // The kept copy exists by now, so the message can tell the user where it is.
        fail(QStringLiteral("The season could not be restored: %1 The season as it was is kept in %2.")
                 .arg(QString::fromUtf8(e.what()), QDir::toNativeSeparators(kept)));
    }
    return kept;
}

} // namespace tv::exchange
