/*
 * Checks the eight season tables as finished grids: layout, cell texts, ranks, colours and row
 * order. A test writes its league as daily points per player, builds a view through MemorySeason
 * and compares whole columns, one word per player in league order, with the header row left out.
 * Colours are checked in two states, plain and selected, because a cell carries both. The rules
 * for best, worst and ties differ between the point tables and the rank tables, so an expectation
 * from one kind can't be copied to the other.
 */
#include "ViewFixtures.h"

#include "Error.h"

#include "season/SeasonViews.h"

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::test;

namespace {

// One row per season view. An empty chart name means that the view has no chart; the two tables of
// daily values are such views.
struct LayoutCase {
    SeasonView view;
    const char *name;
    const char *grid;
    const char *title;
    const char *chart;
    // The name column plus the match days: 35 for a full season, 18 for the second half.
    int columns;
    int firstWidth;  // width of column 1
    int lastWidth;   // width of the last column
    const char *h1;  // header of column 1
    // For the second-half views column 5 is match day 22, since column 1 is day 18.
    const char *h5;  // header of column 5
    bool descending; // a click on the grid sorts descending
};

// The leading blank in some headers is part of the expected text, and so is the width of the last
// column where it differs from the first, as in Punkte with 25 and 30.
const LayoutCase layouts[] = {
    {SeasonView::Tagespunkte, "tagespunkte", "Grid_Tagespunkte", "Tagespunkte", "", 35, 27, 27, "1",
     "5", true},
    {SeasonView::TagesPktPlatz, "tagespunkte-platzierung", "Grid_TagesPkt_Platz",
     "Tagespunkte Platzierung", "", 35, 27, 27, "1", "5", false},
    {SeasonView::Punkte, "punkte", "Grid_Punkte", "Punkte", "Chart_Punkte", 35, 25, 30, " 1", " 5",
     true},
    {SeasonView::PunktePlatz, "punkte-platzierung", "Grid_Punkte_Platz", "Punkte Platzierung",
     "Chart_Punkte_Platz", 35, 27, 27, "1", "5", false},
    {SeasonView::Durchschnitt, "durchschnitt", "Grid_Durchschnitt", "Durchschnitt",
     "Chart_Durchschnitt", 35, 27, 27, " 1", " 5", false},
    {SeasonView::Abstand, "abstand", "Grid_Abstand", "Abstand", "Chart_Abstand", 35, 27, 27, " 1",
     " 5", true},
    {SeasonView::Ruckrunde, "rueckrunde", "Grid_Ruckrunde", "Punkte Rückrunde", "Chart_Rueckrunde",
     18, 40, 40, "18", "22", true},
    {SeasonView::RuckrundePlatz, "rueckrunde-platz", "Grid_Ruckrunde_Platz", "Platz Rückrunde",
     "Chart_Rueckrunde_Platz", 18, 40, 40, "18", "22", false},
};

} // namespace

