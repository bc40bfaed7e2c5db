/*
 * Copies a grid's column widths and row heights into the plain structs the page planner takes, and
 * stacks several grids into one so that they are planned as a single table.
 */
#include "print/PrintJobs.h"

#include <algorithm>
#include <iterator>

namespace orbisk {

GridSizes SizesOf(const Grid &grid)
{
    GridSizes sizes;
    sizes.fixedColumns = grid.fixedColumns;
    sizes.fixedRows = grid.fixedRows;
    for (int c = 0; c < grid.columnCount(); ++c)
        sizes.columnWidths.push_back(grid.widthOfColumn(c));
    for (int r = 0; r < grid.rowCount(); ++r)
        sizes.rowHeights.push_back(grid.heightOfRow(r));
    return sizes;
}

PagePlan PlanJob(const PrintJob &job, const PrinterMetrics &printer, const TextHeight &textHeight)
{
    PlanRequest request;
    request.orientation = job.orientation;
    request.scale = job.scale;
    request.leftMargin = job.leftMargin;
    request.topMargin = job.topMargin;
    return PlanPages(SizesOf(job.grid), request, printer, textHeight);
}

Grid JoinGrids(const std::vector<Grid> &grids)
{
    if (grids.empty())
        return {};
    Grid joined = grids.front();
    for (auto grid = std::next(grids.begin()); grid != grids.end(); ++grid) {
        // Capping at the row count keeps the start inside the grid: with 1 row and 2 fixed rows
        // the skip is 1 and nothing is appended.
        const auto skip = static_cast<std::ptrdiff_t>(std::min(grid->fixedRows, grid->rowCount()));
        joined.rows.insert(joined.rows.end(), grid->rows.begin() + skip, grid->rows.end());
    }
    return joined;
}

} // namespace orbisk
