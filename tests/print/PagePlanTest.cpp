// The page plan: fitting, bands and blocks, every cell once, without a printer.
#include "print/PagePlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>

using namespace orbisk;

namespace {

// A4 at `resolution` pixels per inch with the printer's unprintable border `offset` on every
// side.
PrinterMetrics a4(int resolution, int offset = 0)
{
    const auto pixels = [resolution](double points) {
        return static_cast<int>(std::lround(points * resolution / 72.0));
    };
    // The border comes off both ends of each side: at 600 dpi with an offset of 100 the width is
    // 4958 - 200 = 4758 pixels. It is equal on all sides, so swapping width and height is enough
    // for landscape.
    PageMetrics portrait{
        resolution, resolution, offset, offset, pixels(595) - 2 * offset, pixels(842) - 2 * offset};
    PageMetrics landscape = portrait;
    std::swap(landscape.width, landscape.height);
    return {portrait, landscape};
}

// A line of text is 1.2 times its font size high.
TextHeight lineHeight(int resolution)
{
    // PlanPages gets its text heights from this function, so no font or device is needed. At 72
    // dpi 11 points give 13.2, rounded to 13.
    return [resolution](int points) {
        return static_cast<int>(std::lround(points * 1.2 * resolution / 72.0));
    };
}

// The first row is 20 high whatever `rowHeight` says, and it is fixed, as is the first column.
// `rows` has to be at least 1, since front() on an empty vector is undefined.
GridSizes table(int columns, int columnWidth, int rows, int rowHeight)
{
    GridSizes sizes;
    sizes.columnWidths.assign(static_cast<std::size_t>(columns), columnWidth);
    sizes.rowHeights.assign(static_cast<std::size_t>(rows), rowHeight);
    sizes.rowHeights.front() = 20;
    sizes.fixedColumns = 1;
    sizes.fixedRows = 1;
    return sizes;
}

// The scale is left as PlanRequest starts it, and the planner then chooses: shrink, turn the page
// or split. With scaled() the given scale stands and no fitting takes place.
PlanRequest fitted(Orientation orientation = Orientation::Portrait)
{
    PlanRequest request;
    request.orientation = orientation;
    return request;
}

PlanRequest scaled(double scale)
{
    PlanRequest request;
    request.scale = scale;
    return request;
}

// What every plan keeps: each cell exactly once, inside its page, below the title, which only
// the first page carries; page order bands first, then blocks.
void expectSoundPlan(const GridSizes &sizes, const PagePlan &plan)
{
    // Counts how often each cell is printed over all pages. A skipped cell has no entry, and the
    // loop at the end reads it as 0, so one comparison with 1 catches both gaps and repeats.
    std::map<std::pair<int, int>, int> printed;
    for (std::size_t p = 0; p < plan.pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const PrintedPage &page = plan.pages[p];
        EXPECT_EQ(page.hasTitle, p == 0);
        EXPECT_EQ(static_cast<std::size_t>((page.endRow - page.firstRow) *
                                           (page.endColumn - page.firstColumn)),
                  page.cells.size());
        for (const PrintedCell &cell : page.cells) {
            ++printed[{cell.column, cell.row}];
            // Fixed cells are marked but not printed again on later pages; a repeated heading
            // would break the count of 1.
            EXPECT_EQ(cell.fixed, cell.column < sizes.fixedColumns || cell.row < sizes.fixedRows);
            EXPECT_GE(cell.rect.left(), 0);
            EXPECT_LE(cell.rect.left() + cell.rect.width(), plan.page.width);
            EXPECT_LE(cell.rect.top() + cell.rect.height(), plan.page.height);
            if (page.hasTitle) {
                EXPECT_GE(cell.rect.top(), page.titleRect.top() + page.titleRect.height())
                    << "the grid covers the title";
            }
        }
        // The page before decides what must come next. If it stopped short of the last column,
        // this page continues the same rows with the next columns; otherwise a new band starts at
        // column 0 with the first row not yet printed.
        if (p > 0) {
            const PrintedPage &before = plan.pages[p - 1];
            if (before.endColumn < static_cast<int>(sizes.columnWidths.size())) {
                EXPECT_EQ(page.firstRow, before.firstRow);
                EXPECT_EQ(page.endRow, before.endRow) << "a band keeps its rows for every block";
                EXPECT_EQ(page.firstColumn, before.endColumn);
            } else {
                EXPECT_EQ(page.firstRow, before.endRow);
                EXPECT_EQ(page.firstColumn, 0);
            }
        }
    }
    for (int c = 0; c < static_cast<int>(sizes.columnWidths.size()); ++c) {
        for (int r = 0; r < static_cast<int>(sizes.rowHeights.size()); ++r)
            EXPECT_EQ(printed[std::make_pair(c, r)], 1) << "cell " << c << ", " << r;
    }
}

// Equal scale bounds demand that exact scale; a range leaves room for rounding in the fit. `more`
// holds checks for one case and is null where the common ones are enough.
struct PlanCase {
    const char *name;
    GridSizes sizes;
    PlanRequest request;
    PrinterMetrics printer;
    Orientation orientation;
    double minScale; // the plan's scale lies in [minScale, maxScale]
    double maxScale;
    std::size_t pages;
    std::function<void(const PagePlan &)> more;
};

} // namespace

