#pragma once

#include <QString>

namespace tv::data {

// Holds a data folder for one run of the program through an advisory lock on a file inside
// it, so that a second copy on the same folder can be turned away before it touches the files.
// The kernel releases the lock when its holder ends, however it ends, so a lock file left
// behind never blocks a later start; its content only names the holder for the message.
// Released when the object goes.
class FolderLock {
public:
    static constexpr const char* kFileName = "tv.lock";

    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Empty when this run may go on: it holds the folder, or the folder takes no lock file
    // because it cannot be written (the files then open read-only, so no copy writes).
    // Otherwise why it must end, worded for the user.
    QString refusal() const { return m_refusal; }

private:
    int m_fd = -1;
    QString m_refusal;
};

} // namespace tv::data
