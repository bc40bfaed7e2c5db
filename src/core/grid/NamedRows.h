#pragma once

#include "grid/Grid.h"

#include <QStringList>

#include <vector>

namespace orbisk {

// Display names by SpielerNr (TDatenmodul1::PlayerDisplayNames).
using PlayerNames = std::vector<QString>;

// The display name of a player; empty for a number without a player.
QString PlayerNameOf(const PlayerNames &names, int spielerNr);

// A grid whose rows are highlighted by the name in `nameColumn` (the day winners, records and
// all-time grids). `fixedRows` header rows; no fixed column.
Grid MakeNamedRowsGrid(const char *name, std::vector<int> columnWidths, int fixedRows,
                       int nameColumn);
// Appends a header row in the grid's fixed look.
void AppendHeaderRow(Grid &grid, const QStringList &texts);
// Appends a data row: clWindow, or clAqua for the selected player's rows.
void AppendNamedRow(Grid &grid, const QStringList &texts);

} // namespace orbisk
