// The season's points and the all-time places after it, over seasons that build on each other.
#include "CalcFixture.h"
#include "Error.h"

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::test;

namespace {

// Added to a fresh league in this order, the names get the player numbers 1, 2 and 3, by which the
// tests read places and totals back. A case that introduces them in another order would check the
// wrong player.
const QString kSpieler1 = QStringLiteral("Spieler 1");
const QString kSpieler2 = QStringLiteral("Spieler 2");
const QString kSpieler3 = QStringLiteral("Spieler 3");

// Reads the places stored after the given season. The entry at index i belongs to player number i
// + 1, and 0 means that the player has no place.
std::vector<int> places(TDatenmodul1 &store, int year, int players)
{
    std::vector<int> values;
    for (int nr = 1; nr <= players; ++nr)
        values.push_back(store.ReadPlayerPlaces(nr, QString::number(year)));
    return values;
}

// Keeps the order of the results, so a test can check the order in which the seasons were
// calculated.
std::vector<int> years(const std::vector<CalculationResult> &results)
{
    std::vector<int> list;
    for (const CalculationResult &r : results)
        list.push_back(r.year);
    return list;
}

// The rows are numbered from 1 as listed, and deletedRow refers to that number.
struct SeasonRows {
    int year;
    std::vector<Row> rows;
    // A row deleted by hand after the first calculation (its lftNr; 0: none).
    int deletedRow = 0;
};

// The entry places[i] belongs to seasons[i]. The length of the first list sets how many players
// are read for each season, so the inner lists must all be equally long. They describe the state
// after both rounds, with any row deletion done.
struct LeagueCase {
    const char *what;
    std::vector<SeasonRows> seasons;
    // The all-time places of players 1 … n stored for each season, in season order.
    std::vector<std::vector<int>> places;
};

// Stores the full rows and leaves deletedRow alone; deleteRows acts on it later, between the two
// calculations.
void addSeasons(TestLeague &league, const LeagueCase &c)
{
    for (const SeasonRows &s : c.seasons)
        league.addSeason(s.year, s.rows);
}

// Deletes in the season table by SQL, so the remaining rows keep their numbers and a gap is left
// between them.
void deleteRows(TestLeague &league, const LeagueCase &c)
{
    for (const SeasonRows &s : c.seasons) {
        if (s.deletedRow > 0)
            execSql(league.store().database(),
                    QStringLiteral("DELETE FROM %1 WHERE %2 = %3")
                        .arg(league.q(QString::number(s.year)), league.q(QStringLiteral("lftNr")),
                             QString::number(s.deletedRow)));
    }
}

} // namespace

