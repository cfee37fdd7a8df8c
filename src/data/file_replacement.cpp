#include "data/file_replacement.h"

#include "common/checked_files.h"
#include "data/bookmark_file.h"
#include "data/season_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace tv::data {
namespace {

constexpr const char* kStagedSuffix = ".incoming";
constexpr const char* kMarker = "replacement.ready";

QString staged(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(stagedName(name));
}

// A rename is durable only once the folder that holds it has been synced; the staged copies
// and the marker are checked on their own, so a failed sync here is no worse than a crash.
void syncFolder(const QString& folder)
{
    common::syncFolder(folder);
}

// A staged copy is made new: whatever held its name before (a copy left by a stop, a link) goes.
bool writeDurably(const QByteArray& bytes, const QString& to, QString* error)
{
    QFile::remove(to);
    if (const QString failure = common::writeNewFile(to, bytes); !failure.isEmpty()) {
        *error = failure + QLatin1Char('.');
        return false;
    }
    return true;
}

bool copyDurably(const QString& from, const QString& to, QString* error)
{
    const QString name = QFileInfo(from).fileName();
    const common::FileContents source = common::readRegularFile(from, largestSeasonFile(name), common::Links::Refuse);
    if (source.status != common::FileContents::Status::Read) {
        *error = source.problem + QLatin1Char('.');
        return false;
    }
    return writeDurably(source.bytes, to, error);
}

// Once the marker is written the old set is going: a journal beside it (one that could not be
// played back, kept with the old files) must not be played into the new one.
void dropJournals(const QString& folder)
{
    for (const char* name : {SeasonStore::kSeasonFile, SeasonStore::kHistoryFile})
        QFile::remove(QDir(folder).filePath(QLatin1String(name) + QLatin1String("-journal")));
}

// Renames every staged copy that is still there over its file; true when none failed.
bool renameStaged(const QString& folder, QString* error)
{
    QStringList failed;
    for (const QString& name : seasonFileNames()) {
        const QString from = staged(folder, name);
        if (!QFile::exists(from))
            continue;
        if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(QDir(folder).filePath(name))) != 0)
            failed << name;
    }
    syncFolder(folder);
    if (failed.isEmpty())
        return true;
    if (error) {
        const QString last = failed.takeLast();
        const QString names =
            failed.isEmpty() ? last : QStringLiteral("%1 and %2").arg(failed.join(QStringLiteral(", ")), last);
        *error = QStringLiteral("%1 could not be put in place.").arg(names);
    }
    return false;
}

} // namespace

QString stagedName(const QString& name)
{
    return name + QLatin1String(kStagedSuffix);
}

void discardReplacement(const QString& folder)
{
    for (const QString& name : seasonFileNames())
        QFile::remove(staged(folder, name));
}

qint64 largestSeasonFile(const QString& name)
{
    return name == QLatin1String(BookmarkFile::kFileName) ? BookmarkFile::kLargestSize : kLargestDatabase;
}

bool replacementPending(const QString& folder)
{
    return QFileInfo::exists(QDir(folder).filePath(QLatin1String(kMarker)));
}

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
            discardReplacement(folder);
            return false;
        }
    }
    if (const QString failure = common::syncFolder(folder); !failure.isEmpty()) {
        *error = failure + QLatin1Char('.');
        discardReplacement(folder);
        return false;
    }
    return true;
}

bool commitReplacement(const QString& folder, QString* error)
{
    const QString failure = common::replaceFile(QDir(folder).filePath(QLatin1String(kMarker)),
                                                seasonFileNames().join(QLatin1Char('\n')).toUtf8());
    if (!failure.isEmpty()) {
        *error = QStringLiteral("%1: %2. Nothing has been changed.").arg(kReplacementNotStarted, failure);
        discardReplacement(folder);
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
        discardReplacement(folder);
        return;
    }
    dropJournals(folder);
    if (renameStaged(folder, nullptr)) {
        QFile::remove(marker);
        syncFolder(folder);
    }
}

} // namespace tv::data
