#include "data/season_files_creation.h"

#include "data/bookmark_file.h"
#include "data/connection.h"
#include "data/schema.h"
#include "data/season_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace tv::data {
namespace {

constexpr const char* kTemporarySuffix = ".new";

void syncPath(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0 || ::fsync(fd) != 0) {
        const std::error_code error(errno, std::generic_category());
        if (fd >= 0)
            ::close(fd);
        throw StoreError(QStringLiteral("%1 could not be synced: %2")
                             .arg(QDir::toNativeSeparators(path), QString::fromStdString(error.message()))
                             .toStdString());
    }
    ::close(fd);
}

void renameInto(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), error);
    if (error) {
        throw StoreError(QStringLiteral("%1 could not be put in place: %2")
                             .arg(QDir::toNativeSeparators(to), QString::fromStdString(error.message()))
                             .toStdString());
    }
}

} // namespace

QString SeasonFilesCreation::path(const char* name) const
{
    return QDir(m_folder).filePath(QString::fromLatin1(name));
}

QString SeasonFilesCreation::temporary(const char* name) const
{
    return path(name) + QLatin1String(kTemporarySuffix);
}

// Each temporary and whatever SQLite kept beside it (its journal, super-journals).
void SeasonFilesCreation::removeTemporaries() const
{
    const QDir dir(m_folder);
    for (const char* name : {SeasonStore::kSeasonFile, SeasonStore::kHistoryFile, BookmarkFile::kFileName}) {
        const QString prefix = QString::fromLatin1(name) + QLatin1String(kTemporarySuffix);
        for (const QString& entry : dir.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
            QFile::remove(dir.filePath(entry));
    }
}

void SeasonFilesCreation::completeInterrupted() const
{
    const bool haveSeason = QFileInfo::exists(path(SeasonStore::kSeasonFile));
    const bool haveHistory = QFileInfo::exists(path(SeasonStore::kHistoryFile));
    if (haveSeason)
        return;
    // Teamhist.db is renamed into place only once both temporaries are committed and synced.
    if (haveHistory && QFileInfo::exists(temporary(SeasonStore::kSeasonFile)) &&
        !QFileInfo::exists(temporary(SeasonStore::kHistoryFile))) {
        renameInto(temporary(SeasonStore::kSeasonFile), path(SeasonStore::kSeasonFile));
        syncPath(m_folder, O_RDONLY | O_DIRECTORY);
        return;
    }
    if (!haveHistory)
        removeTemporaries();
}

void SeasonFilesCreation::build() const
{
    const auto connection = openConnection(QFile::encodeName(temporary(SeasonStore::kSeasonFile)).toStdString(),
                                           SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    SQLite::Database& db = *connection;
    SQLite::Statement attach(db, std::string("ATTACH DATABASE ? AS ") + kHistorySchema);
    attach.bind(1, QFile::encodeName(temporary(SeasonStore::kHistoryFile)).toStdString());
    attach.exec();
    for (const char* schema : {"main", kHistorySchema})
        db.exec(std::string("PRAGMA ") + schema + ".synchronous = FULL");
    SQLite::Transaction transaction(db);
    createInitialContents(db, m_league);
    createAddedTables(db);
    writeRecordedBookmark(db, {1, 1}, BookmarkChange::Created);
    transaction.commit();
}

void SeasonFilesCreation::writeBookmarkFile() const
{
    QFile file(temporary(BookmarkFile::kFileName));
    const QByteArray text = formatBookmark({1, 1});
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() || !file.flush() ||
        ::fsync(file.handle()) != 0) {
        throw StoreError(QStringLiteral("%1 could not be written: %2")
                             .arg(QDir::toNativeSeparators(file.fileName()), file.errorString())
                             .toStdString());
    }
}

void SeasonFilesCreation::create() const
{
    bool historyPlaced = false;
    try {
        removeTemporaries();
        build();
        writeBookmarkFile();
        renameInto(temporary(BookmarkFile::kFileName), path(BookmarkFile::kFileName));
        renameInto(temporary(SeasonStore::kHistoryFile), path(SeasonStore::kHistoryFile));
        historyPlaced = true;
        renameInto(temporary(SeasonStore::kSeasonFile), path(SeasonStore::kSeasonFile));
    } catch (const std::exception& e) {
        removeTemporaries();
        if (historyPlaced)
            QFile::remove(path(SeasonStore::kHistoryFile));
        throw StoreError(QStringLiteral("The data files could not be created in %1: %2\n\nNothing of them has been "
                                        "left there. Make sure the folder can be written to, then start again.")
                             .arg(QDir::toNativeSeparators(m_folder), failureText(e))
                             .toStdString());
    }
    // The set is complete either way; this sync only hastens it onto the disk.
    try {
        syncPath(m_folder, O_RDONLY | O_DIRECTORY);
    } catch (const StoreError&) {
    }
}

} // namespace tv::data
