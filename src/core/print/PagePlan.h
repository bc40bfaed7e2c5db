#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

namespace orbisk {

enum class Orientation { Portrait, Landscape };

// One orientation of a printer's page, in printer pixels.
struct PageMetrics {
    int resolutionX = 0; // pixels per inch
    int resolutionY = 0;
    int offsetLeft = 0; // physical offset of the printable area from the paper's edge
    int offsetTop = 0;
    int width = 0; // the printable area
    int height = 0;
};

// The page of a printer in both orientations; a fitted table may switch to landscape.
struct PrinterMetrics {
    PageMetrics portrait;
    PageMetrics landscape;
    const PageMetrics &of(Orientation orientation) const
    {
        return orientation == Orientation::Landscape ? landscape : portrait;
    }
};

// The sizes of a table's columns and rows as the screen shows them, in pixels.
struct GridSizes {
    std::vector<int> columnWidths;
    std::vector<int> rowHeights;
    int fixedColumns = 0;
    int fixedRows = 0;
};

// How one table is to be printed.
struct PlanRequest {
    Orientation orientation = Orientation::Portrait;
    double scale = 0;    // 0: fit to the page
    int leftMargin = 10; // points
    int topMargin = 10;
};

// The height in printer pixels of a line of text in the print font of `points` size.
using TextHeight = std::function<int(int points)>;

// The screen's grid font is 11 pixels high: 8 points at 96 pixels per inch.
constexpr int kGridFontPoints = 8;

// The print fonts at `scale`, in whole points: the screen font's size from 96 to 72 pixels per
// inch for the cells, half again as large for the title.
int CellFontPoints(double scale);
int TitleFontPoints(double scale);

// A length in points (or screen pixels, which print like points) in printer pixels at `scale`,
// halves to the even number.
int PointsToDevice(double value, int resolution, double scale);

// One cell on a page: its rectangle (filled and outlined), where its text starts (top left),
// and the rectangle the text is clipped to.
struct PrintedCell {
    int column = 0;
    int row = 0;
    bool fixed = false; // a fixed row or column: the grid's fixed colour
    QRect rect;
    QPoint textAt;
    QRect textClip;
};

struct PrintedPage {
    int firstRow = 0; // the band of rows, [firstRow, endRow)
    int endRow = 0;
    int firstColumn = 0; // the block of columns, [firstColumn, endColumn)
    int endColumn = 0;
    bool hasTitle = false;
    QRect titleRect; // the title's line, top left at the margins
    std::vector<PrintedCell> cells;
    // White areas without border below each column's last row.
    std::vector<QRect> strips;
};

// Where every cell of a table goes, page by page, in printer pixels from the printable area's
// top left. Pages run band of rows by band, each band's blocks of columns in turn.
struct PagePlan {
    Orientation orientation = Orientation::Portrait;
    double scale = 1;
    PageMetrics page;        // the page in the plan's orientation
    int cellFontPoints = 0;  // the cells' font
    int titleFontPoints = 0; // the title's font
    int textHeight = 0;      // a line of cell text
    std::vector<PrintedPage> pages;
};

// Lays a table out on pages: the fit to the page (a switch to landscape, or a shrink between
// 0.7 and 1), the title on the first page, bands of rows, then blocks of columns. A column
// wider or a row taller than the printable area gets a page of its own, clipped at its edge.
PagePlan PlanPages(const GridSizes &sizes, const PlanRequest &request,
                   const PrinterMetrics &printer, const TextHeight &textHeight);

} // namespace orbisk
