#include "shell/settings/placement_saver.h"

#include "shell/settings/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tv::shell {

void savePlacement(QSettings& settings, const QWidget& window)
{
    if (window.isMinimized())
        return;
    // The same screen and DPI the twips helper places windows with.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    writePlacement(settings, placementInTwips(window.frameGeometry(), dpi));
}

} // namespace tv::shell
