#include "data/season_files.h"

#include "data/bookmark_file.h"
#include "data/connection.h"
#include "data/file_replacement.h"
#include "data/foreign_objects.h"
#include "data/journal_check.h"
#include "data/schema.h"
#include "data/season_files_creation.h"
#include "data/season_store.h"
#include "data/storage_access.h"
#include "data/store_checks.h"
#include "data/super_journals.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <functional>
#include <utility>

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
    std::unique_ptr<SQLite::Database> db;
    named(SeasonStore::kSeasonFile, [&] {
        db = openConnection(location(seasonPath, access), flags);
        db->setBusyTimeout(2000);
        db->execAndGet("SELECT count(*) FROM main.sqlite_master");
    });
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

// One look at the files: what it found, and the connection opened as the findings allow
// (none when they cannot be used).
struct Look {
    FilesInspection found;
    std::unique_ptr<SQLite::Database> db;
    // A file far larger than any season's: opened read-only, its contents never read through.
    bool tooLarge = false;
};

// Which files of a folder a look opens: the season's, or the copies staged to replace them.
enum class Copies { Own, Staged };

// What keeps readable files from being written: an object the program does not make (never
// given a save to run in) and the damage the checks of the contents find. `sound` is the layout
// of files an opening has found the tables and columns the program needs in; files only looked
// at have not been asked yet.
QStringList contentFaults(SQLite::Database& db, std::optional<common::League> sound = std::nullopt)
{
    QStringList faults;
    // One read: each file is locked and its pages are taken up once, and every check sees the
    // same state of the files.
    std::optional<SQLite::Transaction> reading;
    try {
        reading.emplace(db);
    } catch (const std::exception&) {
    }
    // Files too damaged to be read through are named by the checks of damage.
    try {
        const std::optional<common::League> league =
            sound ? sound : (schemaProblem(db).isEmpty() ? recordedLeague(db) : std::nullopt);
        if (league) {
            if (const auto foreign = foreignObject(db, *league))
                faults << *foreign;
        }
    } catch (const std::exception&) {
    }
    return faults << damageFound(db, sound);
}

// Storage that refuses writes and a journal that must not be played back decide how the files
// are opened; damage found once they are open turns the connection read-only. The opening
// leaves the checks of the contents to SeasonFiles::completeChecks().
Look look(const QString& folder, JournalUse use, bool checkContents, Copies copies = Copies::Own)
{
    Look look;
    FilesInspection& found = look.found;
    const QDir dir(folder);
    const auto pathOf = [&](const char* file) {
        const QString name = QLatin1String(file);
        return dir.filePath(copies == Copies::Staged ? stagedName(name) : name);
    };
    const QString seasonPath = pathOf(SeasonStore::kSeasonFile);
    const QString historyPath = pathOf(SeasonStore::kHistoryFile);
    Access access = Access::ReadOnly;
    if (use == JournalUse::PlayBack) {
        found.storage =
            readOnlyStorage(folder, {QLatin1String(SeasonStore::kSeasonFile), QLatin1String(SeasonStore::kHistoryFile),
                                     QLatin1String(BookmarkFile::kFileName)});
        access = found.storage.isEmpty() ? Access::ReadWrite : Access::ReadOnly;
    }
    for (const auto& [path, file] :
         {std::pair{seasonPath, SeasonStore::kSeasonFile}, std::pair{historyPath, SeasonStore::kHistoryFile}}) {
        if (!QFileInfo(path).isFile()) {
            found.unusable =
                QStringLiteral("%1 holds no %2").arg(QDir::toNativeSeparators(folder), QLatin1String(file));
            return look;
        }
        const JournalFinding journal = inspectJournal(path);
        if (use == JournalUse::Refuse && journal != JournalFinding::None) {
            found.unusable = QStringLiteral("%1 has a journal beside it, left by a save that did not finish")
                                 .arg(QLatin1String(file));
            return look;
        }
        if (journal == JournalFinding::Foreign) {
            found.faults << foreignJournalReason(QLatin1String(file));
            access = Access::Frozen;
        }
        if (QFileInfo(path).size() > kLargestDatabase) {
            found.faults << QStringLiteral("%1 is larger than %2 MB, far beyond any season's file, and has not been "
                                           "checked; move it out of the folder and restore a backup")
                                .arg(QLatin1String(file))
                                .arg(kLargestDatabase / (1024 * 1024));
            access = access == Access::ReadWrite ? Access::ReadOnly : access;
            look.tooLarge = true;
        }
    }
    try {
        look.db = connect(seasonPath, historyPath, access);
        const QStringList damage = checkContents && !look.tooLarge ? contentFaults(*look.db) : QStringList();
        if (!damage.isEmpty() && access == Access::ReadWrite) {
            look.db.reset(); // nothing is prepared on it yet
            look.db = connect(seasonPath, historyPath, Access::ReadOnly);
        }
        found.faults << damage;
        // Files too damaged even to be looked at are refused, naming the damage.
        try {
            found.unusable = schemaProblem(*look.db);
            if (const auto recorded = found.unusable.isEmpty() ? readRecordedBookmark(*look.db) : std::nullopt)
                found.recorded = recorded->bookmark;
        } catch (const std::exception& e) {
            found.unusable = damage.isEmpty() ? QString::fromUtf8(e.what()) : damage.join(QStringLiteral("; "));
        }
    } catch (const std::exception& e) {
        found.unusable = QString::fromUtf8(e.what());
    }
    if (!found.unusable.isEmpty())
        look.db.reset();
    return look;
}

