/*
 * Checks how leftover super-journals, the files SQLite writes to tie together a commit over
 * several databases, are told apart from those still needed. One is an orphan when neither
 * database's rollback journal names it. Parameterized cases plant handmade journals beside the
 * closed files and compare the list of orphans, another test sees an opening delete them, and the
 * last interrupts a real commit to confirm that SQLite's own journals are read the same way.
 */
#include "data/super_journals.h"
#include "support/failing_vfs.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

namespace tv::data {
namespace {

// A rollback journal's bytes as SQLite leaves them: page records, then the super-journal's
// name between the lock page's number and its length, checksum and magic.
QByteArray journalNaming(const QString& superJournal)
{
    const QByteArray name = superJournal.toUtf8();
    QByteArray bytes(512, 'p');
    // The explicit length of 4 is needed because the bytes begin with zeros, at which a plain C
    // string would end.
    bytes += QByteArray("\0\0\x40\x01", 4) + name;
    char length[4];
    // SQLite stores integers in a journal in big-endian order on every platform. The length counts
    // UTF-8 bytes, not characters.
    qToBigEndian<quint32>(static_cast<quint32>(name.size()), length);
    bytes += QByteArray(length, 4) + QByteArray("\0\0\0\0", 4) + QByteArray("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    return bytes;
}

struct JournalCase {
    const char* name;
    // Journal file and the super-journal it names; "" for bytes that are no journal, "zeroed"
    // for a journal whose header SQLite has zeroed.
    std::vector<std::pair<const char*, const char*>> journals;
    // Expected answer, in the order of kSuperJournals.
    QStringList orphans;
};

void PrintTo(const JournalCase& c, std::ostream* os)
{
    *os << c.name;
}

const QStringList kSuperJournals{"tv.db-mj0A1B2C9D3", "tv.db-mj4E5F609A7"};

// The cases err towards keeping: a journal that cannot be read might name either file, so nothing
// is called an orphan. A zeroed header is different, because SQLite does not roll such a journal
// back and so does not need what it names.
const JournalCase kJournalCases[] = {
    {"NoJournalLeavesAllOrphaned", {}, kSuperJournals},
    {"NamedBySeasonJournalIsKept", {{"tv.db-journal", "tv.db-mj0A1B2C9D3"}}, {"tv.db-mj4E5F609A7"}},
    {"NamedByHistoryJournalIsKept", {{"Teamhist.db-journal", "tv.db-mj4E5F609A7"}}, {"tv.db-mj0A1B2C9D3"}},
    {"JournalThatCannotBeReadKeepsThemAll", {{"tv.db-journal", ""}}, {}},
    {"JournalWithAZeroedHeaderIsNeverPlayed", {{"tv.db-journal", "zeroed"}}, kSuperJournals},
};

class SuperJournalTest : public test::DataFolderTest, public ::testing::WithParamInterface<JournalCase> {
protected:
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        // ASSERT leaves only this helper, so the test that called it goes on after a failure.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_P(SuperJournalTest, OnlyThoseNoJournalNamesAreOrphaned)
{
    // The journals are planted only once the store has let go of the files.
    closeStore();
    for (const QString& superJournal : kSuperJournals)
        write(superJournal, "child journal names");
    for (const auto& [journal, named] : GetParam().journals) {
        const QString name = QString::fromLatin1(named);
        // The name is written as a full path, the form in which SQLite records it.
        write(QString::fromLatin1(journal), name.isEmpty()     ? QByteArray("not a journal")
                                            : name == "zeroed" ? QByteArray(28, '\0') + "pages"
                                                               : journalNaming(QDir(folder()).filePath(name)));
    }
    EXPECT_EQ(orphanedSuperJournals(folder()), GetParam().orphans);
}

INSTANTIATE_TEST_SUITE_P(Journals, SuperJournalTest, ::testing::ValuesIn(kJournalCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SuperJournalTest, AnOpeningRemovesTheOrphans)
{
    closeStore();
    for (const QString& superJournal : kSuperJournals)
        write(superJournal, "child journal names");
    reopenStore();
    store().completeOpeningChecks(); // the removal is a write: it follows the checks
    EXPECT_EQ(QDir(folder()).entryList({"tv.db-mj*"}, QDir::Files), QStringList{});
}

// SQLite's own journals, caught in the middle of a commit over both files.
TEST_F(SuperJournalTest, TheJournalsOfACommitNameItsSuperJournal)
{
    // Has to exist before the store is reopened, so that the new connections go through it.
    test::FailingVfs vfs;
    reopenStore();
    QStringList named;
    // Runs during the commit, while the journals are still on disk, and collects the
    // super-journal's own name, the name read from each database's journal, and after these any
    // orphans.
    vfs.arm(test::CommitFault::BeforeTheCommitPoint, [&](const QString& superJournal) {
        named << QFileInfo(superJournal).fileName() << superJournalNamedBy(path("tv.db-journal"))
              << superJournalNamedBy(path("Teamhist.db-journal")) << orphanedSuperJournals(folder());
    });
    EXPECT_ANY_THROW(store().inTransaction([&] {
        // One write to each file is needed, as SQLite uses a super-journal only when several files
        // change in a commit.
        store().saveWeekSlots(1, {{1, "Dallas Cowboys"}});
        store().addToHistory("Dallas Cowboys", "New York Giants", {1, 0, 0});
    }));
    // The fixture's store would outlive the local vfs, so it is closed while the vfs still exists.
    closeStore();
    // Exactly three entries mean that the callback ran and found no orphans, since a fourth could
    // only be one. It also guards the indexing below.
    ASSERT_EQ(named.size(), 3) << "the journals named " << named.join(", ").toStdString();
    EXPECT_TRUE(named[0].startsWith("tv.db-mj"));
    EXPECT_EQ(named[1], named[0]);
    EXPECT_EQ(named[2], named[0]);
}

} // namespace
} // namespace tv::data
