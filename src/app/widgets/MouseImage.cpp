/*
 * Handles the pointer's enter and leave events in PictureBox first, then emits the matching
 * signal.
 */
#include "widgets/MouseImage.h"

namespace orbisk::app {

void MouseImage::enterEvent(QEnterEvent *event)
{
    PictureBox::enterEvent(event);
    emit mouseEnter(this);
}

void MouseImage::leaveEvent(QEvent *event)
{
    PictureBox::leaveEvent(event);
    emit mouseLeave(this);
}

} // namespace orbisk::app
