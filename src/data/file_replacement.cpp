#include "data/file_replacement.h"

#include "data/bookmark_file.h"
#include "data/season_store.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tv::data {
namespace {

constexpr const char* kStagedSuffix = ".incoming";
constexpr const char* kMarker = "replacement.ready";

QString staged(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name + QLatin1String(kStagedSuffix));
}

// A rename is durable only once the folder that holds it has been synced.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool writeDurably(const QByteArray& bytes, const QString& to, QString* error)
{
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.commit()) {
        *error = QStringLiteral("%1 could not be written: %2").arg(QDir::toNativeSeparators(to), target.errorString());
        return false;
    }
    return true;
}

bool copyDurably(const QString& from, const QString& to, QString* error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1 could not be read: %2").arg(QDir::toNativeSeparators(from), source.errorString());
        return false;
    }
    const QByteArray bytes = source.readAll();
    if (bytes.size() != source.size()) {
        *error = QStringLiteral("%1 could not be read: %2").arg(QDir::toNativeSeparators(from), source.errorString());
        return false;
    }
    return writeDurably(bytes, to, error);
}

// Once the marker is written the old set is going: a journal beside it (one that could not be
// played back, kept with the old files) must not be played into the new one.
void dropJournals(const QString& folder)
{
    for (const char* name : {SeasonStore::kSeasonFile, SeasonStore::kHistoryFile})
        QFile::remove(QDir(folder).filePath(QLatin1String(name) + QLatin1String("-journal")));
}

void dropStaged(const QString& folder)
{
    for (const QString& name : seasonFileNames())
        QFile::remove(staged(folder, name));
}

// Renames every staged copy that is still there over its file; true when none failed.
bool renameStaged(const QString& folder, QString* error)
{
    bool all = true;
    for (const QString& name : seasonFileNames()) {
        const QString from = staged(folder, name);
        if (!QFile::exists(from))
            continue;
        if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(QDir(folder).filePath(name))) != 0) {
            all = false;
            if (error)
                *error = QStringLiteral("%1 could not be put in place.").arg(name);
        }
    }
    syncFolder(folder);
    return all;
}

} // namespace

QStringList seasonFileNames()
{
    return {QString::fromLatin1(SeasonStore::kSeasonFile), QString::fromLatin1(SeasonStore::kHistoryFile),
            QString::fromLatin1(BookmarkFile::kFileName)};
}

bool stageReplacement(const QString& folder, const QString& source, const std::optional<Bookmark>& recorded,
                      QString* error)
{
    for (const QString& name : seasonFileNames()) {
        const QString from = QDir(source).filePath(name);
        const bool fromRecord = name == QLatin1String(BookmarkFile::kFileName) && recorded && !QFile::exists(from);
        const bool copied = fromRecord ? writeDurably(formatBookmark(*recorded), staged(folder, name), error)
                                       : copyDurably(from, staged(folder, name), error);
        if (!copied) {
            dropStaged(folder);
            return false;
        }
    }
    syncFolder(folder);
    return true;
}

bool commitReplacement(const QString& folder, QString* error)
{
    QSaveFile marker(QDir(folder).filePath(QLatin1String(kMarker)));
    if (!marker.open(QIODevice::WriteOnly) || marker.write(seasonFileNames().join(QLatin1Char('\n')).toUtf8()) < 0 ||
        !marker.commit()) {
        *error = QStringLiteral("The replacement could not be started: %1").arg(marker.errorString());
        dropStaged(folder);
        return false;
    }
    syncFolder(folder);
    dropJournals(folder);
    const bool renamed = renameStaged(folder, error);
    if (renamed) {
        QFile::remove(QDir(folder).filePath(QLatin1String(kMarker)));
        syncFolder(folder);
    }
    return renamed;
}

void finishReplacement(const QString& folder)
{
    const QString marker = QDir(folder).filePath(QLatin1String(kMarker));
    if (!QFile::exists(marker)) {
        dropStaged(folder);
        return;
    }
    dropJournals(folder);
    if (renameStaged(folder, nullptr)) {
        QFile::remove(marker);
        syncFolder(folder);
    }
}

} // namespace tv::data
