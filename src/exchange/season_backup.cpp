#include "exchange/season_backup.h"

#include "data/bookmark_file.h"
#include "data/file_replacement.h"
#include "data/season_files.h"
#include "data/season_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>
#include <utility>

namespace tv::exchange {
namespace {

[[noreturn]] void fail(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

QString newFolder(const QString& parent, const QString& label, const QDateTime& when)
{
    QString name = QStringLiteral("backup-") + when.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    if (!label.isEmpty())
        name += QLatin1Char('-') + label;
    QString path = QDir(parent).filePath(name);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(parent).filePath(QStringLiteral("%1-%2").arg(name).arg(n));
    if (!QDir().mkpath(path))
        fail(QStringLiteral("The backup folder %1 could not be made.").arg(QDir::toNativeSeparators(path)));
    return path;
}

void copyInto(const QString& from, const QString& to)
{
    QFile source(from);
    QSaveFile target(to);
    if (!source.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1 could not be read: %2").arg(QDir::toNativeSeparators(from), source.errorString()));
    if (!target.open(QIODevice::WriteOnly) || target.write(source.readAll()) != source.size() || !target.commit())
        fail(QStringLiteral("%1 could not be written: %2").arg(QDir::toNativeSeparators(to), target.errorString()));
}

} // namespace

QString ownBackupFolder(const data::SeasonStore& store)
{
    return QDir(store.folder()).filePath(QStringLiteral("backups"));
}

MadeBackup backUpSeason(const data::SeasonStore& store, const QString& parent, const QString& label,
                        const QDateTime& when)
{
    QString folder = newFolder(parent, label, when);
    const QDir from(store.folder());
    const QString bookmarkFile = QString::fromLatin1(data::BookmarkFile::kFileName);
    QString note;
    try {
        store.holdFilesStill([&] {
            QStringList names = data::seasonFileNames();
            for (const char* file : {data::SeasonStore::kSeasonFile, data::SeasonStore::kHistoryFile}) {
                if (const QString journal = QLatin1String(file) + QLatin1String("-journal"); from.exists(journal))
                    names << journal;
            }
            for (const QString& name : names) {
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
    } catch (const std::exception& e) {
        QDir(folder).removeRecursively();
        fail(QStringLiteral("The season could not be backed up: %1").arg(QString::fromUtf8(e.what())));
    }
    return {std::move(folder), note};
}

QString backupProblem(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("There is no folder %1.").arg(QDir::toNativeSeparators(folder));
    const data::FilesInspection found = data::SeasonFiles::inspect(folder, data::JournalUse::Refuse);
    if (!found.sound()) {
        const QString problem = found.unusable.isEmpty() ? found.faults.join(QStringLiteral("; ")) : found.unusable;
        return QStringLiteral("%1 is not a backup of a season: %2.").arg(QDir::toNativeSeparators(folder), problem);
    }
    const data::BookmarkFile bookmark(QDir(folder).filePath(QLatin1String(data::BookmarkFile::kFileName)));
    const data::BookmarkStatus status = bookmark.read().status;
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
    QString kept = backUpSeason(store, ownBackupFolder(store), QStringLiteral("before-restore")).folder;
    try {
        store.replaceFiles(folder);
    } catch (const std::exception& e) {
        fail(QStringLiteral("The season could not be restored: %1").arg(QString::fromUtf8(e.what())));
    }
    return kept;
}

} // namespace tv::exchange
