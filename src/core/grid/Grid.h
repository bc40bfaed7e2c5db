#pragma once

#include "grid/Colour.h"

#include <QPointF>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace orbisk {

// One cell as a grid shows it: its text and its background, both without and with the
// selected player's highlight (so the front end needs no colour rule of its own).
struct GridCell {
    QString text;
    Colour colour = Colour::fixed();
    Colour selectedColour = Colour::fixed();
};

// A view's grid as data: every row (the header row first), column widths and row height.
// Rows move whole when sorted, colours with their texts.
struct Grid {
    // How the front end knows the selected player's rows.
    enum class Selection {
        None,   // nothing is highlighted
        ByRow,  // the row SelectedRow
        ByName, // every row whose name cell equals SelectedPlayerName
    };

    // How a column's texts stand in their cells.
    enum class Align { Center, Left, Right };

    QString name; // the grid's object name, e.g. "Grid_Punkte"
    int fixedRows = 1;
    int fixedColumns = 1;
    int nameColumn = 0;
    Selection selection = Selection::ByRow;
    std::vector<int> columnWidths;
    int rowHeight = 20;       // every data row, in pixels
    int headerRowHeight = 24; // every fixed row; a string grid's default row height
    std::vector<std::vector<GridCell>> rows;
    // By column; a column without an entry is centred.
    std::vector<Align> columnAlignment;
    // By column: the data cells of that column are drawn bold.
    std::vector<bool> boldColumns;
    bool boldHeader = false; // the header rows are drawn bold
    // What the columns hold, for a grid without a header row of its own (the web site's column
    // headers); empty for none.
    std::vector<QString> columnTitles;

    Align alignmentOf(int column) const
    {
        return column >= 0 && static_cast<std::size_t>(column) < columnAlignment.size()
                   ? columnAlignment[static_cast<std::size_t>(column)]
                   : Align::Center;
    }
    bool isBold(int column, int row) const
    {
        if (row < fixedRows)
            return boldHeader;
        return column >= 0 && static_cast<std::size_t>(column) < boldColumns.size() &&
               boldColumns[static_cast<std::size_t>(column)];
    }

    int rowCount() const { return static_cast<int>(rows.size()); }
    int columnCount() const
    {
        return rows.empty() ? static_cast<int>(columnWidths.size())
                            : static_cast<int>(rows.front().size());
    }
    const GridCell &cell(int column, int row) const
    {
        return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    GridCell &cell(int column, int row)
    {
        return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    const QString &text(int column, int row) const { return cell(column, row).text; }
    int heightOfRow(int row) const { return row < fixedRows ? headerRowHeight : rowHeight; }
    // A string grid's default column width where the grid names none.
    int widthOfColumn(int column) const
    {
        return column < static_cast<int>(columnWidths.size())
                   ? columnWidths[static_cast<std::size_t>(column)]
                   : 64;
    }
};

// One line of a chart.
struct ChartSeries {
    QString title;
    int spielerNr = 0;
    Colour colour = colours::clWhite();
    QString pointer;     // "psRectangle", "psTriangle", "psDiamond", "psDiagCross"
    int pointerSize = 3; // width and height in pixels
    int lineWidth = 2;
    std::vector<QPointF> points;
};

// A stretch of the horizontal axis with its caption: a season on a chart of many seasons.
struct ChartSpan {
    double from = 0;
    double to = 0;
    QString label;
    bool operator==(const ChartSpan &) const = default;
};

struct Chart {
    QString name; // e.g. "Chart_Punkte"
    double axisMin = 0;
    double axisMax = 0;
    bool inverted = false; // rank charts: the smallest value at the top
    // The step of the horizontal axis' ticks and grid lines; 0 for every match day.
    double xTickInterval = 0;
    // The horizontal axis' range when it reaches beyond the points (a season's match days not
    // yet played); both 0: the points' own range.
    double xAxisMin = 0;
    double xAxisMax = 0;
    // Where given, the horizontal axis names these stretches instead of numbering its points.
    std::vector<ChartSpan> xSpans;
    std::vector<ChartSeries> series;

    // The horizontal range to draw: the axis' own range widened to every point, or the
    // points' range; {1, 1} for a chart without points or range.
    std::pair<double, double> xRange() const
    {
        bool any = xAxisMax > xAxisMin;
        double low = any ? xAxisMin : 1;
        double high = any ? xAxisMax : 1;
        for (const ChartSeries &s : series) {
            for (const QPointF &p : s.points) {
                low = any ? std::min(low, p.x()) : p.x();
                high = any ? std::max(high, p.x()) : p.x();
                any = true;
            }
        }
        return {low, high};
    }
};

// A text of a view beside its grids, by the object name of the label that shows it (the
// player page's "lbPlatz", a gallery caption).
struct ViewLabel {
    QString name;
    QString text;
};

// A picture of a view, by the object name of the image that shows it. `path` is relative to
// the league folder ("bilder/spieler/orbisk.jpg"); empty when the view has no picture there.
struct ViewPicture {
    QString name;
    QString path;
    QString hint; // the tool tip, if any
};

// Everything one view shows.
struct View {
    QString view;   // the command-line name, e.g. "punkte"
    QString season; // empty for the all-time views
    QString title;  // the caption of the info label
    std::vector<Grid> grids;
    std::vector<Chart> charts;
    std::vector<ViewLabel> labels;     // in the order the page shows them
    std::vector<ViewPicture> pictures; // likewise

    // The text of the label `name`; empty when the view has none.
    QString label(const QString &name) const
    {
        for (const ViewLabel &l : labels) {
            if (l.name == name)
                return l.text;
        }
        return {};
    }
};

} // namespace orbisk
