#pragma once

#include <QLabel>

namespace orbisk::app {

// A captioned panel (or label) that reports the mouse pointer entering and leaving it. With
// nothing connected, entering and leaving do nothing.
class MousePanel : public QLabel {
    Q_OBJECT
public:
    explicit MousePanel(QWidget *parent = nullptr) : QLabel(parent) {}

signals:
    void mouseEnter(QWidget *sender);
    void mouseLeave(QWidget *sender);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

} // namespace orbisk::app
