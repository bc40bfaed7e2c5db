// The six rankings through one routine.
#include "AllTimeFixture.h"

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::test;
using namespace Qt::StringLiterals;

namespace {

// Per player the counts of 2003 and 2004 of one ranking; -1: no row.
View ranking(const std::vector<std::pair<int, int>> &counts,
             AllTimeRanking kind = AllTimeRanking::Tagessiege)
{
    // The pairs passed to this helper go to the players in this order, so the first is Anna's and
    // the fifth Emil's.
    AllTimeData data = handData({kAnna, kBert, kCarl, kDora, kEmil}, {2003, 2004});
    // The enum value is the index into `counts`. A ranking reads its own table there, so the
    // numbers have to be put under the `kind` that is built below.
    PlayerSeasonValues &values = data.counts[static_cast<std::size_t>(kind)];
    for (std::size_t p = 0; p < counts.size(); ++p)
        values[p] = {counts[p].first, counts[p].second};
    return BuildRankingView(kind, data);
}

} // namespace

TEST(RankingView, RanksTiesAndCutsZeroTotals)
{
    // The totals are Anna 2, Bert 0 + 2 = 2, Carl 0, Dora without any row and Emil 1. A -1 means
    // "no row" and is not added, or Anna would come to 1 and fall behind Bert. Bert shares Anna's
    // place and shows none, and Emil is third, not second.
    const View view = ranking({{2, -1}, {0, 2}, {0, 0}, {-1, -1}, {1, 0}});
    const Grid &grid = view.grids.front();
    EXPECT_EQ(grid.columnWidths, (std::vector<int>{30, 150, 80, 50, 50}));
    EXPECT_EQ(grid.rowHeight, 16);
    EXPECT_EQ(grid.fixedColumns, 2);
    EXPECT_EQ(grid.nameColumn, 1);
    EXPECT_EQ(rowTexts(grid, 0),
              (QStringList{u"Platz"_s, u"Name"_s, u"Gesamt"_s, u"2003/04"_s, u"2004/05"_s}));
    // " - " where the player has no row, "  0" where he played and never counted; Carl (never
    // counted) and Dora (never played) are cut.
    const std::vector<QStringList> expected = {
        {u"1."_s, kAnna, u"2"_s, u"  2"_s, u" - "_s},
        {QString(), kBert, u"2"_s, u"  0"_s, u"  2"_s},
        {u"3."_s, kEmil, u"1"_s, u"  1"_s, u"  0"_s},
    };
    // The counts are compared as padded text, three characters wide, which keeps "  0" apart from
    // the " - " of a season without a row.
    EXPECT_EQ(dataRows(grid), expected);
    EXPECT_TRUE(grid.cell(1, 1).colour.isFixed());
    EXPECT_EQ(grid.cell(2, 1).colour, colours::clWindow());
    EXPECT_EQ(grid.cell(3, 1).selectedColour, colours::clAqua());
}

TEST(RankingView, EveryTotalZeroLeavesTheHeaderAloneEveryTotalAboveZeroKeepsEveryRow)
{
    // One row is the header. The grid itself remains even when the ranking has nobody to list.
    EXPECT_EQ(ranking({{0, -1}, {-1, 0}, {0, 0}, {-1, -1}, {0, 0}}).grids.front().rowCount(), 1);
    // The totals are 1, 2, 3, 4 and 10, so the ranking is the list turned round. If a -1 were
    // added, Bert would tie with Anna at 1 and Dora with Carl at 3, and the places below would
    // have gaps. The grid is copied because the view it comes from is a temporary that ends with
    // this statement.
    const Grid all = ranking({{1, 0}, {2, -1}, {3, 0}, {-1, 4}, {5, 5}}).grids.front();
    EXPECT_EQ(columnTexts(all, 1), (QStringList{kEmil, kDora, kCarl, kBert, kAnna}));
    EXPECT_EQ(columnTexts(all, 0), (QStringList{u"1."_s, u"2."_s, u"3."_s, u"4."_s, u"5."_s}));
}

