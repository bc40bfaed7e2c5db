// "Abstand" of the second Statistik menu: the all-time ranking in grids side by side.
#include "AllTimeFixture.h"

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::test;
using namespace Qt::StringLiterals;

namespace {

// `count` players "Spieler 01" … with totals falling by 10 from 1000 in list order, except
// that the players named in `tiedWithPrevious` have the total of the one before.
AllTimeData league(int count, const std::vector<int> &tiedWithPrevious = {})
{
    // The number is padded to two digits, so "Spieler 01" to "Spieler 27" have names of equal
    // length.
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << u"Spieler %1"_s.arg(i, 2, 10, QLatin1Char('0'));
    AllTimeData data = handData(names, {2004});
    int total = 1000;
    for (int i = 0; i < count; ++i) {
        // `i` counts from 0 and `tiedWithPrevious` from 1, hence `i + 1`: {3} ties "Spieler 03",
        // at index 2, with "Spieler 02".
        const bool tied = std::find(tiedWithPrevious.begin(), tiedWithPrevious.end(), i + 1) !=
                          tiedWithPrevious.end();
        // The total carries on from player to player, so a tie also lifts everybody below it by
        // 10. league(27, {3}) gives 1000, 990, 990, 980 and so on, and "Spieler 25" ends at 770
        // instead of 760.
        if (i > 0 && !tied)
            total -= 10;
        // The one season asked of handData sits at index 0, so its points are the player's whole
        // total.
        data.points[static_cast<std::size_t>(i)][0] = total;
    }
    return data;
}

std::vector<int> rowsPerGrid(const View &view)
{
    std::vector<int> rows;
    // Row 0 of a grid is its header, which the expected numbers leave out.
    for (const Grid &grid : view.grids)
        rows.push_back(grid.rowCount() - 1);
    return rows;
}

} // namespace

TEST(GapView, RowsPerGridFromThePageHeight)
{
    const struct {
        int height;
        // Heights from 0 to 573 all give the least number of rows, 25. The pair 573 and 574 pins
        // the exact pixel at which a 26th row fits; from there to 700 six more rows fit into 126
        // pixels.
        int rows;
    } cases[] = {{0, 25}, {500, 25}, {560, 25}, {573, 25}, {574, 26}, {700, 32}, {800, 36}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(GapRowsPerGrid(c.height), c.rows);
    }
}

TEST(GapView, PlacementAndResize)
{
    const struct {
        int index;
        int height;
        // Each grid starts 417 pixels right of the one before, its width of 413 and a gap of 4, so
        // index 3 lies at 3 * 417 = 1251. The height is 560 for the pages of 500 and 562, and the
        // page height less 4 for 563 and 700, that is 559 and 696.
        GapGridPlacement placement;
    } cases[] = {{0, 500, {0, 0, 413, 560}},
                 {1, 562, {417, 0, 413, 560}},
                 {2, 563, {834, 0, 413, 559}},
                 {3, 700, {1251, 0, 413, 696}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.height);
        const GapGridPlacement p = GapGridGeometry(c.index, c.height);
        // As vectors the four numbers are compared together, and a failure prints both lists in
        // full.
        EXPECT_EQ((std::vector<int>{p.left, p.top, p.width, p.height}),
                  (std::vector<int>{c.placement.left, c.placement.top, c.placement.width,
                                    c.placement.height}));
    }
    // Built for 29 rows, a lower page takes 25 again; within the least rows nothing changes.
    EXPECT_TRUE(GapGridsFollowResize(650, 500));
    // Growing counts as well as shrinking: a page of 650 has room for more than the 25 rows built
    // for 500.
    EXPECT_TRUE(GapGridsFollowResize(500, 650));
    // Both heights stand for 25 rows in the table of the first test, so the grids can stay as they
    // are.
    EXPECT_FALSE(GapGridsFollowResize(500, 560));
    // Five more pixels do not make room for another row.
    EXPECT_FALSE(GapGridsFollowResize(700, 705));
}

