/*
 * Checks the numbers behind the season charts: a player's look, the axis bounds and the points of
 * a series. The helpers for looks, rounding and axis ends are called directly, with many inputs
 * chosen to land on a half. The later tests go the whole way instead: they state a league as daily
 * points in a MemorySeason, build one view from it and read the finished chart. A wrong bound in
 * both places therefore points at the rounding, one in the later tests alone at how the view feeds
 * it.
 */
#include "ViewFixtures.h"

#include "season/SeasonCharts.h"

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::test;

TEST(SeasonCharts, PlayerSeriesLookBySpielerNr)
{
    // The rows sit on the edges of blocks of 16 numbers: the pointer changes at 17, 33 and 49 and
    // stays a cross from there on. The colours repeat with the same period, so 17, 33, 49 and 65
    // are maroon and 16, 32 and 48 black, but the first block opens with lime instead. 0 lies
    // outside the cycle and gets white.
    struct Case {
        int spielerNr;
        const char *pointer;
        int size;
        const char *colour;
    };
    const Case cases[] = {
        {1, "psRectangle", 3, "clLime"},    {2, "psRectangle", 3, "clGreen"},
        {4, "psRectangle", 3, "#FF7F21"},   {16, "psRectangle", 3, "clBlack"},
        {17, "psTriangle", 4, "clMaroon"},  {32, "psTriangle", 4, "clBlack"},
        {33, "psDiamond", 4, "clMaroon"},   {48, "psDiamond", 4, "clBlack"},
        {49, "psDiagCross", 4, "clMaroon"}, {65, "psDiagCross", 4, "clMaroon"},
        {127, "psDiagCross", 4, "clNavy"},  {0, "psRectangle", 3, "clWhite"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spielerNr);
        const ChartSeries series = MakePlayerSeries(c.spielerNr, QStringLiteral("Jörg"));
        EXPECT_EQ(series.title, QStringLiteral("Jörg"));
        EXPECT_EQ(series.spielerNr, c.spielerNr);
        EXPECT_EQ(series.pointer, QString::fromLatin1(c.pointer));
        EXPECT_EQ(series.pointerSize, c.size);
        EXPECT_EQ(series.colour.name(), QString::fromLatin1(c.colour));
        EXPECT_EQ(series.lineWidth, 2);
        // A fresh series has its look and title but no data.
        EXPECT_TRUE(series.points.empty());
    }
}

TEST(SeasonCharts, RoundHalfEven)
{
    const std::pair<double, double> cases[] = {{12.5, 12}, {13.5, 14}, {0.5, 0},    {-5.5, -6},
                                               {-4.5, -4}, {-5.0, -5}, {12.84, 13}, {-4.6, -5}};
    for (const auto &[x, r] : cases)
        EXPECT_EQ(RoundHalfEven(x), r) << x;
}

TEST(SeasonCharts, AxisMaxima)
{
    // The bounds follow 100 * R(max / 100 + 0.5), R being RoundHalfEven: 1234 gives R(12.84) = 13,
    // so 1300. On exact hundreds parity decides: 1200 gives R(12.5) = 12 and stays, 1300 gives
    // R(13.5) = 14 and gains a step.
    EXPECT_EQ(PunkteAxisMax(1234), 1300);
    EXPECT_EQ(PunkteAxisMax(1200), 1200);
    EXPECT_EQ(PunkteAxisMax(1300), 1400);
    EXPECT_EQ(PunkteAxisMax(0), 0);
    // The average comes in tenths: 523 means 52.3, R(5.73) = 6, so 60.
    EXPECT_EQ(DurchschnittAxisMax(523), 60);
    // Steps of 50 here: R(612 / 50 + 0.5) = R(12.74) = 13, so 650.
    EXPECT_EQ(RuckrundeAxisMax(612), 650);
    EXPECT_DOUBLE_EQ(RankAxisMax(36), 36.1);
    EXPECT_DOUBLE_EQ(RankAxisMax(0), 1.1);
}

// Below 0 the axis reaches down to the next step, by the rounding of its maximum; without a
// negative value it starts at 0 as before.
TEST(SeasonCharts, AxisMinimaOnlyBelowZero)
{
    // The half is subtracted here: -17 gives R(-0.67) = -1 and -100, while -100 itself gives
    // R(-1.5) = -2 and -200.
    const struct {
        double (*axis)(int);
        int lowest;
        double min;
    } cases[] = {
        {PunkteAxisMin, 0, 0},         {PunkteAxisMin, 35, 0},
        {PunkteAxisMin, -17, -100},    {PunkteAxisMin, -100, -200},
        {PunkteAxisMin, -149, -200},   {DurchschnittAxisMin, -170, -20},
        {DurchschnittAxisMin, 523, 0}, {RuckrundeAxisMin, -17, -50},
        {RuckrundeAxisMin, -60, -100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lowest);
        EXPECT_EQ(c.axis(c.lowest), c.min);
    }
}

