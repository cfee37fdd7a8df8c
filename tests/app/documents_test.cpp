/*
 * Holds the texts that ship with the program against the program itself. Each parameter pairs a
 * name with a function that fetches one text: the program's help output, a file from the build
 * folder or one from the source folder. The test flattens that text with readable() and looks in
 * it for the number of reports worked out from the command table, so adding a report fails the
 * texts that still give the old number. A second test looks for the names of the backup commands
 * in two pages.
 */
#include "program_process.h"
#include "shell/reports/report_kind.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tv::test {
namespace {

QString fileText(const QString& path)
{
    // A file that cannot be opened gives an empty string, so a caller has to check for text before
    // it trusts that a phrase is absent.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text with markup, man-page requests and line breaks read as a reader sees them.
QString readable(QString text)
{
    // Tags vanish without leaving a space, so "<b>nine</b> reports" reads "nine reports".
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    // Only the request at the start of a line goes; its arguments stay, so ".B nine" leaves
    // "nine".
    text.remove(QRegularExpression(QStringLiteral("^\\.\\S+ ?"), QRegularExpression::MultilineOption));
    text.replace(QStringLiteral("\\n"), QStringLiteral(" ")); // CPack's escaped line ends
    // This comes last because it also turns real line breaks into single spaces, which joins a
    // phrase wrapped over two lines.
    return text.simplified();
}

QString reportCount()
{
    // Eighteen commands give index 9, "nine". The index must stay inside this table, so a tenth
    // report needs a new word here and in the pattern of the test below.
    const char* const words[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    // Each report has a Printer and a Window command.
    return QLatin1String(words[shell::kReportCommands.size() / 2]) + QStringLiteral(" reports");
}

struct Document {
    const char* name;
    QString (*text)();
};

void PrintTo(const Document& d, std::ostream* os)
{
    *os << d.name;
}

class DocumentTest : public ::testing::TestWithParam<Document> {};

TEST_P(DocumentTest, CountsTheReportsThePrintMenuHas)
{
    const QString text = readable(GetParam().text());
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(reportCount())) << reportCount().toStdString() << " in: " << text.toStdString();
    // Finds a stale number standing beside the right one: a text with both "seven reports" and
    // "six reports" passes the check above when seven is right, but fails here.
    const QRegularExpression otherCount(QStringLiteral("\\b(one|two|three|four|five|six|seven|eight|nine) reports"));
    for (const auto& match : otherCount.globalMatch(text))
        EXPECT_EQ(match.captured(0), reportCount());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Documents, DocumentTest,
    ::testing::Values(
        Document{"Help", [] {
            QTemporaryDir folder;
            return runProgram({"--help"}, environmentWithoutDisplay(), folder.path()).out; }},
        Document{"ManPage", [] { return fileText(TV_BUILD_DIR "/packaging/tallyvane.1"); }},
        Document{"Metainfo", [] { return fileText(TV_BUILD_DIR "/packaging/com.example.Tallyvane.metainfo.xml"); }},
        Document{"PackageDescription", [] {
            // Without a match captured(1) is empty, which the test reports as an empty text.
            const QString config = fileText(TV_BUILD_DIR "/CPackConfig.cmake");
            const QRegularExpression description(QStringLiteral("CPACK_DEBIAN_PACKAGE_DESCRIPTION \"([^\"]*)\""));
            return description.match(config).captured(1); }},
        Document{"Changelog", [] { return fileText(TV_BUILD_DIR "/packaging/changelog"); }},
        Document{"Readme", [] { return fileText(TV_SOURCE_DIR "/README.md"); }},
        Document{"HelpPage", [] { return fileText(TV_SOURCE_DIR "/resources/help/reports.html"); }}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The way to back up is the program's own command, not copying files by hand.
TEST(BackupDocuments, NameBackUpSeasonAndRestoreSeason)
{
    // The two positive checks also catch a page that could not be read, for which the negative one
    // would pass on an empty text.
    for (const char* path : {TV_SOURCE_DIR "/README.md", TV_SOURCE_DIR "/resources/help/index.html"}) {
        const QString text = readable(fileText(QString::fromUtf8(path)));
        EXPECT_TRUE(text.contains(QStringLiteral("Back Up Season"))) << path;
        EXPECT_TRUE(text.contains(QStringLiteral("Restore Season"))) << path;
        EXPECT_FALSE(text.contains(QStringLiteral("copy the three files"))) << path;
    }
}

} // namespace
} // namespace tv::test