TEST(SeasonViews, LayoutOfEveryView)
{
    // Two players give three rows with the header. The second name has letters outside Latin-1, so
    // a lossy conversion on the way to the grid would show.
    const MemorySeason season(
        {{QStringLiteral("Anna Berg"), {10, 20}}, {QStringLiteral("Łukasz Żółć"), {5}}});
    for (const LayoutCase &c : layouts) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        const ViewDescriptor &descriptor = SeasonTableView(c.view);
        EXPECT_EQ(descriptor.slug, name);
        // The slug has to lead back to the same view, because that is how a view is found by name.
        EXPECT_EQ(FindView(name)->seasonTable, c.view);
        EXPECT_EQ(descriptor.clickDescending, c.descending);
        // Durchschnitt is the one table without a pick order; its rows stay in league order when
        // it is chosen from the menu.
        EXPECT_EQ(descriptor.pickOrder != nullptr, c.view != SeasonView::Durchschnitt);

        const View view = season.build(c.view);
        EXPECT_EQ(view.view, name);
        EXPECT_EQ(view.season, QStringLiteral("2004"));
        EXPECT_EQ(view.title, QString::fromUtf8(c.title));
        // These size checks have to stop the test, as the lines after them index into the lists.
        ASSERT_EQ(view.grids.size(), 1u);
        const Grid &grid = view.grids.front();
        EXPECT_EQ(grid.name, QString::fromUtf8(c.grid));
        EXPECT_EQ(grid.selection, Grid::Selection::ByRow);
        EXPECT_EQ(grid.rowHeight, 20);
        EXPECT_EQ(grid.rowCount(), 3);
        ASSERT_EQ(grid.columnCount(), c.columns);
        ASSERT_EQ(grid.columnWidths.size(), static_cast<std::size_t>(c.columns));
        EXPECT_EQ(grid.columnWidths[0], 150);
        EXPECT_EQ(grid.columnWidths[1], c.firstWidth);
        EXPECT_EQ(grid.columnWidths.back(), c.lastWidth);
        EXPECT_EQ(grid.text(0, 0), QStringLiteral("Name   \\   Spieltag"));
        EXPECT_EQ(grid.text(1, 0), QString::fromUtf8(c.h1));
        EXPECT_EQ(grid.text(5, 0), QString::fromUtf8(c.h5));
        // Both layouts end on day 34: column 34 of the full table, and column 17 of the second
        // half, which starts at 18.
        EXPECT_EQ(grid.text(c.columns - 1, 0), QStringLiteral("34"));
        EXPECT_EQ(grid.text(0, 1), QStringLiteral("Anna Berg"));
        EXPECT_EQ(grid.text(0, 2), QStringLiteral("Łukasz Żółć"));
        // Header and names keep the grid's fixed colour; every data cell has one of its own.
        for (int col = 0; col < c.columns; ++col) {
            EXPECT_TRUE(grid.cell(col, 0).colour.isFixed());
            EXPECT_TRUE(grid.cell(col, 0).selectedColour.isFixed());
        }
        for (int r = 1; r < grid.rowCount(); ++r) {
            EXPECT_TRUE(grid.cell(0, r).colour.isFixed());
            EXPECT_TRUE(grid.cell(0, r).selectedColour.isFixed());
            for (int col = 1; col < c.columns; ++col)
                EXPECT_FALSE(grid.cell(col, r).colour.isFixed());
        }
        // An empty C string starts with its terminator, so this is false for the views without a
        // chart.
        if (*c.chart) {
            ASSERT_EQ(view.charts.size(), 1u);
            EXPECT_EQ(view.charts.front().name, QString::fromUtf8(c.chart));
            EXPECT_EQ(view.charts.front().series.size(), 2u);
        } else {
            EXPECT_TRUE(view.charts.empty());
        }
    }
    // "Punkte" is the title; the slug is "punkte", and the lookup tells the two apart by case.
    EXPECT_FALSE(FindView(QStringLiteral("Punkte")));
    // The layout table has eight rows too. When a view is added, this count fails as a reminder to
    // extend that table, which the loop above can't notice by itself.
    EXPECT_EQ(SeasonTables().size(), 8u);
}

TEST(SeasonViews, EmptySeasonShowsTheHeaderRowOnly)
{
    const MemorySeason season({});
    for (const SeasonView view : SeasonTables()) {
        SCOPED_TRACE(SeasonTableView(view).slug.toStdString());
        const View content = season.build(view);
        EXPECT_EQ(content.grids.front().rowCount(), 1);
        for (const Chart &chart : content.charts) {
            EXPECT_TRUE(chart.series.empty());
            // The small margin allows an axis of zero length, 0 to 0, as a points chart without
            // players has, but still rejects a minimum above the maximum.
            EXPECT_LT(chart.axisMin, chart.axisMax + 1e-9);
        }
    }
}

TEST(SeasonViews, TagespunkteBestAndWorstOfEachDay)
{
    // Day 1 ties on second place; day 2 has negatives; day 3 was not imported; on day 4 every
    // player is negative, so the best value (never below 0) is nobody's.
    const MemorySeason season({{QStringLiteral("A"), {50, -7, 0, -5}},
                               {QStringLiteral("B"), {40, 0, 0, -2}},
                               {QStringLiteral("C"), {40, -3, 0, -9}},
                               {QStringLiteral("D"), {30, -7, 0, -9}}});
    const Grid grid = season.build(SeasonView::Tagespunkte).grids.front();
    EXPECT_EQ(columnTexts(grid, 1), split("50 40 40 30"));
    // The best value is lime and the worst red; a shared second place gets no colour of its own.
    EXPECT_EQ(columnColours(grid, 1), split("clLime clWindow clWindow clRed"));
    // The selected row's best value stays lime, its other cells turn aqua.
    EXPECT_EQ(columnColours(grid, 1, true), split("clLime clAqua clAqua clRed"));
    EXPECT_EQ(columnTexts(grid, 2), split("-7 0 -3 -7"));
    // Both players on -7 are red: in this table a shared worst value still counts as worst, unlike
    // a shared last place in the rank tables.
    EXPECT_EQ(columnColours(grid, 2), split("clRed clLime clWindow clRed"));
    // With all values 0, each cell is best and worst at once, and lime is tested first.
    EXPECT_EQ(columnColours(grid, 3), split("clLime clLime clLime clLime"));
    // The best value is max(0, -5, -2, -9, -9) = 0, which no cell holds, so nobody is lime. The
    // two -9 are red as usual.
    EXPECT_EQ(columnColours(grid, 4), split("clWindow clWindow clRed clRed"));
    // Selection replaces the plain window colour; red stays.
    EXPECT_EQ(columnColours(grid, 4, true), split("clAqua clAqua clRed clRed"));
}

