#pragma once

#include <QString>
#include <QUrl>

#include <optional>
#include <variant>

class QWidget;

namespace tv::ui {
class Desktop;
class Messenger;
} // namespace tv::ui

namespace tv::matchup {

// What a stored address leads to: the web page to open, or why it is not opened. Addresses
// are typed by the user, often without a scheme ("www.example.com/odds" is taken as http).
// Only http and https pages are opened: a data file may come from someone else, and any
// other scheme would hand a local file or another program's handler to the desktop.
std::variant<QUrl, QString> lookupAddress(const QString& address);

// Hands an address to the desktop's browser. An empty or missing address opens nothing; an
// address that is not a web page gives a message naming it; a browser that cannot be reached
// ends the look-up silently, as the user sees it either way.
void openInBrowser(ui::Desktop& desktop, ui::Messenger& messenger, const std::optional<QString>& address,
                   QWidget* parent = nullptr);

} // namespace tv::matchup
