#pragma once

#include <QByteArray>
#include <QString>

namespace tv::common {

// What a failed file-system call did, worded for the user: a full disk is always "the disk
// is full", whatever call found it.
QString failureText(int error);

// The contents of a regular file, or why it was not read.
struct FileContents {
    enum class Status { Read, Missing, NotRegular, TooLarge, Failed };
    Status status = Status::Read;
    QByteArray bytes;
    QString problem; // for the user: what the file is or what went wrong; empty when Read
};

enum class Links { Follow, Refuse };

// Reads the file at `path` only when it is a regular file of at most `limit` bytes: a FIFO, a
// device or a folder is refused at once (it is opened without waiting and looked at before any
// read), and so is a link when `links` is Refuse.
FileContents readRegularFile(const QString& path, qint64 limit, Links links = Links::Follow);

// Empty when `path` names a regular file of at most `limit` bytes, not a link; else what it
// is, worded for the user. Looks without opening it.
QString regularFileProblem(const QString& path, qint64 limit);

// How far a new file is written before it counts as written.
enum class Durability { Closed, Synced };

// Creates the file at `path`, which must not exist yet (a link or a file of that name is never
// opened), and writes `bytes` to it through to the end: every byte written, synced when asked,
// closed, each step checked. Empty when all of it succeeded; otherwise what failed, with the
// new file removed.
QString writeNewFile(const QString& path, const QByteArray& bytes, Durability durability = Durability::Synced);

// Writes `bytes` over the file at `path` in place (made when missing), without a sync: truncated,
// written whole and closed, each step checked. A file that is not a regular one (a FIFO, a folder)
// is refused at once. Empty when all of it succeeded; otherwise why not, in a few words ("the
// disk is full"), for a message that names the file itself.
QString overwriteFile(const QString& path, const QByteArray& bytes);

// Replaces the file at `path` by one holding `bytes` (a new file beside it, `path` + ".part",
// synced, renamed over it, the folder synced); the caller is the folder's only writer. Where a step fails after the
// rename, the file is read back: empty when it holds `bytes`, otherwise what failed, with `path` as it was.
QString replaceFile(const QString& path, const QByteArray& bytes);

// Syncs the folder so that the names made or renamed in it last; empty or what failed.
QString syncFolder(const QString& folder);

// Renames `from` to `to` in the same folder, replacing a file or link named `to` without
// following it; empty or what failed.
QString renameFile(const QString& from, const QString& to);

} // namespace tv::common
