#pragma once

class QColor;
class QWidget;

namespace tv::ui {

// The widget's own font, made bold (and italic when asked).
void setBold(QWidget* widget, bool italic = false);

// The colour of the widget's text.
void setTextColour(QWidget* widget, const QColor& colour);

} // namespace tv::ui
