/*
 * Checks and, when needed, makes the data folder, giving back the sentence to show the user or an
 * empty string.
 */
#include "app/data_folder.h"

#include <QDir>
#include <QFileInfo>

namespace tv::app {

QString prepareDataFolder(const QString& folder)
{
    const QString shown = QDir::toNativeSeparators(folder);
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QStringLiteral("The data folder %1 cannot be used: it is a file, not a folder.").arg(shown);
    if (!info.exists() && !QDir().mkpath(folder))
        return QStringLiteral("The data folder %1 cannot be used: it could not be created.").arg(shown);
    // Asked anew, since `info` may still hold what it saw before mkpath() made the folder.
    const QFileInfo created(folder);
    // One that may not be written is opened read-only, with the files' warning.
    if (!created.isReadable() || !created.isExecutable())
        return QStringLiteral("The data folder %1 cannot be used: you may not read it.").arg(shown);
    return {};
}

} // namespace tv::app