TEST(GapView, SplitsTheRankingIntoGrids)
{
    const struct {
        int players;
        int pageHeight;
        // The last grid takes what is left over. 50 players at 25 rows fill two grids exactly,
        // without an empty third, while 51 open a third grid for one player. Without players there
        // is no grid at all, not one with only a header.
        std::vector<int> rows;
    } cases[] = {
        {40, 700, {32, 8}},     {40, 500, {25, 15}}, {50, 560, {25, 25}},
        {51, 560, {25, 25, 1}}, {10, 560, {10}},     {0, 560, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, " << c.pageHeight << " px");
        // The view gets a number of rows and not a height, so the page height must go through
        // GapRowsPerGrid first, as here.
        const View view = BuildGesamtabstandView(league(c.players), GapRowsPerGrid(c.pageHeight));
        EXPECT_EQ(rowsPerGrid(view), c.rows);
        for (std::size_t g = 0; g < view.grids.size(); ++g)
            EXPECT_EQ(view.grids[g].name, u"GapGrid%1"_s.arg(g));
    }
}

TEST(GapView, GapsToTheLeaderAndToThePlayerAbove)
{
    // Spieler 03 ties with Spieler 02; Spieler 26 opens the second grid.
    const View view = BuildGesamtabstandView(league(27, {3}), 25);
    // Its name and caption are the descriptor's, which the registry gives every build.
    const ViewDescriptor *descriptor = FindView(u"gesamtabstand"_s);
    // The descriptor is dereferenced next, so a null one has to end the test here.
    ASSERT_NE(descriptor, nullptr);
    EXPECT_EQ(descriptor->title, u"Abstand"_s);
    EXPECT_TRUE(view.season.isEmpty());
    // 27 players at 25 rows make grids of 25 and 2. The checks below index both grids, hence the
    // ASSERT.
    ASSERT_EQ(view.grids.size(), 2u);
    const Grid &first = view.grids[0];
    EXPECT_EQ(first.columnWidths, (std::vector<int>{32, 117, 85, 80, 90}));
    EXPECT_EQ(first.rowHeight, 20);
    EXPECT_EQ(first.fixedColumns, 2);
    EXPECT_EQ(first.nameColumn, 1);
    EXPECT_EQ(rowTexts(first, 0), (QStringList{u"Platz"_s, u"Name"_s, u"Gesamtpunkte"_s,
                                               u"zu Platz 1"_s, u"zum Vorgänger"_s}));
    EXPECT_EQ(rowTexts(first, 1),
              (QStringList{u"1."_s, u"Spieler 01"_s, u"1000"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(rowTexts(first, 2),
              (QStringList{u"2."_s, u"Spieler 02"_s, u"990"_s, u"10"_s, u"10"_s}));
    // A tied player shows no place of his own. His gap to the leader is that of the player above,
    // 1000 - 990 = 10, and his gap to that player is 0.
    EXPECT_EQ(rowTexts(first, 3),
              (QStringList{QString(), u"Spieler 03"_s, u"990"_s, u"10"_s, u"0"_s}));
    EXPECT_EQ(rowTexts(first, 25),
              (QStringList{u"25."_s, u"Spieler 25"_s, u"770"_s, u"230"_s, u"10"_s}));
    // Place and gaps run on across the grids: the first row here is measured against "Spieler 25"
    // at the foot of the first grid, 770 - 760 = 10, and against the leader of the whole ranking,
    // 1000 - 760 = 240.
    EXPECT_EQ(rowTexts(view.grids[1], 1),
              (QStringList{u"26."_s, u"Spieler 26"_s, u"760"_s, u"240"_s, u"10"_s}));
    // `cell` takes the column first and then the row. Column 0 is one of the two fixed columns,
    // columns 2 and 4 are ordinary cells.
    EXPECT_TRUE(first.cell(0, 1).colour.isFixed());
    EXPECT_EQ(first.cell(2, 1).colour, colours::clWindow());
    EXPECT_EQ(first.cell(4, 1).selectedColour, colours::clAqua());
}
