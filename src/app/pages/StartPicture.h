#pragma once

#include <QImage>

namespace orbisk::app {

// The start page's picture: a football pitch with the league's name, drawn by the program. It may
// be drawn on a worker thread while the application object exists.
QImage startPicture();

} // namespace orbisk::app
