/*
 * Adjusts widgets' fonts and text colours, and finds a font in which a set of texts fits a given
 * width.
 */
#include "common/text_style.h"

#include <QColor>
#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace tv::ui {
namespace {

constexpr double kSmallestPointSize = 7.0;
constexpr double kPointStep = 0.5;

} // namespace

void setBold(QWidget* widget, bool italic)
{
    QFont font = widget->font();
    font.setBold(true);
    font.setItalic(italic);
    widget->setFont(font);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    // Changing a copy of the palette keeps the widget's other colours.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

int widestText(const QFont& font, const QStringList& texts)
{
    const QFontMetrics metrics(font);
    // An empty list measures 0, so it fits any width from 0 up.
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

QFont fittingFont(const QFont& base, const QStringList& texts, int width)
{
    if (widestText(base, texts) <= width)
        return base;
    QFont font = base;
    font.setStretch(QFont::SemiCondensed);
    // From 9 points this tries 9, 8.5, 8 and 7.5; 7 is left to the fallback, which is returned
    // unmeasured.
    for (double size = base.pointSizeF(); size > kSmallestPointSize; size -= kPointStep) {
        font.setPointSizeF(size);
        if (widestText(font, texts) <= width)
            return font;
    }
    // The minimum keeps a base already below 7 points from growing.
    font.setPointSizeF(std::min(base.pointSizeF(), kSmallestPointSize));
    return font;
}

} // namespace tv::ui
