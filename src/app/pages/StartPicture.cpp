/*
 * Paints a football scene of fixed size into an image, from back to front: sky gradient, pitch,
 * ball, title band and caption. Later layers cover earlier ones, so the order of the calls is the
 * stacking order. The two helpers set the pen and brush they need themselves; the ball also sets a
 * clip and restores the painter afterwards, so that the texts are not cut to its circle.
 */
#include "pages/StartPicture.h"

#include "widgets/Fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace orbisk::app {

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 760;

void drawPitch(QPainter &p, const QRectF &pitch)
{
    // Mowing stripes.
    const int stripes = 14;
    const double w = pitch.width() / stripes;
    // The 1060-pixel pitch gives stripes about 75.7 wide. The extra pixel lets each overlap the
    // next, so that no antialiased seam shows the sky; the last one's overhang falls under the
    // white border.
    for (int i = 0; i < stripes; ++i)
        p.fillRect(QRectF(pitch.left() + i * w, pitch.top(), w + 1, pitch.height()),
                   i % 2 ? QColor(46, 139, 56) : QColor(58, 158, 68));

    p.setPen(QPen(QColor(255, 255, 255, 220), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(pitch);
    const QPointF centre = pitch.center();
    p.drawLine(QPointF(centre.x(), pitch.top()), QPointF(centre.x(), pitch.bottom()));
    const double circle = pitch.height() * 0.17;
    p.drawEllipse(centre, circle, circle);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 5, 5);
    p.setBrush(Qt::NoBrush);

    const double boxDepth = pitch.width() * 0.13;
    const double boxHeight = pitch.height() * 0.56;
    const double goalDepth = pitch.width() * 0.05;
    const double goalHeight = pitch.height() * 0.26;
    for (const bool left : {true, false}) {
        const double edge = left ? pitch.left() : pitch.right();
        const double dir = left ? 1 : -1;
        // On the right `dir` is -1 and the second corner lies left of the first: from 1130 to
        // about 992, a width of -137.8. normalized() swaps the sides to make the width positive.
        p.drawRect(QRectF(QPointF(edge, centre.y() - boxHeight / 2),
                          QPointF(edge + dir * boxDepth, centre.y() + boxHeight / 2))
                       .normalized());
        p.drawRect(QRectF(QPointF(edge, centre.y() - goalHeight / 2),
                          QPointF(edge + dir * goalDepth, centre.y() + goalHeight / 2))
                       .normalized());
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(edge + dir * boxDepth * 0.72, centre.y()), 4, 4);
        p.setBrush(Qt::NoBrush);
    }
}

void drawBall(QPainter &p, const QPointF &centre, double radius)
{
    QRadialGradient shade(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.4);
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(1, QColor(190, 190, 190));
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);

    // A pentagon in the middle and five half-hidden ones around it.
    const auto pentagon = [&](const QPointF &at, double size, double turn) {
        QPainterPath path;
        for (int i = 0; i < 5; ++i) {
            const double angle = turn + i * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
            const QPointF corner(at.x() + size * std::cos(angle), at.y() + size * std::sin(angle));
            if (i == 0)
                path.moveTo(corner);
            else
                path.lineTo(corner);
        }
        path.closeSubpath();
        return path;
    };
    p.save();
    QPainterPath clip;
    clip.addEllipse(centre, radius - 1, radius - 1);
    // The outer pentagons reach 0.82 + 0.28 = 1.10 radii from the ball's centre. The clip cuts
    // them off one pixel inside the outline; without it they would stick out over the grass.
    p.setClipPath(clip);
    p.setBrush(QColor(25, 25, 25));
    p.drawPath(pentagon(centre, radius * 0.32, 0));
    for (int i = 0; i < 5; ++i) {
        const double angle = i * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
        const QPointF at(centre.x() + radius * 0.82 * std::cos(angle),
                         centre.y() + radius * 0.82 * std::sin(angle));
        // The turn of 36 degrees, half a corner step, makes each outer pentagon point a corner at
        // the ball's centre.
        p.drawPath(pentagon(at, radius * 0.28, std::numbers::pi / 5));
        // The seam joins two corners: 0.39 * 0.82 is about 0.32, the middle pentagon's size, and
        // 0.66 * 0.82 about 0.54, where the outer one begins (0.82 - 0.28). These factors have to
        // change together.
        p.drawLine(centre + (at - centre) * 0.39, centre + (at - centre) * 0.66);
    }
    p.restore();
}

} // namespace

QImage startPicture()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(12, 36, 74));
    sky.setColorAt(1, QColor(20, 70, 40));
    p.fillRect(image.rect(), sky);

    const QRectF pitch(70, 150, kWidth - 140, kHeight - 230);
    drawPitch(p, pitch);
    drawBall(p, QPointF(pitch.center().x() + 250, pitch.bottom() - 110), 58);

    // The league's name on a band across the top.
    p.fillRect(QRectF(0, 28, kWidth, 104), QColor(0, 0, 0, 120));
    QFont title = tahomaFont(76, true);
    title.setLetterSpacing(QFont::PercentageSpacing, 112);
    p.setFont(title);
    // The dark copy goes first, 4 pixels right and down, so that the yellow text leaves its edge
    // visible as a shadow.
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(QRectF(4, 32, kWidth, 100), Qt::AlignCenter, QStringLiteral("ORBISK"));
    p.setPen(QColor(255, 214, 0));
    p.drawText(QRectF(0, 28, kWidth, 100), Qt::AlignCenter, QStringLiteral("ORBISK"));

    p.setFont(tahomaFont(30, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(0, kHeight - 72, kWidth, 60), Qt::AlignCenter,
               QStringLiteral("Statistik der Orbisk-Liga"));
    return image;
}

} // namespace orbisk::app
