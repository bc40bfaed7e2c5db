#pragma once

#include "grid/Grid.h"
#include "print/PagePlan.h"

#include <QString>

#include <vector>

namespace orbisk {

// One table to print: one print job, whose document name is the title.
struct PrintJob {
    QString title;
    Grid grid;
    Orientation orientation = Orientation::Portrait;
    double scale = 0;    // 0: fit to the page
    int leftMargin = 10; // points
    int topMargin = 10;
};

// The sizes of a grid's columns and rows and its fixed rows and columns, as the grid gives
// them: a text wider than its column is clipped in its cell.
GridSizes SizesOf(const Grid &grid);

// The job's page plan.
PagePlan PlanJob(const PrintJob &job, const PrinterMetrics &printer, const TextHeight &textHeight);

// Several grids as one table: every row of the first grid, then the data rows (all but the
// fixed rows) of each further grid in turn. Sizes and the name come from the first grid.
Grid JoinGrids(const std::vector<Grid> &grids);

} // namespace orbisk
