#pragma once

#include "widgets/MousePanel.h"

#include <QImage>

namespace orbisk::app {

// A picture in proportion, centred in the box. A picture larger than the box is scaled down to
// fit; a smaller one keeps its size unless the box is told to grow it. Like every MousePanel it
// reports the pointer entering and leaving it.
class PictureBox : public MousePanel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Loads the file; a missing or unreadable file leaves the box empty and goes on. Returns
    // whether a picture was loaded. An empty path empties the box.
    bool loadPicture(const QString &path);
    void setPicture(const QImage &picture, const QString &path = QString());
    const QImage &picture() const { return m_picture; }
    // The file shown, empty when the box is empty or shows a picture made by the program.
    const QString &picturePath() const { return m_path; }

    void setGrowToFit(bool grow);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    QString m_path;
    bool m_grow = false;
};

// The mouse-aware image of the honours pages.
using MouseImage = PictureBox;

} // namespace orbisk::app
