// "Zahlenwerte" of the second Statistik menu: the league's best and worst match-day scores and
// every player's own.
#include "AllTimeFixture.h"

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::test;
using namespace Qt::StringLiterals;

namespace {

View bestwerte(TestLeague &league)
{
    // The registry builds the view from the store on each call, so the seasons must be added
    // before it.
    return registryView(league, u"bestwerte"_s);
}

// Builds one expected row. An empty rank stands for a tie with the row above. The day is passed as
// text because the formats differ: the best list writes "2", the other three lists write "2.".
QStringList mark(const QString &rank, const QString &name, int points, const QString &day,
                 const QString &season)
{
    return {rank, name, QString::number(points), day, season};
}

} // namespace

TEST(BestwerteView, ScoresTiedWithThe25thAreListedUpTo35)
{
    TestLeague league;
    // Anna: 24 distinct high scores, then ten of 150; Bert: two of 150, then 60s.
    std::vector<int> anna;
    std::vector<int> bert;
    for (int day = 1; day <= 34; ++day) {
        // Days 1 to 24 give 200 down to 177, each once, and days 25 to 34 give 150 ten times.
        anna.push_back(day <= 24 ? 201 - day : 150);
        // Days 1 and 2 bring the scores of 150 to twelve, and days 3 to 34 give 32 scores of 60
        // for the worst list.
        bert.push_back(day <= 2 ? 150 : 60);
    }
    league.addSeason(2004, {{kAnna, anna}, {kBert, bert}});
    const View view = bestwerte(league);
    EXPECT_EQ(view.view, u"bestwerte"_s);
    EXPECT_EQ(view.title, u"Zahlenwerte"_s);
    ASSERT_EQ(view.grids.size(), 4u);
    const Grid &best = view.grids[0];
    EXPECT_EQ(best.name, u"Grid_Statistik_Bestwert"_s);
    EXPECT_EQ(rowTexts(best, 0),
              (QStringList{u"Pl."_s, u"Name"_s, u"Pkt"_s, u"Sp.tag"_s, u"Saison"_s}));
    // The header and 35 rows. Place 25 falls on the first 150, so the ties run on past 25, but 24
    // + 12 = 36 scores are one more than the limit.
    ASSERT_EQ(best.rowCount(), 36);
    for (int r = 1; r <= 24; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rowTexts(best, r),
                  mark(u"%1."_s.arg(r), kAnna, 201 - r, QString::number(r), u"2004/05"_s));
    }
    // Of twelve scores of 150 the first eleven: by match day, Bert's two before Anna's.
    EXPECT_EQ(rowTexts(best, 25), mark(u"25."_s, kBert, 150, u"1"_s, u"2004/05"_s));
    EXPECT_EQ(rowTexts(best, 26), mark(QString(), kBert, 150, u"2"_s, u"2004/05"_s));
    EXPECT_EQ(rowTexts(best, 27), mark(QString(), kAnna, 150, u"25"_s, u"2004/05"_s));
    // Row 27 holds Anna's day 25, so row 35 holds day 33. Her 150 of day 34 is the one cut off.
    EXPECT_EQ(rowTexts(best, 35), mark(QString(), kAnna, 150, u"33"_s, u"2004/05"_s));

    // The worst: Bert's 32 scores of 60 in match-day order, all tied with the first.
    const Grid &worst = view.grids[1];
    EXPECT_EQ(worst.name, u"Grid_Statistik_Badwert"_s);
    // The header and 32 rows. Anna's lowest score is 150, above the 100 a score may have here, and
    // 32 ties stay below the limit of 35.
    ASSERT_EQ(worst.rowCount(), 33);
    EXPECT_EQ(rowTexts(worst, 1), mark(u"1."_s, kBert, 60, u"3."_s, u"2004/05"_s));
    // Bert's first 60 is on day 3, so row r shows day r + 2.
    EXPECT_EQ(rowTexts(worst, 32), mark(QString(), kBert, 60, u"34."_s, u"2004/05"_s));
}