TEST(SeasonCharts, AbstandRangesAndFlip)
{
    AbstandAxis axis(87, -45);
    EXPECT_TRUE(axis.showsLead());
    EXPECT_EQ(axis.range(), (AxisRange{0, 90}));
    // flip() switches the range and returns the new one, so these calls depend on their order.
    EXPECT_EQ(axis.flip(), (AxisRange{-50, 0}));
    EXPECT_FALSE(axis.showsLead());
    EXPECT_EQ(axis.flip(), (AxisRange{0, 90}));
    EXPECT_EQ(AbstandAxis(0, -41).deficitRange(), (AxisRange{-50, 0}));
    EXPECT_EQ(AbstandAxis(0, -50).deficitRange(), (AxisRange{-60, 0}));
    EXPECT_EQ(AbstandAxis(0, 0).deficitRange(), (AxisRange{0, 0}));
    EXPECT_EQ(AbstandButtonCaption(), QStringLiteral("Rückstand"));
}

TEST(SeasonCharts, PointsComeFromTheGridCells)
{
    // Player numbers 1 and 17 for the look; 34 match days each.
    const MemorySeason season({{QStringLiteral("A"), {600, 634}}, {QStringLiteral("B"), {3, 4}}},
                              {1, 17});
    const View punkte = season.build(SeasonView::Punkte);
    const Chart &chart = punkte.charts.front();
    ASSERT_EQ(chart.series.size(), 2u);
    const ChartSeries &a = chart.series[0];
    EXPECT_EQ(a.colour.name(), QStringLiteral("clLime"));
    EXPECT_EQ(chart.series[1].pointer, QStringLiteral("psTriangle"));
    ASSERT_EQ(a.points.size(), 34u);
    EXPECT_EQ(a.points[0], QPointF(1, 600));
    // Days without an entry add 0, so the total stays at 600 + 634 to the end.
    EXPECT_EQ(a.points[33], QPointF(34, 1234));
    EXPECT_EQ(chart.axisMin, 0);
    EXPECT_EQ(chart.axisMax, 1300);
    EXPECT_FALSE(chart.inverted);

    const Chart average = season.build(SeasonView::Durchschnitt).charts.front();
    EXPECT_EQ(average.series[1].points[1], QPointF(2, 3.5));
    EXPECT_DOUBLE_EQ(average.series[0].points[1].y(), 617.0);
    // 617.0 is 6170 in tenths: R(62.2) = 62, so the axis ends at 620.
    EXPECT_EQ(average.axisMax, 10 * RoundHalfEven(6170 / 100.0 + 0.5));

    const Chart ranks = season.build(SeasonView::PunktePlatz).charts.front();
    EXPECT_TRUE(ranks.inverted);
    EXPECT_DOUBLE_EQ(ranks.axisMin, 0.9);
    EXPECT_DOUBLE_EQ(ranks.axisMax, 2.1);
    EXPECT_EQ(ranks.series[1].points[0], QPointF(1, 2));

    const Chart second = season.build(SeasonView::RuckrundePlatz).charts.front();
    // The second half has 17 days and its x values restart at 1; without points there, both
    // players share rank 1.
    EXPECT_EQ(second.series[0].points.size(), 17u);
    EXPECT_EQ(second.series[0].points[16], QPointF(17, 1));
    EXPECT_EQ(season.build(SeasonView::Ruckrunde).charts.front().axisMax, 0);
}

TEST(SeasonCharts, AbstandChartStartsOnTheLeadRange)
{
    const MemorySeason season(dayRows({100, 90, 80, 70, 60, 50, 40, 30, 20, 10}));
    const Chart chart = season.build(SeasonView::Abstand).charts.front();
    // Leads up to 80, deficits down to -20; R(8.5) and R(-2.5) go to the even neighbour.
    EXPECT_EQ(chart.axisMin, 0);
    EXPECT_EQ(chart.axisMax, 80);
    // The chart shows the lead range, yet both bounds can be recovered from it for the flip.
    AbstandAxis axis = AbstandAxis::fromChart(chart);
    EXPECT_EQ(axis.abstandMax(), 80);
    EXPECT_EQ(axis.abstandMin(), -20);
    EXPECT_EQ(axis.flip(), (AxisRange{-20, 0}));
}

TEST(SeasonCharts, RankChartsOfThirtySixRows)
{
    // Equal totals put everyone on rank 1, so 36.1 has to come from the number of rows.
    std::vector<int> totals(36, 5);
    const Chart chart = MemorySeason(dayRows(totals)).build(SeasonView::PunktePlatz).charts.front();
    EXPECT_DOUBLE_EQ(chart.axisMin, 0.9);
    EXPECT_DOUBLE_EQ(chart.axisMax, 36.1);
    EXPECT_EQ(chart.series.size(), 36u);
}
