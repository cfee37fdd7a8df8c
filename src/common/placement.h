#pragma once

#include <QSize>

class QWidget;

namespace tv::ui {

// Twips to pixels at the primary screen's logical DPI.
int twips(double twips);
QSize twipsSize(double width, double height);

// Gives a separate window its designed size (in twips) and centres it on the display.
void placeCentred(QWidget* window, double widthTwips, double heightTwips);
// The same for a size in pixels.
void placeCentred(QWidget* window, QSize size);

// Fixes the window's size: no resizing, no minimise or maximise button.
void makeFixedDialog(QWidget* window);

} // namespace tv::ui
