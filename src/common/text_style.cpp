#include "common/text_style.h"

#include <QColor>
#include <QWidget>

namespace tv::ui {

void setBold(QWidget* widget, bool italic)
{
    QFont font = widget->font();
    font.setBold(true);
    font.setItalic(italic);
    widget->setFont(font);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace tv::ui
