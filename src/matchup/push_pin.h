#pragma once

#include <QColor>
#include <QPixmap>

namespace tv::matchup {

// A small push-pin picture in the given colour, for the graph legend.
QPixmap pushPin(const QColor& colour, int size);

} // namespace tv::matchup
