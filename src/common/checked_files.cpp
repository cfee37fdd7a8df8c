/*
 * Reads and writes files through POSIX calls, so that the error of each step can be seen and
 * worded for the user. Readers and writers open first and then judge the open descriptor, so the
 * file checked is the file used; regularFileProblem() alone judges by path. replaceFile() joins
 * the smaller steps in a fixed order: write and sync a new file, rename it, sync the folder.
 * Functions that return a QString give an empty one for success.
 */
#include "common/checked_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tv::common {
namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Closes on every path out, so that an early return cannot leak the descriptor.
class Descriptor {
public:
    // Takes ownership of `fd`; a negative one, from a failed open, is held but never closed.
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same number twice, and by then it could belong to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    // Closes now and says whether the close itself succeeded.
    bool close()
    {
        const int fd = m_fd;
        // Forgotten before the close, so that the destructor does not close it again, even when
        // this close fails.
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd = -1;
};

// Uses a larger unit only when it divides evenly: 2048 gives "2 KB", 1536 gives "1536 bytes", and
// 3145728 gives "3 MB".
QString sizeText(qint64 bytes)
{
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
        return QStringLiteral("%1 MB").arg(bytes / (1024 * 1024));
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QStringLiteral("%1 KB").arg(bytes / 1024);
    return QStringLiteral("%1 bytes").arg(bytes);
}

QString notAFile(const QString& path, const struct stat& info)
{
    const QString kind = S_ISDIR(info.st_mode)   ? QStringLiteral("a folder")
                         : S_ISLNK(info.st_mode) ? QStringLiteral("a link")
                                                 : QStringLiteral("a special file");
    return QStringLiteral("%1 is %2, not a file").arg(shown(path), kind);
}

QString tooLargeText(const QString& path, qint64 limit)
{
    return QStringLiteral("%1 is larger than %2, the most Tallyvane reads from such a file")
        .arg(shown(path), sizeText(limit));
}

// Writes every byte at the descriptor's place; 0 or the error that stopped it.
int writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    // write() may take fewer bytes than asked, so the loop goes on from `done`; empty `bytes`
    // writes nothing and succeeds.
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        // A signal came before anything was written: try the same bytes again.
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return errno;
        // No progress and no error would loop for ever, so it is reported as a full disk.
        if (wrote == 0)
            return ENOSPC;
        done += wrote;
    }
    return 0;
}

FileContents failed(FileContents::Status status, const QString& problem)
{
    return {status, {}, problem};
}

} // namespace

QString failureText(int error)
{
    // A used-up quota is worded like a full disk, since to the user it comes to the same.
    if (error == ENOSPC || error == EDQUOT)
        return QStringLiteral("the disk is full");
    return QString::fromLocal8Bit(std::strerror(error));
}

FileContents readRegularFile(const QString& path, qint64 limit, Links links)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO, O_NOCTTY keeps a terminal from becoming
    // the controlling one, and O_NOFOLLOW makes a link as the last part of the path fail with
    // ELOOP.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
    Descriptor fd(::open(native(path).constData(), flags));
    if (fd.get() < 0) {
        // Kept at once, as later calls may change errno.
        const int error = errno;
        if (error == ENOENT)
            return failed(FileContents::Status::Missing, QStringLiteral("%1 does not exist").arg(shown(path)));
        if (error == ELOOP)
            return failed(FileContents::Status::NotRegular,
                          QStringLiteral("%1 is a link, not a file").arg(shown(path)));
        return failed(FileContents::Status::Failed,
                      QStringLiteral("%1 could not be read: %2").arg(shown(path), failureText(error)));
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so a file swapped in after the open cannot
    // pass for this one.
    if (::fstat(fd.get(), &info) != 0) {
        return failed(FileContents::Status::Failed,
                      QStringLiteral("%1 could not be read: %2").arg(shown(path), failureText(errno)));
    }
    if (!S_ISREG(info.st_mode))
        return failed(FileContents::Status::NotRegular, notAFile(path, info));
    const auto tooLarge = [&] { return failed(FileContents::Status::TooLarge, tooLargeText(path, limit)); };
    if (info.st_size > limit)
        return tooLarge();
    // A regular file never blocks; the size is read again as it is read, in case it grows.
    FileContents contents;
    // One byte more than the size leaves room to meet the end of the file without growing. For 10
    // bytes the buffer is 11: the first read can fill 10 and the next gets 0.
    contents.bytes.resize(static_cast<qsizetype>(info.st_size) + 1);
    qsizetype have = 0;
    for (;;) {
        if (have == contents.bytes.size()) {
            if (have > limit)
                return tooLarge();
            // Past the limit one byte is enough to prove the file too large, so the buffer stops
            // at limit + 1. With a limit of 100, a full buffer of 11 grows to 23, and one of 60 to
            // 101. As `have` is at most `limit` here, the buffer does grow, and read() is not
            // asked for 0 bytes, which would look like the end.
            contents.bytes.resize(std::min<qsizetype>(have * 2 + 1, limit + 1));
        }
        const ssize_t got =
            ::read(fd.get(), contents.bytes.data() + have, static_cast<std::size_t>(contents.bytes.size() - have));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            return failed(FileContents::Status::Failed,
                          QStringLiteral("%1 could not be read: %2").arg(shown(path), failureText(errno)));
        }
        if (got == 0)
            break;
        have += got;
    }
    if (have > limit)
        return tooLarge();
    // Drops the unused tail of the buffer, so that `bytes` holds only what was read.
    contents.bytes.truncate(have);
    return contents;
}

