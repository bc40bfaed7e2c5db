/*
 * Builds grids whose selected rows are found by player name. MakeNamedRowsGrid sets up a grid
 * without rows, and the append functions add them in call order, so the header rows have to be
 * appended before the data rows.
 */
#include "grid/NamedRows.h"

namespace orbisk {

QString PlayerNameOf(const PlayerNames &names, int spielerNr)
{
    // Negative and too large numbers both end here, so BuildWinnersGallery can pass on a winner's
    // number unchecked.
    if (spielerNr < 0 || static_cast<std::size_t>(spielerNr) >= names.size())
        return {};
    return names[static_cast<std::size_t>(spielerNr)];
}

Grid MakeNamedRowsGrid(const char *name, std::vector<int> columnWidths, int fixedRows,
                       int nameColumn)
{
    Grid grid;
    grid.name = QString::fromLatin1(name);
    grid.fixedRows = fixedRows;
    grid.fixedColumns = 0;
    grid.nameColumn = nameColumn;
    grid.selection = Grid::Selection::ByName;
    grid.columnWidths = std::move(columnWidths);
    return grid;
}

void AppendHeaderRow(Grid &grid, const QStringList &texts)
{
    std::vector<GridCell> row;
    for (const QString &text : texts)
        row.push_back({text, Colour::fixed(), Colour::fixed()});
    grid.rows.push_back(std::move(row));
}

// Grid::columnCount reads the first row only, so each row needs as many texts as that one.
void AppendNamedRow(Grid &grid, const QStringList &texts)
{
    // Made once: the cells share the colours' names instead of each allocating its own.
    static const Colour window = colours::clWindow();
    static const Colour aqua = colours::clAqua();
    std::vector<GridCell> row;
    row.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString &text : texts)
        row.push_back({text, window, aqua});
    grid.rows.push_back(std::move(row));
}

} // namespace orbisk
