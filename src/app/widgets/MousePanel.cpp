/*
 * Lets QLabel handle enter and leave events, then emits a signal naming this widget.
 */
#include "widgets/MousePanel.h"

namespace orbisk::app {

void MousePanel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    emit mouseEnter(this);
}

void MousePanel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit mouseLeave(this);
}

} // namespace orbisk::app
