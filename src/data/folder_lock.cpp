#include "data/folder_lock.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tv::data {
namespace {

// "process 123 on host": what the holder wrote, when it is that; anything else names nobody.
QString holderNamedIn(int fd)
{
    char buffer[256] = {};
    const ssize_t size = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (size <= 0)
        return {};
    const QList<QByteArray> lines = QByteArray(buffer, static_cast<qsizetype>(size)).split('\n');
    bool whole = false;
    const qint64 pid = lines.value(0).toLongLong(&whole);
    const QString host = QString::fromUtf8(lines.value(1)).trimmed();
    if (!whole || pid <= 0 || host.isEmpty())
        return {};
    return QStringLiteral(" (process %1 on %2)").arg(pid).arg(host);
}

// Only a courtesy for the message: the lock is held whether or not the name is written.
bool nameHolder(int fd)
{
    const QByteArray text =
        QByteArray::number(static_cast<qint64>(::getpid())) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    return ::ftruncate(fd, 0) == 0 &&
           ::pwrite(fd, text.constData(), static_cast<size_t>(text.size()), 0) == text.size();
}

// What the lock's place holds when it is not a plain file; empty when it is one.
QString otherKind(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISLNK(mode))
        return QStringLiteral("a link");
    return QStringLiteral("a special file");
}

} // namespace

FolderLock::FolderLock(const QString& folder)
{
    const QString place = QDir::toNativeSeparators(folder);
    const QString path = QDir(folder).filePath(QLatin1String(kFileName));
    const QByteArray name = QFile::encodeName(path);
    const auto notAFile = [&](const QString& kind) {
        m_refusal = QStringLiteral("The data in %1 could not be reserved for this copy of Tallyvane: the lock file %2 "
                                   "is %3, not a file.\n\nThe program ends without touching the files. Move %2 out "
                                   "of the folder, then start again.")
                        .arg(place, QDir::toNativeSeparators(path), kind);
    };
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0 && !otherKind(info.st_mode).isEmpty()) {
        notAFile(otherKind(info.st_mode));
        return;
    }

    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    m_fd = ::open(name.constData(), O_RDWR | O_CREAT | flags, 0644);
    const int refused = errno;
    // A lock file that may only be read still takes the lock.
    if (m_fd < 0 && (refused == EACCES || refused == EROFS || refused == EPERM))
        m_fd = ::open(name.constData(), O_RDONLY | flags);
    if (m_fd < 0) {
        // A folder that cannot be written takes no lock file; its files open read-only.
        if (refused == EACCES || refused == EROFS || refused == EPERM)
            return;
        m_refusal = QStringLiteral("The data in %1 could not be reserved for this copy of Tallyvane: the lock file %2 "
                                   "could not be made.\n\nThe program ends without touching the files.")
                        .arg(place, QDir::toNativeSeparators(path));
        return;
    }
    if (::fstat(m_fd, &info) == 0 && !otherKind(info.st_mode).isEmpty()) {
        ::close(m_fd);
        m_fd = -1;
        notAFile(otherKind(info.st_mode));
        return;
    }
    // A file system without advisory locks cannot tell; refusing there would strand the user.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        const QString holder = holderNamedIn(m_fd);
        ::close(m_fd);
        m_fd = -1;
        m_refusal = QStringLiteral("Another copy of Tallyvane%1 is already working on the data in %2.\n\nOnly one copy "
                                   "at a time may use a data folder, so this one ends without touching the files. "
                                   "Use the copy that is open, or close it and start again.")
                        .arg(holder, place);
        return;
    }
    nameHolder(m_fd);
}

FolderLock::~FolderLock()
{
    // The file stays: removing it could let a later copy lock a new file while another holds the old.
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace tv::data
