/*
 * Checks how a bookmark of two numbers is written to its file and read back. Tests either go
 * through BookmarkFile or place bytes in the file with writeRaw(), then look at the status and the
 * bookmark that read() reports.
 */
#include "data/bookmark_file.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tv::data {
namespace {

class BookmarkFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir, because its path is built from dir and members are initialized in the
    // order of declaration.
    BookmarkFile file{dir.filePath("GTL.tv")};

    void writeRaw(const QByteArray& bytes)
    {
        // Opening with WriteOnly empties the file first, so a case leaves nothing behind for the
        // next.
        QFile f(file.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(BookmarkFileTest, WritesTwoCrlfLines)
{
    ASSERT_TRUE(file.write({1, 1}));
    // Compared byte for byte, so the line ends count as well as the numbers.
    EXPECT_EQ(test::readFile(file.path()), QByteArray::fromHex("310D0A310D0A"));
    ASSERT_TRUE(file.write({12, 3}));
    EXPECT_EQ(test::readFile(file.path()), QByteArray::fromHex("31320D0A330D0A"));
    EXPECT_EQ(file.read().status, BookmarkStatus::Read);
    EXPECT_EQ(file.read().bookmark, (Bookmark{12, 3}));
}

TEST_F(BookmarkFileTest, ReadsTheFormsAPersonMightLeave)
{
    // A comma, a space or a line break may part the numbers, and blank lines and outer spaces are
    // passed over: the third text gives 7 and 2.
    const std::pair<QByteArray, Bookmark> cases[] = {
        {"5,4", {5, 4}}, {"5,4\r\n", {5, 4}}, {"  7\r\n\r\n 2\r\n", {7, 2}}, {"6 9", {6, 9}}, {"3\n15\n", {3, 15}}};
    for (const auto& [text, expected] : cases) {
        writeRaw(text);
        const BookmarkReading reading = file.read();
        EXPECT_EQ(reading.status, BookmarkStatus::Read) << text.toStdString();
        EXPECT_EQ(reading.bookmark, expected) << text.toStdString();
    }
}

TEST_F(BookmarkFileTest, ReportsMissingEmptyAndUnreadable)
{
    EXPECT_EQ(file.read().status, BookmarkStatus::Missing);
    writeRaw("");
    EXPECT_EQ(file.read().status, BookmarkStatus::Empty);
    // Blank lines alone count as Empty, not as Unreadable.
    writeRaw("\r\n  \r\n");
    EXPECT_EQ(file.read().status, BookmarkStatus::Empty);
    // A single number is not enough, and neither is a word in place of one. The last text is well
    // formed, so it is refused for its size.
    for (const QByteArray& text :
         {QByteArray("5"), QByteArray("week five"), QByteArray("5,x"), QByteArray("99999,1")}) {
        writeRaw(text);
        EXPECT_EQ(file.read().status, BookmarkStatus::Unreadable) << text.toStdString();
    }
}

TEST_F(BookmarkFileTest, AFailedWriteLeavesTheOldFile)
{
    ASSERT_TRUE(file.write({4, 2}));
    // The folder in this path does not exist and write() does not create it, so it reports
    // failure.
    BookmarkFile nowhere(dir.filePath("no-such-folder/GTL.tv"));
    EXPECT_FALSE(nowhere.write({1, 1}));
    EXPECT_EQ(file.read().bookmark, (Bookmark{4, 2}));
}

} // namespace
} // namespace tv::data
