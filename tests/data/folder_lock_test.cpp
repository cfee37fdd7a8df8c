/*
 * Checks that one running copy of the program at a time can hold a data folder. One side is a
 * FolderLock in this process, for which an empty refusal() means the lock was taken; the other is
 * a Holder, a helper process that prints "held" or the refusal. Further tests cover what must not
 * block a start, such as a leftover lock file or a holder killed midway, and what must, such as a
 * missing folder or something other than a file in the lock's place.
 */
#include "data/folder_lock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include <gtest/gtest.h>

namespace tv::data {
namespace {

// A second run of the program on the folder, in a process of its own.
class Holder {
public:
    explicit Holder(const QString& folder)
    {
        m_process.start(QStringLiteral(TV_LOCK_HOLDER), {folder});
        // Waits for the helper's first output, not just its start, so that its attempt at the lock
        // is settled before the test goes on.
        m_started = m_process.waitForStarted() && m_process.waitForReadyRead();
    }
    // Ends the helper even when a failed assertion leaves the test early, and waits so that it is
    // gone before the folder is deleted.
    ~Holder()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    // Reading takes the output away, so a second call returns only what the helper has printed
    // since.
    QString said() { return QString::fromLocal8Bit(m_process.readAllStandardOutput()).trimmed(); }
    bool started() const { return m_started; }
    // The helper gets no chance to clean up, unlike with end().
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    // Closing the helper's standard input is its signal to finish by itself.
    void end()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
    bool m_started = false;
};

TEST(FolderLock, ASecondProgramOnTheFolderIsTurnedAwayNamingTheFolder)
{
    QTemporaryDir dir;
    Holder first(dir.path());
    ASSERT_TRUE(first.started());
    ASSERT_EQ(first.said(), "held");

    // The attempt is made in the constructor, so the answer is there at once.
    const FolderLock second(dir.path());
    EXPECT_TRUE(second.refusal().startsWith("Another copy of Tallyvane (process ")) << second.refusal().toStdString();
    EXPECT_TRUE(second.refusal().contains(QDir::toNativeSeparators(dir.path()))) << second.refusal().toStdString();

    // The other way round too: a program that holds the folder turns a later one away.
    first.end();
    // Stays alive to the end of the test and so holds the folder while the later helper tries.
    const FolderLock holding(dir.path());
    ASSERT_EQ(holding.refusal(), "");
    Holder later(dir.path());
    ASSERT_TRUE(later.started());
    EXPECT_TRUE(later.said().startsWith("Another copy of Tallyvane"));
}

TEST(FolderLock, TheLockOfAKilledProgramIsTakenOver)
{
    QTemporaryDir dir;
    Holder killed(dir.path());
    ASSERT_TRUE(killed.started());
    ASSERT_EQ(killed.said(), "held");
    killed.kill();
    // The file outlives its holder, so the next start must succeed although a lock file is there.
    ASSERT_TRUE(QFile::exists(dir.filePath(FolderLock::kFileName)));

    const FolderLock next(dir.path());
    EXPECT_EQ(next.refusal(), "");
}

TEST(FolderLock, AFolderThatIsNotThereIsRefused)
{
    QTemporaryDir dir;
    const FolderLock lock(dir.filePath("gone"));
    EXPECT_TRUE(lock.refusal().contains("could not be reserved")) << lock.refusal().toStdString();
}

// Whatever a lock file holds, it is no reason to refuse while no live process holds its lock.
class LeftLockFile : public ::testing::TestWithParam<std::pair<const char*, QByteArray>> {};

TEST_P(LeftLockFile, IsNoReasonToRefuse)
{
    // Each case gets a fresh folder, so the only lock file in it is the one written here.
    QTemporaryDir dir;
    QFile left(dir.filePath(FolderLock::kFileName));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write(GetParam().second);
    // Closed first, so that the contents are on disk when FolderLock opens the file.
    left.close();

    const FolderLock lock(dir.path());
    EXPECT_EQ(lock.refusal(), "");
    // And it is held: a second copy is turned away.
    Holder second(dir.path());
    ASSERT_TRUE(second.started());
    EXPECT_TRUE(second.said().startsWith("Another copy of Tallyvane (process ")) << second.said().toStdString();
}

// The parent's process number stands for a process that is alive but holds no lock: a check that
// only asked whether the recorded process exists would wrongly refuse.
INSTANTIATE_TEST_SUITE_P(
    Contents, LeftLockFile,
    ::testing::Values(std::pair{"Empty", QByteArray()}, std::pair{"Garbled", QByteArray("\x01\xfe\n\n\x7f garbage")},
                      std::pair{"AnotherHost", QByteArray("4242\nsome-other-host\n")},
                      std::pair{"ALiveProcessThatHoldsNothing", QByteArray::number(::getppid()) + "\nlocalhost\n"},
                      std::pair{"TheOldFormat", QByteArray("1\ntallyvane\nlocalhost\n")}),
    [](const auto& info) { return std::string(info.param.first); });

// A start killed at any step of taking the lock leaves nothing that blocks the next one.
class KilledWhileLocking : public ::testing::TestWithParam<const char*> {};

TEST_P(KilledWhileLocking, NeverBlocksTheNextStart)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed";
    QTemporaryDir dir;
    const QString lockFile = dir.filePath(FolderLock::kFileName);
    // A step is a system call and its count joined by a slash, as in "newfstatat/2" for the second
    // such call.
    const QString step = QString::fromLatin1(GetParam());
    QProcess killed;
    // The -P option limits strace to calls that touch the lock file, and the injection kills the
    // holder at the chosen one: "newfstatat/2" becomes inject=newfstatat:signal=SIGKILL:when=2.
    // The trace itself is thrown away.
    killed.start(strace, {"-f", "-qq", "-o", "/dev/null", "-P", lockFile, "-e",
                          QStringLiteral("inject=%1:signal=SIGKILL:when=%2")
                              .arg(step.section(QLatin1Char('/'), 0, 0), step.section(QLatin1Char('/'), 1, 1)),
                          QStringLiteral(TV_LOCK_HOLDER), dir.path()});
    ASSERT_TRUE(killed.waitForStarted());
    // A holder that survives the step sees its input closed and ends, so the wait below does not
    // run to its limit.
    killed.closeWriteChannel();
    ASSERT_TRUE(killed.waitForFinished(30'000));
    // "held" means the holder got through the whole locking, so there is no interrupted start to
    // test and the case is skipped rather than passed.
    if (killed.readAllStandardOutput().contains("held"))
        GTEST_SKIP() << "strace could not stop the holder here: " << killed.readAllStandardError().toStdString();

    const FolderLock next(dir.path());
    EXPECT_EQ(next.refusal(), "");
}

// Each system call of taking the lock, by name and its count among the holder's calls on tv.lock.
INSTANTIATE_TEST_SUITE_P(Steps, KilledWhileLocking,
                         ::testing::Values("newfstatat/1", "openat/1", "newfstatat/2", "flock/1", "ftruncate/1",
                                           "pwrite64/1"),
                         [](const auto& info) {
                             // Test names may not contain a slash, so "openat/1" becomes openat_1.
                             std::string name = info.param;
                             for (char& c : name)
                                 c = c == '/' ? '_' : c;
                             return name;
                         });

struct OtherKind {
    const char* name;
    // Puts something other than a plain file at the path and returns whether that worked.
    std::function<bool(const QString& path)> make;
    // The words the refusal must use for it.
    const char* kind;
};

void PrintTo(const OtherKind& c, std::ostream* os)
{
    *os << c.name;
}

class LockPlaceTaken : public ::testing::TestWithParam<OtherKind> {};

TEST_P(LockPlaceTaken, IsNamedForWhatItIs)
{
    QTemporaryDir dir;
    // Must come before the FolderLock, which would otherwise find the place free.
    ASSERT_TRUE(GetParam().make(dir.filePath(FolderLock::kFileName)));
    const FolderLock lock(dir.path());
    // The whole message is compared. The lock file's path appears twice, filled in by the one
    // argument for %2.
    EXPECT_EQ(lock.refusal().toStdString(),
              QStringLiteral("The data in %1 could not be reserved for this copy of Tallyvane: the lock file %2 is %3, "
                             "not a file.\n\nThe program ends without touching the files. Move %2 out of the folder, "
                             "then start again.")
                  .arg(dir.path(), dir.filePath(FolderLock::kFileName), GetParam().kind)
                  .toStdString());
}

// The link points to a device, yet the refusal must say "a link" and not "a special file", so the
// entry itself is judged and not what it leads to.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LockPlaceTaken,
    ::testing::Values(OtherKind{"Folder", [](const QString& path) { return QDir().mkdir(path); }, "a folder"},
                      OtherKind{"Fifo",
                                [](const QString& path) { return ::mkfifo(QFile::encodeName(path), 0644) == 0; },
                                "a special file"},
                      OtherKind{"Link",
                                [](const QString& path) { return QFile::link(QStringLiteral("/dev/null"), path); },
                                "a link"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::data
