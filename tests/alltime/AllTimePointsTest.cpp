// "Gesamtpunkte": the all-time table and chart.
#include "AllTimeFixture.h"
#include "Error.h"
#include "alltime/AllTimeGrid.h"
#include "season/SeasonCharts.h"
#include "views/ViewRegistry.h"

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::test;
using namespace Qt::StringLiterals;

namespace {

// Two calculated seasons: a tie at the top, a player who joins later, one who misses a season
// after playing, one with a negative season and so no all-time place.
void twoSeasons(TestLeague &league)
{
    league.addSeason(2003,
                     {{kAnna, {60, 40}}, {kBert, {50, 50}}, {kDora, {20, 20}}, {kEmil, {-10, 0}}});
    league.addSeason(2004, {{kBert, {20}}, {kCarl, {120}}, {kDora, {0}}, {kEmil, {5}}});
    RunAllCalculations(league.store());
}

QPointF at(double x, double y)
{
    return {x, y};
}

} // namespace

TEST(AllTimePointsTable, RanksTotalsSeasonsAndEverySeasonsCell)
{
    TestLeague league;
    twoSeasons(league);
    const Grid grid =
        BuildAllTimePointsTable(LoadAllTimeData(league.store(), kGesamtpunkteReads)).grid;

    EXPECT_EQ(grid.name, u"Grid_Statistik_GPunkte"_s);
    EXPECT_EQ(grid.fixedColumns, 2);
    EXPECT_EQ(grid.nameColumn, 1);
    EXPECT_EQ(grid.selection, Grid::Selection::ByName);
    EXPECT_EQ(grid.rowHeight, 16);
    EXPECT_EQ(grid.columnWidths, (std::vector<int>{30, 150, 70, 50, 55, 55}));
    EXPECT_EQ(rowTexts(grid, 0), (QStringList{u"Platz"_s, u"Name"_s, u"Gesamt"_s, u"Saisons"_s,
                                              u"2003/04"_s, u"2004/05"_s}));
    // Tied totals share the first one's rank, shown once; a season without points counts no
    // season; a player who joined later has 0 and no place there, one who left keeps his place;
    // a negative total has no place and shows its sign.
    const std::vector<QStringList> expected = {
        {u"1."_s, kBert, u"120"_s, u"2"_s, u" 100  ( 1)"_s, u"  20  ( 1)"_s},
        {u""_s, kCarl, u"120"_s, u"1"_s, u"   0  ( -)"_s, u" 120  ( 1)"_s},
        {u"3."_s, kAnna, u"100"_s, u"1"_s, u" 100  ( 1)"_s, u"   0  ( 3)"_s},
        {u"4."_s, kDora, u"40"_s, u"1"_s, u"  40  ( 3)"_s, u"   0  ( 4)"_s},
        {u"5."_s, kEmil, u"-5"_s, u"1"_s, u" -10  ( -)"_s, u"   5  ( -)"_s},
    };
    EXPECT_EQ(dataRows(grid), expected);
}

TEST(AllTimePointsTable, FixedColumnsKeepTheirColourTheTotalIsColouredByItsThousands)
{
    AllTimeData data = handData({u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s}, {2004});
    const std::vector<int> totals{999, 1000, 1999, 2000, 16999, 17000};
    for (std::size_t p = 0; p < totals.size(); ++p)
        data.points[p][0] = totals[p];
    const Grid grid = BuildAllTimePointsTable(data).grid;
    const QStringList expected{u"clWhite"_s,  u"clBlack"_s,  u"clGreen"_s,
                               u"clMaroon"_s, u"clMaroon"_s, u"clWhite"_s};
    ASSERT_EQ(grid.rowCount(), 7);
    for (int r = 1; r < grid.rowCount(); ++r) {
        SCOPED_TRACE(grid.text(2, r).toStdString());
        EXPECT_TRUE(grid.cell(0, r).colour.isFixed());
        EXPECT_TRUE(grid.cell(1, r).selectedColour.isFixed());
        // The selected row keeps the total's colour.
        EXPECT_EQ(grid.cell(2, r).colour.name(), expected[r - 1]);
        EXPECT_EQ(grid.cell(2, r).selectedColour, grid.cell(2, r).colour);
        EXPECT_EQ(grid.cell(3, r).colour, colours::clWindow());
        EXPECT_EQ(grid.cell(4, r).selectedColour, colours::clAqua());
    }
}

