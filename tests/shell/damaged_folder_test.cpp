/*
 * Opens season folders damaged in various ways and checks, for each, how much access
 * openSeasonData leaves, what it says, and that the files end up byte for byte as expected. Each
 * row of kFolderCases carries a function that damages a freshly created season, and the one
 * parameterized test runs them all. Order matters: the store that creates the season has to be
 * closed before the damage is done, and the snapshot has to be taken after it, so that only what
 * the opening and the attempted write do to the files can make the comparison fail.
 */
#include "data/season_store.h"
#include "shell/season_data.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <functional>
#include <map>

#include <gtest/gtest.h>

namespace tv::shell {
namespace {

using Files = std::map<QString, QByteArray>;

// Every file in the folder, byte for byte.
Files filesIn(const QString& folder)
{
    Files files;
    // Without the Hidden flag, entryList would pass over hidden files. Subfolders are not listed,
    // so they play no part in the comparison.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files[name] = test::readFile(QDir(folder).filePath(name));
    return files;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed ASSERT leaves only this helper: the failure is recorded, but the caller runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The rollback journal of one save over tv.db as it stood just before the commit: what a
// save cut off at that moment leaves beside the file.
QByteArray journalOfASave(const QString& folder, int version)
{
    const QString season = QDir(folder).filePath(data::SeasonStore::kSeasonFile);
    SQLite::Database db(season.toStdString(), SQLite::OPEN_READWRITE);
    db.exec("PRAGMA journal_mode = DELETE");
    db.exec("PRAGMA synchronous = OFF"); // the journal then counts its own pages
    db.exec("BEGIN IMMEDIATE");
    db.exec("PRAGMA user_version = " + std::to_string(version));
    db.exec("UPDATE Lineurl SET LineURL = 'https://lines.example/" + std::to_string(version) + "'");
    // Read while the transaction is open: in DELETE mode the commit on the next line removes the
    // journal.
    QByteArray journal = test::readFile(season + "-journal");
    db.exec("COMMIT");
    return journal;
}

void runOnSeason(const QString& folder, const char* sql)
{
    SQLite::Database db(QDir(folder).filePath(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
    db.exec(sql);
}

// Overwrites `bytes.size()` bytes of `file` in `folder` from `offset`.
void overwrite(const QString& folder, const QString& file, qint64 offset, const QByteArray& bytes)
{
    // ReadWrite keeps the rest of the file; WriteOnly alone would cut it to nothing first.
    QFile damaged(QDir(folder).filePath(file));
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    damaged.seek(offset);
    damaged.write(bytes);
}

// The page of tv.db where `table` begins.
qint64 rootPage(const QString& folder, const char* table)
{
    // SQLite numbers pages from 1, so the 0 returned for an unknown table cannot be mistaken for a
    // page.
    SQLite::Database db(QDir(folder).filePath(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement root(db, "SELECT rootpage FROM sqlite_master WHERE name = ?");
    root.bind(1, table);
    return root.executeStep() ? root.getColumn(0).getInt64() : 0;
}

// Refused means no store at all, ReadOnly a store that gives its reason and throws on a write,
// Writable a store with an empty refusal.
enum class Opens { Refused, ReadOnly, Writable };

struct FolderCase {
    // Also the end of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Damages the folder, which holds a fresh season; returns the files as opening should
    // leave them when that differs from how the damage left them.
    std::function<std::optional<Files>(const QString& folder)> damage;
    Opens opens;
    const char* message; // part of what the start says; "" for nothing
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const FolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedFolder : public ::testing::TestWithParam<FolderCase> {
protected:
    // This body runs before m_dir is destroyed, so a folder made read-only by a case is writable
    // again when QTemporaryDir removes it.
    ~DamagedFolder() override
    {
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QTemporaryDir m_dir;
};

TEST_P(DamagedFolder, OpensWithItsMessageAndLeavesTheFilesAsTheyWere)
{
    const FolderCase& c = GetParam();
    {
        // The block closes the store, so that nothing holds the files open while they are being
        // damaged.
        const data::SeasonStore created(m_dir.path());
    }
    const std::optional<Files> expected = c.damage(m_dir.path());
    const Files before = filesIn(m_dir.path());

    const SeasonData opened = openSeasonData(m_dir.path());

    const std::string said = opened.error.toStdString();
    // An empty message is found in any text, so this check alone would let an unexpected message
    // through; the next one demands silence.
    EXPECT_NE(said.find(c.message), std::string::npos) << said;
    if (!*c.message) {
        EXPECT_EQ(said, "");
    }
    switch (c.opens) {
    case Opens::Refused:
        EXPECT_FALSE(opened.store);
        break;
    case Opens::ReadOnly:
        ASSERT_TRUE(opened.store);
        // The store refuses writes with the very text the start shows, so the two cannot drift
        // apart.
        EXPECT_EQ(opened.store->writeRefusal(), opened.error);
        EXPECT_THROW(opened.store->setLineUrl("https://lines.example/"), data::StoreError);
        break;
    case Opens::Writable:
        ASSERT_TRUE(opened.store);
        EXPECT_EQ(opened.store->writeRefusal(), "");
        break;
    }
    // Compared after the attempted write and with the store still open, so a stray journal or a
    // changed byte shows up here. A case that expects a repair supplies its own files; otherwise
    // the state just after the damage counts.
    EXPECT_EQ(filesIn(m_dir.path()), expected.value_or(before));
}

const QString kSeason = data::SeasonStore::kSeasonFile;

std::optional<Files> nothingElse(const QString&)
{
    return std::nullopt;
}

// clang-format off
const FolderCase kFolderCases[] = {
    {"sound", nothingElse, Opens::Writable, ""},
    {"truncated_season",
     [](const QString& folder) {
         // Leaves the first 12288 bytes, three pages of 4096, so the header survives while later
         // pages are gone.
         QFile(QDir(folder).filePath(kSeason)).resize(3 * 4096);
         return nothingElse(folder);
     },
     Opens::Refused, "cannot be used: tv.db is damaged (database disk image is malformed)"},
    {"garbage_pages",
     [](const QString& folder) {
         QFile file(QDir(folder).filePath(kSeason));
         file.open(QIODevice::ReadWrite);
         // Byte 8192 is the start of page 3; the 8192 bytes written cover pages 3 and 4 and leave
         // the first two as they were.
         file.seek(2 * 4096);
         file.write(QByteArray(2 * 4096, '\xa5'));
         return nothingElse(folder);
     },
     Opens::ReadOnly, "tv.db is damaged"},
    // A table no check of the figures reads: only the look at every page finds it.
    {"zeroed_page_of_an_unread_table",
     [](const QString& folder) {
         const qint64 page = rootPage(folder, "Lineurl");
         // Page 1 holds the file header, and a result of 0 would give an offset of -4096. A table
         // rooted at page 5 would start at byte 16384.
         EXPECT_GT(page, 1);
         overwrite(folder, kSeason, (page - 1) * 4096, QByteArray(4096, '\0'));
         return nothingElse(folder);
     },
     Opens::ReadOnly, "tv.db is damaged (page"},
    // The header's count of free pages (bytes 36 to 39) raised by one: a page then seems both
    // free and in use.
    {"pages_not_adding_up",
     [](const QString& folder) {
         // The length is given because the literal starts with a zero byte, where a plain C string
         // would end. SQLite stores header numbers with the high byte first, so this reads as 1.
         overwrite(folder, data::SeasonStore::kHistoryFile, 36, QByteArray("\0\0\0\1", 4));
         return nothingElse(folder);
     },
     Opens::ReadOnly, "Teamhist.db is damaged (its b-trees and free list account for"},
    {"journal_of_another_state",
     [](const QString& folder) {
         const QString season = QDir(folder).filePath(kSeason);
         // The file put back dates from before the first save, while the third save's journal
         // holds pages as the second left them. Rolling it back would mix two states.
         const QByteArray older = test::readFile(season);
         journalOfASave(folder, 1);
         journalOfASave(folder, 2);
         const QByteArray journal = journalOfASave(folder, 3);
         writeFile(season, older);
         writeFile(season + "-journal", journal);
         return nothingElse(folder);
     },
     Opens::ReadOnly, "tv.db-journal does not belong to tv.db"},
    {"save_cut_off_before_its_end",
     [](const QString& folder) {
         const QString season = QDir(folder).filePath(kSeason);
         // Taken before the save, so it holds the old contents and no journal. The save then
         // commits and its journal is put back beside the file: opening has to roll back to
         // exactly this state and remove the journal.
         Files restored = filesIn(folder);
         writeFile(season + "-journal", journalOfASave(folder, 1));
         return std::optional<Files>(restored);
     },
     Opens::Writable, ""},
    {"text_in_a_number_column",
     [](const QString& folder) {
         // SQLite keeps text that it cannot convert as text, even in a number column, so the
         // update itself succeeds.
         runOnSeason(folder, "UPDATE TeamInformation SET Pointsfor = 'abc' WHERE TeamName = 'Buffalo Bills'");
         return nothingElse(folder);
     },
     Opens::ReadOnly, "the Pointsfor of Buffalo Bills in TeamInformation holds 'abc'"},
    {"largest_64_bit_value",
     [](const QString& folder) {
         runOnSeason(folder, "UPDATE TeamInformation SET Wins = 9223372036854775807 WHERE TeamName = 'Buffalo Bills'");
         return nothingElse(folder);
     },
     Opens::ReadOnly, "holds 9223372036854775807, which is not a whole number from 0 to 1000000000000"},
    {"read_only_files",
     [](const QString& folder) {
         QFile::setPermissions(QDir(folder).filePath(kSeason), QFile::ReadOwner | QFile::ReadGroup);
         return nothingElse(folder);
     },
     Opens::ReadOnly, "are open read-only: tv.db is read-only."},
    {"read_only_folder",
     [](const QString& folder) {
         // The files stay writable themselves, but no new file, such as a journal, can be created
         // beside them.
         QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
         return nothingElse(folder);
     },
     Opens::ReadOnly, "are open read-only: the folder cannot be written."},
    {"bookmark_is_a_folder",
     [](const QString& folder) {
         QDir(folder).mkdir("GTL.tv");
         return nothingElse(folder);
     },
     Opens::Writable, ""},
    {"only_the_history",
     [](const QString& folder) {
         // The snapshot without tv.db also proves that the refused opening does not create a new
         // one.
         QFile::remove(QDir(folder).filePath(kSeason));
         return nothingElse(folder);
     },
     Opens::Refused, "but tv.db is missing. The two files belong together; nothing has been changed."},
    {"only_the_season",
     [](const QString& folder) {
         QFile::remove(QDir(folder).filePath(data::SeasonStore::kHistoryFile));
         return nothingElse(folder);
     },
     Opens::Refused, "but Teamhist.db is missing."},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFolder, ::testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::shell