TEST(PagePlan, CasesOfFitAndPaging)
{
    // At scale 1 each column and row takes one point more than its size. Thirteen columns of 50
    // with 1 + 10 + 20 around them need 681 points; 595 / 681 = 0.87 is above 0.7, so the table
    // shrinks onto one page. Thirty columns of 51 need 1561, a factor of 0.38, so that table keeps
    // scale 1 and is split. It turns to landscape if its height stays within the portrait width of
    // 595: 10 rows take 174 points, 80 rows 1364.
    const PlanCase cases[] = {
        {"fits at scale 1 on one portrait page", table(3, 100, 10, 16), fitted(), a4(72),
         Orientation::Portrait, 1, 1, 1,
         [](const PagePlan &plan) {
             // Title at the margins; the grid below it after a second top margin.
             const PrintedPage &page = plan.pages.front();
             EXPECT_EQ(page.titleRect.topLeft(), QPoint(10, 10));
             EXPECT_EQ(plan.titleFontPoints, 17);
             EXPECT_EQ(plan.cellFontPoints, 11);
             // The title takes its font size: 17 points are 17 pixels at 72 dpi.
             EXPECT_EQ(page.cells.front().rect, QRect(11, 10 + 1 + 17 + 10, 101, 21));
         }},
        {"the title's height is its font size in printer pixels, not a measured line",
         table(3, 100, 10, 16), fitted(), a4(600), Orientation::Portrait, 1, 1, 1,
         [](const PagePlan &plan) {
             // 17 points at 600 dpi: 141.7 pixels; the margin 10 points: 83.3 pixels.
             const PrintedPage &page = plan.pages.front();
             EXPECT_EQ(page.titleRect, QRect(83, 83, 4958 - 83, 142));
             EXPECT_EQ(page.cells.front().rect.top(), 83 + 1 + 142 + 83);
         }},
        {"a shrunk table's title: the font size at the scale, in printer pixels",
         table(4, 100, 5, 24), scaled(0.6), a4(600), Orientation::Portrait, 0.6, 0.6, 1,
         [](const PagePlan &plan) {
             // 8 × 1.5 / 0.72 × 0.6 = 10 points: 83.3 pixels at 600 dpi.
             EXPECT_EQ(plan.pages.front().titleRect.height(), 83);
             EXPECT_EQ(plan.pages.front().cells.front().rect.top(), 50 + 1 + 83 + 50);
         }},
        // Too wide and taller than a page is wide: no landscape, but shrunk.
        {"slightly too wide: one page shrunk by the fit factor", table(13, 49, 36, 16), fitted(),
         a4(72), Orientation::Portrait, 0.85, 595.0 / (1 + 10 + 13 * 50 + 20), 1, nullptr},
        {"slightly too wide on a 600 dpi printer with a border: still one page",
         table(24, 27, 40, 16), fitted(), a4(600, 100), Orientation::Portrait, 0.7, 0.95, 1,
         nullptr},
        {"slightly too tall: one page shrunk by the height's factor", table(3, 100, 55, 16),
         fitted(), a4(72), Orientation::Portrait, 0.75, 0.99, 1, nullptr},
        {"far too wide, not taller than a page is wide: landscape at scale 1",
         table(30, 50, 10, 16), fitted(), a4(72), Orientation::Landscape, 1, 1, 2,
         [](const PagePlan &plan) {
             EXPECT_EQ(plan.page.width, 842);
             // The ten rows fit in one band, so both pages are blocks of columns: 16 columns of 51
             // points fit in 842 - 11, and 14 are left.
             EXPECT_EQ(plan.pages[0].endRow, 10);
         }},
        {"a factor below 0.7: scale 1, bands of rows, then blocks of columns",
         table(30, 50, 80, 16), fitted(), a4(72), Orientation::Portrait, 1, 1, 6,
         [](const PagePlan &plan) {
             // 11 columns of 51 points fit in 595 - 11; the title takes 30 points of page 1.
             EXPECT_EQ(plan.pages[0].endColumn, 11);
             // The 30 columns split into blocks of 11, 11 and 8, so a band takes three pages and
             // two bands make six. The page at index 3 therefore starts the second band.
             EXPECT_EQ(plan.pages[1].firstColumn, 11);
             EXPECT_EQ(plan.pages[2].endColumn, 30);
             EXPECT_EQ(plan.pages[3].firstRow, plan.pages[0].endRow);
             EXPECT_EQ(plan.pages[3].firstColumn, 0);
             // Later pages start at the top margin.
             EXPECT_EQ(plan.pages[1].cells.front().rect.top(), 11);
         }},
        {"landscape asked and too wide for it: blocks of columns at scale 1", table(20, 55, 30, 16),
         fitted(Orientation::Landscape), a4(72), Orientation::Landscape, 1, 1, 2, nullptr},
        {"Endstände at 0.6 without fitting, however small", table(4, 100, 5, 24), scaled(0.6),
         a4(72), Orientation::Portrait, 0.6, 0.6, 1,
         [](const PagePlan &plan) {
             // Font sizes are whole points: 0.6 of 11 is 6.6, which becomes 7.
             EXPECT_EQ(plan.cellFontPoints, 7);
             EXPECT_EQ(plan.titleFontPoints, 10);
             // The margin shrinks with the table: 10 points at 0.6.
             EXPECT_EQ(plan.pages[0].titleRect.topLeft(), QPoint(6, 6));
         }},
        {"Endstände at 0.6 without fitting, however long", table(4, 200, 120, 24), scaled(0.6),
         a4(72), Orientation::Portrait, 0.6, 0.6, 3, nullptr},
        {"a column wider than the page gets a page of its own, clipped",
         [] {
             GridSizes sizes = table(3, 100, 3, 16);
             // This column is wider than even the landscape page of 842 points. It is cut at the
             // page edge, and nothing fits beside it, so columns 0 and 2 get pages of their own.
             sizes.columnWidths[1] = 1000;
             return sizes;
         }(),
         fitted(), a4(72), Orientation::Landscape, 1, 1, 3,
         [](const PagePlan &plan) {
             EXPECT_EQ(plan.pages[1].firstColumn, 1);
             EXPECT_EQ(plan.pages[1].endColumn, 2);
             const QRect wide = plan.pages[1].cells.front().rect;
             EXPECT_EQ(wide.left() + wide.width(), plan.page.width);
         }},
        {"a row taller than the page gets a page of its own, clipped",
         [] {
             GridSizes sizes = table(3, 100, 3, 16);
             // The row exceeds the 842 points of the page, so rows 0, 1 and 2 each form a band. A
             // table this tall also stays in portrait.
             sizes.rowHeights[1] = 2000;
             return sizes;
         }(),
         fitted(), a4(72), Orientation::Portrait, 1, 1, 3,
         [](const PagePlan &plan) {
             EXPECT_EQ(plan.pages[1].firstRow, 1);
             EXPECT_EQ(plan.pages[1].endRow, 2);
             const QRect tall = plan.pages[1].cells.front().rect;
             EXPECT_EQ(tall.top() + tall.height(), plan.page.height);
         }},
    };
    for (const PlanCase &c : cases) {
        SCOPED_TRACE(c.name);
        const PagePlan plan =
            PlanPages(c.sizes, c.request, c.printer, lineHeight(c.printer.portrait.resolutionY));
        EXPECT_EQ(plan.orientation, c.orientation);
        EXPECT_GE(plan.scale, c.minScale);
        EXPECT_LE(plan.scale, c.maxScale);
        EXPECT_EQ(plan.pages.size(), c.pages);
        expectSoundPlan(c.sizes, plan);
        if (c.more)
            c.more(plan);
    }
}