QString regularFileProblem(const QString& path, qint64 limit)
{
    struct stat info {};
    // lstat() looks at a link itself, so a link is reported as one even when it leads to a regular
    // file. The answer holds only for the moment of looking.
    if (::lstat(native(path).constData(), &info) != 0) {
        if (errno == ENOENT)
            return QStringLiteral("%1 does not exist").arg(shown(path));
        return QStringLiteral("%1 could not be looked at: %2").arg(shown(path), failureText(errno));
    }
    if (!S_ISREG(info.st_mode))
        return notAFile(path, info);
    if (info.st_size > limit)
        return tooLargeText(path, limit);
    return {};
}

QString writeNewFile(const QString& path, const QByteArray& bytes, Durability durability)
{
    const QByteArray name = native(path);
    // O_EXCL makes the check for an existing name and the creation one step, so no other file can
    // slip in between.
    Descriptor fd(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        const int error = errno;
        // Returns without `fail`, which would delete a file that this call did not make.
        if (error == EEXIST)
            return QStringLiteral("%1 already exists, and Tallyvane writes only files it makes new").arg(shown(path));
        return QStringLiteral("%1 could not be made: %2").arg(shown(path), failureText(error));
    }
    // Takes the error by value, so that unlink() cannot change the one reported.
    const auto fail = [&](int error) {
        ::unlink(name.constData());
        return QStringLiteral("%1 could not be written: %2").arg(shown(path), failureText(error));
    };
    if (const int error = writeAll(fd.get(), bytes); error != 0)
        return fail(error);
    if (durability == Durability::Synced && ::fsync(fd.get()) != 0)
        return fail(errno);
    // Some file systems report a failed write only at the close, so the file does not count as
    // written before it.
    if (!fd.close())
        return fail(errno);
    return {};
}

QString overwriteFile(const QString& path, const QByteArray& bytes)
{
    // Opened without waiting, so that a FIFO in the file's place is refused rather than waited on.
    Descriptor fd(::open(native(path).constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644));
    QString folder = QStringLiteral("it is a folder, not a file");
    QString special = QStringLiteral("it is a special file, not a file");
    // Opening a folder for writing gives EISDIR, and a FIFO that nobody reads gives ENXIO.
    if (fd.get() < 0)
        return errno == EISDIR ? folder : errno == ENXIO ? special : failureText(errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return failureText(errno);
    // A FIFO with a reader, or a device, does open, so the kind is checked before anything is cut
    // or written.
    if (!S_ISREG(info.st_mode))
        return special;
    // Emptied here and not by O_TRUNC in the open, which would come before the check above. From
    // here on the old contents are gone, even if the writing fails.
    int error = ::ftruncate(fd.get(), 0) != 0 ? errno : writeAll(fd.get(), bytes);
    // The close comes first in the condition so that it runs in either case; an earlier error is
    // kept over its own.
    if (!fd.close() && error == 0)
        error = errno;
    return error == 0 ? QString() : failureText(error);
}

QString replaceFile(const QString& path, const QByteArray& bytes)
{
    // One writer at a time holds the folder, so one name serves; a copy left by a stop is
    // dropped (a link of that name too, never its target).
    const QString temporary = path + QStringLiteral(".part");
    ::unlink(native(temporary).constData());
    // Synced by default, so the bytes are on disk before the rename gives them the real name.
    // Until then the old file is untouched.
    if (QString failure = writeNewFile(temporary, bytes); !failure.isEmpty())
        return failure;
    if (QString renamed = renameFile(temporary, path); !renamed.isEmpty()) {
        ::unlink(native(temporary).constData());
        return renamed;
    }
    const QString synced = syncFolder(QFileInfo(path).absolutePath());
    if (synced.isEmpty())
        return {};
    // The rename stands or not whatever the sync said; what the file holds decides.
    const FileContents now = readRegularFile(path, bytes.size());
    // The limit is the expected size, so a longer file comes back as TooLarge and a shorter one
    // differs in `bytes`. A match means the new file is in place, and the failed sync is not
    // reported.
    return now.status == FileContents::Status::Read && now.bytes == bytes ? QString() : synced;
}

QString syncFolder(const QString& folder)
{
    Descriptor fd(::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A new or renamed entry belongs to the folder, so syncing the file alone need not keep its
    // name after a crash.
    if (fd.get() < 0 || ::fsync(fd.get()) != 0)
        return QStringLiteral("the folder %1 could not be synced: %2").arg(shown(folder), failureText(errno));
    if (!fd.close())
        return QStringLiteral("the folder %1 could not be synced: %2").arg(shown(folder), failureText(errno));
    return {};
}

QString renameFile(const QString& from, const QString& to)
{
    if (std::rename(native(from).constData(), native(to).constData()) != 0)
        return QStringLiteral("%1 could not be put in place: %2").arg(shown(to), failureText(errno));
    return {};
}

} // namespace tv::common
