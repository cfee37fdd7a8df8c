/*
 * Converts twips to pixels at the primary screen's DPI, and sizes, centres and fixes windows with
 * the result.
 */
#include "common/placement.h"

#include "common/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tv::ui {
namespace {

double logicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 96 DPI keeps the conversion defined.
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

} // namespace

int twips(double value)
{
    return common::twipsToPixels(value, logicalDpi());
}

QSize twipsSize(double width, double height)
{
    return {twips(width), twips(height)};
}

void placeCentred(QWidget* window, double widthTwips, double heightTwips)
{
    placeCentred(window, twipsSize(widthTwips, heightTwips));
}

void placeCentred(QWidget* window, QSize size)
{
    window->resize(size);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The display's origin is added because it need not be 0,0. On a 1920-pixel width, an
    // 800-pixel window starts 560 in.
    const QRect display = screen->geometry();
    window->move(display.x() + (display.width() - size.width()) / 2,
                 display.y() + (display.height() - size.height()) / 2);
}

void makeFixedDialog(QWidget* window)
{
    // Changing the flags hides a visible window, so call this before showing it, and after its
    // size is set.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(window->size());
}

} // namespace tv::ui
