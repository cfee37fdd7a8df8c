/*
 * Gives both importers inputs that no season file could be, and checks the limits of the CSV
 * reader itself. Each HostileInput makes its input on disk, and the test runs it through the
 * schedule or the results import, expecting one exact problem and unchanged data files. The
 * CsvLimits tests need no data folder: they call parseCsv and problemLines directly.
 */
#include "exchange/csv_file.h"
#include "exchange/data_actions.h"
#include "exchange_test_support.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

enum class Kind { Schedule, Results };

// An input that is not a file the user could mean, or one far beyond any season.
struct HostileInput {
    // Also the second half of the test's name, so it may hold only letters and digits.
    const char* name;
    // Makes the input at `path` and gives where it is (a device is used where it lies).
    QString (*make)(const QString& path);
    // The expected text, where %1 stands for the path that make returned.
    const char* problem;
};

void PrintTo(const HostileInput& c, std::ostream* os)
{
    *os << c.name;
}

// Nothing ever opens the other end for writing, so a plain blocking open for reading would hang
// the test.
QString fifo(const QString& path)
{
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
}

QString folderAt(const QString& path)
{
    EXPECT_TRUE(QDir().mkpath(path));
    return path;
}

// Ignores the path and makes nothing; the device gives bytes without end, so reading until the end
// would never finish.
QString zeros(const QString&)
{
    return QStringLiteral("/dev/zero");
}

QString fiveMegabytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Sets the length without writing the bytes, which is enough to pass the 4 MB limit.
    EXPECT_TRUE(file.resize(5 * 1024 * 1024));
    return path;
}

QString sixThousandRows(const QString& path)
{
    QByteArray rows = "week,away,home\n";
    for (int i = 0; i < 6000; ++i)
        rows += "1,Jets,Ravens\n";
    EXPECT_TRUE(test::writeFile(path, rows));
    return path;
}

class HostileInputTest : public tv::test::DataFolderTest,
                         public ::testing::WithParamInterface<std::tuple<Kind, HostileInput>> {};

// Each returns at once, without reading the input to its end or waiting on it.
TEST_P(HostileInputTest, IsRefusedNamingWhatItIsAndNothingIsWritten)
{
    const auto& [kind, c] = GetParam();
    bookmark().write({1, 1});
    // Made before the snapshot, so that creating the input cannot pass for a change by the import.
    const QString input = c.make(path(QStringLiteral("import.csv")));
    const QByteArray before = snapshotFiles();

    // The confirmation answers yes to everything, so a schedule left unwritten is due to the
    // refusal and not to a declined question.
    const ActionResult result =
        kind == Kind::Schedule
            ? importScheduleFile(store(), bookmark(), input, [](const QString&, bool) { return true; })
            : importResultsFile(store(), bookmark(), input, {}, [](int, int) {});

    ASSERT_EQ(result.status, ActionResult::Status::Refused);
    ASSERT_EQ(result.problems.size(), 1);
    EXPECT_EQ(result.problems.front().toStdString(),
              QString::fromUtf8(c.problem).replace(QStringLiteral("%1"), input).toStdString());
    // Closed before the second snapshot, so anything written on closing would show up too.
    closeStore();
    EXPECT_EQ(snapshotFiles(), before);
}

// Pairs both kinds of import with all five inputs, giving ten tests with names such as
// ScheduleFifo.
INSTANTIATE_TEST_SUITE_P(
    Inputs, HostileInputTest,
    ::testing::Combine(
        ::testing::Values(Kind::Schedule, Kind::Results),
        ::testing::Values(HostileInput{"Fifo", fifo, "%1 is a special file, not a file."},
                          HostileInput{"Folder", folderAt, "%1 is a folder, not a file."},
                          HostileInput{"EndlessDevice", zeros, "%1 is a special file, not a file."},
                          HostileInput{"FiveMegabytes", fiveMegabytes,
                                       "%1 is larger than 4 MB, the most Tallyvane reads from such a file."},
                          HostileInput{"SixThousandRows", sixThousandRows,
                                       "line 5002: the file holds more than 5000 rows, more than any season has."})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == Kind::Schedule ? "Schedule" : "Results") +
               std::get<1>(info.param).name;
    });

// A field of megabytes is read in time proportional to its length (the buffer doubles).
TEST(CsvLimits, AFieldOfMegabytesIsReadWhole)
{
    const QByteArray field(3 * 1024 * 1024, 'x');
    const auto parsed = parseCsv("a,b\n\"" + field + "\",2\n");
    ASSERT_TRUE(std::holds_alternative<CsvFile>(parsed));
    ASSERT_EQ(std::get<CsvFile>(parsed).records.size(), 1u);
    EXPECT_EQ(std::get<CsvFile>(parsed).records.front().fields, (QStringList{QString::fromLatin1(field), "2"}));
}

TEST(CsvLimits, AtMostFiftyProblemsAreListedAndTheRestCounted)
{
    FileProblems problems;
    for (int line = 2; line < 2 + 120; ++line)
        problems.push_back({line, 1, QStringLiteral("wrong.")});
    const QStringList lines = problemLines(problems);
    ASSERT_EQ(lines.size(), 51);
    EXPECT_EQ(lines[49], QStringLiteral("line 51, column 1: wrong."));
    EXPECT_EQ(lines[50], QStringLiteral("and 70 more problems of the same file."));
}

} // namespace
} // namespace tv::exchange