// Empty when the copies staged in `folder` are a sound set with a readable GTL.tv; otherwise
// what is wrong with them.
QString stagedProblem(const QString& folder)
{
    const FilesInspection staged = look(folder, JournalUse::Refuse, true, Copies::Staged).found;
    if (!staged.sound())
        return staged.unusable.isEmpty() ? staged.faults.join(QStringLiteral("; ")) : staged.unusable;
    const QString bookmark = stagedName(QLatin1String(BookmarkFile::kFileName));
    if (BookmarkFile(QDir(folder).filePath(bookmark)).read().status != BookmarkStatus::Read)
        return QStringLiteral("%1 does not read as a week and a game").arg(bookmark);
    return {};
}

} // namespace

SeasonFiles::SeasonFiles(QString folder, common::League newSeason) : m_folder(std::move(folder)), m_newSeason(newSeason)
{
    open();
}

SeasonFiles::~SeasonFiles() = default;

SQLite::Database& SeasonFiles::db() const
{
    if (!m_db)
        throw StoreError(m_writeRefusal.toStdString());
    return *m_db;
}

FilesInspection SeasonFiles::inspect(const QString& folder, JournalUse use)
{
    return look(folder, use, true).found;
}

std::optional<common::League> SeasonFiles::recordedLeagueIn(const QString& folder)
{
    const QDir dir(folder);
    try {
        const auto db = connect(dir.filePath(QLatin1String(SeasonStore::kSeasonFile)),
                                dir.filePath(QLatin1String(SeasonStore::kHistoryFile)), Access::ReadOnly);
        return recordedLeague(*db);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void SeasonFiles::open()
{
    finishReplacement(m_folder);
    const QDir dir(m_folder);
    SeasonFilesCreation(m_folder).completeInterrupted();
    const bool haveSeason = QFileInfo::exists(dir.filePath(QLatin1String(SeasonStore::kSeasonFile)));
    const bool haveHistory = QFileInfo::exists(dir.filePath(QLatin1String(SeasonStore::kHistoryFile)));
    if (haveSeason != haveHistory) {
        throw StoreError(QStringLiteral("%1 is in %2, but %3 is missing. The two files belong together; "
                                        "nothing has been changed. Put the missing file back beside the other.")
                             .arg(haveSeason ? SeasonStore::kSeasonFile : SeasonStore::kHistoryFile,
                                  QDir::toNativeSeparators(m_folder),
                                  haveSeason ? SeasonStore::kHistoryFile : SeasonStore::kSeasonFile)
                             .toStdString());
    }
    if (!haveSeason)
        SeasonFilesCreation(m_folder, m_newSeason).create();

    QString problem;
    try {
        openInspected();
    } catch (const std::exception& e) {
        problem = QString::fromUtf8(e.what());
    }
    if (!problem.isEmpty()) {
        m_db.reset();
        throw StoreError(QStringLiteral("The data files in %1 cannot be used: %2. They have been left as they are; "
                                        "put back a copy of them, or move them out of the folder to start afresh.")
                             .arg(QDir::toNativeSeparators(m_folder), problem)
                             .toStdString());
    }
}

// Everything that keeps the files from being written is found before anything is written: at
// the opening, or by the checks that follow it.
void SeasonFiles::openInspected()
{
    Look opened = look(m_folder, JournalUse::PlayBack, false);
    if (!opened.found.unusable.isEmpty())
        throw StoreError(opened.found.unusable.toStdString());
    m_db = std::move(opened.db);
    m_league = recordedLeague(*m_db).value_or(common::League::Y1997);
    QStringList faults = opened.found.faults;
    // Files half replaced are neither the old season nor the new one: nothing is written to them
    // until an opening has put every copy in place.
    if (replacementPending(m_folder)) {
        faults << QStringLiteral("a restore is not finished, as some of the backup's files could not be put in place "
                                 "yet; the next opening tries again");
    }
    refuseWritesFor(opened.found.storage + faults);
    m_storageRefusal = opened.found.storage.isEmpty() ? QString() : m_writeRefusal;
    m_checksPending = !opened.tooLarge;
    // Files from before a table was added get it at once, the checks first: reads need it.
    m_tablesToAdd = m_reasons.isEmpty() && !hasAddedTables(*m_db);
    if (m_tablesToAdd)
        completeChecks();
}

// Damage turns the connection read-only where it stands, so that the statements already
// prepared on it stay valid.
void SeasonFiles::completeChecks() const
{
    if (!std::exchange(m_checksPending, false) || !m_db)
        return;
    // The opening refused files without the tables and columns the program needs.
    QStringList damage = contentFaults(*m_db, m_league);
    if (damage.isEmpty() && m_reasons.isEmpty()) {
        try {
            useRollbackJournals(*m_db);
            if (std::exchange(m_tablesToAdd, false))
                prepareAddedTables();
        } catch (const std::exception& e) {
            damage << failureText(e);
        }
    }
    if (!damage.isEmpty()) {
        m_db->exec("PRAGMA query_only = 1");
        refuseWritesFor(m_reasons + damage);
    } else if (m_reasons.isEmpty()) {
        removeOrphanedSuperJournals(m_folder);
    }
}

const QString& SeasonFiles::writeRefusal() const
{
    completeChecks();
    return m_writeRefusal;
}

void SeasonFiles::refuseWritesFor(const QStringList& reasons) const
{
    m_reasons = reasons;
    m_writeRefusal.clear();
    if (!reasons.isEmpty()) {
        m_writeRefusal = QStringLiteral("The data files in %1 are open read-only: %2.\n\nYou can look at everything, "
                                        "but nothing can be saved, and the files are left as they are.")
                             .arg(QDir::toNativeSeparators(m_folder), reasons.join(QStringLiteral("; ")));
    }
}

void SeasonFiles::prepareAddedTables() const
{
    // Deferred: an opening that finds everything in place writes nothing.
    SQLite::Transaction transaction(*m_db);
    createAddedTables(*m_db);
    if (!readRecordedBookmark(*m_db)) {
        const BookmarkReading file = BookmarkFile(QDir(m_folder).filePath(BookmarkFile::kFileName)).read();
        if (file.status == BookmarkStatus::Read)
            writeRecordedBookmark(*m_db, file.bookmark, BookmarkChange::Edited);
    }
    transaction.commit();
}

void SeasonFiles::replace(const QString& source)
{
    const FilesInspection set = inspect(source, JournalUse::Refuse);
    if (!set.sound()) {
        throw StoreError(QStringLiteral("%1 Nothing has been changed.")
                             .arg(set.unusable.isEmpty() ? set.faults.join(QStringLiteral("; ")) : set.unusable)
                             .toStdString());
    }
    QString error;
    if (!stageReplacement(m_folder, source, set.recorded, &error))
        throw StoreError(QStringLiteral("%1 Nothing has been changed.").arg(error).toStdString());
    // What goes in place is what was looked at: a backup file changed after its look is caught
    // in its copy.
    if (const QString problem = stagedProblem(m_folder); !problem.isEmpty()) {
        discardReplacement(m_folder);
        throw StoreError(QStringLiteral("the files copied from %1 are not the ones that were checked: %2. Nothing "
                                        "has been changed.")
                             .arg(QDir::toNativeSeparators(source), problem)
                             .toStdString());
    }
    m_db.reset();
    const bool committed = commitReplacement(m_folder, &error);
    // The opening finishes renames that failed where it can; what the folder then holds
    // decides whether the new set is in place, not what a failed call reported.
    try {
        open();
    } catch (const std::exception& e) {
        // A failing disk: nothing is read or written until a later opening succeeds.
        m_checksPending = false;
        m_writeRefusal = QStringLiteral("The backup's files are in place in %1, but they could not be opened again, so "
                                        "nothing can be read or saved until Tallyvane is started again. The opening "
                                        "said: %2")
                             .arg(QDir::toNativeSeparators(m_folder), QString::fromUtf8(e.what()));
        m_reasons = {m_writeRefusal};
        throw StoreError(m_writeRefusal.toStdString());
    }
    if (!committed && replacementPending(m_folder)) {
        throw StoreError(QStringLiteral("%1 The rest of the backup is put in place the next time the season is "
                                        "opened; until then the files are open read-only.")
                             .arg(error)
                             .toStdString());
    }
    if (!committed && error.startsWith(kReplacementNotStarted))
        throw StoreError(error.toStdString());
}

} // namespace tv::data
