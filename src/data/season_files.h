#pragma once

#include "common/league_layout.h"
#include "data/bookmark_file.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace SQLite {
class Database;
}

namespace tv::data {

// How a look at the files treats a rollback journal beside one of them.
enum class JournalUse {
    PlayBack, // the season's own folder: the journal of a save that was cut off is played back
    Refuse,   // a copy to be put in place: a journal beside a file means the copy is unfinished
};

// What one look at the tv.db and Teamhist.db of a folder found, each reason worded for the user.
struct FilesInspection {
    // Why the files cannot be used at all: missing, not databases, or without the tables the
    // program needs. Empty when they can be read.
    QString unusable;
    // Why the storage refuses writes: the folder or a file read-only (only with JournalUse::PlayBack).
    QStringList storage;
    // Why the files must not be written though they can be read: a journal that belongs to
    // another state of a file, damage, figures out of range or not adding up.
    QStringList faults;
    // The next game tv.db records, when the files can be read and record one.
    std::optional<Bookmark> recorded;

    bool sound() const { return unusable.isEmpty() && faults.isEmpty(); }
};

// The life of a season's files: creates them in a fresh folder, inspects and opens them, holds
// the connection (tv.db with Teamhist.db attached) and replaces them by another set. One
// inspection serves the opening and the look at a backup, so each check is made and worded once.
class SeasonFiles {
public:
    // Opens the two files in `folder`, creating both with the initial contents of `newSeason`'s
    // layout when neither exists. Refuses (StoreError), touching nothing, when only one exists or
    // they cannot be used.
    explicit SeasonFiles(QString folder, common::League newSeason = common::League::Y1997);
    ~SeasonFiles();
    SeasonFiles(const SeasonFiles&) = delete;
    SeasonFiles& operator=(const SeasonFiles&) = delete;

    // Looks at the files in `folder` without changing them, opening them read-only.
    static FilesInspection inspect(const QString& folder, JournalUse use);
    // The layout the tv.db in `folder` records (1997 when it records none), read without changing
    // it; none when it cannot be read or records a layout the program does not know.
    static std::optional<common::League> recordedLeagueIn(const QString& folder);

    const QString& folder() const { return m_folder; }
    // Throws StoreError when the files could not be opened again after a replacement.
    SQLite::Database& db() const;
    bool isOpen() const { return m_db != nullptr; }
    // The layout the open files record (1997 when they record none).
    common::League league() const { return m_league; }
    // Empty when the files may be written; otherwise why not, worded for the user. Waits for
    // the checks of the files' contents.
    const QString& writeRefusal() const;
    // The checks of the files' contents (data/store_checks.h) and of the objects they hold
    // (data/foreign_objects.h), left out of the opening so that the program can show its window
    // first. They run once, at the first call of this or of writeRefusal(), which every write
    // asks first; damage or a foreign object they find turns the files read-only.
    void completeChecks() const;
    // Empty when the storage takes writes, whatever the files hold: a set put in their place
    // can then be written. Otherwise why not.
    const QString& storageRefusal() const { return m_storageRefusal; }

    // Closes the files, puts the set staged from `source` in their place (data/file_replacement.h)
    // and opens them again; a set without GTL.tv gets one written from its recorded bookmark.
    // Throws StoreError, the files unchanged and open, when `source` is not a sound set or could
    // not be staged; and when the set put in place cannot be opened, leaving no connection and
    // every write refused until another replacement opens. Every statement on db() must be
    // finalised first.
    void replace(const QString& source);

private:
    void open();
    void openInspected();
    // The added tables, and the bookmark recorded from GTL.tv when a file has none yet.
    void prepareAddedTables() const;
    void refuseWritesFor(const QStringList& reasons) const;

    QString m_folder;
    common::League m_newSeason;
    common::League m_league = common::League::Y1997;
    std::unique_ptr<SQLite::Database> m_db;
    // Decided by the checks, whenever they run.
    mutable bool m_checksPending = false;
    // The opening found an added table or the recorded bookmark missing.
    mutable bool m_tablesToAdd = false;
    mutable QStringList m_reasons;
    mutable QString m_writeRefusal;
    QString m_storageRefusal;
};

} // namespace tv::data
