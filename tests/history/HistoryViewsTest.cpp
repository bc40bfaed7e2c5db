// Saisonverlauf, Duell, Bilanz and a player's lifetime figures on small hand-made leagues.
#include "HistoryFixture.h"

#include "Error.h"
#include "calc/Calculation.h"
#include "history/HistoryData.h"
#include "history/PlayerHistory.h"
#include "history/SeasonCourseView.h"

namespace orbisk::test {
namespace {

class HistoryViewsTest : public HistoryFixture {
protected:
    // 2003: Anna wins day 1 by 10, day 2 is drawn, Uwe wins day 3 by 30 and the season.
    // 2004: Uwe missed it. 2005: Anna wins day 1 by 10 again and the season; day 2 is drawn.
    void addDuelSeasons()
    {
        league.addSeason(2003, {{anna, {50, 30, 40}}, {uwe, {40, 30, 70}}});
        league.addSeason(2004, {{anna, {80}}, {carl, {10}}});
        league.addSeason(2005, {{anna, {60, 20}}, {uwe, {50, 20}}});
    }

    const QString anna = QStringLiteral("Anna Berg");
    const QString uwe = QStringLiteral("Uwe Lange");
    const QString carl = QStringLiteral("Carl Dahl");
};

TEST_F(HistoryViewsTest, SeasonCourseRanksTheImportedDaysOfASeasonInProgress)
{
    // Three match days stored, two imported: day 3 counts nowhere.
    league.addSeason(2004, {{anna, {10, 50, 99}}, {uwe, {30, 20, 0}}, {carl, {10, 40, 0}}}, 2);
    const View view = build("saisonverlauf", {}, {}, 2004);
    const Grid &places = grid(view, "Grid_Saisonverlauf");
    EXPECT_EQ(places.text(0, 0), QStringLiteral("Name"));
    EXPECT_EQ(places.columnCount(), 3);
    // Equal totals share the better place; equal places stand by name.
    EXPECT_EQ(rows(places),
              (QStringList{QStringLiteral("Anna Berg|2|1"), QStringLiteral("Carl Dahl|2|2"),
                           QStringLiteral("Uwe Lange|1|2")}));
    ASSERT_EQ(view.charts.size(), 1u);
    const Chart &chart = view.charts.front();
    EXPECT_EQ(chart.name, QStringLiteral("Chart_Saisonverlauf"));
    EXPECT_EQ(chart.axisMin, 1);
    EXPECT_EQ(chart.axisMax, 3);
    ASSERT_EQ(chart.series.size(), 3u);
    EXPECT_EQ(chart.series[2].title, uwe);
    EXPECT_EQ(chart.series[2].points, (std::vector<QPointF>{{1, 1}, {2, 2}}));

    // The table beside the chart at any day, and before the first.
    EXPECT_EQ(rows(SeasonCourseStandings(*model, names, 1)),
              (QStringList{QStringLiteral("1|Uwe Lange|30"), QStringLiteral("2|Anna Berg|10"),
                           QStringLiteral("2|Carl Dahl|10")}));
    EXPECT_EQ(rows(SeasonCourseStandings(*model, names, 0)).front(),
              QStringLiteral("1|Anna Berg|0"));
}

TEST_F(HistoryViewsTest, SeasonCourseOfASeasonWithoutMatchDaysListsTheNames)
{
    league.addSeason(2004, {{uwe, {}}, {anna, {}}}, 0);
    const View view = build("saisonverlauf", {}, {}, 2004);
    EXPECT_EQ(rows(grid(view, "Grid_Saisonverlauf")), (QStringList{anna, uwe}));
    for (const ChartSeries &series : view.charts.front().series)
        EXPECT_TRUE(series.points.empty());
}

TEST_F(HistoryViewsTest, DuelCountsDaysBothPlayedAndKeepsTheEarliestBiggestMargin)
{
    addDuelSeasons();
    const View view = build("duell", anna, uwe);
    EXPECT_EQ(rows(grid(view, "Grid_Duell")),
              (QStringList{QStringLiteral("2003/04|2|120|1|140|-20|1|1|1"),
                           QStringLiteral("2005/06|1|80|2|70|10|1|1|0"),
                           QStringLiteral("Gesamt|1|200|1|210|-10|2|2|1")}));
    EXPECT_EQ(rows(grid(view, "Grid_Duell_Rekord")),
              (QStringList{QStringLiteral("Anna Berg|10|2003/04|1"),
                           QStringLiteral("Uwe Lange|30|2003/04|3")}));
    ASSERT_EQ(view.charts.size(), 1u);
    ASSERT_EQ(view.charts.front().series.size(), 1u);
    EXPECT_EQ(view.charts.front().series.front().points,
              (std::vector<QPointF>{{1, 10}, {2, 10}, {3, -20}, {4, -10}, {5, -10}}));
}

TEST_F(HistoryViewsTest, DuelOfPlayersWhoNeverMetIsEmpty)
{
    addDuelSeasons();
    const View view = build("duell", carl, uwe);
    EXPECT_EQ(rows(grid(view, "Grid_Duell")),
              (QStringList{QStringLiteral("Gesamt|0|0|0|0|0|0|0|0")}));
    EXPECT_EQ(rows(grid(view, "Grid_Duell_Rekord")),
              (QStringList{QStringLiteral("Carl Dahl|||"), QStringLiteral("Uwe Lange|||")}));
    EXPECT_TRUE(view.charts.front().series.front().points.empty());
}

TEST_F(HistoryViewsTest, DuelNeedsTwoDifferentPlayers)
{
    addDuelSeasons();
    EXPECT_THROW(build("duell", anna, anna), Error);
    EXPECT_THROW(build("duell", anna), Error);
}

TEST_F(HistoryViewsTest, BalanceOrdersOpponentsByDuelPercentage)
{
    addDuelSeasons();
    EXPECT_EQ(rows(grid(build("bilanz", anna), "Grid_Bilanz")),
              (QStringList{QStringLiteral("Carl Dahl|1|1|0|1|0|0|100.0"),
                           QStringLiteral("Uwe Lange|2|1|1|2|2|1|60.0")}));
    // The other side of the same duels, and a member who never won one.
    EXPECT_EQ(rows(grid(build("bilanz", uwe), "Grid_Bilanz")),
              (QStringList{QStringLiteral("Anna Berg|2|1|1|1|2|2|40.0")}));
    EXPECT_EQ(rows(grid(build("bilanz", carl), "Grid_Bilanz")),
              (QStringList{QStringLiteral("Anna Berg|1|0|1|0|0|1|0.0")}));
}

TEST_F(HistoryViewsTest, PlayerFiguresCountTheDaysBestAndWorstScoresWithTies)
{
    addDuelSeasons();
    names = league.store().PlayerDisplayNames();
    const PlayerHistory figures =
        BuildPlayerHistory(LoadHistory(league.store()), names, playerNumber(anna));
    EXPECT_EQ(figures.highestOfDay, 5); // a drawn day is both the best and the worst
    EXPECT_EQ(figures.lowestOfDay, 3);
    EXPECT_EQ(figures.best, 80);
    EXPECT_EQ(figures.bestDay, (MatchdayRef{2004, 1}));
    EXPECT_EQ(figures.worst, 20);
    EXPECT_EQ(figures.worstDay, (MatchdayRef{2005, 2}));
    // Not the day's last from 2004's day 1 to 2005's day 1, across the season end.
    const DayRun &notLast = figures.longest[static_cast<std::size_t>(RunKind::NichtLetzter)];
    EXPECT_EQ(notLast.length, 2);
    EXPECT_EQ(notLast.first, (MatchdayRef{2004, 1}));
    EXPECT_EQ(notLast.last, (MatchdayRef{2005, 1}));
    EXPECT_FALSE(notLast.running);

    // The player page carries them in Grid_Spieler_Historie.
    RunAllCalculations(league.store());
    const View page = build("spieler", anna);
    const QStringList lines = rows(grid(page, "Grid_Spieler_Historie"));
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[2], QStringLiteral("Bester Tag:|80|2004/05 1."));
}

} // namespace
} // namespace orbisk::test
