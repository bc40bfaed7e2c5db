/*
 * Checks the grids that BuildDayWinnersView makes from a season in a test league. The main test
 * builds the view before any calculation, runs CalcDayWinners, builds it again from the same model
 * and compares the two row by row. It then checks single cells against results worked out from the
 * points it put in. The second test covers a season whose one player has no scores.
 */
#include "season/DayWinnersView.h"
#include "TestLeague.h"
#include "calc/Calculation.h"
#include "season/LoadSeason.h"
#include "store/Schema.h"

#include <gtest/gtest.h>

using namespace orbisk;
using orbisk::test::Row;
using orbisk::test::TestLeague;

namespace {

// The row index goes into the vector unchecked, so r must be below rowCount().
QStringList rowTexts(const Grid &grid, int r)
{
    QStringList texts;
    for (const GridCell &cell : grid.rows[static_cast<std::size_t>(r)])
        texts << cell.text;
    return texts;
}

} // namespace

TEST(DayWinnersView, NeverCalculatedSeasonShowsWhatTheCalculationWouldStore)
{
    TestLeague league;
    // 20 match days imported; day 1: two winners, day 2: five tied winners of six rows.
    std::vector<Row> rows;
    const char *names[] = {"Anna Berg", "Uwe Lange", "Jörg Voß",
                           "Kai Ebert", "Ute Haack", "Max Kühn"};
    for (int i = 0; i < 6; ++i) {
        // From day 3 on the scores are 40 to 45 in row order, so Max Kühn wins each of these days
        // alone and Anna Berg is last. Day 1 gives 90, 90, 12, 13, 14, 15 and day 2 gives five
        // times 70, then 20.
        std::vector<int> points(20, 40 + i);
        points[0] = i < 2 ? 90 : 10 + i;
        points[1] = i < 5 ? 70 : 20;
        rows.push_back({QString::fromUtf8(names[i]), points});
    }
    league.addSeason(2004, rows);
    TDatenmodul1 &store = league.store();
    const SeasonModel model = LoadSeason(store, 2004);
    // Taken after LoadSeason, so that a difference can come only from building the view.
    const QString before = league.dump();
    const View view = BuildDayWinnersView(store, model, store.PlayerDisplayNames());
    EXPECT_EQ(league.dump(), before); // showing never writes
    EXPECT_FALSE(store.TableExists(schema::dayWinnersTable(QStringLiteral("2004"))));

    // The same cells once the season is calculated and the view reads what was stored.
    CalcDayWinners(store, model);
    const View stored = BuildDayWinnersView(store, model, store.PlayerDisplayNames());
    ASSERT_EQ(stored.grids.size(), view.grids.size());
    for (std::size_t g = 0; g < view.grids.size(); ++g) {
        // Running to the larger row count makes a row missing on either side fail an ASSERT_LT,
        // before rowTexts would read past the end.
        for (int r = 0; r < std::max(view.grids[g].rowCount(), stored.grids[g].rowCount()); ++r) {
            ASSERT_LT(r, view.grids[g].rowCount()) << view.grids[g].name.toStdString();
            ASSERT_LT(r, stored.grids[g].rowCount()) << view.grids[g].name.toStdString();
            EXPECT_EQ(rowTexts(view.grids[g], r), rowTexts(stored.grids[g], r));
        }
    }

    ASSERT_EQ(view.grids.size(), 4u);
    const Grid &winners = view.grids[0];
    EXPECT_EQ(rowTexts(winners, 0),
              (QStringList{QStringLiteral("1. Spieltag"), QStringLiteral("Anna Berg"),
                           QStringLiteral("90")}));
    // The second winner of a day gets a row of its own with the day label left blank.
    EXPECT_EQ(rowTexts(winners, 1),
              (QStringList{QString(), QStringLiteral("Uwe Lange"), QStringLiteral("90")}));
    // Day 1 fills rows 0 and 1, the five winners of day 2 rows 2 to 6, so day 3 starts at row 7.
    EXPECT_EQ(rowTexts(winners, 2).front(), QStringLiteral("2. Spieltag"));
    EXPECT_EQ(rowTexts(winners, 6).front(), QString());
    EXPECT_EQ(rowTexts(winners, 7).front(), QStringLiteral("3. Spieltag")); // five rows for day 2
    // Labels for the 20 imported match days only: days 3 … 20 have one winner each.
    EXPECT_EQ(winners.rowCount(), 2 + 5 + 18);
    EXPECT_EQ(rowTexts(winners, winners.rowCount() - 1).front(), QStringLiteral("20. Spieltag"));

    const Grid &wins = view.grids[1];
    EXPECT_EQ(wins.name, QStringLiteral("Grid_Tagessieger_Anzahl"));
    EXPECT_EQ(rowTexts(wins, 0), (QStringList{QStringLiteral("Name"), QStringLiteral("Anz.")}));
    // Row 0 is the header and the players follow in season order, not by count: Anna Berg with 2
    // wins (days 1 and 2) stands above Max Kühn with 18 (days 3 to 20).
    EXPECT_EQ(rowTexts(wins, 1), (QStringList{QStringLiteral("Anna Berg"), QStringLiteral("2")}));
    EXPECT_EQ(rowTexts(wins, 6), (QStringList{QStringLiteral("Max Kühn"), QStringLiteral("18")}));
    const Grid &lasts = view.grids[2];
    // Max Kühn is last only on day 2 with 20 points; day 1 goes to Jörg Voß with 12.
    EXPECT_EQ(rowTexts(lasts, 6), (QStringList{QStringLiteral("Max Kühn"), QStringLiteral("1")}));
    EXPECT_EQ(view.grids[3].name, QStringLiteral("Grid_Tagesletzter"));
}

TEST(DayWinnersView, SeasonWithoutScoresKeepsOneEmptyRow)
{
    TestLeague league;
    league.addSeason(2004, {{QStringLiteral("Anna Berg"), {}}});
    TDatenmodul1 &store = league.store();
    const SeasonModel model = LoadSeason(store, 2004);
    const View view = BuildDayWinnersView(store, model, store.PlayerDisplayNames());
    EXPECT_EQ(view.grids[0].rowCount(), 1);
    EXPECT_EQ(rowTexts(view.grids[0], 0), (QStringList{QString(), QString(), QString()}));
}
