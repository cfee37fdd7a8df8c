#pragma once

class QSettings;
class QWidget;

namespace tv::shell {

// The main window's closing step: its place and size in twips go to the settings, unless it
// is minimised.
void savePlacement(QSettings& settings, const QWidget& window);

} // namespace tv::shell
