#include "data/bookmark_file.h"
#include "data/connection.h"
#include "data/foreign_objects.h"
#include "data/journal_check.h"
#include "data/schema.h"
#include "data/season_store.h"
#include "data/storage_access.h"
#include "data/store_checks.h"

#include <QDir>
#include <QUrl>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <functional>

namespace tv::data {
namespace {

enum class Access {
    ReadWrite,
    ReadOnly,
    // Read-only, with every journal beside the files left unread and unplayed.
    Frozen,
};

std::string location(const QString& path, Access access)
{
    if (access == Access::ReadWrite)
        return path.toStdString();
    QUrl url = QUrl::fromLocalFile(QDir::cleanPath(QDir(path).absolutePath()));
    url.setQuery(access == Access::Frozen ? QStringLiteral("immutable=1") : QStringLiteral("mode=ro"));
    return url.toString(QUrl::FullyEncoded).toStdString();
}

std::unique_ptr<SQLite::Database> connect(const QString& seasonPath, const QString& historyPath, Access access)
{
    const int flags = access == Access::ReadWrite ? SQLite::OPEN_READWRITE : SQLite::OPEN_READONLY | SQLite::OPEN_URI;
    auto db = openConnection(location(seasonPath, access), flags);
    db->setBusyTimeout(2000);
    // Each file's schema is read here first; one that cannot be read is named.
    const auto named = [](const char* file, const std::function<void()>& step) {
        try {
            step();
        } catch (const SQLite::Exception& e) {
            throw StoreError(QStringLiteral("%1 is damaged (%2)")
                                 .arg(QLatin1String(file), QString::fromUtf8(e.what()))
                                 .toStdString());
        }
    };
    named(SeasonStore::kSeasonFile, [&] { db->execAndGet("SELECT count(*) FROM main.sqlite_master"); });
    named(SeasonStore::kHistoryFile, [&] {
        SQLite::Statement attach(*db, std::string("ATTACH DATABASE ? AS ") + kHistorySchema);
        attach.bind(1, location(historyPath, access));
        attach.exec();
        db->execAndGet(std::string("SELECT count(*) FROM ") + kHistorySchema + ".sqlite_master");
    });
    return db;
}

void useRollbackJournals(SQLite::Database& db)
{
    for (const char* schema : {"main", kHistorySchema}) {
        const std::string prefix = std::string("PRAGMA ") + schema + ".";
        if (db.execAndGet(prefix + "journal_mode = DELETE").getString() != "delete")
            throw StoreError("The data files could not be set up for safe saving.");
        db.exec(prefix + "synchronous = FULL");
    }
}

QString foreignJournalReason(const QString& file)
{
    return QStringLiteral("%1-journal does not belong to %1 (it was written for another state of the file, for "
                          "example before an older copy was put back), and playing it back would damage %1, so it "
                          "has not been used; once you are sure %1 is the copy you want, move %1-journal out of the "
                          "folder")
        .arg(file);
}

} // namespace

// Everything that keeps the files from being written is found here, before anything is
// written: storage that refuses writes and a journal that must not be played back decide how
// the files are opened; damage found once they are open turns the connection read-only.
void SeasonStore::openGuarded(const QString& seasonPath, const QString& historyPath)
{
    QStringList reasons = readOnlyStorage(
        m_folder, {QLatin1String(kSeasonFile), QLatin1String(kHistoryFile), QLatin1String(BookmarkFile::kFileName)});
    Access access = reasons.isEmpty() ? Access::ReadWrite : Access::ReadOnly;
    for (const auto& [path, file] : {std::pair{seasonPath, kSeasonFile}, std::pair{historyPath, kHistoryFile}}) {
        if (inspectJournal(path) == JournalFinding::Foreign) {
            reasons << foreignJournalReason(QLatin1String(file));
            access = Access::Frozen;
        }
    }
    m_db = connect(seasonPath, historyPath, access);

    // An object the program does not make is never given a save to run in. Files too damaged
    // to be read through are named by the checks of damage.
    QStringList damage;
    try {
        if (schemaProblem(*m_db).isEmpty()) {
            if (const auto foreign = foreignObject(*m_db))
                damage << *foreign;
        }
    } catch (const std::exception&) {
    }
    damage << damageFound(*m_db);
    if (!damage.isEmpty()) {
        if (access == Access::ReadWrite) {
            m_db.reset(); // nothing is prepared on it yet
            m_db = connect(seasonPath, historyPath, Access::ReadOnly);
        }
        // Files too damaged even to be looked at are refused, naming the damage.
        try {
            schemaProblem(*m_db);
        } catch (const std::exception&) {
            throw StoreError(damage.join(QStringLiteral("; ")).toStdString());
        }
    }
    reasons << damage;
    if (reasons.isEmpty())
        useRollbackJournals(*m_db);
    if (!reasons.isEmpty()) {
        m_writeRefusal = QStringLiteral("The data files in %1 are open read-only: %2.\n\nYou can look at everything, "
                                        "but nothing can be saved, and the files are left as they are.")
                             .arg(QDir::toNativeSeparators(m_folder), reasons.join(QStringLiteral("; ")));
    }
}

void SeasonStore::requireWritable() const
{
    if (!m_writeRefusal.isEmpty())
        throw StoreError(m_writeRefusal.toStdString());
}

} // namespace tv::data
