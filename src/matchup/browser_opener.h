#pragma once

#include <QString>

#include <optional>

namespace tv::ui {
class Desktop;
}

namespace tv::matchup {

// Hands an address to the desktop's browser. An empty or missing address opens nothing; a
// browser that cannot be reached ends the look-up silently, as the user sees it either way.
void openInBrowser(ui::Desktop& desktop, const std::optional<QString>& address);

} // namespace tv::matchup
