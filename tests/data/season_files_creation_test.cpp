/*
 * Tests the creation of a season's three files in a folder that is empty, holds leftovers of an
 * interrupted creation, or cannot take the new files. Constructing the store is what runs the
 * creation, so each test prepares the folder or arms the write fault beforehand. A creation that
 * succeeds must leave exactly the three finished files; one that fails must throw a StoreError and
 * leave none of its own behind.
 */
#include "data/bookmark_file.h"
#include "data/season_files_creation.h"
#include "data/season_store.h"
#include "support/failing_vfs.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tv::data {
namespace {

// What a folder held before a start, file name to contents; "<set>" stands for the matching
// file of a complete set made by an earlier creation elsewhere.
struct FolderCase {
    const char* name;
    std::vector<std::pair<const char*, QByteArray>> files;
};

void PrintTo(const FolderCase& c, std::ostream* os)
{
    *os << c.name;
}

const QByteArray kFromSet = "<set>";

// In the last case the history and bookmark already have their final names and only tv.db still
// waits under its .new name, with complete contents. In the case before it the .new files are
// partial, so they cannot simply be renamed into place.
const FolderCase kFolderCases[] = {
    {"Empty", {}},
    {"OnlyAnOldBookmark", {{"GTL.tv", "9\r\n3\r\n"}}},
    {"StoppedBeforeTheRenames",
     {{"tv.db.new", "half a database"},
      {"tv.db.new-journal", "a journal"},
      {"Teamhist.db.new", "half a database"},
      {"GTL.tv.new", "1\r\n"},
      {"GTL.tv", "9\r\n3\r\n"}}},
    {"StoppedBetweenTheRenames", {{"tv.db.new", kFromSet}, {"Teamhist.db", kFromSet}, {"GTL.tv", kFromSet}}},
};

class FirstStartTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FirstStartTest, EndsWithACompleteSetAtWeekOneGameOne)
{
    QTemporaryDir earlier;
    {
        SeasonStore made(earlier.path());
    }
    QTemporaryDir dir;
    for (const auto& [name, contents] : GetParam().files) {
        QString source = QString::fromLatin1(name);
        // A file waiting under its .new name takes its contents from the finished one: tv.db.new
        // is filled from the earlier folder's tv.db.
        source.remove(QStringLiteral(".new"));
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents == kFromSet ? test::readFile(earlier.filePath(source)) : contents);
    }

    SeasonStore store(dir.path());
    EXPECT_EQ(store.teamNames().size(), 30);
    EXPECT_EQ(store.recordedBookmark()->bookmark, (Bookmark{1, 1}));
    // An old bookmark of week 9, game 3 must not survive beside a new season.
    EXPECT_EQ(test::readFile(dir.filePath("GTL.tv")), "1\r\n1\r\n");
    // The exact list also proves that no .new file or journal is left. QDir sorts names without
    // regard to case, which puts Teamhist.db before tv.db.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"GTL.tv", "Teamhist.db", "tv.db"}));
}

INSTANTIATE_TEST_SUITE_P(Folders, FirstStartTest, ::testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The bookmark cannot be put in place, so neither database is: the folder is as it was.
TEST(FirstStart, ACreationThatCannotFinishLeavesNoFileAndSaysWhere)
{
    QTemporaryDir dir;
    // A folder of that name keeps a file from being put there, and it fails the creation even for
    // root, whom file permissions would not stop.
    ASSERT_TRUE(QDir(dir.path()).mkdir("GTL.tv"));
    try {
        SeasonStore store(dir.path());
        FAIL() << "created with a folder in the bookmark's place";
    } catch (const StoreError& e) {
        const QString message = QString::fromUtf8(e.what());
        EXPECT_TRUE(
            message.startsWith("The data files could not be created in " + QDir::toNativeSeparators(dir.path())))
            << e.what();
        EXPECT_TRUE(message.endsWith("Make sure the folder can be written to, then start again.")) << e.what();
    }
    // Folders are listed too, since the one made above must be the only entry left.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"GTL.tv"});
}

// The disk fills as either new file is written: the disk is named, and nothing is left.
class CreationOnAFullDisk : public ::testing::TestWithParam<const char*> {};

TEST_P(CreationOnAFullDisk, SaysTheDiskIsFullAndLeavesNoFile)
{
    QTemporaryDir dir;
    tv::test::FailingVfs vfs;
    vfs.arm(tv::test::WriteFault{QString::fromLatin1(GetParam()), 1, tv::test::WriteFault::Kind::DiskFull});
    try {
        SeasonStore store(dir.path());
        FAIL() << "created on a full disk";
    } catch (const StoreError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral(": the disk is full"))) << e.what();
    }
    // Shows that the failure came from the armed fault and not from the real disk.
    EXPECT_TRUE(vfs.fired());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Files, CreationOnAFullDisk, ::testing::Values("tv.db.new", "Teamhist.db.new"),
                         [](const auto& info) {
                             // Test names may not contain dots, so the name is cut at the first
                             // one: "Teamhist.db.new" becomes "Teamhist".
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

} // namespace
} // namespace tv::data
