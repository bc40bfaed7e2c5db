// The steps of the calculation run on small seasons, checked through what they store.
#include "CalcFixture.h"
#include "rules/Repdigit.h"

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::test;

namespace {

// Turns a list of 1-based running numbers into one counter per player, so a stored winner list can
// be compared with the stored statistics. {2, 4, 5} with a count of 5 gives {0, 1, 0, 1, 1}. Each
// number must lie between 1 and count, because nr - 1 is used as an index without a check. A
// number listed twice still gives 1.
std::vector<int> ones(const std::vector<int> &players, int count)
{
    std::vector<int> values(static_cast<std::size_t>(count), 0);
    for (int nr : players)
        values[static_cast<std::size_t>(nr - 1)] = 1;
    return values;
}

} // namespace

// Each case is a whole season of one match day, so the stored day list and the per-player counters
// must describe the same players.
TEST(DayWinners, TiesAndBoundsOfOneMatchDay)
{
    struct Case {
        const char *what;
        std::vector<int> scores; // row k holds Spieler k + 1
        std::vector<int> winners;
        int winnerPoints; // -1: no row stored
        std::vector<int> losers;
        int loserPoints;
    };
    // The cases sit in pairs around the limits. A best score of 1 wins nothing while 2 wins, and a
    // lowest score of 300 loses nothing while 299 loses. Either list holds at most five players,
    // taken in ascending running number: with seven tied at 90, players 7 and 8 are left out, and
    // with seven players at 0 only 1 to 5 are listed as losers.
    const Case cases[] = {
        {"one top score", {180, 90, 60}, {1}, 180, {3}, 60},
        {"three tie for the lowest", {50, 12, 70, 12, 12}, {3}, 70, {2, 4, 5}, 12},
        {"five tie for the top", {90, 90, 90, 90, 90, 10}, {1, 2, 3, 4, 5}, 90, {6}, 10},
        {"seven tie for the top: the first five",
         {10, 90, 90, 90, 90, 90, 90, 90},
         {2, 3, 4, 5, 6},
         90,
         {1},
         10},
        {"everybody 0: no winner, five losers", {0, 0, 0, 0, 0, 0, 0}, {}, -1, {1, 2, 3, 4, 5}, 0},
        {"best score 1 wins nothing", {1, 1, 0}, {}, -1, {3}, 0},
        {"best score 2 wins", {2, 1}, {1}, 2, {2}, 1},
        {"all negative", {-5, -3}, {}, -1, {1}, -5},
        {"lowest 300 loses nothing", {300, 310}, {2}, 310, {}, -1},
        {"lowest 299 loses", {299, 310}, {2}, 310, {1}, 299},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TestLeague league;
        std::vector<std::vector<int>> points;
        // Every score becomes a row of its own with a single match day, so {50, 12, 70} is three
        // players and not three days.
        for (int score : c.scores)
            points.push_back({score});
        league.addSeason(2004, numberedRows(points));
        calculate(league, 2004);

        TDatenmodul1 &store = league.store();
        // Both start at 0 and not at -1, so an expected -1 can only come from storedDayList
        // reporting that there is no row.
        int winnerPoints = 0;
        int loserPoints = 0;
        EXPECT_EQ(storedDayList(store, 1, true, &winnerPoints), c.winners);
        EXPECT_EQ(storedDayList(store, 1, false, &loserPoints), c.losers);
        EXPECT_EQ(winnerPoints, c.winnerPoints);
        EXPECT_EQ(loserPoints, c.loserPoints);
        // Counted exactly as stored.
        const int n = static_cast<int>(c.scores.size());
        // Players cut off by the limit of five must not be counted either. In the case with seven
        // at the top, the expected wins are {0, 1, 1, 1, 1, 1, 0, 0}, although players 7 and 8
        // scored 90 too.
        EXPECT_EQ(storedStats(store, PlayerStat::Tagessieg, n), ones(c.winners, n));
        EXPECT_EQ(storedStats(store, PlayerStat::Tagesletzter, n), ones(c.losers, n));
    }
}

// Calls the step directly on a loaded model, without calculate, so nothing else can have prepared
// the tables it writes to.
TEST(DayWinners, StepAloneCreatesTheTablesOfANeverCalculatedSeason)
{
    TestLeague league;
    league.addSeason(2004, numberedRows({{40, 90}, {70, 10}}));
    const SeasonModel model = LoadSeason(league.store(), 2004);
    // Day 1 is 40 against 70 and goes to player 2; day 2 is 90 against 10 and goes to player 1.
    // That gives each player one win and makes player 2 the last of day 2.
    CalcDayWinners(league.store(), model);
    TDatenmodul1 &store = league.store();
    EXPECT_EQ(storedDayList(store, 1, true), std::vector<int>{2});
    EXPECT_EQ(storedDayList(store, 2, false), std::vector<int>{2});
    EXPECT_EQ(storedStats(store, PlayerStat::Tagessieg, 2), (std::vector<int>{1, 1}));
    // Only the first step ran.
    EXPECT_EQ(storedStats(store, PlayerStat::Gesamtfuehrend, 2), (std::vector<int>{0, 0}));
    // The season's column in StatistikPunkte must still be absent here, which shows that the day
    // winner step does not add it.
    EXPECT_FALSE(store.ColumnExists(QStringLiteral("StatistikPunkte"), QStringLiteral("2004")));
}

