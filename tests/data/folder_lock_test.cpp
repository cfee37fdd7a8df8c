#include "data/folder_lock.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tv::data {
namespace {

// A second run of the program on the folder, in a process of its own.
class Holder {
public:
    explicit Holder(const QString& folder)
    {
        m_process.start(QStringLiteral(TV_LOCK_HOLDER), {folder});
        m_started = m_process.waitForStarted() && m_process.waitForReadyRead();
    }
    ~Holder()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    QString said() { return QString::fromLocal8Bit(m_process.readAllStandardOutput()).trimmed(); }
    bool started() const { return m_started; }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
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

    const FolderLock second(dir.path());
    EXPECT_TRUE(second.refusal().startsWith("Another copy of Tallyvane (process ")) << second.refusal().toStdString();
    EXPECT_TRUE(second.refusal().contains(QDir::toNativeSeparators(dir.path()))) << second.refusal().toStdString();

    // The other way round too: a program that holds the folder turns a later one away.
    first.end();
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

} // namespace
} // namespace tv::data
