#pragma once

#include "grid/Grid.h"

#include <QString>

namespace orbisk {

// How a view is written out.
struct WriteOptions {
    // The selected player (SelectedPlayerName): that player's row is painted as selected.
    // Empty for none.
    QString selectedPlayer;
    // Text only: the terminal's width; wider grids are cut into blocks of columns, each with
    // the name column again. 0 writes every row on one line.
    int width = 0;
    // Text only: paint the cells' colours with terminal escape sequences.
    bool terminalColours = false;
};

// The row GridClick finds for the selected player: the first data row whose name cell equals
// the name; 0 for none.
int SelectedRowOf(const Grid &grid, const QString &playerName);

// The background a cell is painted with while `selectedRow` is the selected row (0: none).
// Grids that select by name paint every row holding the selected row's name.
const Colour &PaintedColour(const Grid &grid, int column, int row, int selectedRow);

// One JSON object: view, season, title, every grid's cells and colours, every chart's axis and
// series with their points.
QString ViewToJson(const View &view, const WriteOptions &options = {});
// Each grid's cells as CSV, after a line "# Grid_Name". A text that a spreadsheet would take
// for a formula (starting with =, +, -, @, a tab or a carriage return) gets a leading apostrophe;
// numbers are written as they are.
QString ViewToCsv(const View &view, const WriteOptions &options = {});
// Aligned columns for reading in a terminal. Characters a terminal would act on (control and
// direction characters, TerminalActsOn) are shown as "�", and a cell wider than 60 columns is
// cut with "…".
QString ViewToText(const View &view, const WriteOptions &options = {});

} // namespace orbisk
