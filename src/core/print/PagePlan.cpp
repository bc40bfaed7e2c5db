#include "print/PagePlan.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orbisk {

int PointsToDevice(double value, int resolution, double scale)
{
    // nearbyint rounds halves to the even number in the default rounding mode.
    return static_cast<int>(std::nearbyint(value * resolution / 72.0 * scale));
}

int CellFontPoints(double scale)
{
    return std::max(1, static_cast<int>(std::nearbyint(kGridFontPoints / 0.72 * scale)));
}

int TitleFontPoints(double scale)
{
    return std::max(1, static_cast<int>(std::nearbyint(kGridFontPoints * 1.5 / 0.72 * scale)));
}

namespace {

// The table's measures at one scale, in printer pixels.
struct Measures {
    int leftMargin = 0;
    int topMargin = 0;
    int titleHeight = 0;
    std::vector<int> columns; // each column with its grid line
    std::vector<int> rows;    // each row with its grid line

    Measures(const GridSizes &sizes, const PlanRequest &request, const PageMetrics &page,
             double scale)
        : leftMargin(PointsToDevice(request.leftMargin, page.resolutionX, scale)),
          topMargin(PointsToDevice(request.topMargin, page.resolutionY, scale)),
          // The title's font size in points at this scale, as printer pixels.
          titleHeight(PointsToDevice(TitleFontPoints(scale), page.resolutionY, 1))
    {
        for (const int width : sizes.columnWidths)
            columns.push_back(PointsToDevice(width + 1, page.resolutionX, scale));
        for (const int height : sizes.rowHeights)
            rows.push_back(PointsToDevice(height + 1, page.resolutionY, scale));
    }

    // The width and height the whole table needs on the first page.
    std::pair<long long, long long> needed(const PageMetrics &page) const
    {
        long long width = page.offsetLeft + 1 + leftMargin;
        for (const int c : columns)
            width += c;
        long long height = page.offsetTop + 1 + topMargin + titleHeight;
        for (const int r : rows)
            height += r;
        return {width, height};
    }
};

// The fit factor leaves 20 pixels to spare, but rounding every row and column to whole printer
// pixels and the unscaled physical offsets can eat them (55 rows of 16 pixels at 72 dpi, fitted
// by 0.853, round up to 15 pixels each and spill two rows onto a second page); shrink a little
// further until the table fits the extent the factor was chosen for.
double settleFit(double factor, bool widthShouldFit, bool heightShouldFit, const GridSizes &sizes,
                 const PlanRequest &request, const PageMetrics &page)
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        const auto [width, height] = Measures(sizes, request, page, factor).needed(page);
        double shrink = 1;
        if (widthShouldFit && width > page.width)
            shrink = std::min(shrink, static_cast<double>(page.width) / static_cast<double>(width));
        if (heightShouldFit && height > page.height)
            shrink =
                std::min(shrink, static_cast<double>(page.height) / static_cast<double>(height));
        if (shrink >= 1)
            break;
        factor *= shrink;
    }
    return factor;
}

} // namespace

