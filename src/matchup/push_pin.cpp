#include "matchup/push_pin.h"

#include <QPainter>
#include <QRadialGradient>

namespace tv::matchup {

QPixmap pushPin(const QColor& colour, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    // The needle, from under the head down to the lower left corner.
    painter.setPen(QPen(QColor(90, 90, 90), s / 12.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s * 0.55, s * 0.45), QPointF(s * 0.1, s * 0.9));
    // The head: a ball lit from the upper left.
    const QRectF head(s * 0.35, s * 0.05, s * 0.55, s * 0.55);
    QRadialGradient light(head.center() - QPointF(head.width() / 5, head.height() / 5), head.width() / 1.6);
    light.setColorAt(0, colour.lighter(170));
    light.setColorAt(1, colour.darker(130));
    painter.setPen(QPen(colour.darker(180), s / 24.0));
    painter.setBrush(light);
    painter.drawEllipse(head);
    return pixmap;
}

} // namespace tv::matchup
