/*
 * Turns a window's pixel rectangle into whole twips and stores the four numbers as text in the
 * program's settings group.
 */
#include "shell/settings/window_placement.h"

#include "common/twips.h"
#include "shell/settings/program_settings.h"

#include <QSettings>

#include <cmath>

namespace tv::shell {
namespace {

// Rounds to the nearest twip. At 96 DPI a pixel is 15 twips, so an x of -10 gives -150.
int toTwips(int pixels, double logicalDpi)
{
    return static_cast<int>(std::lround(common::pixelsToTwips(pixels, logicalDpi)));
}

} // namespace

PlacementTwips placementInTwips(const QRect& frame, double logicalDpi)
{
    return {toTwips(frame.x(), logicalDpi), toTwips(frame.y(), logicalDpi), toTwips(frame.width(), logicalDpi),
            toTwips(frame.height(), logicalDpi)};
}

void writePlacement(QSettings& settings, const PlacementTwips& placement)
{
    settings.beginGroup(QLatin1String(kSettingsGroup));
    settings.setValue(QStringLiteral("MainLeft"), QString::number(placement.left));
    settings.setValue(QStringLiteral("MainTop"), QString::number(placement.top));
    settings.setValue(QStringLiteral("MainWidth"), QString::number(placement.width));
    settings.setValue(QStringLiteral("MainHeight"), QString::number(placement.height));
    settings.endGroup();
    // Writes the values out now instead of leaving that to the event loop or the QSettings
    // destructor.
    settings.sync();
}

} // namespace tv::shell
