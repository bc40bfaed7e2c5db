#include "widgets/FrameBar.h"

namespace orbisk::app {

FrameBar::FrameBar(const QString &name, int height, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    setFixedHeight(height);
}

void FrameBar::setFill(QWidget *fill)
{
    m_fill = fill;
    m_fill->lower();
    place();
}

void FrameBar::setRightPanel(QWidget *panel, int width)
{
    m_right = panel;
    m_rightWidth = width;
    place();
}

void FrameBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void FrameBar::place()
{
    const int right = m_right ? m_rightWidth : 0;
    // The filling widget spans the whole bar, so a centred caption stands under the page's
    // middle; the panel lies over its right end.
    if (m_fill)
        m_fill->setGeometry(0, 0, width(), height());
    if (m_right)
        m_right->setGeometry(width() - right, 0, right, height());
}

} // namespace orbisk::app
