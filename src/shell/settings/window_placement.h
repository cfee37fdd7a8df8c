#pragma once

#include <QRect>

class QSettings;

namespace tv::shell {

// The main window's place and size in twips, as the placement settings hold them.
struct PlacementTwips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PlacementTwips&) const = default;
};

PlacementTwips placementInTwips(const QRect& frame, double logicalDpi);

// Writes "MainLeft", "MainTop", "MainWidth" and "MainHeight", in that order, as decimal text.
// Nothing in the program reads them back: the main window always starts centred.
void writePlacement(QSettings& settings, const PlacementTwips& placement);

} // namespace tv::shell