TEST(SeasonViews, RanksOfDailyAndCumulativeTables)
{
    // Ranks leave gaps after a tie: 50, 40, 40, 30 gives 1 2 2 4. Rank 1 is lime. Red needs a rank
    // equal to the number of players, so with 50, 40, 30, 30 the shared last place is rank 3 of 4
    // and nobody is red.
    struct Case {
        const char *name;
        SeasonView view;
        // The grid column, not the match day: column 1 of the second-half table is day 18, which
        // is why its rows are filled with dayRows(…, 18).
        int column;
        std::vector<Row> rows;
        const char *ranks;
        const char *colours;
    };
    const std::vector<Case> cases = {
        {"day, shared second place", SeasonView::TagesPktPlatz, 1, dayRows({50, 40, 40, 30}),
         "1 2 2 4", "clLime clWindow clWindow clRed"},
        {"day, shared last place", SeasonView::TagesPktPlatz, 1, dayRows({50, 40, 30, 30}),
         "1 2 3 3", "clLime clWindow clWindow clWindow"},
        {"day, negative below zero", SeasonView::TagesPktPlatz, 1, dayRows({-3, 0, -7}), "2 1 3",
         "clWindow clLime clRed"},
        {"day not imported", SeasonView::TagesPktPlatz, 2, dayRows({5, 6, 7}), "1 1 1",
         "clLime clLime clLime"},
        {"totals", SeasonView::PunktePlatz, 1, dayRows({900, 850, 850, 800}), "1 2 2 4",
         "clLime clWindow clWindow clRed"},
        {"totals, shared last place", SeasonView::PunktePlatz, 34, dayRows({900, 850, 800, 800}),
         "1 2 3 3", "clLime clWindow clWindow clWindow"},
        {"second half", SeasonView::RuckrundePlatz, 1, dayRows({10, 30, 20}, 18), "3 1 2",
         "clRed clLime clWindow"},
        // The first half does not count: the totals after day 17 differ, the second half not.
        {"second half ignores the first", SeasonView::RuckrundePlatz, 1, dayRows({10, 30, 20}, 17),
         "1 1 1", "clLime clLime clLime"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Grid grid = MemorySeason(c.rows).build(c.view).grids.front();
        // Texts and colours are compared separately, so a wrong rank can be told from a right rank
        // with the wrong colour.
        EXPECT_EQ(columnTexts(grid, c.column), split(c.ranks));
        EXPECT_EQ(columnColours(grid, c.column), split(c.colours));
    }
}

TEST(SeasonViews, PunkteRepdigitsBeforeBestAndWorst)
{
    // Totals after day 1: 333, 100, 0, -111; after day 2: 2222, 1000, 1000, 0; after day 3:
    // 2222, 1110, 1111, 999.
    const MemorySeason season({{QStringLiteral("A"), {333, 1889}},
                               {QStringLiteral("B"), {100, 900, 110}},
                               {QStringLiteral("C"), {0, 1000, 111}},
                               {QStringLiteral("D"), {-111, 111, 999}}});
    // Yellow goes before lime and red. The single digit 0 is not a repdigit here: on day 1 it has
    // the window colour and on day 2, as the lowest total, red.
    const Grid grid = season.build(SeasonView::Punkte).grids.front();
    EXPECT_EQ(columnTexts(grid, 1), split("333 100 0 -111"));
    // 333 is the day's best and yellow; -111 is no repdigit.
    EXPECT_EQ(columnColours(grid, 1), split("clYellow clWindow clWindow clRed"));
    // Yellow survives the selection as lime and red do; just the two plain cells turn aqua.
    EXPECT_EQ(columnColours(grid, 1, true), split("clYellow clAqua clAqua clRed"));
    EXPECT_EQ(columnTexts(grid, 2), split("2222 1000 1000 0"));
    // The two 1000s are second behind 2222, so neither is lime.
    EXPECT_EQ(columnColours(grid, 2), split("clYellow clWindow clWindow clRed"));
    EXPECT_EQ(columnTexts(grid, 3), split("2222 1110 1111 999"));
    // D is last with 999 but yellow, and so is C with 1111. B's 1110 differs in one digit and
    // stays plain.
    EXPECT_EQ(columnColours(grid, 3), split("clYellow clWindow clYellow clYellow"));
    // A partial season: the totals stay flat after the last imported day.
    EXPECT_EQ(columnTexts(grid, 34), split("2222 1110 1111 999"));
}

TEST(SeasonViews, PunkteEqualTotalsAreAllBest)
{
    // 0 is highest and lowest total at once. Testing for the worst first would turn the whole
    // column red.
    const Grid grid = MemorySeason(dayRows({0, 0, 0})).build(SeasonView::Punkte).grids.front();
    EXPECT_EQ(columnColours(grid, 1), split("clLime clLime clLime"));
}

TEST(SeasonViews, DurchschnittTextsAndColours)
{
    // 7 points after two match days; the divisor keeps growing after the last imported day.
    const MemorySeason season(
        {{QStringLiteral("A"), {3, 4}}, {QStringLiteral("B"), {0}}, {QStringLiteral("C"), {-1}}});
    const Grid grid = season.build(SeasonView::Durchschnitt).grids.front();
    EXPECT_EQ(columnTexts(grid, 1), split("3,0 0,0 -1,0"));
    EXPECT_EQ(columnTexts(grid, 2), split("3,5 0,0 -0,5"));
    // 7 points over ten days give 0.7, and -1 gives -0.1, although nothing was scored after day 2.
    EXPECT_EQ(columnTexts(grid, 10), split("0,7 0,0 -0,1"));
    EXPECT_EQ(columnTexts(grid, 20), split("0,4 0,0 -0,1")); // -0.05 rounds away from zero
    // -1 / 34 is about -0.03 and rounds to zero, which is written without a minus sign.
    EXPECT_EQ(columnTexts(grid, 34), split("0,2 0,0 0,0"));
    // Averages mark neither best nor worst: A leads with 3.5 and still has the window colour.
    EXPECT_EQ(columnColours(grid, 2), split("clWindow clWindow clWindow"));
    EXPECT_EQ(columnColours(grid, 2, true), split("clAqua clAqua clAqua"));

    // The decimal sign comes from the locale passed to build(); without one the texts above have
    // the German comma.
    const Grid english =
        season.build(SeasonView::Durchschnitt, QLocale(QLocale::English)).grids.front();
    EXPECT_EQ(columnTexts(english, 2), split("3.5 0.0 -0.5"));
}

TEST(SeasonViews, AverageRoundsTheExactQuotient)
{
    // The average is given as total and match day, not as a finished double, because halves have
    // to be decided on the exact fraction. 3 / 20 is a true half at one decimal and becomes 0,2;
    // from the double 0.15 it would become 0,1. Halves go away from zero on both sides, so -49 / 4
    // = -12.25 becomes -12,3.
    struct Case {
        int total;
        int matchday;
        const char *german;
    };
    // 0.15, 0.35 and 1.15 lie just below the half as binary doubles; 12.25 is exact and would
    // go to 12.2 with halves to even.
    const Case cases[] = {
        {7, 2, "3,5"},   {0, 1, "0,0"},      {49, 4, "12,3"},   {-49, 4, "-12,3"},  {3, 20, "0,2"},
        {7, 20, "0,4"},  {23, 20, "1,2"},    {-3, 20, "-0,2"},  {1, 3, "0,3"},      {2, 3, "0,7"},
        {-1, 21, "0,0"}, {2222, 34, "65,4"}, {100, 1, "100,0"}, {-300, 1, "-300,0"}};
    const QLocale german(QLocale::German, QLocale::Germany);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(FormatAverage(c.total, c.matchday, german), QString::fromUtf8(c.german));
    }
    EXPECT_EQ(FormatAverage(49, 4, QLocale::c()), QStringLiteral("12.3"));
    // Match day 0 would mean a division by zero, so it is refused with an Error.
    EXPECT_THROW(FormatAverage(1, 0, german), Error);
}

