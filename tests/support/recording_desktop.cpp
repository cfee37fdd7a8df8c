/*
 * Notes each address or program in a list before returning the preset result, so attempts set to
 * fail are recorded too.
 */
#include "support/recording_desktop.h"

#include <QUrl>

namespace tv::test {

bool RecordingDesktop::openUrl(const QUrl& address)
{
    openedUrls.push_back(address.toString());
    return succeed;
}

bool RecordingDesktop::startProgram(const QString& program, const QStringList& arguments)
{
    startedPrograms.push_back(QStringList{program} + arguments);
    return succeed;
}

} // namespace tv::test
