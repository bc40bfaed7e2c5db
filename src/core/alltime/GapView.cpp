// "Abstand" of the second Statistik menu: the all-time ranking split into grids side by side,
// with each player's distance to the leader and to the player above.
#include "alltime/AllTimeGrid.h"
#include "alltime/AllTimeViews.h"

#include "Error.h"

#include <algorithm>

namespace orbisk {

namespace {

// Reads the total back from the text of column 2. A text that is not a whole number, an empty one
// included, raises a range error.
int totalOf(const Grid &grid, int row)
{
    bool ok = false;
    const int total = grid.text(2, row).toInt(&ok);
    if (!ok)
        throw Error::range(QStringLiteral("„%1“ ist keine ganze Zahl").arg(grid.text(2, row)));
    return total;
}

} // namespace

int GapRowsPerGrid(int pageHeight)
{
    // A height of 700 gives 693 / 21 = 33, less 1, so 32 rows.
    return std::max((pageHeight - 7) / 21 - 1, 25);
}

GapGridPlacement GapGridGeometry(int index, int pageHeight)
{
    // A step of 417 with a width of 413 leaves 4 pixels between neighbouring grids.
    return {417 * index, 0, 413, pageHeight < 563 ? 560 : pageHeight - 4};
}

bool GapGridsFollowResize(int builtForHeight, int pageHeight)
{
    // Heights 700 and 720 both give 32 rows, so the grids stay; 721 gives 33 and they are built
    // again.
    return GapRowsPerGrid(builtForHeight) != GapRowsPerGrid(pageHeight);
}

std::vector<Grid> BuildGapGrids(const Grid &allTimePoints, int rowsPerGrid)
{
    std::vector<Grid> grids;
    const int players = allTimePoints.rowCount() - 1;
    // With rowsPerGrid at 0 the loop below would never advance.
    if (players <= 0 || rowsPerGrid <= 0)
        return grids;
    const QStringList header{QStringLiteral("Platz"), QStringLiteral("Name"),
                             QStringLiteral("Gesamtpunkte"), QStringLiteral("zu Platz 1"),
                             QStringLiteral("zum Vorgänger")};
    const int leader = totalOf(allTimePoints, 1);
    // Kept outside the loop over the grids, so the first row of a grid is measured against the
    // last row of the grid before. Totals of 900, 850, 850 give 0, 50, 50 to the leader and 0, 50,
    // 0 to the player above.
    int previous = leader;
    for (int first = 1; first <= players; first += rowsPerGrid) {
        Grid grid = MakeAllTimeGrid(QStringLiteral("GapGrid%1").arg(grids.size()),
                                    {32, 117, 85, 80, 90}, 2, 20, header);
        grid.boldColumns = {false, false, true}; // the total
        // 60 players at 25 rows fill rows 1 to 25, 26 to 50 and 51 to 60.
        const int last = std::min(first + rowsPerGrid - 1, players);
        for (int r = first; r <= last; ++r) {
            const int total = totalOf(allTimePoints, r);
            AppendAllTimeRow(grid, {allTimePoints.text(0, r), allTimePoints.text(1, r),
                                    allTimePoints.text(2, r), QString::number(leader - total),
                                    QString::number(previous - total)});
            previous = total;
        }
        grids.push_back(std::move(grid));
    }
    return grids;
}

View BuildGesamtabstandView(const AllTimeData &data, int rowsPerGrid)
{
    View view;
    view.grids = BuildGapGrids(BuildAllTimePointsTable(data).grid, rowsPerGrid);
    return view;
}

} // namespace orbisk