// Read literally, the next band would start after the rows of the band's last page, which has
// more room than its first page (no title): rows would be skipped in the first block.
TEST(PagePlan, BandKeepsTheRowsOfItsFirstPage)
{
    // Twenty columns of 51 points make blocks of 11 and 9, and 50 rows take 21 + 49 × 17 = 854
    // points, more than the page's 842. That gives two bands of two pages: 0 and 1, then 2 and 3.
    const GridSizes sizes = table(20, 50, 50, 16);
    const PagePlan plan = PlanPages(sizes, scaled(1), a4(72), lineHeight(72));
    ASSERT_GE(plan.pages.size(), 4u);
    EXPECT_EQ(plan.pages[0].endRow, plan.pages[1].endRow);
    EXPECT_EQ(plan.pages[2].firstRow, plan.pages[0].endRow);
    expectSoundPlan(sizes, plan);
}

// Cell text: inset 3 points, centred by the text height, clipped inside the cell.
TEST(PagePlan, CellTextPlaceAndStrip)
{
    const GridSizes sizes = table(2, 100, 2, 16);
    const PagePlan plan = PlanPages(sizes, scaled(1), a4(72), lineHeight(72));
    ASSERT_EQ(plan.pages.size(), 1u);
    const PrintedPage &page = plan.pages.front();
    EXPECT_EQ(plan.textHeight, 13);          // 11 points × 1.2
    const PrintedCell &cell = page.cells[1]; // column 0, row 1: 17 points with its line
    EXPECT_EQ(cell.rect.height(), 17);
    EXPECT_EQ(cell.textAt, QPoint(cell.rect.left() + 3, cell.rect.top() + (17 - 13) / 2));
    EXPECT_EQ(cell.textClip, QRect(cell.rect.left() + 3, cell.rect.top() + 1, 101 - 6, 17 - 2));
    ASSERT_EQ(page.strips.size(), 2u);
    // QRect's bottom() is the last pixel inside the cell, so + 2 leaves one pixel free below the
    // last row. The strip is as wide as column 0 and as high as a line of text.
    EXPECT_EQ(page.strips[0], QRect(cell.rect.left(), cell.rect.bottom() + 2, 101, 13));
}

TEST(PagePlan, PointsToDeviceRoundsHalvesToEven)
{
    EXPECT_EQ(PointsToDevice(10, 600, 1), 83);  // 83.33
    // This and the next case both give 2, as a half goes to the even neighbour. std::lround, used
    // by the helpers above, would turn 2.5 into 3, so the two are not interchangeable.
    EXPECT_EQ(PointsToDevice(3, 36, 1), 2);     // 1.5
    EXPECT_EQ(PointsToDevice(5, 36, 1), 2);     // 2.5
    EXPECT_EQ(PointsToDevice(21, 72, 0.5), 10); // 10.5
    EXPECT_EQ(PointsToDevice(100, 1200, 0.6), 1000);
}
