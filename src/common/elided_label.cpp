/*
 * Leaves the whole string in QLabel and cuts it only while painting, so the visible part follows
 * every resize without the text being set again.
 */
#include "common/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace tv::ui {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    // Ignored makes layouts disregard the width hint, which QLabel derives from the whole text.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setWholeText(const QString& text)
{
    setText(text);
    setToolTip(text);
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(), shownText(),
                          foregroundRole());
}

} // namespace tv::ui