TEST(RankingView, EachRankingSumsItsOwnColumn)
{
    TestLeague league;
    // Anna plays in 2003 only. That gives her a season with planted values and a season without a
    // row in the same line of the grid.
    league.addSeason(2003, {{kAnna, {50, 10}}, {kBert, {10, 50}}});
    league.addSeason(2004, {{kBert, {30}}});
    // The calculation has to come before the UPDATE, which replaces calculated numbers by planted
    // ones. Nothing may calculate again after it, or the planted values would be lost.
    RunAllCalculations(league.store());
    // Distinct values per column, so a ranking that read another column shows it.
    execOn(league, u"UPDATE %1 SET %2 = 11, %3 = 12, %4 = 13, %5 = 14, %6 = 15, %7 = 16 "
                   "WHERE %8 = 1"_s.arg(league.q(u"2003Siege_Letzter"_s), league.q(u"Tagessieg"_s),
                                        league.q(u"Tagesletzter"_s), league.q(u"Gesamtfuehrend"_s),
                                        league.q(u"Gesamtletzter"_s), league.q(u"Zahlender"_s),
                                        league.q(u"Schnapszahl"_s), league.q(u"Spielernr"_s)));
    // Each value is one of the numbers planted above, padded to three characters, so 11 reads "
    // 11". The view, grid and title are compared letter for letter, as spelled here.
    const struct {
        AllTimeRanking ranking;
        const char16_t *view;
        const char16_t *grid;
        const char16_t *title;
        const char16_t *value;
    } cases[] = {
        {AllTimeRanking::Tagessiege, u"tagessiege", u"Grid_Statistik_Tagesiege", u"Tagessiege",
         u" 11"},
        {AllTimeRanking::Tagesletzte, u"tagesletzte", u"Grid_Statistik_Tageletzte", u"Tagesletzte",
         u" 12"},
        {AllTimeRanking::Tabellenfuehrer, u"tabellenfuehrer", u"Grid_Statistik_Fuehrender",
         u"Orbisk Tabellenführer", u" 13"},
        {AllTimeRanking::Tabellenletzter, u"tabellenletzter", u"Grid_Statistik_Letzter",
         u"Orbisk Tabellenletzter", u" 14"},
        {AllTimeRanking::Zahlemann, u"zahlemann", u"Grid_Statistik_Zahlemann", u"Orbisk Zahlemann",
         u" 15"},
        {AllTimeRanking::Schnapszahlen, u"schnapszahlen", u"Grid_Statistik_Schnapszahl",
         u"Schnapsnasen", u" 16"},
    };
    // A ranking added to allTimeRankings() without a case here fails at this line instead of going
    // untested.
    ASSERT_EQ(std::size(cases), allTimeRankings().size());
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.view).toStdString());
        // This goes through the registry and not through BuildRankingView directly, so the names
        // and titles tied to each view are tested along with its numbers.
        const View view = registryView(league, QString::fromUtf16(c.view));
        EXPECT_EQ(view.view, QString::fromUtf16(c.view));
        EXPECT_TRUE(view.season.isEmpty());
        EXPECT_EQ(view.title, QString::fromUtf16(c.title));
        ASSERT_EQ(view.grids.size(), 1u);
        const Grid &grid = view.grids.front();
        EXPECT_EQ(grid.name, QString::fromUtf16(c.grid));
        // Anna is looked up by name because her place can differ from ranking to ranking.
        // columnTexts leaves out the header, so 1 is added to get the grid row; a missing Anna
        // gives -1 + 1 = 0, which the next line stops.
        const int anna = static_cast<int>(columnTexts(grid, 1).indexOf(kAnna)) + 1;
        ASSERT_GT(anna, 0);
        // Anna did not play 2004.
        EXPECT_EQ(grid.text(3, anna), QString::fromUtf16(c.value));
        // Place, name and total take columns 0 to 2, so 2003 is column 3 and 2004 column 4.
        EXPECT_EQ(grid.text(4, anna), u" - "_s);
    }
}
