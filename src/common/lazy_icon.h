#pragma once

#include <QIcon>

class QString;

namespace tv::ui {

// The icon of the PNG file at `path` (with its @2x companion for scales above 1), each read only
// when it is first drawn or measured, so that building a window reads no image.
QIcon lazyIcon(const QString& path);

} // namespace tv::ui