TEST(SeasonViews, RuckrundeCountsMatchDays18On)
{
    // The index is the match day minus one. A's 60 points on day 17 are the trap: if they counted,
    // A would have 70 on day 18 and lead instead of B.
    std::vector<int> a(18, 0), b(19, 0);
    a[16] = 60; // match day 17
    a[17] = 10; // match day 18
    b[17] = 20;
    b[18] = -5;
    const MemorySeason season(
        {{QStringLiteral("A"), a}, {QStringLiteral("B"), b}, {QStringLiteral("C"), {}}});
    const Grid grid = season.build(SeasonView::Ruckrunde).grids.front();
    EXPECT_EQ(grid.text(1, 0), QStringLiteral("18"));
    // C has no entries at all and counts as 0, which makes it the last of the three.
    EXPECT_EQ(columnTexts(grid, 1), split("10 20 0"));
    EXPECT_EQ(columnColours(grid, 1), split("clWindow clLime clRed"));
    // Column 2 is day 19: B drops from 20 to 15, and A, whose list ends at day 18, keeps 10.
    EXPECT_EQ(columnTexts(grid, 2), split("10 15 0"));
    EXPECT_EQ(columnColours(grid, 2, true), split("clAqua clLime clRed"));
}

TEST(SeasonViews, MenuPickOrdersByNameExceptDurchschnitt)
{
    // Neither this order nor its reverse is alphabetical, so rows left unsorted would show. Ä has
    // to sort with A: by code point it would come after Z and put Ärne last.
    const MemorySeason season({{QStringLiteral("Zoe Xu"), {1}},
                               {QStringLiteral("Ärne Bo"), {2}},
                               {QStringLiteral("Anna Berg"), {3}},
                               {QStringLiteral("Bernd Alt"), {4}}});
    for (const SeasonView view : SeasonTables()) {
        SCOPED_TRACE(SeasonTableView(view).slug.toStdString());
        View content = season.build(view);
        // A copy taken before the sort, so that the number of charts can be compared afterwards.
        const std::vector<Chart> charts = content.charts;
        if (SeasonTableView(view).pickOrder)
            SeasonTableView(view).pickOrder(content);
        const Grid &grid = content.grids.front();
        if (view == SeasonView::Durchschnitt)
            EXPECT_EQ(columnTexts(grid, 0),
                      QStringList({QStringLiteral("Zoe Xu"), QStringLiteral("Ärne Bo"),
                                   QStringLiteral("Anna Berg"), QStringLiteral("Bernd Alt")}));
        else
            EXPECT_EQ(columnTexts(grid, 0),
                      QStringList({QStringLiteral("Anna Berg"), QStringLiteral("Ärne Bo"),
                                   QStringLiteral("Bernd Alt"), QStringLiteral("Zoe Xu")}));
        // Rows move whole; the charts keep season-table order.
        const int zoe = static_cast<int>(columnTexts(grid, 0).indexOf(QStringLiteral("Zoe Xu")));
        if (view == SeasonView::Punkte) {
            // Zoe scored 1 on day 1, so this value has to have moved with the name. The + 1 skips
            // the header row, which columnTexts() leaves out.
            EXPECT_EQ(grid.text(1, zoe + 1), QStringLiteral("1"));
        }
        // Tables without a chart pass with an empty loop; for the others the first series must
        // still be Zoe's, although her row is now last.
        ASSERT_EQ(content.charts.size(), charts.size());
        for (std::size_t i = 0; i < charts.size(); ++i)
            EXPECT_EQ(content.charts[i].series.front().title, QStringLiteral("Zoe Xu"));
    }
}

TEST(SeasonViews, UnknownPlayerNumberShowsAnEmptyName)
{
    // The second argument sets the player numbers, so the one row belongs to number 7.
    MemorySeason season({{QStringLiteral("A"), {1}}}, {7});
    // The list now ends at index 2, and the view has to be built after this. Reading number 7
    // without a range check would run past the end.
    season.names.resize(3); // no name for player 7
    const View view = season.build(SeasonView::Punkte);
    EXPECT_EQ(view.grids.front().text(0, 1), QString());
    // The number comes from the season data, not from the names, so the series keeps it even when
    // the name is empty.
    EXPECT_EQ(view.charts.front().series.front().spielerNr, 7);
}
