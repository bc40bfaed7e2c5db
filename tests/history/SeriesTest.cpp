// Runs of match days: ties on a day, across season ends, broken by a low day or a missed
// season, not broken by a season without match days, still running, and the top of the list.
#include "HistoryFixture.h"

#include "history/SeriesView.h"

namespace orbisk::test {
namespace {

class SeriesTest : public HistoryFixture {};

const QString anna = QStringLiteral("Anna Berg");
const QString uwe = QStringLiteral("Uwe Lange");
const QString carl = QStringLiteral("Carl Dahl");

TEST_F(SeriesTest, DayWinsAndLossesShareTiesAndRunAcrossSeasonEnds)
{
    // 2003: Anna wins days 1 and 2, Uwe day 3; Carl is last on days 1 and 2, Anna and Carl share
    // day 3's last place. 2004: Anna and Uwe share day 1's win, Anna wins day 2.
    league.addSeason(2003, {{anna, {90, 80, 10}}, {uwe, {20, 30, 70}}, {carl, {10, 10, 10}}});
    league.addSeason(2004, {{anna, {60, 70}}, {uwe, {60, 20}}, {carl, {5, 5}}});
    const View view = build("serien");
    ASSERT_EQ(view.grids.size(), 6u);
    for (std::size_t k = 0; k < view.grids.size(); ++k)
        EXPECT_EQ(view.grids[k].name, SeriesGrids()[static_cast<qsizetype>(k)]);

    // Equal lengths share the rank and stand by their first day; Carl never won.
    EXPECT_EQ(rows(grid(view, "Grid_Serie_Tagessiege")),
              (QStringList{
                  QStringLiteral("1|Anna Berg|2|2003/04 1.|2003/04 2.|"),
                  QStringLiteral("1|Uwe Lange|2|2003/04 3.|2004/05 1.|"),
                  QStringLiteral("1|Anna Berg|2|2004/05 1.|2004/05 2.|läuft noch"),
              }));
    EXPECT_EQ(rows(grid(view, "Grid_Serie_NichtLetzter")),
              (QStringList{
                  QStringLiteral("1|Uwe Lange|5|2003/04 1.|2004/05 2.|läuft noch"),
                  QStringLiteral("2|Anna Berg|2|2003/04 1.|2003/04 2.|"),
                  QStringLiteral("2|Anna Berg|2|2004/05 1.|2004/05 2.|läuft noch"),
              }));
}

TEST_F(SeriesTest, AMissedSeasonBreaksARunAndASeasonWithoutMatchDaysDoesNot)
{
    league.addSeason(2003, {{anna, {50, 50}}, {uwe, {40, 40}}});
    league.addSeason(2004, {{uwe, {0}}}, 0); // created, nothing imported yet
    league.addSeason(2005, {{anna, {50}}, {uwe, {40}}});
    league.addSeason(2006, {{uwe, {60}}, {carl, {10}}}); // Anna missed it
    // No season 2007: a year without a season breaks nothing either.
    league.addSeason(2008, {{uwe, {70}}, {carl, {20}}});
    const View view = build("serien");
    EXPECT_EQ(rows(grid(view, "Grid_Serie_Fuehrung")),
              (QStringList{
                  QStringLiteral("1|Anna Berg|3|2003/04 1.|2005/06 1.|"),
                  QStringLiteral("2|Uwe Lange|2|2006/07 1.|2008/09 1.|läuft noch"),
              }));
    EXPECT_EQ(rows(grid(view, "Grid_Serie_Letzter")),
              (QStringList{
                  QStringLiteral("1|Uwe Lange|3|2003/04 1.|2005/06 1.|"),
                  QStringLiteral("2|Carl Dahl|2|2006/07 1.|2008/09 1.|läuft noch"),
              }));
}

TEST_F(SeriesTest, TheListGoesOnWhereTheTwentyFifthLengthIsTied)
{
    // 27 players: all share day 1; on day 2 fourteen score more, so the other thirteen, with
    // fourteen better than them, fall out of the upper half.
    std::vector<Row> season;
    for (int i = 0; i < 27; ++i)
        season.push_back(
            {QStringLiteral("Spieler %1").arg(QChar(u'A' + i)), {50, i < 14 ? 60 : 50}});
    season.back().name = QStringLiteral("Spieler Zwei");
    league.addSeason(2003, season);
    const QStringList lines = rows(grid(build("serien"), "Grid_Serie_ObereHaelfte"));
    ASSERT_EQ(lines.size(), 27);
    EXPECT_EQ(lines.front(), QStringLiteral("1|Spieler A|2|2003/04 1.|2003/04 2.|läuft noch"));
    EXPECT_EQ(lines[13], QStringLiteral("1|Spieler N|2|2003/04 1.|2003/04 2.|läuft noch"));
    // Equal runs by first day, then by name.
    EXPECT_EQ(lines[14], QStringLiteral("15|Spieler O|1|2003/04 1.|2003/04 1.|"));
    EXPECT_EQ(lines.back(), QStringLiteral("15|Spieler Zwei|1|2003/04 1.|2003/04 1.|"));
}

TEST_F(SeriesTest, ALeagueWithoutMatchDaysHasEmptyGrids)
{
    league.addSeason(2003, {{anna, {}}}, 0);
    for (const Grid &g : build("serien").grids)
        EXPECT_EQ(g.rowCount(), 1) << g.name.toStdString();
}

} // namespace
} // namespace orbisk::test
