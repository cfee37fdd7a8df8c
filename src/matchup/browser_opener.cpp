#include "matchup/browser_opener.h"

#include "common/desktop.h"

#include <QUrl>

namespace tv::matchup {

void openInBrowser(ui::Desktop& desktop, const std::optional<QString>& address)
{
    if (!address || address->trimmed().isEmpty())
        return;
    // Addresses are typed by the user, often without a scheme ("www.example.com/odds").
    const QUrl url = QUrl::fromUserInput(address->trimmed());
    if (url.isValid())
        desktop.openUrl(url);
}

} // namespace tv::matchup
