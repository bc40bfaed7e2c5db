#pragma once

#include "grid/Grid.h"

#include <functional>

namespace orbisk::app {

class PageHost;

// GridClick over a grid whose rows `sortRows`(key column, descending) reorders: row 0 sorts by
// the column (the corner cell clicked with the mouse also clears the selection, otherwise the
// selected player's row is found again by name); a cell of the name column selects its player;
// any other cell does nothing.
void GridClick(PageHost &host, const Grid &grid, const std::function<void(int, bool)> &sortRows,
               int column, int row, bool fromMouse, bool descending);

} // namespace orbisk::app
