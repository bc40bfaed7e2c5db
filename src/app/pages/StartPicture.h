#pragma once

#include <QImage>

namespace orbisk::app {

// The start page's picture: a football pitch with the league's name, drawn by the program.
QImage startPicture();

} // namespace orbisk::app
