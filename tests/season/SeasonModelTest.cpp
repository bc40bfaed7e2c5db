/*
 * Checks how a season is read into a SeasonModel, which extremes are computed from it, and the
 * rules for ranks and paying places. LoadSeason fills the model from the store;
 * ComputeSeasonExtremes then writes its results into that same model, so it has to run after
 * loading. The ranking tests work on plain numbers and need no league.
 */
#include "Error.h"
#include "TestLeague.h"
#include "rules/Ranking.h"
#include "season/LoadSeason.h"

#include <gtest/gtest.h>

using namespace orbisk;
using orbisk::test::Row;
using orbisk::test::TestLeague;

TEST(SeasonModel, LoadsRowsInTableOrderWithRunningTotals)
{
    TestLeague league;
    league.addSeason(2004, {{QStringLiteral("Anna Berg"), {10, 20, -5}},
                            {QStringLiteral("Uwe Lange"), {30, 0, 1}}});
    const SeasonModel model = LoadSeason(league.store(), 2004);
    EXPECT_EQ(league.store().CurrentSeasonTable(), QStringLiteral("2004"));
    EXPECT_EQ(SeasonLabel(model.year), QStringLiteral("Saison 2004/05"));
    // The second year is shown with two digits, so 2100 becomes 00.
    EXPECT_EQ(SeasonLabel(2099), QStringLiteral("Saison 2099/00"));
    EXPECT_EQ(model.SeasonRows, 2);
    EXPECT_EQ(model.LastMatchday, 3);
    // Imported, never calculated: the row exists without a date.
    EXPECT_EQ(CalculationCaption(model), QStringLiteral("Berechnung ()"));
    // Rows count from 0 and player numbers from 1.
    EXPECT_EQ(model.playerNumber(1), 2);
    EXPECT_EQ(model.SeasonRunningTotals[0][0], 1);
    EXPECT_EQ(model.runningTotal(0, 3), 25);
    // After the last imported day the total stands still: 10 + 20 - 5 = 25 on day 3 and still on
    // day 34.
    EXPECT_EQ(model.runningTotal(0, 34), 25);
    EXPECT_EQ(model.dayPoints(1, 1), 30);
    // The second half begins with match day 18, so three imported days add nothing to it.
    EXPECT_EQ(model.secondHalfTotal(0, 34), 0);
}

TEST(SeasonModel, EmptySeasonKeepsStartValues)
{
    TestLeague league;
    league.store().CreateSeasonTable(QStringLiteral("2004")); // no letzteBerechnung row
    SeasonModel model = LoadSeason(league.store(), 2004);
    ComputeSeasonExtremes(model);
    EXPECT_EQ(model.SeasonRows, 0);
    EXPECT_EQ(model.LastMatchday, 0);
    EXPECT_EQ(CalculationCaption(model), QStringLiteral("Berechnung (---)"));
    // With no rows to compare, the start values remain: 0 for a maximum, 300 for a day's minimum,
    // 3000 for a total's.
    for (int d = 1; d <= 34; ++d) {
        const auto i = static_cast<std::size_t>(d);
        EXPECT_EQ(model.extremes.DayMax[i], 0);
        EXPECT_EQ(model.extremes.DayMin[i], 300);
        EXPECT_EQ(model.extremes.TotalMax[i], 0);
        EXPECT_EQ(model.extremes.TotalMin[i], 3000);
    }
    // Second-half entries count from 1 to 17 and stand for match days 18 to 34.
    for (std::size_t k = 1; k <= 17; ++k) {
        EXPECT_EQ(model.extremes.SecondHalfMax[k], 0);
        EXPECT_EQ(model.extremes.SecondHalfMin[k], 3000);
    }
}

