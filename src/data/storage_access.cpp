#include "data/storage_access.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace tv::data {
namespace {

// access() answers for the system (a read-only mount refuses everyone); the permission bits
// say what the owner of the file meant.
bool writable(const QString& path)
{
    const bool allowed = ::access(QFile::encodeName(path).constData(), W_OK) == 0;
    return allowed && (QFileInfo(path).permissions() & QFileDevice::WriteOwner);
}

} // namespace

QStringList readOnlyStorage(const QString& folder, const QStringList& files)
{
    QStringList reasons;
    if (!writable(folder))
        reasons << QStringLiteral("the folder cannot be written");
    for (const QString& name : files) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile() && !writable(path))
            reasons << QStringLiteral("%1 is read-only").arg(name);
    }
    return reasons;
}

} // namespace tv::data
