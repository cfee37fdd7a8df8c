/*
 * Reads the program's optional texts from the settings, trimming each so that a value of blanks
 * alone counts as not set.
 */
#include "shell/settings/program_settings.h"

#include <QSettings>

namespace tv::shell {
namespace {

QString key(const char* name)
{
    return QStringLiteral("%1/%2").arg(QLatin1String(kSettingsGroup), QLatin1String(name));
}

} // namespace

QString productWebPage(const QSettings& settings)
{
    const QString page = settings.value(key(kWebPageKey)).toString().trimmed();
    return page.isEmpty() ? QString::fromLatin1(kDefaultWebPage) : page;
}

// Gives an empty text when no program is named; unlike the web page, it has no default.
QString configuredSystemInfoProgram(const QSettings& settings)
{
    return settings.value(key(kSystemInfoKey)).toString().trimmed();
}

QString patchNoticeText(const QString& webPage)
{
    return QStringLiteral("Check ") + webPage;
}

} // namespace tv::shell
