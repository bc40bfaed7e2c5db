#pragma once

#include <QImage>
#include <QSize>

namespace orbisk::app {

// The picture behind the Weltherrschaft page's season panels: a globe under a night sky,
// drawn by the program at the given size.
QImage globePicture(QSize size);

} // namespace orbisk::app
