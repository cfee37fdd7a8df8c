/*
 * Paints the blue gradient and supplies the label, layout and caption helpers used on top of it.
 * The bands are worked out from the window's current size at each paint, so no state is kept
 * between paints.
 */
#include "maintenance/blue_bands_window.h"

#include "common/placement.h"
#include "common/text_style.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tv::maintenance {
namespace {

constexpr int kBands = 256;
constexpr double kMarginTwips = 60;
constexpr double kSmallestCaptionPoints = 6;

} // namespace

BlueBandsWindow::BlueBandsWindow(QWidget* parent) : QWidget(parent)
{
    // Dark blue shows only until the bands are first painted.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 64));
    setPalette(palette);
    setAutoFillBackground(true);
}

void BlueBandsWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int height = this->height();
    for (int band = 0; band < kBands; ++band) {
        // Each band starts where the one before it ends, so rounding leaves no gap and the last
        // ends at the full height. In a window 100 pixels high, band 2 covers row 0 and band 3 is
        // empty.
        const int top = height * band / kBands;
        const int bottom = height * (band + 1) / kBands;
        painter.fillRect(0, top, width(), bottom - top, QColor(0, 0, band));
    }
}

void styleBandLabel(QLabel* label, const QColor& colour)
{
    ui::setBold(label, true);
    ui::setTextColour(label, colour);
    label->setAutoFillBackground(false);
}

QVBoxLayout* makeEditorColumn(QWidget* window)
{
    auto* column = new QVBoxLayout(window);
    const int margin = ui::twips(kMarginTwips);
    column->setContentsMargins(margin, margin / 2, margin, margin);
    column->setSpacing(margin / 2);
    return column;
}

void fitCaption(QLabel* caption, double windowWidthTwips)
{
    const int room = ui::twips(windowWidthTwips - 2 * kMarginTwips);
    QFont font = caption->font();
    // Stops at the smallest size even if the text is still too wide. A font set in pixels reports
    // a point size of -1 and is left as it is.
    while (font.pointSizeF() > kSmallestCaptionPoints && QFontMetrics(font).horizontalAdvance(caption->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    caption->setFont(font);
}

} // namespace tv::maintenance
