/*
 * Runs the program as a separate process and checks two kinds of start: those that end by
 * themselves, by exit status and output, and those that set up a season, by the files that appear.
 * Each kind has a table of cases that feeds one parameterised test. Every case gets a temporary
 * folder of its own and an environment without a display, to which the test adds what the case
 * needs.
 */
#include "program_process.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

namespace tv::test {
namespace {

// "{tmp}" in an argument or an expected text stands for the test's own folder.
struct EndingRun {
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* name;
    QStringList arguments;
    std::optional<QString> display; // none: no display at all
    int exitStatus;
    // Needs only to occur somewhere in the standard output, so a help case can check a single
    // line.
    QString outContains;
    QString err; // exactly
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// place of its raw bytes.
void PrintTo(const EndingRun& run, std::ostream* os)
{
    *os << run.name;
}

// Has to stand before kEndingRuns, which copies it while the file's constants are initialised in
// order.
const QString kNoDisplay = QStringLiteral(
    "Tallyvane needs a graphical desktop session: no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set). "
    "Start it from the desktop, or over SSH with ssh -X.\n");

// TV_VERSION is joined to the neighbouring literals when compiling, so the version cases follow
// the version being built.
const EndingRun kEndingRuns[] = {
    {"Help", {"--help"}, {}, 0, "--data-dir <folder>       Keep the season in <folder>, created when missing.", ""},
    {"HelpSaysWhereTheSeasonLives", {"-h"}, {}, 0, "the season database tv.db, the head-to-head history", ""},
    {"Version", {"--version"}, {}, 0, "Tallyvane " TV_VERSION "\n", ""},
    {"QtWindowOptionsLeftToQt", {"-style", "Fusion", "-reverse", "--version"}, {}, 0, "Tallyvane " TV_VERSION "\n", ""},
    {"UnknownOption", {"--colour"}, {}, 1, "", "tallyvane: Unknown option 'colour'.\nTry 'tallyvane --help'.\n"},
    {"StrayArgument",
     {"season.db"},
     {},
     1,
     "",
     "tallyvane: unexpected argument 'season.db'.\nTry 'tallyvane --help'.\n"},
    {"DataDirWithoutFolder",
     {"--data-dir"},
     {},
     1,
     "",
     "tallyvane: Missing value after '--data-dir'.\nTry 'tallyvane --help'.\n"},
    {"DataDirIsAFile",
     {"--data-dir", "{tmp}/file"},
     {},
     1,
     "",
     "The data folder {tmp}/file cannot be used: it is a file, not a folder.\n"},
    {"DataDirUnderAFile",
     {"--data-dir", "{tmp}/file/season"},
     {},
     1,
     "",
     "The data folder {tmp}/file/season cannot be used: it could not be created.\n"},
    {"TwoDataFolders",
     {"--data-dir", "{tmp}", "--user-data-dir"},
     {},
     1,
     "",
     "tallyvane: --data-dir and --user-data-dir name two folders; give one of them.\n"},
    {"NoDisplay", {}, {}, 1, "", kNoDisplay},
    {"NoDisplayForAUsableDataDir", {"--data-dir", "{tmp}/season"}, {}, 1, "", kNoDisplay},
    {"UnreachableDisplay",
     {},
     QStringLiteral(":987"),
     1,
     "",
     "Tallyvane needs a graphical desktop session: no display was found (the display :987 could not be reached). "
     "Start it from the desktop, or over SSH with ssh -X.\n"},
};

class CommandLineEndsTheProgram : public ::testing::TestWithParam<EndingRun> {};

TEST_P(CommandLineEndsTheProgram, WithItsStatusAndItsText)
{
    const EndingRun& expected = GetParam();
    QTemporaryDir dir;
    // The plain file that "DataDirIsAFile" and "DataDirUnderAFile" name as "{tmp}/file"; it must
    // exist before the program runs.
    QFile file(dir.filePath("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // replace() changes its string in place, so each argument is copied first and the shared case
    // keeps its "{tmp}".
    QStringList arguments;
    for (const QString& argument : expected.arguments)
        arguments << QString(argument).replace("{tmp}", dir.path());
    QProcessEnvironment environment = environmentWithoutDisplay();
    if (expected.display)
        environment.insert("DISPLAY", *expected.display);

    const ProgramRun run = runProgram(arguments, environment, dir.path());
    EXPECT_EQ(run.exitStatus, expected.exitStatus) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(expected.outContains)) << run.out.toStdString();
    EXPECT_EQ(run.err, QString(expected.err).replace("{tmp}", dir.path()));
}

// Names each instance after its case; without the lambda they would only be numbered.
INSTANTIATE_TEST_SUITE_P(CommandLine, CommandLineEndsTheProgram, ::testing::ValuesIn(kEndingRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// Where a start keeps the season: the two databases and the bookmark, and nothing elsewhere.
struct FolderChoice {
    const char* name;
    QStringList arguments;
    QString seasonFolder; // under the test's folder
};

void PrintTo(const FolderChoice& choice, std::ostream* os)
{
    *os << choice.name;
}

// The last folder follows from XDG_DATA_HOME, which the test points at "xdg" in its temporary
// folder.
const FolderChoice kFolderChoices[] = {
    {"WorkingFolderWhenStartedPlainly", {}, "work"},
    {"DataDirCreatedWhenMissing", {"--data-dir", "{tmp}/seasons/2026"}, "seasons/2026"},
    // Without --league, a first start on the user's own data folder asks which league first.
    {"UserDataDirUnderXdgDataHome", {"--user-data-dir", "--league", "current"}, "xdg/Tallyvane"},
};

class StartKeepsTheSeason : public ::testing::TestWithParam<FolderChoice> {};

// These starts do not end by themselves, so the test polls for the season's last file and then
// stops the program.
TEST_P(StartKeepsTheSeason, InTheChosenFolder)
{
    const FolderChoice& choice = GetParam();
    QTemporaryDir dir;
    // The process starts in this folder, so it has to exist beforehand.
    ASSERT_TRUE(QDir(dir.path()).mkpath("work"));
    QStringList arguments;
    for (const QString& argument : choice.arguments)
        arguments << QString(argument).replace("{tmp}", dir.path());
    QProcessEnvironment environment = environmentWithoutDisplay();
    // Qt's offscreen platform lets the program open its windows without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Both XDG folders move under the temporary one, which keeps the run away from the data and
    // settings of whoever runs the tests.
    environment.insert("XDG_DATA_HOME", dir.filePath("xdg"));
    environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.filePath("work"));
    program.start(QStringLiteral(TV_PROGRAM), arguments);
    // The folder may not exist yet; each poll asks the file system again.
    const QDir season(dir.filePath(choice.seasonFolder));
    // tv.db is the last of the three files put in place.
    const bool started = QTest::qWaitFor([&] { return season.exists("tv.db"); }, 30000);
    // Done whether or not the file came, and before the assertion, which would leave the test at
    // once. Waiting for the end lets the error output be complete when it is printed.
    program.kill();
    program.waitForFinished();
    ASSERT_TRUE(started) << program.readAllStandardError().toStdString();

    for (const char* file : {"tv.db", "Teamhist.db", "GTL.tv"})
        EXPECT_TRUE(season.exists(file)) << file;
    // With another folder chosen, the working folder must stay empty; in the plain start it is the
    // season's own folder.
    if (choice.seasonFolder != "work") {
        EXPECT_TRUE(QDir(dir.filePath("work")).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(CommandLine, StartKeepsTheSeason, ::testing::ValuesIn(kFolderChoices),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::test