TEST(AllTimePlaces, SumEveryEarlierSeason)
{
    TestLeague league;
    league.addSeason(2003, {{kSpieler1, {1500}}});
    league.addSeason(2004, {{kSpieler1, {1400}}, {kSpieler2, {2600}}, {kSpieler3, {-10}}});
    // 2003 has to come first: the places after 2004 build on the points that this run stores.
    calculate(league, 2003);
    calculate(league, 2004);
    TDatenmodul1 &store = league.store();
    // 2900 against 2600; no positive points, no place.
    EXPECT_EQ(places(store, 2004, 3), (std::vector<int>{1, 2, 0}));
    // Read after 2004 has been calculated. Spieler 2 and 3 joined later, so the places after 2003
    // must still show none for them.
    EXPECT_EQ(places(store, 2003, 3), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(store.ReadPlayerTotals(2), 2600);
    // A negative total is stored as it is, even though it earns no place.
    EXPECT_EQ(store.ReadPlayerTotals(3), -10);
}

TEST(AllTimePlaces, SeasonsBefore2003AndGapsCount)
{
    TestLeague league;
    // Created out of order, with no seasons between 2001 and 2005.
    league.addSeason(2005, {{kSpieler1, {100}}, {kSpieler2, {2000}}});
    league.addSeason(2001, {{kSpieler1, {3000}}});
    const std::vector<CalculationResult> results = RunAllCalculations(league.store());
    // The results come in year order, not in the order of creation; 2001 must be done before 2005
    // can add its points.
    EXPECT_EQ(years(results), (std::vector<int>{2001, 2005}));
    // Spieler 1 leads with 3000 + 100 = 3100 against 2000. If 2001 were left out, 100 against 2000
    // would turn the places round.
    EXPECT_EQ(places(league.store(), 2005, 2), (std::vector<int>{1, 2}));
}

// The sums are 40000 and 39999. In a signed 16-bit number they would wrap to -25536 and -25537,
// and totals that are not positive get no place. A difference of one point also shows any loss of
// precision.
TEST(AllTimePlaces, SumsBeyondSixteenBits)
{
    TestLeague league;
    league.addSeason(2001, {{kSpieler1, {20000}}, {kSpieler2, {19999}}});
    league.addSeason(2002, {{kSpieler1, {20000}}, {kSpieler2, {20000}}});
    RunAllCalculations(league.store());
    EXPECT_EQ(places(league.store(), 2002, 2), (std::vector<int>{1, 2}));
}

TEST(AllTimePlaces, EarlierSeasonNotCalculatedFailsAndChangesNothing)
{
    TestLeague league;
    league.addSeason(2004, {{kSpieler1, {50}}});
    league.addSeason(2005, {{kSpieler1, {60}}});
    const QString before = league.dump();
    try {
        // 2004 exists but has not been calculated, so its points are not stored. The run must
        // refuse instead of counting them as zero.
        calculate(league, 2005);
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.kind(), Error::Kind::Database);
        // The message has to name the season that is missing, not the one being calculated.
        EXPECT_TRUE(e.message().contains(QStringLiteral("2004"))) << e.message().toStdString();
    }
    // The dump covers the whole database, so anything written before the failure must have been
    // undone.
    EXPECT_EQ(league.dump(), before);
    EXPECT_EQ(league.store().CurrentSeasonTable(), QStringLiteral("2005"));
}

TEST(AllTimePlaces, RecalculatingAnEarlierSeasonKeepsLaterPlaces)
{
    TestLeague league;
    league.addSeason(2003, {{kSpieler1, {100}}, {kSpieler2, {50}}});
    league.addSeason(2004, {{kSpieler1, {100}}, {kSpieler2, {100}}});
    RunAllCalculations(league.store());
    // 200 against 150 points at this stage.
    EXPECT_EQ(places(league.store(), 2004, 2), (std::vector<int>{1, 2}));

    // Adding a year that exists replaces its points. The sums after 2004 would now be 200 against
    // 600.
    league.addSeason(2003, {{kSpieler1, {100}}, {kSpieler2, {500}}});
    calculate(league, 2003);
    EXPECT_EQ(places(league.store(), 2003, 2), (std::vector<int>{2, 1}));
    // Stored places change only when their own season is calculated, so 2004 keeps 1 and 2
    // although the new sums would swap them.
    EXPECT_EQ(places(league.store(), 2004, 2), (std::vector<int>{1, 2}));
}

