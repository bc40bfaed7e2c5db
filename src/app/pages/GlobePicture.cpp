/*
 * Paints a globe on a night-sky gradient, from back to front: sky, shaded sphere, grid lines, rim.
 * The sphere is centred, and its radius is 45 percent of the shorter side, so it fits any aspect
 * ratio.
 */
#include "pages/GlobePicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace orbisk::app {

QImage globePicture(QSize size)
{
    // An image with a zero or negative side would be null, and a painter cannot draw on it.
    const int width = std::max(size.width(), 1);
    const int height = std::max(size.height(), 1);
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(8, 14, 40));
    sky.setColorAt(1, QColor(28, 20, 60));
    p.fillRect(image.rect(), sky);

    const QPointF centre(width / 2.0, height / 2.0);
    const qreal radius = std::min(width, height) * 0.45;
    QRadialGradient sea(centre - QPointF(50, 50), radius * 1.4);
    sea.setColorAt(0, QColor(70, 140, 210));
    sea.setColorAt(1, QColor(10, 40, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(centre, radius, radius);

    // Meridians and parallels.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 220, 255, 110), 1.5));
    // The offsets run from -2 to 2 thirds of the radius. At i = 3 the ellipse has no width and
    // becomes the straight middle meridian.
    for (int i = 1; i < 6; ++i) {
        const qreal w = radius * std::abs(i - 3) / 3.0;
        p.drawEllipse(centre, w, radius);
        const qreal y = radius * (i - 3) / 3.0;
        // Half the chord at height y, by Pythagoras: at a third of the radius it is about 0.94 of
        // it.
        const qreal half = std::sqrt(radius * radius - y * y);
        p.drawLine(QPointF(centre.x() - half, centre.y() + y),
                   QPointF(centre.x() + half, centre.y() + y));
    }
    p.setPen(QPen(QColor(255, 214, 0), 3));
    p.drawEllipse(centre, radius, radius);
    return image;
}

} // namespace orbisk::app
