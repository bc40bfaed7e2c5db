// The chart widget: every line in the legend, light lines outlined, seasons on the axis.
#include "widgets/ChartWidget.h"
#include "season/SeasonCharts.h"
#include "widgets/ChartLegend.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QLineSeries>

#include <gtest/gtest.h>

using namespace orbisk;

namespace {

// Player n has n + d points on day d, so the lines run side by side without crossing. The highest
// value used here, 60 + 34 = 94, stays below the axis maximum of 100.
Chart chartOf(int players, int days)
{
    Chart chart;
    chart.name = QStringLiteral("Chart_Test");
    chart.axisMax = 100;
    for (int n = 1; n <= players; ++n) {
        // The player number goes into the series as well as into the name; the outline test relies
        // on it to get each player's own colour.
        ChartSeries series = MakePlayerSeries(n, QStringLiteral("Spieler Nummer %1").arg(n));
        for (int d = 1; d <= days; ++d)
            series.points.emplace_back(d, n + d);
        chart.series.push_back(std::move(series));
    }
    return chart;
}

} // namespace

TEST(ChartWidget, TheLegendListsEveryLineOnScreen)
{
    for (const int players : {4, 33, 60}) {
        SCOPED_TRACE(players);
        app::ChartWidget widget;
        widget.resize(1366, 640);
        widget.show();
        widget.setChart(chartOf(players, 34));
        // Pending layout events have to run first, as the checks below measure the legend and the
        // plot as laid out on screen.
        QApplication::processEvents();
        const app::ChartLegend *legend = widget.legendItem();
        ASSERT_EQ(legend->entries().size(), static_cast<std::size_t>(players));
        // The room is enough at this size even for 60 players, so each entry must be in sight
        // without scrolling.
        EXPECT_FALSE(legend->scrolls());
        EXPECT_GE(legend->columns() * legend->rowsPerColumn(), players);
        // The legend lies inside the chart, right of the plot.
        const QRectF shown = legend->mapRectToScene(legend->boundingRect());
        EXPECT_TRUE(widget.chart()->rect().contains(shown));
        // The plot has to end where the legend begins, or lines would run behind the names.
        EXPECT_LE(widget.chart()->plotArea().right(), shown.left());
        // The last entry lies in sight: pointing at it finds it.
        const int last = players - 1;
        // The entries fill the columns from top to bottom, so the last one is in the last column
        // at row `last % rows`. The point lies 40 pixels in from the right edge and, between
        // margins of 6 above and below, at the middle of that row. With 60 entries and 30 rows,
        // say, that is row 29, at 29.5 / 30 of the inner height.
        const int rows = legend->rowsPerColumn();
        const QPointF lastEntry(legend->boundingRect().width() - 40,
                                6 + (legend->boundingRect().height() - 12) * (last % rows + 0.5) /
                                        rows);
        EXPECT_EQ(legend->entryAt(lastEntry), last);
    }
}

TEST(ChartWidget, ALowChartScrollsItsLegendRatherThanCuttingIt)
{
    app::ChartWidget widget;
    widget.resize(500, 200);
    widget.show();
    widget.setChart(chartOf(60, 5));
    QApplication::processEvents();
    // Scrolling must not drop entries: all 60 stay in the list although the low widget cannot show
    // them together.
    EXPECT_EQ(widget.legendItem()->entries().size(), 60u);
    EXPECT_TRUE(widget.legendItem()->scrolls());
}

TEST(ChartWidget, LightLinesGetADarkerOutlineBelowThem)
{
    app::ChartWidget widget;
    widget.setChart(chartOf(16, 3));
    // The loop below indexes the lines by player number less 1, so a wrong count has to end the
    // test here.
    ASSERT_EQ(widget.lineSeries().size(), 16);
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        const Colour colour = MakePlayerSeries(n, QString()).colour;
        QLineSeries *outline = widget.outlineOf(n - 1);
        // An outline exists exactly when LineOutlineOf has a colour for the line, so both a
        // missing and a needless one fail.
        EXPECT_EQ(outline != nullptr, LineOutlineOf(colour.value()).has_value());
        if (!outline)
            continue;
        // The outline lies below its line and shows only where it is wider.
        EXPECT_GT(outline->pen().width(), widget.lineSeries()[n - 1]->pen().width());
        // The same number of points lets the outline follow its line to the end.
        EXPECT_EQ(outline->count(), widget.lineSeries()[n - 1]->count());
    }
    // Yellow (player 3) and lime (player 1) are among them; navy (15) is not.
    EXPECT_NE(widget.outlineOf(2), nullptr);
    EXPECT_NE(widget.outlineOf(0), nullptr);
    EXPECT_EQ(widget.outlineOf(14), nullptr);
}

TEST(ChartWidget, SeasonsNameTheAxisOfAChartOfManySeasons)
{
    app::ChartWidget widget;
    Chart chart = chartOf(2, 68);
    // The spans meet at 34, the last day of the first season; 68 days are two seasons of 34.
    chart.xSpans = {{0, 34, QStringLiteral("2003/04")}, {34, 68, QStringLiteral("2004/05")}};
    widget.setChart(chart);
    // The cast gives null for another kind of axis, which is how the test tells the season axis
    // from the one with numbers.
    auto *seasons = qobject_cast<QCategoryAxis *>(widget.horizontalAxis());
    ASSERT_NE(seasons, nullptr);
    EXPECT_EQ(seasons->categoriesLabels(),
              (QStringList{QStringLiteral("2003/04"), QStringLiteral("2004/05")}));
    // A season chart numbers its match days again.
    widget.setChart(chartOf(2, 34));
    EXPECT_EQ(qobject_cast<QCategoryAxis *>(widget.horizontalAxis()), nullptr);
    // Setting a chart replaces the one before: two lines, not four.
    EXPECT_EQ(widget.lineSeries().size(), 2);
}

TEST(ChartWidget, AxisBelowZeroKeepsZeroAmongItsTicks)
{
    app::ChartWidget widget;
    widget.setVerticalRange(-100, 1300);
    EXPECT_EQ(widget.verticalAxis()->min(), -100);
    // Ticks counted from the lower end would miss zero at many intervals: from -100 in steps of
    // 200 they would fall on -100, 100, 300. Anchored at 0 they include it.
    EXPECT_EQ(widget.verticalAxis()->tickAnchor(), 0);
}
