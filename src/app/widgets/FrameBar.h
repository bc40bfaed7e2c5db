#pragma once

#include <QWidget>

namespace orbisk::app {

// A bar of the window's frame: one widget fills it, under an optional panel at the right edge;
// the other controls sit at fixed places on top of the filling one.
class FrameBar : public QWidget {
    Q_OBJECT
public:
    FrameBar(const QString &name, int height, QWidget *parent = nullptr);
    void setFill(QWidget *fill);
    void setRightPanel(QWidget *panel, int width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();
    QWidget *m_fill = nullptr;
    QWidget *m_right = nullptr;
    int m_rightWidth = 0;
};

} // namespace orbisk::app
