#pragma once

#include <QStringList>

class QColor;
class QFont;
class QWidget;

namespace tv::ui {

// The widget's own font, made bold (and italic when asked).
void setBold(QWidget* widget, bool italic = false);

// The colour of the widget's text.
void setTextColour(QWidget* widget, const QColor& colour);

// The widest of the texts in that font, in pixels.
int widestText(const QFont& font, const QStringList& texts);

// `base` itself when every text fits `width` pixels; otherwise the first of `base` semi-condensed
// and then semi-condensed in smaller sizes (down to 7 points) in which they fit, or the smallest
// of these when none does.
QFont fittingFont(const QFont& base, const QStringList& texts, int width);

} // namespace tv::ui
