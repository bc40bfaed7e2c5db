/*
 * Builds the common frame of the all-time tables and fills it row by row. The grid is made first,
 * because colouring a new row reads the grid's fixedColumns; rank texts come last, once the rows
 * stand in their final order. Two further helpers turn a total into a palette colour and stop a
 * builder whose data was loaded without the tables it needs.
 */
#include "alltime/AllTimeGrid.h"

#include "Error.h"
#include "grid/NamedRows.h"

namespace orbisk {

Grid MakeAllTimeGrid(const QString &name, std::vector<int> columnWidths, int fixedColumns,
                     int rowHeight, const QStringList &header)
{
    Grid grid = MakeNamedRowsGrid("", std::move(columnWidths), 1, 1);
    grid.name = name;
    grid.fixedColumns = fixedColumns;
    grid.rowHeight = rowHeight;
    // The all-time grids' header row is 20 pixels high, on screen and on paper.
    grid.headerRowHeight = 20;
    // Names stand on the left; the header row is bold.
    grid.columnAlignment = {Grid::Align::Center, Grid::Align::Left};
    grid.boldHeader = true;
    AppendHeaderRow(grid, header);
    return grid;
}

void AppendAllTimeRow(Grid &grid, const QStringList &texts)
{
    AppendNamedRow(grid, texts);
    std::vector<GridCell> &row = grid.rows.back();
    const auto fixed = std::min(row.size(), static_cast<std::size_t>(grid.fixedColumns));
    for (std::size_t c = 0; c < fixed; ++c) {
        row[c].colour = Colour::fixed();
        row[c].selectedColour = Colour::fixed();
    }
}

void SetRankTexts(Grid &grid, int rankColumn, int keyColumn)
{
    // Key texts are compared, not numbers, so equal values must be formatted alike.
    for (int r = grid.fixedRows; r < grid.rowCount(); ++r) {
        const bool tied =
            r > grid.fixedRows && grid.text(keyColumn, r) == grid.text(keyColumn, r - 1);
        grid.cell(rankColumn, r).text =
            tied ? QString() : QStringLiteral("%1.").arg(r - grid.fixedRows + 1);
    }
}

Colour ThousandsColour(qint64 total)
{
    // The division truncates towards zero: 16999 gives 16, the last index used, while -999 gives 0
    // and -1000 gives -1, which falls back to 0.
    const qint64 thousands = total / 1000;
    return PaletteColour(thousands > 16 || thousands < 0 ? 0 : static_cast<int>(thousands));
}

void RequireAllTimeReads(bool loaded, const char *what)
{
    if (!loaded)
        throw Error(
            Error::Kind::Input,
            QStringLiteral("Die Gesamtstatistik wurde ohne %1 gelesen.").arg(QLatin1String(what)));
}

} // namespace orbisk
