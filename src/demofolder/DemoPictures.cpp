/*
 * Draws a demo league's placeholder pictures with QPainter and writes them as JPEG files under the
 * league folder's "bilder". The drawing helpers each return a finished image that starts from a
 * plain coloured canvas, and save() puts it on disk. WriteDemoPictures decides which pictures
 * exist, partly from the members, years and title holders it is given and partly from a fixed set.
 * Drawing text needs a running QGuiApplication.
 */
#include "demofolder/DemoPictures.h"

#include "Error.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace orbisk {

namespace {

void save(const QImage &image, const QString &path)
{
    // QImage::save does not create folders, so the picture's own folder is made first; one that
    // exists already is fine.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "JPG", 90))
        throw Error(Error::Kind::File,
                    QStringLiteral("Das Bild %1 lässt sich nicht schreiben.").arg(path));
}

QImage canvas(int width, int height, QColor background)
{
    // The pixels of a new QImage are uninitialised until fill() sets them. The format has no alpha
    // channel, which JPEG could not store anyway.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

// Takes the first letter of each word and keeps at most three: "anna von der alm" gives "AVD".
// Repeated spaces yield no empty parts, so front() always has a character to read.
QString initials(const QString &name)
{
    QString result;
    for (const QString &part : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        result += part.front().toUpper();
    return result.left(3);
}

QImage textPicture(int width, int height, QColor background, const QString &text, int pixelSize)
{
    QImage image = canvas(width, height, background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the text in proportion to the picture whatever the screen's
    // resolution.
    font.setPixelSize(pixelSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
    return image;
}

// A positive direction points up, a negative one down, and 0 gives a dot instead of an arrow.
QImage arrow(QColor colour, int direction)
{
    QImage image = canvas(48, 48, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    if (direction == 0) {
        painter.drawEllipse(QPointF(24, 24), 10, 10);
        return image;
    }
    QPainterPath path;
    // y grows downwards. Up puts the tip at 6 and ends the shaft at 48 - 6 = 42; down swaps the
    // two. The head's base stays at 24, the middle, so one path serves both.
    const qreal tip = direction > 0 ? 6 : 42;
    const qreal base = direction > 0 ? 24 : 24;
    path.moveTo(24, tip);
    path.lineTo(42, base);
    path.lineTo(31, base);
    path.lineTo(31, 48 - tip);
    path.lineTo(17, 48 - tip);
    path.lineTo(17, base);
    path.lineTo(6, base);
    path.closeSubpath();
    painter.drawPath(path);
    return image;
}

QImage trophy(QColor colour, const QString &caption)
{
    QImage image = canvas(200, 200, QColor(32, 48, 80));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. Half a turn
    // from 180 degrees is the lower half of the ellipse, the cup's bowl, which reaches down to y =
    // 130. The stem starts at 120 so that the two overlap without a gap.
    painter.drawPie(QRectF(50, 20, 100, 110), 180 * 16, 180 * 16);
    painter.drawRect(QRectF(90, 120, 20, 35));
    painter.drawRect(QRectF(65, 155, 70, 15));
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    painter.setFont(font);
    painter.drawText(QRect(0, 172, 200, 26), Qt::AlignCenter, caption);
    return image;
}

} // namespace

void WriteDemoPictures(const QString &leagueDir, const QStringList &members,
                       const std::vector<int> &years,
                       const std::vector<std::pair<int, QString>> &weltherrschaft)
{
    const QDir league(leagueDir);
    const QColor palette[] = {QColor(128, 0, 0),   QColor(0, 128, 0),   QColor(0, 0, 128),
                              QColor(128, 128, 0), QColor(128, 0, 128), QColor(0, 128, 128)};
    int index = 0;
    for (const QString &name : members) {
        // The colours repeat after the sixth member. The file is named after the member exactly as
        // given, so two equal names would share one picture.
        save(textPicture(160, 200, palette[index++ % std::size(palette)], initials(name), 64),
             league.filePath(QStringLiteral("bilder/spieler/%1.jpg").arg(name)));
    }
    save(textPicture(160, 200, QColor(90, 90, 90), QStringLiteral("Orbisk"), 30),
         league.filePath(QStringLiteral("bilder/spieler/orbisk.jpg")));

    save(arrow(QColor(0, 160, 0), 1), league.filePath(QStringLiteral("bilder/misc/pfeiloben.jpg")));
    save(arrow(QColor(200, 0, 0), -1),
         league.filePath(QStringLiteral("bilder/misc/pfeilunten.jpg")));
    save(arrow(QColor(80, 80, 80), 0), league.filePath(QStringLiteral("bilder/misc/punkt.jpg")));
    save(textPicture(48, 48, QColor(0, 120, 200), QStringLiteral("neu"), 16),
         league.filePath(QStringLiteral("bilder/misc/neu.jpg")));

    for (int year : years) {
        save(
            textPicture(320, 240, QColor(150, 110, 20), QStringLiteral("Sieger\n%1").arg(year), 40),
            league.filePath(QStringLiteral("bilder/Sieger%1.jpg").arg(year)));
    }
    for (const auto &[year, holder] : weltherrschaft) {
        // Both texts go into a single arg() call, so a "%1" inside a holder's name would not be
        // replaced in turn.
        save(textPicture(
                 320, 240, QColor(60, 20, 90),
                 QStringLiteral("Weltherrschaft\n%1\n%2").arg(QString::number(year), holder), 30),
             league.filePath(QStringLiteral("bilder/WH%1.jpg").arg(year)));
    }
    // The pale colour is darkened to two thirds of its brightness, since the white text would
    // hardly show on it.
    save(textPicture(320, 240, QColor(230, 230, 250).darker(150), QStringLiteral("Engel"), 40),
         league.filePath(QStringLiteral("bilder/WH_Engel.jpg")));
    save(textPicture(320, 240, QColor(140, 0, 0), QStringLiteral("Teufel"), 40),
         league.filePath(QStringLiteral("bilder/WH_Teufel.jpg")));
    const QColor gold(212, 175, 55);
    // The first cup keeps the full gold; the second is darkened by a factor of 150 and the third
    // by 175, so each is duller than the one before.
    for (int i = 1; i <= 3; ++i)
        save(trophy(i == 1 ? gold : gold.darker(100 + 25 * i), QStringLiteral("Pokal %1").arg(i)),
             league.filePath(QStringLiteral("bilder/Pokal/Pokal%1.jpg").arg(i)));
    for (int i = 1; i <= 2; ++i)
        save(trophy(QColor(180, 180, 180), QStringLiteral("Zeichnung %1").arg(i)),
             league.filePath(QStringLiteral("bilder/Pokal/PokalZeichnung%1.jpg").arg(i)));
}

} // namespace orbisk