TEST(AllTimePointsTable, ThousandsColour)
{
    const struct {
        qint64 total;
        const char *colour;
    } cases[] = {{-1500, "clWhite"}, {0, "clWhite"},     {999, "clWhite"},   {1000, "clMaroon"},
                 {1999, "clMaroon"}, {2000, "clGreen"},  {3500, "clYellow"}, {4000, "#FF7F21"},
                 {16999, "clBlack"}, {17000, "clWhite"}, {250000, "clWhite"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(ThousandsColour(c.total).name(), QLatin1String(c.colour));
    }
}

TEST(AllTimeChart, RunningTotalsOverEverySeasonsImportedMatchDays)
{
    AllTimeData data = handData({kAnna, kBert}, {2004, 2005, 2006});
    // 2005 has no last match day: it adds no x positions. Rows of player 0 and of a player not
    // in the list (a deleted one) draw nothing and do not raise the axis.
    data.seasons[0] = {2004,
                       2,
                       {seasonRow(1, {10, -10}), seasonRow(2, {5, 5}), seasonRow(0, {50, 50}),
                        seasonRow(7, {800, 800})}};
    data.seasons[1] = {2005, 0, {seasonRow(1, {100})}};
    data.seasons[2] = {2006, 1, {seasonRow(2, {1}), seasonRow(1, {3, 99})}};
    const Chart chart = BuildAllTimeChart(data, {1, 0});

    EXPECT_EQ(chart.name, u"Chart_GPunkte"_s);
    ASSERT_EQ(chart.series.size(), 2u);
    // The legend in the order given: the all-time order.
    EXPECT_EQ(chart.series[0].title, kBert);
    EXPECT_EQ(chart.series[0].spielerNr, 2);
    EXPECT_EQ(chart.series[0].colour, MakePlayerSeries(2, kBert).colour);
    EXPECT_EQ(chart.series[0].points,
              (std::vector<QPointF>{at(1, 5), at(2, 10), at(3, 11), at(3, 11)}));
    // A running total of exactly 0 gets no point; every line reaches the right edge.
    EXPECT_EQ(chart.series[1].points, (std::vector<QPointF>{at(1, 10), at(3, 3), at(3, 3)}));
    EXPECT_EQ(chart.axisMin, 0);
    EXPECT_EQ(chart.axisMax, 100);
}

TEST(AllTimeChart, AxisMaximum)
{
    const struct {
        int largest;
        double max;
    } cases[] = {{0, 100}, {4974, 5000}, {4975, 5000}, {5000, 5100}, {5074, 5100}, {5075, 5200}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.largest);
        EXPECT_EQ(AllTimeChartAxisMax(c.largest), c.max);
        AllTimeData data = handData({kAnna}, {2004});
        data.seasons[0] = {2004, 1, {seasonRow(1, {c.largest})}};
        EXPECT_EQ(BuildAllTimeChart(data, {0}).axisMax, c.max);
    }
}

TEST(AllTimeChart, PlayerWithoutPointsHasAnEmptyLine)
{
    AllTimeData data = handData({kAnna, kBert}, {2004});
    data.seasons[0] = {2004, 2, {seasonRow(1, {0, 0})}};
    const Chart chart = BuildAllTimeChart(data, {0, 1});
    ASSERT_EQ(chart.series.size(), 2u);
    EXPECT_TRUE(chart.series[0].points.empty());
    EXPECT_TRUE(chart.series[1].points.empty());
}

TEST(GesamtpunkteView, TableAndChartFromTheStore)
{
    TestLeague league;
    twoSeasons(league);
    const View view = registryView(league, u"gesamtpunkte"_s);
    EXPECT_EQ(view.view, u"gesamtpunkte"_s);
    EXPECT_TRUE(view.season.isEmpty());
    EXPECT_EQ(view.title, u"Gesamtpunkte"_s);
    ASSERT_EQ(view.grids.size(), 1u);
    ASSERT_EQ(view.charts.size(), 1u);
    const Chart &chart = view.charts.front();
    QStringList titles;
    for (const ChartSeries &series : chart.series)
        titles << series.title;
    EXPECT_EQ(titles, columnTexts(view.grids.front(), 1));
    // 2003 has two match days, 2004 one: Carl's only point lies at x = 3, then the edge.
    EXPECT_EQ(chart.series[1].points, (std::vector<QPointF>{at(3, 120), at(3, 120)}));
    EXPECT_EQ(chart.series[4].points,
              (std::vector<QPointF>{at(1, -10), at(2, -10), at(3, -5), at(3, -5)}));
    EXPECT_EQ(chart.axisMax, 200); // largest 120
    // A running total below 0 (-10) takes the axis down a step: 100 × R((-10 - 25) / 100 - 0.5).
    EXPECT_EQ(chart.axisMin, -100);
    // The axis names the seasons, each over its match days.
    EXPECT_EQ(chart.xSpans, (std::vector<ChartSpan>{{0, 2, u"2003/04"_s}, {2, 3, u"2004/05"_s}}));
}

TEST(GesamtpunkteView, NeedsTheSeasonTables)
{
    TestLeague league;
    twoSeasons(league);
    const AllTimeData data = LoadAllTimeData(league.store(), kEndstaendeReads);
    EXPECT_THROW(BuildGesamtpunkteView(data), Error);
    EXPECT_NO_THROW(BuildAllTimePointsTable(data));
}

TEST(AllTimePointsTable, SeasonCaptionsFollowTheSeasonMenuInEveryCentury)
{
    AllTimeData data = handData({kAnna}, {1998, 1999, 2000});
    data.points[0] = {10, 20, 30};
    const QStringList captions{u"1998/99"_s, u"1999/00"_s, u"2000/01"_s};
    EXPECT_EQ(rowTexts(BuildAllTimePointsTable(data).grid, 0).mid(4), captions);
    EXPECT_EQ(rowTexts(BuildRankingView(AllTimeRanking::Zahlemann, data).grids.front(), 0).mid(3),
              captions);
    EXPECT_EQ(columnTexts(BuildEndstaendeView(data).grids.front(), 3),
              (QStringList{u"2000/01"_s, u"1999/00"_s, u"1998/99"_s}));
}

// The header rows of the all-time tables are 20 pixels high, on screen and on paper.
TEST(AllTimeViews, HeaderRowIs20PixelsHigh)
{
    TestLeague league;
    league.addSeason(2004, {{kAnna, {50}}, {kBert, {40}}});
    RunAllCalculations(league.store());
    const PlayerNames names = league.store().PlayerDisplayNames();
    for (const char16_t *slug :
         {u"gesamtpunkte", u"gesamtabstand", u"tagessiege", u"tagesletzte", u"tabellenfuehrer",
          u"tabellenletzter", u"zahlemann", u"schnapszahlen", u"endstaende"}) {
        SCOPED_TRACE(QString::fromUtf16(slug).toStdString());
        ViewContext context{league.store(), names};
        const View view = FindView(QString::fromUtf16(slug))->buildForPick(context);
        ASSERT_FALSE(view.grids.empty());
        EXPECT_EQ(view.grids.front().headerRowHeight, 20);
    }
}
