/*
 * Turns a stored address into either a web URL or a refusal text, then opens the one or shows the
 * other, doing neither when the address is blank.
 */
#include "matchup/browser_opener.h"

#include "common/desktop.h"
#include "common/messenger.h"

namespace tv::matchup {

std::variant<QUrl, QString> lookupAddress(const QString& address)
{
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url;
    return QStringLiteral("The address \"%1\" is not a web page, so it has not been opened. Only addresses that "
                          "start with http:// or https:// (or name a web site, such as www.example.com) are "
                          "opened.")
        .arg(address.trimmed());
}

void openInBrowser(ui::Desktop& desktop, ui::Messenger& messenger, const std::optional<QString>& address,
                   QWidget* parent)
{
    if (!address || address->trimmed().isEmpty())
        return;
    const auto lookup = lookupAddress(*address);
    if (const auto* refusal = std::get_if<QString>(&lookup)) {
        messenger.show(ui::warning(*refusal), parent);
        return;
    }
    const QUrl& url = std::get<QUrl>(lookup);
    if (url.isValid())
        desktop.openUrl(url);
}

} // namespace tv::matchup
