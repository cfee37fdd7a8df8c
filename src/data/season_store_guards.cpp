#include "data/bookmark_file.h"
#include "data/journal_check.h"
#include "data/schema.h"
#include "data/season_store.h"
#include "data/storage_access.h"
#include "data/store_checks.h"
#include "data/super_journals.h"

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
    auto db = std::make_unique<SQLite::Database>(location(seasonPath, access), flags);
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

// Everything that keeps the files from being written is found here or by the opening checks,
// before anything is written: storage that refuses writes and a journal that must not be played
// back decide how the files are opened.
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
    setReadOnlyReasons(reasons);
    m_checksPending = true;
}

// Damage turns the connection read-only where it stands, so that statements already prepared
// on it stay valid.
void SeasonStore::completeOpeningChecks() const
{
    if (!m_checksPending)
        return;
    m_checksPending = false;
    QStringList damage = damageFound(*m_db);
    if (damage.isEmpty() && m_writeRefusal.isEmpty()) {
        try {
            useRollbackJournals(*m_db);
            prepareAddedTables();
        } catch (const std::exception& e) {
            damage << QString::fromUtf8(e.what());
        }
    }
    if (!damage.isEmpty()) {
        m_db->exec("PRAGMA query_only = 1");
        setReadOnlyReasons(m_readOnlyReasons + damage);
    } else if (m_writeRefusal.isEmpty()) {
        removeOrphanedSuperJournals(m_folder);
    }
}

void SeasonStore::setReadOnlyReasons(const QStringList& reasons) const
{
    m_readOnlyReasons = reasons;
    m_writeRefusal.clear();
    if (!reasons.isEmpty()) {
        m_writeRefusal = QStringLiteral("The data files in %1 are open read-only: %2.\n\nYou can look at everything, "
                                        "but nothing can be saved, and the files are left as they are.")
                             .arg(QDir::toNativeSeparators(m_folder), reasons.join(QStringLiteral("; ")));
    }
}

QString SeasonStore::writeRefusal() const
{
    completeOpeningChecks();
    return m_writeRefusal;
}

void SeasonStore::requireWritable() const
{
    completeOpeningChecks();
    if (!m_writeRefusal.isEmpty())
        throw StoreError(m_writeRefusal.toStdString());
}

} // namespace tv::data
