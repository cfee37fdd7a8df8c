/*
 * Installs the build into a temporary prefix and examines what lands there: the program, its
 * desktop entry, metainfo, manual page and icons. The install runs in the suite's set-up, which
 * keeps the prefix and the result in static members, and SetUp() stops a test before its body when
 * the install failed. The tests build paths with installed() and hand them to outside tools
 * through runTool(), so those tools must be installed on the machine too.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace tv::test {
namespace {

struct ToolRun {
    // Stays -1 when the tool did not start, ran out of time or crashed, so it cannot be taken for
    // success.
    int exitStatus = -1;
    QString output; // standard output and error together
};

ToolRun runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // With the channels merged, a test that expects an exact output also fails on anything written
    // to standard error.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The wait also returns false when the program could not be started, so a tool that is not
    // installed is reported here by name. The limit is two minutes.
    if (!process.waitForFinished(120000))
        return {-1, program + QStringLiteral(": ") + process.errorString()};
    // The exit code has a meaning only after a normal exit; a crash is turned into -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

// One `cmake --install --strip` of the build into a temporary prefix, as `make install` runs
// it, shared by every check below.
class InstalledTree : public ::testing::Test {
protected:
    // GoogleTest calls this once for each test suite. InstalledIcon inherits it and is a suite of
    // its own, so it replaces both static members with a fresh install.
    static void SetUpTestSuite()
    {
        s_prefix = std::make_unique<QTemporaryDir>();
        s_install = runTool(QStringLiteral(TV_CMAKE),
                            {"--install", QStringLiteral(TV_BUILD_DIR), "--prefix", s_prefix->path(), "--strip"});
    }
    // Destroying the QTemporaryDir deletes the installed files from disk.
    static void TearDownTestSuite() { s_prefix.reset(); }

    // A fatal failure in SetUp() keeps the test body from running, so a broken install shows its
    // own output instead of a row of missing files.
    void SetUp() override { ASSERT_EQ(s_install.exitStatus, 0) << s_install.output.toStdString(); }

    static QString installed(const QString& relative) { return QDir(s_prefix->path()).filePath(relative); }

    static inline std::unique_ptr<QTemporaryDir> s_prefix;
    static inline ToolRun s_install;
};

const QString kDesktopEntry = QStringLiteral("share/applications/com.example.Tallyvane.desktop");
const QString kMetainfo = QStringLiteral("share/metainfo/com.example.Tallyvane.metainfo.xml");

TEST_F(InstalledTree, ProgramRunsFromThePrefix)
{
    const ToolRun version = runTool(installed("bin/tallyvane"), {"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.output, "Tallyvane " TV_VERSION "\n");
}

TEST_F(InstalledTree, ProgramIsStrippedAsInThePackage)
{
    // The comma matters: for a program with symbols the tool says ", not stripped", which contains
    // "stripped" but not ", stripped". The -b option leaves the file name out of the answer.
    const ToolRun type = runTool("file", {"-b", installed("bin/tallyvane")});
    EXPECT_TRUE(type.output.contains(", stripped")) << type.output.toStdString();
}

TEST_F(InstalledTree, DesktopEntryIsValidAndStartsOnTheUsersDataFolder)
{
    const ToolRun validation = runTool("desktop-file-validate", {installed(kDesktopEntry)});
    EXPECT_EQ(validation.exitStatus, 0) << validation.output.toStdString();
    // The validator can print remarks and still exit with 0, so the output must be empty as well.
    EXPECT_EQ(validation.output, "");

    QSettings entry(installed(kDesktopEntry), QSettings::IniFormat);
    entry.beginGroup("Desktop Entry");
    EXPECT_EQ(entry.value("Exec").toString(), "tallyvane --user-data-dir");
    EXPECT_EQ(entry.value("Icon").toString(), "tallyvane");
}

TEST_F(InstalledTree, MetainfoIsValidAndNamesTheDesktopEntry)
{
    // With --no-net the result does not depend on a network connection.
    const ToolRun validation = runTool("appstreamcli", {"validate", "--no-net", installed(kMetainfo)});
    EXPECT_EQ(validation.exitStatus, 0) << validation.output.toStdString();

    QFile metainfo(installed(kMetainfo));
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    const QByteArray text = metainfo.readAll();
    EXPECT_TRUE(text.contains("<launchable type=\"desktop-id\">com.example.Tallyvane.desktop</launchable>"));
    // Raising the version without adding a release entry fails here. The searched text stops
    // before the closing bracket, so other attributes may follow the version.
    EXPECT_TRUE(text.contains("<release version=\"" TV_VERSION "\""));
}

TEST_F(InstalledTree, ManPageIsReadableAndGivesTheOptions)
{
    const QString page = installed("share/man/man1/tallyvane.1.gz");
    // The -l option takes a file path instead of a page name. The output holds the rendered page,
    // which the loop below searches for the options.
    const ToolRun warnings = runTool("man", {"--warnings", "-l", page});
    EXPECT_EQ(warnings.exitStatus, 0) << warnings.output.toStdString();
    for (const char* option : {"--data-dir", "--user-data-dir", "--help", "--version", "GTL.tv"})
        EXPECT_TRUE(warnings.output.contains(option)) << option;
}

// The parameter comes through WithParamInterface because InstalledTree already derives from Test;
// TestWithParam would bring in a second Test base.
class InstalledIcon : public InstalledTree, public ::testing::WithParamInterface<int> {};

TEST_P(InstalledIcon, IsThePicturesOwnSizeInTheHicolorTheme)
{
    const int size = GetParam();
    // One arg() call fills both places marked %1, so 16 gives the folder 16x16.
    const QImage icon(installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/tallyvane.png").arg(size)));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(size, size));
}

INSTANTIATE_TEST_SUITE_P(Hicolor, InstalledIcon, ::testing::Values(16, 22, 24, 32, 48, 64, 128, 256),
                         [](const auto& info) { return "Size" + std::to_string(info.param); });

TEST_F(InstalledTree, ScalableIconIsTheDrawing)
{
    EXPECT_TRUE(QFile::exists(installed("share/icons/hicolor/scalable/apps/tallyvane.svg")));
}

} // namespace
} // namespace tv::test
