#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace tv::data {

// Holds a data folder for one run of the program through a lock file inside it, so that a
// second copy on the same folder can be turned away before it touches the files. A lock
// left by a process that has ended is taken over. Released when the object goes.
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
    std::unique_ptr<QLockFile> m_lock;
    QString m_refusal;
};

} // namespace tv::data
