#pragma once

#include "alltime/AllTimeData.h"
#include "grid/Grid.h"

#include <QStringList>

#include <vector>

namespace orbisk {

// The grids of the all-time views share their shape: one fixed header row, the player's name
// in column 1, and every row holding the selected player's name highlighted.

// A grid with its header row; the first `fixedColumns` columns keep the fixed colour.
Grid MakeAllTimeGrid(const QString &name, std::vector<int> columnWidths, int fixedColumns,
                     int rowHeight, const QStringList &header);
// Appends a data row: the fixed columns in the fixed colour, the others clWindow, or clAqua
// for the selected player.
void AppendAllTimeRow(Grid &grid, const QStringList &texts);

// Rank texts "N." in `rankColumn` of rows ordered by `keyColumn`: row N shows "N." unless its
// key text equals the row above's, so tied rows share the rank of the first of them, shown
// once (1., 2., empty, 4.).
void SetRankTexts(Grid &grid, int rankColumn, int keyColumn);

// The all-time total's colour by its thousands: PaletteColour of total / 1000 (truncated), so
// 1000 … 1999 is maroon and below 1000 or from 17000 on white.
Colour ThousandsColour(qint64 total);

// Throws when a builder is given data loaded without the tables it shows.
void RequireAllTimeReads(bool loaded, const char *what);

} // namespace orbisk
