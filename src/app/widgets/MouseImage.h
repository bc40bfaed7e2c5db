#pragma once

#include "widgets/PictureBox.h"

namespace orbisk::app {

// A picture that reports the mouse pointer entering and leaving it, like MousePanel.
class MouseImage : public PictureBox {
    Q_OBJECT
public:
    explicit MouseImage(QWidget *parent = nullptr) : PictureBox(parent) {}

signals:
    void mouseEnter(QWidget *sender);
    void mouseLeave(QWidget *sender);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

} // namespace orbisk::app
