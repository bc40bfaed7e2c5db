// Runs of match days: ties on a day, across season ends, broken by a low day or a missed
// season, not broken by a season without match days, still running, and the top of the list.
#include "HistoryFixture.h"

#include "history/HistoryData.h"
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

// The events of one kind on each day of a season: "+" entered, "-" ended, then
// "length/rank:names".
QStringList eventsOf(TestLeague &league, int year, RunKind kind)
{
    const PlayerNames names = league.store().PlayerDisplayNames();
    QStringList days;
    for (const std::vector<RunEvent> &day :
         RunEventsOfSeason(LoadHistory(league.store()), names, year)) {
        QStringList found;
        for (const RunEvent &event : day) {
            if (event.kind != kind)
                continue;
            QStringList holders;
            for (const int nr : event.players)
                holders << names[static_cast<std::size_t>(nr)];
            found << QStringLiteral("%1%2/%3:%4")
                         .arg(event.ended ? QLatin1Char('-') : QLatin1Char('+'))
                         .arg(event.length)
                         .arg(event.rank)
                         .arg(holders.join(QLatin1Char(',')));
        }
        days << found.join(QLatin1Char(' '));
    }
    return days;
}

TEST_F(SeriesTest, ARunEntersTheTopOnceAndEndsThereAcrossASeasonEnd)
{
    // As above: Anna wins 2003's days 1 and 2, Uwe day 3 and (with Anna) 2004's day 1, Anna
    // 2004's day 2. Carl is last on 2003's days 1 and 2, with Anna on day 3.
    league.addSeason(2003, {{anna, {90, 80, 10}}, {uwe, {20, 30, 70}}, {carl, {10, 10, 10}}});
    league.addSeason(2004, {{anna, {60, 70}}, {uwe, {60, 20}}, {carl, {5, 5}}});
    // A run of one day is no news; Uwe's run goes on from 2003 into 2004.
    EXPECT_EQ(eventsOf(league, 2003, RunKind::Tagessiege),
              (QStringList{QString(), QStringLiteral("+2/1:Anna Berg"),
                           QStringLiteral("-2/1:Anna Berg")}));
    EXPECT_EQ(eventsOf(league, 2004, RunKind::Tagessiege),
              (QStringList{QStringLiteral("+2/1:Uwe Lange"),
                           QStringLiteral("+2/1:Anna Berg -2/1:Uwe Lange")}));
    // Runs as long are one event; a run in the top stays there without news until it ends.
    EXPECT_EQ(eventsOf(league, 2003, RunKind::NichtLetzter),
              (QStringList{QString(), QStringLiteral("+2/1:Anna Berg,Uwe Lange"),
                           QStringLiteral("-2/2:Anna Berg")}));
    EXPECT_TRUE(RunEventsOfSeason(LoadHistory(league.store()), names, 2010).empty());
}

TEST_F(SeriesTest, ARunEntersTheTopWhenFewerThanTwentyFiveOthersAreAsLong)
{
    // 28 players; Spieler A is last on every day. On day 3 Spieler B and C are last too: of the
    // 27 runs of two days, the 25 going on are the only ones of three.
    std::vector<Row> season;
    for (int i = 0; i < 28; ++i)
        season.push_back({QStringLiteral("Spieler %1").arg(QChar(u'A' + i)),
                          {i == 0 ? 10 : 50, i == 0 ? 10 : 50, i < 3 ? 5 : 50}});
    league.addSeason(2003, season);
    const QStringList days = eventsOf(league, 2003, RunKind::NichtLetzter);
    ASSERT_EQ(days.size(), 3);
    EXPECT_EQ(days[0], QString());
    EXPECT_EQ(days[1], QString()); // 26 others as long
    EXPECT_TRUE(days[2].startsWith(QStringLiteral("+3/1:Spieler D,Spieler E,")))
        << days[2].toStdString();
    EXPECT_EQ(days[2].count(QLatin1Char(',')), 24);
    EXPECT_FALSE(days[2].contains(QLatin1Char('-'))); // the two ended runs had 26 others
}

TEST_F(SeriesTest, ALeagueWithoutMatchDaysHasEmptyGrids)
{
    league.addSeason(2003, {{anna, {}}}, 0);
    for (const Grid &g : build("serien").grids)
        EXPECT_EQ(g.rowCount(), 1) << g.name.toStdString();
}

} // namespace
} // namespace orbisk::test
