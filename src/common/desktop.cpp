/*
 * Passes addresses to the desktop through Qt, and starts programs detached, so that they outlive
 * this one.
 */
#include "common/desktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace tv::ui {

bool SystemDesktop::openUrl(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}

bool SystemDesktop::startProgram(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

} // namespace tv::ui
