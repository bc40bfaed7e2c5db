/*
 * Turns a click on a grid cell into a sort or a player selection, reaching the page only through
 * the host and the sort callback.
 */
#include "pages/GridClick.h"

#include "grid/ViewWriters.h"
#include "pages/PageHost.h"

namespace orbisk::app {

void GridClick(PageHost &host, const Grid &grid, const std::function<void(int, bool)> &sortRows,
               int column, int row, bool fromMouse, bool descending)
{
    if (row == 0) {
        // Sorts first, because the row looked up below must be the player's new one.
        sortRows(column, descending);
        if (column == 0 && fromMouse) {
            host.clearSelection();
        } else if (!host.selection().selectedPlayerName.isEmpty()) {
            // A player without a row here is highlighted nowhere, rather than another one.
            host.setSelectedRow(SelectedRowOf(grid, host.selection().selectedPlayerName));
        }
    } else if (column == grid.nameColumn && row >= grid.fixedRows && row < grid.rowCount()) {
        host.selectPlayer(row, grid.text(column, row));
    }
}

} // namespace orbisk::app
