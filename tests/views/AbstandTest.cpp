#include "ViewFixtures.h"
#include "rules/Ranking.h"

#include "season/SeasonViews.h"

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::test;

TEST(Abstand, GapsToThePayingPlaces)
{
    struct Case {
        const char *name;
        std::vector<int> totals;
        std::vector<int> gaps;
    };
    const std::vector<Case> cases = {
        // E = 9: A holds 20, B 30.
        {"ten distinct totals",
         {100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
         {80, 70, 60, 50, 40, 30, 20, 10, -10, -20}},
        // Ranks 1 … 8, 8, 10: rank 9 is empty, so A is the first row on 8 and B holds 40.
        {"tie leaves the first paying rank empty",
         {100, 90, 80, 70, 60, 50, 40, 30, 30, 10},
         {70, 60, 50, 40, 30, 20, 10, -10, -10, -30}},
        // Two rows share rank 9 (E): A is the first of them, both show the same deficit.
        {"tie on the first paying rank",
         {100, 90, 80, 70, 60, 50, 40, 30, 20, 20},
         {80, 70, 60, 50, 40, 30, 20, 10, -10, -10}},
        // Rows in any table order: A and B are found by rank, not by position.
        {"unordered rows",
         {20, 100, 10, 90, 30, 80, 70, 60, 50, 40},
         {-10, 80, -20, 70, 10, 60, 50, 40, 30, 20}},
        // Nobody ranks above A: no B, every row shows its distance to A.
        {"all equal", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"single row", {42}, {0}},
        {"nine tied above the last",
         {50, 50, 50, 50, 50, 50, 50, 50, 50, 10},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, -40}},
        {"no rows", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int paying = FirstPayingRank(static_cast<int>(c.totals.size()));
        EXPECT_EQ(AbstandColumn(c.totals, paying), c.gaps);
    }
}

TEST(Abstand, ThirtySixRowsEightPay)
{
    std::vector<int> totals;
    for (int i = 0; i < 36; ++i)
        totals.push_back(360 - 10 * i);
    const MemorySeason season(dayRows(totals));
    const Grid grid = season.build(SeasonView::Abstand).grids.front();
    ASSERT_EQ(grid.rowCount(), 37);
    int red = 0;
    for (int r = 1; r <= 36; ++r) {
        const int gap = grid.text(1, r).toInt();
        const bool pays = r >= 29;
        EXPECT_EQ(gap, pays ? (360 - 10 * (r - 1)) - 90 : (360 - 10 * (r - 1)) - 80) << r;
        EXPECT_EQ(grid.cell(1, r).colour.name(),
                  pays ? QStringLiteral("clRed") : QStringLiteral("clWindow"));
        // Paying places stay red in the selected row.
        EXPECT_EQ(grid.cell(1, r).selectedColour.name(),
                  pays ? QStringLiteral("clRed") : QStringLiteral("clAqua"));
        red += pays;
    }
    EXPECT_EQ(red, 8);
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("280"));
    EXPECT_EQ(grid.text(1, 36), QStringLiteral("-80"));
}

TEST(Abstand, GridFollowsTheRunningTotals)
{
    // Match day 1 decides the order, match day 2 turns it round.
    const MemorySeason season({{QStringLiteral("A"), {30, 0}},
                               {QStringLiteral("B"), {20, 25}},
                               {QStringLiteral("C"), {10, 50}}});
    const Grid grid = season.build(SeasonView::Abstand).grids.front();
    // Three rows: one pays (E = 3); B is the second.
    EXPECT_EQ(columnTexts(grid, 1), split("20 10 -10"));
    EXPECT_EQ(columnTexts(grid, 2), split("-15 15 30"));
    EXPECT_EQ(columnColours(grid, 2), split("clRed clWindow clWindow"));
}
