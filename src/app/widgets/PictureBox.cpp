/*
 * Keeps a picture at its full size and scales it only while painting, so that resizing the box
 * loses no detail.
 */
#include "widgets/PictureBox.h"

#include <QImageReader>
#include <QPainter>

namespace orbisk::app {

PictureBox::PictureBox(QWidget *parent) : MousePanel(parent) {}

bool PictureBox::loadPicture(const QString &path)
{
    QImage picture;
    if (!path.isEmpty()) {
        QImageReader reader(path);
        // Applies the orientation stored in the file, as cameras record it.
        reader.setAutoTransform(true);
        picture = reader.read();
    }
    // A failed read gives a null image, so the old picture and path are both cleared.
    setPicture(picture, picture.isNull() ? QString() : path);
    return !picture.isNull();
}

void PictureBox::setPicture(const QImage &picture, const QString &path)
{
    m_picture = picture;
    m_path = path;
    update();
}

void PictureBox::setGrowToFit(bool grow)
{
    m_grow = grow;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QSize size = m_picture.size();
    // A 400 by 200 picture in a 100 by 100 box becomes 100 by 50, drawn 25 pixels from the top.
    if (m_grow || size.width() > width() || size.height() > height())
        size.scale(this->size(), Qt::KeepAspectRatio);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(
        QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size),
        m_picture);
}

} // namespace orbisk::app
