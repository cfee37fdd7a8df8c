/*
 * Supplies icons that hold only a path until Qt asks to paint, scale or measure them. Such a
 * request goes through icon(), which picks the plain or the @2x slot by scale, builds that QIcon
 * on first use and hands the request on to it. The pixmaps come through QPixmapCache, which
 * engines for the same path share.
 */
#include "common/lazy_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>

#include <optional>

namespace tv::ui {
namespace {

// Reads the one image a drawing needs: the @2x file for a scale above 1 where there is one.
class LazyIconEngine final : public QIconEngine {
public:
    explicit LazyIconEngine(QString path) : m_path(std::move(path)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon(painter->device()->devicePixelRatio()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon(1).pixmap(size, 1, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon(scale).pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon(1).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon(1).availableSizes(mode, state);
    }
    // The copy takes only the path; its slots start empty and are filled again through the pixmap
    // cache.
    QIconEngine* clone() const override { return new LazyIconEngine(m_path); }
    QString key() const override { return QStringLiteral("LazyIconEngine"); }
    // Answered without touching the file, so an icon whose image cannot be read still counts as
    // non-null.
    bool isNull() override { return false; }

private:
    QIcon& icon(qreal scale)
    {
        const bool large = scale > 1;
        std::optional<QIcon>& icon = large ? m_large : m_small;
        // The optional records that a load was tried, so a failed one is not repeated by this
        // engine.
        if (!icon) {
            icon = QIcon(image(large));
        }
        return *icon;
    }

    // Kept in the pixmap cache, so that the icons of a window opened again are read once.
    QPixmap image(bool large) const
    {
        const QString large2x = QString(m_path).insert(m_path.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
        const QString key = QStringLiteral("tv-lazy-icon:") + (large ? large2x : m_path);
        QPixmap image;
        if (QPixmapCache::find(key, &image))
            return image;
        // Ratio 2 makes a 64-pixel image measure 32 logical pixels. The plain fallback keeps ratio
        // 1.
        if (large && image.load(large2x, "PNG"))
            image.setDevicePixelRatio(2);
        else
            image.load(m_path, "PNG");
        QPixmapCache::insert(key, image);
        return image;
    }

    QString m_path;
    std::optional<QIcon> m_small;
    std::optional<QIcon> m_large;
};

} // namespace

QIcon lazyIcon(const QString& path)
{
    return QIcon(new LazyIconEngine(path));
}

} // namespace tv::ui
