// The preview's season grid with the import's changes marked.
#include "import/ImportPreview.h"

namespace orbisk {
namespace {

// Both colours get the same value, so a cell keeps its mark when it is shown as selected.
void setCell(GridCell &cell, const QString &text, const Colour &colour)
{
    cell.text = text;
    cell.colour = colour;
    cell.selectedColour = colour;
}

} // namespace

// Puts the names in column 0 and match day d in column d, below one header row. The kind of a row
// decides first, then the comparison of its stored and imported points.
Grid ImportPreviewGrid(const ImportPreview &preview)
{
    // Added lime, changed yellow, dropped red, moved aqua.
    const colours::Palette marks;
    const int before = preview.lastMatchdayBefore;
    const int after = preview.lastMatchdayAfter;
    // The longer state sets the width: with 30 match days before and 28 after there are 31
    // columns, so days 29 and 30 can still show dropped points.
    const int days = std::max(before, after);

    Grid grid;
    grid.name = QStringLiteral("Grid_Importvorschau");
    grid.selection = Grid::Selection::None;
    grid.columnWidths.assign(static_cast<std::size_t>(days) + 1, 34);
    grid.columnWidths[0] = 150;
    grid.rows.reserve(preview.rows.size() + 1);
    std::vector<GridCell> header(static_cast<std::size_t>(days) + 1);
    header[0].text = QStringLiteral("Name   \\   Spieltag");
    for (int d = 1; d <= days; ++d)
        header[static_cast<std::size_t>(d)].text = QString::number(d);
    grid.rows.push_back(std::move(header));

    for (const PreviewRow &row : preview.rows) {
        std::vector<GridCell> cells(static_cast<std::size_t>(days) + 1);
        GridCell &name = cells[0];
        name.text = row.name;
        // New and Missing take precedence over moved; a kept row that stays in place keeps the
        // cell's default colour.
        if (row.kind == PreviewRowKind::New)
            name.colour = marks.lime;
        else if (row.kind == PreviewRowKind::Missing)
            name.colour = marks.red;
        else if (row.moved)
            name.colour = marks.aqua;
        name.selectedColour = name.colour;

        for (int d = 1; d <= days; ++d) {
            GridCell &cell = cells[static_cast<std::size_t>(d)];
            // Blank is the starting state. It stays for a missing row's days beyond before and a
            // new row's days beyond after.
            setCell(cell, QString(), marks.window);
            // Both lists are read for each day up to days, whatever the row's kind, so each needs
            // at least that many entries.
            const int stored = row.stored[static_cast<std::size_t>(d - 1)];
            const int imported = row.imported[static_cast<std::size_t>(d - 1)];
            const QString storedText = QString::number(stored);
            const QString importedText = QString::number(imported);
            if (row.kind == PreviewRowKind::Missing) {
                if (d <= before)
                    setCell(cell, storedText, marks.red);
            } else if (d > after) {
                // A kept row's points beyond the new last match day are dropped.
                if (row.kind == PreviewRowKind::Kept)
                    setCell(cell, storedText, marks.red);
            } else if (row.kind == PreviewRowKind::New || d > before) {
                // With before 10 and after 12, days 11 and 12 of a kept row land here, as do all
                // imported days of a new row.
                setCell(cell, importedText, marks.lime);
            } else if (stored != imported) {
                setCell(cell, storedText + QStringLiteral("→") + importedText, marks.yellow);
            } else {
                setCell(cell, importedText, marks.window);
            }
        }
        grid.rows.push_back(std::move(cells));
    }
    return grid;
}

// The wording repeats the colours chosen in ImportPreviewGrid, so the two have to change together.
QString ImportPreviewLegend()
{
    return QStringLiteral("Grün: neu · Gelb: geändert (alt→neu) · Rot: entfällt · "
                          "Türkis: Zeile verschoben");
}

} // namespace orbisk