TEST(SeasonModel, ExtremesStartValuesArePartOfTheResult)
{
    TestLeague league;
    std::vector<int> a(34, 310), b(34, 320);
    a[0] = -3;
    b[0] = -8; // day 1: all negative → DayMax 0
    a[1] = 0;
    b[1] = 0; // day 2: all zero
    league.addSeason(2004, {{QStringLiteral("A A"), a}, {QStringLiteral("B B"), b}});
    SeasonModel model = LoadSeason(league.store(), 2004);
    ComputeSeasonExtremes(model);
    const SeasonExtremes &e = model.extremes;
    // The maximum starts at 0, so -3 and -8 cannot replace it, while the minimum drops from 300 to
    // -8.
    EXPECT_EQ(e.DayMax[1], 0);
    EXPECT_EQ(e.DayMin[1], -8);
    EXPECT_EQ(e.DayMax[2], 0);
    EXPECT_EQ(e.DayMin[2], 0);
    EXPECT_EQ(e.DayMax[3], 320);
    EXPECT_EQ(e.DayMin[3], 300); // every row above 300
    EXPECT_EQ(e.TotalMax[1], 0);
    EXPECT_EQ(e.TotalMin[1], -8);
    // By day 34 the totals are -3 + 32 * 310 = 9917 and -8 + 32 * 320 = 10232.
    EXPECT_EQ(e.TotalMin[34], 3000);    // every total above 3000
    EXPECT_EQ(e.SecondHalfMax[1], 320); // match day 18
    EXPECT_EQ(e.SecondHalfMin[1], 310);
    EXPECT_EQ(e.SecondHalfMax[17], 320 * 17);
}

TEST(SeasonModel, TotalBeyondSixteenBitsIsARangeError)
{
    TestLeague league;
    // 27 days make 32400, which fits a signed 16-bit number (at most 32767); day 28 would make
    // 33600.
    std::vector<int> points(34, 1200); // reaches 40800
    league.addSeason(2004, {{QStringLiteral("A A"), points}});
    SeasonModel model = LoadSeason(league.store(), 2004);
    // Loading stays outside the try block: the error has to come from computing the extremes, not
    // from reading the season.
    try {
        ComputeSeasonExtremes(model);
        FAIL() << "no range error";
    } catch (const Error &e) {
        EXPECT_EQ(e.kind(), Error::Kind::Range);
    }
    // The entries before the failing one keep their values.
    EXPECT_EQ(model.extremes.TotalMax[27], 1200 * 27);
}

TEST(Ranking, TiesShareARankAndSkipTheNext)
{
    struct Case {
        std::vector<int> values;
        std::vector<int> ranks;
    };
    // A rank is one more than the number of greater values: in 50, 40, 40, 30 both 40s have one
    // above them and get 2, and 30 has three and gets 4. Ranks come back in input order, so the
    // values need not be sorted, as -3, 0, 5 shows.
    const Case cases[] = {
        {{50, 40, 40, 30}, {1, 2, 2, 4}},
        {{50, 40, 30, 30}, {1, 2, 3, 3}},
        {{0, 0, 0}, {1, 1, 1}},
        {{-3, 0, 5}, {3, 2, 1}},
        {{7}, {1}},
        {{}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SeasonRanks(c.values), c.ranks);
}

TEST(PayingPlaces, EveryGroupOfFiveHasOnePayer)
{
    for (int n = 1; n <= 40; ++n) {
        // Integer division rounds up here, so a started group of five already adds a payer: 10
        // players give 14 / 5 = 2, 11 give 15 / 5 = 3.
        const int expected = (n + 4) / 5;
        EXPECT_EQ(PayingPlaces(n), expected) << n;
        EXPECT_EQ(FirstPayingRank(n), n + 1 - expected) << n;
    }
    EXPECT_EQ(PayingPlaces(0), 0);
    // 36 players have 40 / 5 = 8 payers, the ranks 29 to 36.
    EXPECT_EQ(FirstPayingRank(36), 29);
    EXPECT_EQ(PayingPlaces(10), 2);
    EXPECT_EQ(PayingPlaces(11), 3);
}