PagePlan PlanPages(const GridSizes &sizes, const PlanRequest &request,
                   const PrinterMetrics &printer, const TextHeight &textHeight)
{
    PagePlan plan;
    plan.orientation = request.orientation;
    const bool fit = request.scale == 0;
    plan.scale = fit ? 1 : request.scale;
    PageMetrics page = printer.of(plan.orientation);

    if (fit) {
        const auto [width, height] = Measures(sizes, request, page, 1).needed(page);
        if (width > page.width || height > page.height) {
            if (width > page.width && height < page.width) {
                // A wide table that is no taller than the page is wide: turn the page.
                plan.orientation = Orientation::Landscape;
                page = printer.landscape;
            } else {
                const double byWidth = page.width / (static_cast<double>(width) + 20);
                double factor = byWidth;
                if (factor < 0.7 || factor > 1)
                    factor = 1;
                const double byHeight =
                    static_cast<double>(page.height) / static_cast<double>(height);
                const double byHeightSpared = page.height / (static_cast<double>(height) + 20);
                if (byHeight > 0.699 && byHeight < factor)
                    factor = byHeightSpared;
                if (factor > 0.699 && factor < 1)
                    factor = settleFit(factor, factor <= byWidth, factor <= byHeightSpared, sizes,
                                       request, page);
                if (factor > 0.699)
                    plan.scale = factor;
            }
        }
    }
    plan.page = page;

    // Margins, like everything else, at the final scale: a table shrunk to fit then fits.
    const Measures measures(sizes, request, page, plan.scale);
    plan.cellFontPoints = CellFontPoints(plan.scale);
    plan.titleFontPoints = TitleFontPoints(plan.scale);
    plan.textHeight = textHeight(plan.cellFontPoints);
    const int inset = PointsToDevice(3, page.resolutionX, plan.scale);
    const int rowCount = static_cast<int>(measures.rows.size());
    const int columnCount = static_cast<int>(measures.columns.size());

    int bandStart = 0;
    int bandEnd = 0;
    int blockStart = 0;
    for (;;) {
        PrintedPage printed;
        const bool first = plan.pages.empty();
        int titleOffset = 0;
        if (first) {
            printed.hasTitle = true;
            printed.titleRect =
                QRect(measures.leftMargin, measures.topMargin,
                      std::max(0, page.width - measures.leftMargin), measures.titleHeight);
            titleOffset = measures.titleHeight + measures.topMargin;
        }
        const int top = page.offsetTop + measures.topMargin + 1 + titleOffset;

        // A band keeps the rows of its first page for all of its blocks, so that no row is
        // left out where the first page had less room (the title). Its first row always goes
        // on, clipped at the page's foot if it is taller than the page.
        if (blockStart == 0) {
            bandEnd = bandStart;
            int y = top;
            while (bandEnd < rowCount) {
                const int bottom = y + measures.rows[static_cast<std::size_t>(bandEnd)];
                if (bottom > page.height && bandEnd > bandStart)
                    break;
                y = bottom;
                ++bandEnd;
            }
        }

        int blockEnd = blockStart;
        int x = page.offsetLeft + measures.leftMargin + 1;
        while (blockEnd < columnCount) {
            const int right = x + measures.columns[static_cast<std::size_t>(blockEnd)];
            // A block's first column always goes on, clipped at the page's edge if it is
            // wider than the page.
            if (right > page.width && blockEnd > blockStart)
                break;
            const int clippedRight = std::min(right, page.width);
            int y = top;
            for (int r = bandStart; r < bandEnd; ++r) {
                const int bottom =
                    std::min(y + measures.rows[static_cast<std::size_t>(r)], page.height);
                PrintedCell cell;
                cell.column = blockEnd;
                cell.row = r;
                cell.fixed = blockEnd < sizes.fixedColumns || r < sizes.fixedRows;
                cell.rect = QRect(x, y, clippedRight - x, bottom - y);
                cell.textAt = QPoint(x + inset, y + (bottom - y - plan.textHeight) / 2);
                cell.textClip = QRect(x + inset, y + 1, std::max(0, clippedRight - x - 2 * inset),
                                      std::max(0, bottom - y - 2));
                printed.cells.push_back(cell);
                y = bottom;
            }
            printed.strips.push_back(QRect(x, y + 1, clippedRight - x, plan.textHeight));
            x = right;
            ++blockEnd;
        }

        printed.firstRow = bandStart;
        printed.endRow = bandEnd;
        printed.firstColumn = blockStart;
        printed.endColumn = blockEnd;
        plan.pages.push_back(std::move(printed));

        if (blockEnd < columnCount) {
            blockStart = blockEnd;
        } else if (bandEnd < rowCount && columnCount > 0) {
            bandStart = bandEnd;
            blockStart = 0;
        } else {
            break;
        }
    }
    return plan;
}

} // namespace orbisk
