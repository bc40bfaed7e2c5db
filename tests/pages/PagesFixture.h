#pragma once

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QEnterEvent>
#include <QFileInfo>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace orbisk::test {

// A small real picture at `relative` below `dir`, folders created as needed.
inline void writePicture(const QString &dir, const char *relative, QColor colour = Qt::darkRed)
{
    const QString path = QDir(dir).filePath(QString::fromUtf8(relative));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "JPG")) << relative;
}

// The pointer enters / leaves a widget, as the window system reports it.
inline void pointerEnters(QWidget *widget)
{
    const QPointF inside(2, 2);
    QEnterEvent event(inside, widget->mapTo(widget->window(), inside), widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &event);
}

inline void pointerLeaves(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// The file name a picture box shows, or "" when it is empty.
template <typename Box> QString shownFile(const Box *box)
{
    return box->picture().isNull() ? QString() : QFileInfo(box->picturePath()).fileName();
}

} // namespace orbisk::test
