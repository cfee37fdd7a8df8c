#include "data/folder_lock.h"

#include <QDir>
#include <QLockFile>

namespace tv::data {

FolderLock::FolderLock(const QString& folder)
    : m_lock(std::make_unique<QLockFile>(QDir(folder).filePath(QLatin1String(kFileName))))
{
    // Held for the whole run: only the death of its process makes the lock stale, never its age.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock())
        return;
    const QString place = QDir::toNativeSeparators(folder);
    switch (m_lock->error()) {
    case QLockFile::NoError:
    case QLockFile::PermissionError:
        return;
    case QLockFile::LockFailedError: {
        qint64 pid = 0;
        QString host;
        QString application;
        const QString holder = m_lock->getLockInfo(&pid, &host, &application)
                                   ? QStringLiteral(" (process %1 on %2)").arg(pid).arg(host)
                                   : QString();
        m_refusal = QStringLiteral("Another copy of Tallyvane%1 is already working on the data in %2.\n\nOnly one copy "
                                   "at a time may use a data folder, so this one ends without touching the files. "
                                   "Use the copy that is open, or close it and start again.")
                        .arg(holder, place);
        return;
    }
    case QLockFile::UnknownError:
        break;
    }
    m_refusal = QStringLiteral("The data in %1 could not be reserved for this copy of Tallyvane: the lock file %2 "
                               "could not be made.\n\nThe program ends without touching the files.")
                    .arg(place, QDir::toNativeSeparators(QDir(folder).filePath(QLatin1String(kFileName))));
}

FolderLock::~FolderLock() = default;

} // namespace tv::data