TEST(BestwerteView, WorstListTakes100Never101PersonalListsKeepTheFirstMark)
{
    TestLeague league;
    league.addSeason(1999, {{kZeno, {90, 95}}});
    league.addSeason(2004, {{kXaver, {101, 100, 150}}, {kZeno, {95, 10, 10}}});
    // Without a last match day no score of the season counts.
    league.addSeason(2005, {{kYvonne, {300}}}, 0);
    const View view = bestwerte(league);

    const Grid &best = view.grids[0];
    const std::vector<QStringList> bestRows = dataRows(best);
    // Only eight scores count, so places 9 and on are empty marks of 0. The 25th is one of them
    // and ties with the rest, which carries the list on to 35 rows.
    ASSERT_EQ(bestRows.size(), 35u);
    const std::vector<QStringList> expectedBest = {
        mark(u"1."_s, kXaver, 150, u"3"_s, u"2004/05"_s),
        mark(u"2."_s, kXaver, 101, u"1"_s, u"2004/05"_s),
        mark(u"3."_s, kXaver, 100, u"2"_s, u"2004/05"_s),
        // Equal scores: the older season first.
        mark(u"4."_s, kZeno, 95, u"2"_s, u"1999/00"_s),
        mark(QString(), kZeno, 95, u"1"_s, u"2004/05"_s),
        mark(u"6."_s, kZeno, 90, u"1"_s, u"1999/00"_s),
        mark(u"7."_s, kZeno, 10, u"2"_s, u"2004/05"_s),
        mark(QString(), kZeno, 10, u"3"_s, u"2004/05"_s),
        // The list is shorter than 25: empty marks fill it, each in its column's format.
        mark(u"9."_s, QString(), 0, u"0"_s, u"0000/01"_s),
        mark(QString(), QString(), 0, u"0"_s, u"0000/01"_s),
    };
    // Ten rows cover the eight scores and the first two empty marks, where the rank is shown once
    // and then left blank. The size check above must stop the test first, or the range could run
    // past the end.
    EXPECT_EQ(std::vector<QStringList>(bestRows.begin(), bestRows.begin() + 10), expectedBest);

    const Grid &worst = view.grids[1];
    const std::vector<QStringList> worstRows = dataRows(worst);
    // Empty marks hold 100 in this list. Xaver's real 100 comes before them and they tie with it,
    // so the first one shows no rank.
    const std::vector<QStringList> expectedWorst = {
        mark(u"1."_s, kZeno, 10, u"2."_s, u"2004/05"_s),
        mark(QString(), kZeno, 10, u"3."_s, u"2004/05"_s),
        mark(u"3."_s, kZeno, 90, u"1."_s, u"1999/00"_s),
        mark(u"4."_s, kZeno, 95, u"2."_s, u"1999/00"_s),
        mark(QString(), kZeno, 95, u"1."_s, u"2004/05"_s),
        mark(u"6."_s, kXaver, 100, u"2."_s, u"2004/05"_s),
        mark(QString(), QString(), 100, u"0."_s, u"0000/01"_s),
    };
    ASSERT_GE(worstRows.size(), expectedWorst.size());
    EXPECT_EQ(std::vector<QStringList>(worstRows.begin(), worstRows.begin() + 7), expectedWorst);
    EXPECT_FALSE(columnTexts(worst, 2).contains(u"101"_s));
    EXPECT_FALSE(columnTexts(best, 2).contains(u"300"_s));

    // Every listed player once; a player without a counted score keeps an empty mark.
    const Grid &personalBest = view.grids[2];
    // Zeno scored 95 twice, on day 2 of 1999 and day 1 of 2004. The later one is no improvement,
    // so the older mark stays.
    EXPECT_EQ(personalBest.name, u"Grid_Statistik_PersBestwert"_s);
    EXPECT_EQ(personalBest.rowHeight, 18);
    EXPECT_EQ(dataRows(personalBest), (std::vector<QStringList>{
                                          mark(u"1."_s, kXaver, 150, u"3."_s, u"2004/05"_s),
                                          mark(u"2."_s, kZeno, 95, u"2."_s, u"1999/00"_s),
                                          mark(u"3."_s, QString(), 0, u"0."_s, u"0000/01"_s),
                                      }));
    // Zeno keeps day 2 of his two scores of 10. Xaver and Yvonne both end with the empty mark of
    // 100, so they share rank 2 and neither name appears.
    const Grid &personalWorst = view.grids[3];
    EXPECT_EQ(personalWorst.name, u"Grid_Statistik_PersBadwert"_s);
    // Strictly below the start of 100: a worst score of exactly 100 keeps the empty mark.
    EXPECT_EQ(dataRows(personalWorst), (std::vector<QStringList>{
                                           mark(u"1."_s, kZeno, 10, u"2."_s, u"2004/05"_s),
                                           mark(u"2."_s, QString(), 100, u"0."_s, u"0000/01"_s),
                                           mark(QString(), QString(), 100, u"0."_s, u"0000/01"_s),
                                       }));
}

TEST(BestwerteView, GridShapes)
{
    TestLeague league;
    league.addSeason(2004, {{kXaver, {50}}});
    const View view = bestwerte(league);
    // In the order of the grids: the two league lists have rows of 20, the two personal lists rows
    // of 18. The header row is as high as the others.
    const int heights[] = {20, 20, 18, 18};
    for (std::size_t g = 0; g < view.grids.size(); ++g) {
        const Grid &grid = view.grids[g];
        SCOPED_TRACE(grid.name.toStdString());
        EXPECT_EQ(grid.columnWidths, (std::vector<int>{20, 110, 25, 35, 45}));
        EXPECT_EQ(grid.rowHeight, heights[g]);
        EXPECT_EQ(grid.headerRowHeight, heights[g]);
        EXPECT_EQ(grid.fixedColumns, 0);
        EXPECT_EQ(grid.nameColumn, 1);
        EXPECT_EQ(grid.selection, Grid::Selection::ByName);
        // The column comes first, so this is the rank in the first data row. With no fixed columns
        // it has the plain window colour too.
        EXPECT_EQ(grid.cell(0, 1).colour, colours::clWindow());
        EXPECT_EQ(grid.cell(1, 1).selectedColour, colours::clAqua());
    }
    EXPECT_EQ(BestwerteGridWidth(1000), 226);
    // A width too small for the grids gives 0 and does not turn negative.
    EXPECT_EQ(BestwerteGridWidth(94), 0);
    EXPECT_EQ(BestwerteGridWidth(40), 0);
}