// Checks three counters that grow by one for each match day on which a player holds the position.
// Positions come from the running totals, not from the scores of the single day.
TEST(StandingCounts, LeadLastAndPayingPlaces)
{
    struct Case {
        const char *what;
        std::vector<std::vector<int>> points; // per row, match days 1 …
        std::vector<int> leading;
        std::vector<int> last;
        std::vector<int> paying;
    };
    // The paying cases fit one fifth of the rows, rounded up: 10 rows give 2 payers and 11 rows
    // give 3. Ties can widen this. With totals 30, 30 and 20 at the end of 10 rows the places are
    // 8, 8 and 10, so place 9 is empty, the threshold moves up to place 8 and three players pay.
    const Case cases[] = {
        {"two share the lead, two share last",
         {{50}, {50}, {10}, {10}},
         {1, 1, 0, 0},
         {0, 0, 1, 1},
         {0, 0, 1, 1}},
        {"a single player leads, is last and pays", {{30, 40, 50}}, {3}, {3}, {3}},
        {"10 rows, all different: places 9 and 10 pay",
         {{100}, {90}, {80}, {70}, {60}, {50}, {40}, {30}, {20}, {10}},
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {"10 rows, the last two share place 9",
         {{100}, {90}, {80}, {70}, {60}, {50}, {40}, {30}, {20}, {20}},
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 1},
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {"10 rows, the last three share place 8: all three pay",
         {{100}, {90}, {80}, {70}, {60}, {50}, {40}, {30}, {30}, {30}},
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 1, 1, 1},
         {0, 0, 0, 0, 0, 0, 0, 1, 1, 1}},
        {"10 rows, a tie across the boundary: places 8, 8 and 10 pay",
         {{100}, {90}, {80}, {70}, {60}, {50}, {40}, {30}, {30}, {20}},
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         {0, 0, 0, 0, 0, 0, 0, 1, 1, 1}},
        {"10 rows, all equal: everybody leads, is last and pays",
         {{5}, {5}, {5}, {5}, {5}, {5}, {5}, {5}, {5}, {5}},
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        // Day 2: nine rows tie at 200, so places 9 … 2 are empty and day 1's threshold row
        // (row 9, now at 200) stays: everybody pays.
        {"the previous day's threshold row stays",
         {{100, 100},
          {90, 110},
          {80, 120},
          {70, 130},
          {60, 140},
          {50, 150},
          {40, 160},
          {30, 170},
          {20, 180},
          {10, 40}},
         {2, 1, 1, 1, 1, 1, 1, 1, 1, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
         {1, 1, 1, 1, 1, 1, 1, 1, 2, 2}},
        {"11 rows: three pay",
         {{110}, {100}, {90}, {80}, {70}, {60}, {50}, {40}, {30}, {20}, {10}},
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TestLeague league;
        league.addSeason(2004, numberedRows(c.points));
        calculate(league, 2004);
        const int n = static_cast<int>(c.points.size());
        TDatenmodul1 &store = league.store();
        EXPECT_EQ(storedStats(store, PlayerStat::Gesamtfuehrend, n), c.leading);
        EXPECT_EQ(storedStats(store, PlayerStat::Gesamtletzter, n), c.last);
        EXPECT_EQ(storedStats(store, PlayerStat::Zahlender, n), c.paying);
    }
}

// The scores fall from 100 to 65 and repeat every day, so the order never changes and no tie can
// move the threshold. Places 29 to 36 pay on all three days, hence the 3 from k = 28 on.
TEST(StandingCounts, ThirtySixPlayersEightPayEveryDay)
{
    TestLeague league;
    std::vector<std::vector<int>> points;
    for (int k = 0; k < 36; ++k)
        points.push_back({100 - k, 100 - k, 100 - k});
    league.addSeason(2004, numberedRows(points));
    calculate(league, 2004);
    const std::vector<int> paying = storedStats(league.store(), PlayerStat::Zahlender, 36);
    for (int k = 0; k < 36; ++k)
        EXPECT_EQ(paying[static_cast<std::size_t>(k)], k >= 28 ? 3 : 0) << "place " << k + 1;
}

// The accepted totals are wider than equal digits: 11110 and 12221 are 10 and 11 times 1111. On
// the other side, 0, negative totals and two-digit ones such as 11 and 99 do not count.
TEST(Repdigits, WhichTotalsCount)
{
    for (int total : {111, 222, 555, 999, 1111, 2222, 9999, 11110, 12221})
        EXPECT_TRUE(IsRepdigit(total)) << total;
    for (int total : {-111, -1111, 0, 11, 99, 100, 110, 1000, 1010, 1112, 10000})
        EXPECT_FALSE(IsRepdigit(total)) << total;
}

TEST(Repdigits, CountedOnRunningTotalsUpToTheLastMatchday)
{
    TestLeague league;
    // Totals 111, 111, 333, 1000, 1010, 99, -111, 1111, then 2222 after the last match day.
    league.addSeason(2004,
                     numberedRows({{111, 0, 222, 667, 10, -911, -210, 1222, 1111}, {0, 0, 0}}), 8);
    calculate(league, 2004);
    // The four hits of player 1 are 111 on day 1, 111 again on day 2, 333 and 1111. An unchanged
    // total counts anew each day, and 2222 is left out because day 9 lies after the last match day
    // 8. Player 2 stays at 0, which is no hit.
    EXPECT_EQ(storedStats(league.store(), PlayerStat::Schnapszahl, 2), (std::vector<int>{4, 0}));
}

TEST(SeasonRecords, BestWorstAndPlace)
{
    struct Case {
        const char *what;
        std::vector<std::vector<int>> points;
        int lastMatchday;
        std::vector<int> best;
        std::vector<int> worst;
        std::vector<int> place;
    };
    // The best score never drops below 0 and the worst never rises above 100, so scores of 112 and
    // 150 give a worst of 100. Without a match day both are 0, not 100. Tied players share a place
    // and the next places are skipped, as in 1, 3, 1, 4. In the partial season the totals 210 and
    // 90 set the places, though day 1 alone would put player 2 first.
    const Case cases[] = {
        {"plain", {{45, 130, 88}, {60, 60, 60}}, 3, {130, 60}, {45, 60}, {1, 2}},
        {"worst at most 100, best at least 0",
         {{112, 150}, {-5, -20}},
         2,
         {150, 0},
         {100, -20},
         {1, 2}},
        {"no match day yet", {{}, {}}, 0, {0, 0}, {0, 0}, {1, 1}},
        {"two share the top",
         {{300}, {100}, {300}, {50}},
         1,
         {300, 100, 300, 50},
         {100, 100, 100, 50},
         {1, 3, 1, 4}},
        // The place counts the whole season table; the marks only match days 1 … D.
        {"a partial season", {{10, 200}, {90, 0}}, 1, {10, 90}, {10, 90}, {1, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TestLeague league;
        league.addSeason(2004, numberedRows(c.points), c.lastMatchday);
        calculate(league, 2004);
        const int n = static_cast<int>(c.points.size());
        TDatenmodul1 &store = league.store();
        EXPECT_EQ(storedStats(store, PlayerStat::Bestwert, n), c.best);
        EXPECT_EQ(storedStats(store, PlayerStat::Badwert, n), c.worst);
        EXPECT_EQ(storedStats(store, PlayerStat::Platz, n), c.place);
    }
}

// A winner is named only when match day 34 is reached and the best total is above 0. Otherwise the
// number is 0, while the leading points are still stored.
TEST(SeasonWinner, PlayerOnlyAtMatchdayThirtyFour)
{
    struct Case {
        const char *what;
        std::vector<int> totals; // scored on match day 1
        int lastMatchday;
        int points;
        int winner;
    };
    const Case cases[] = {
        {"a tie goes to the lower running number", {2410, 2533, 2533}, 34, 2533, 2},
        {"in progress: points without a player", {2410, 2533, 2533}, 20, 2533, 0},
        {"nobody above 0", {0, -40}, 34, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TestLeague league;
        std::vector<std::vector<int>> points;
        for (int total : c.totals) {
            // All 34 days are filled, with the whole total on day 1 and zeros after it, so the
            // running total is the same at day 20 and at day 34. Only lastMatchday then separates
            // the first two cases.
            points.push_back(std::vector<int>(34, 0));
            points.back()[0] = total;
        }
        league.addSeason(2004, numberedRows(points), c.lastMatchday);
        const CalculationResult result = calculate(league, 2004);
        // Starts at -1 so that the 0 points expected in the last case must really have been read.
        int points34 = -1;
        EXPECT_EQ(league.store().ReadSeasonWinner(QStringLiteral("2004"), points34), c.winner);
        EXPECT_EQ(points34, c.points);
        // The returned result must agree with what was stored, both for the player and for the
        // points.
        EXPECT_EQ(result.winner, c.winner);
        EXPECT_EQ(result.leaderPoints, c.points);
    }
}
