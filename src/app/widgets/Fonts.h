#pragma once

#include <QFont>

namespace orbisk::app {

// The window's fonts by their pixel sizes. The faces the league's layouts were measured with
// ("MS Sans Serif", "Tahoma") are asked for first; where they are missing the platform's sans
// serif stands in.
QFont sansFont(int pixelSize, bool bold = false);
QFont tahomaFont(int pixelSize, bool bold = false);
QFont arialFont(int pixelSize, bool bold = false);
// The grids: narrow digits, so that four-digit totals fit the grids' column widths.
QFont gridFont(int pixelSize);

// "Times New Roman", or the platform's serif face.
QFont timesFont(int pixelSize, bool bold = false, bool italic = false, bool underline = false);

} // namespace orbisk::app