// The whole league at once and season by season, then both once more: the same stored
// statistics.
TEST(AllTimePlaces, AllAtOnceEqualSeasonBySeason)
{
    // In the second case the sums after 2006 are 135, 126 and 130, which gives the places 1, 3, 2;
    // Spieler 3 keeps his 80 points through the two seasons he misses. In the third, Spieler 2
    // loses his 50 points of 2003 with the deleted row and has 30 after 2004, while Spieler 3
    // still has 80 + 20 = 100 against 110.
    const LeagueCase cases[] = {
        {"a season without rows between two full ones",
         {{2003, {{kSpieler1, {100}}, {kSpieler2, {50}}}},
          {2004, {}},
          {2005, {{kSpieler1, {10}}, {kSpieler2, {100}}}}},
         {{1, 2}, {1, 2}, {2, 1}}},
        {"a player who misses seasons between two he played",
         {{2003, {{kSpieler1, {100}}, {kSpieler2, {90}}, {kSpieler3, {80}}}},
          {2004, {{kSpieler1, {10}}, {kSpieler2, {30}}}},
          {2005, {{kSpieler2, {5}}}},
          {2006, {{kSpieler3, {50}}, {kSpieler2, {1}}, {kSpieler1, {25}}}}},
         {{1, 2, 3}, {2, 1, 3}, {2, 1, 3}, {1, 3, 2}}},
        // Rows 1 and 3 remain: row 3 lies beyond the two rows the season shows, so its player's
        // points stay as the first calculation stored them, and they count all the same.
        {"a season table with a row deleted by hand",
         {{2003, {{kSpieler1, {100}}, {kSpieler2, {50}}, {kSpieler3, {80}}}, 2},
          {2004, {{kSpieler1, {10}}, {kSpieler2, {30}}, {kSpieler3, {20}}}}},
         {{1, 0, 2}, {1, 3, 2}}},
    };
    for (const LeagueCase &c : cases) {
        SCOPED_TRACE(c.what);
        TestLeague together;
        TestLeague oneByOne;
        addSeasons(together, c);
        addSeasons(oneByOne, c);
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            // Rows are deleted only after round 1 has stored statistics for them, so round 2 has
            // to cope with values left over from a row that is gone.
            if (round == 2) {
                deleteRows(together, c);
                deleteRows(oneByOne, c);
            }
            RunAllCalculations(together.store());
            // Goes through the years in ascending order, as a season fails while an earlier one is
            // not calculated.
            for (const SeasonRows &s : c.seasons)
                calculate(oneByOne, s.year);
            EXPECT_EQ(dumpWithoutDate(together.store()), dumpWithoutDate(oneByOne.store()));
        }

        // Reached after round 2, so the expected places already reflect the deleted row.
        const int players = static_cast<int>(c.places.front().size());
        for (std::size_t i = 0; i < c.seasons.size(); ++i)
            EXPECT_EQ(places(together.store(), c.seasons[i].year, players), c.places[i])
                << c.seasons[i].year;
        for (const SeasonRows &s : c.seasons) {
            // A season without players stores no points; its column stays missing.
            EXPECT_EQ(together.store().ColumnExists(QStringLiteral("StatistikPunkte"),
                                                    QString::number(s.year)),
                      !s.rows.empty());
        }
    }
}

// A value that is no integer where an earlier season's players or points are read fails the
// run with the value named, however the values are read.
TEST(AllTimePlaces, NoIntegerInAnEarlierSeasonIsNamed)
{
    struct Case {
        const char *what;
        const char *sql; // %1: the table of 2003
    };
    const Case cases[] = {
        {"a Spielernr", "UPDATE %1 SET \"Spielernr\" = 'zwei' WHERE \"lftNr\" = 2"},
        {"a stored season total",
         "UPDATE \"StatistikPunkte\" SET \"2003\" = 'zwei' WHERE \"Spielernr\" = 2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TestLeague league;
        // SQLite lets text stand in an INTEGER column, which these edits rely on.
        if (league.store().dialect().engine() != SqlDialect::Engine::SQLite)
            GTEST_SKIP() << "PostgreSQL's INTEGER columns hold integers only";
        league.addSeason(2003, {{kSpieler1, {100}}, {kSpieler2, {50}}});
        league.addSeason(2004, {{kSpieler1, {10}}, {kSpieler2, {30}}});
        // Both seasons are calculated first, because the second case edits the total stored for
        // 2003.
        RunAllCalculations(league.store());
        // Uses replace and not arg, since the second statement has no %1 and arg would warn about
        // the missing marker.
        execSql(league.store().database(),
                QString::fromUtf8(c.sql).replace(QLatin1String("%1"),
                                                 league.q(QStringLiteral("2003"))));
        try {
            // Only 2004 is calculated again, so the bad value is met while reading an earlier
            // season.
            calculate(league, 2004);
            // Unlike FAIL, this does not leave the test, so the remaining case still runs.
            ADD_FAILURE() << "no error";
        } catch (const Error &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("„zwei“")))
                << e.message().toStdString();
        }
    }
}
