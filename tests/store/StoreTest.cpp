/*
 * Runs the league store against a real database: players, season tables, statistics, transactions
 * and opening of files. Most tests fill a TestLeague, choose a season with setCurrentSeasonTable
 * and then call reads and writes that work on that current season. Statistic reads need
 * ResetStatisticTables first, since it creates their tables. Failures are told apart by
 * Error::Kind, and where a failed write must leave nothing behind, dumps of the league from before
 * and after are compared.
 */
#include "Error.h"
#include "TestLeague.h"
#include "store/LeagueReader.h"
#include "store/Schema.h"
#include "store/Statement.h"

#include <QDate>
#include <QLocale>
#include <QProcess>

#include <gtest/gtest.h>

using namespace orbisk;
using orbisk::test::Row;
using orbisk::test::TestLeague;

namespace {

// Runs the action and returns the kind of the Error it throws, so that a test can tell refused
// input from a database failure. Exceptions of other types pass through to the test.
Error::Kind kindOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Error &e) {
        return e.kind();
    }
    // FAIL would return without a value, which does not compile in a function with a result.
    // ADD_FAILURE records the failure and goes on, and the kind returned next is only a filler.
    ADD_FAILURE() << "no error";
    return Error::Kind::Input;
}

} // namespace

TEST(Players, EmptyLeague)
{
    TestLeague league;
    EXPECT_EQ(league.store().HighestPlayerNumber(), 0);
    // The list starts with an entry to show that listing keeps what the caller already has in it.
    QStringList names{QStringLiteral("stays")};
    league.store().ListPlayersByName(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("stays")});
    // An unknown player number gives an empty name, not an error.
    EXPECT_EQ(league.store().PlayerDisplayName(1), QString());
}

TEST(Players, FindOrAddSplitsAtFirstBlank)
{
    TestLeague league;
    TDatenmodul1 &store = league.store();
    // Numbers are handed out from 1 in the order of adding, and the later checks rely on that.
    const int anna = store.FindOrAddPlayer(QStringLiteral("Anna Berg"));
    const int karl = store.FindOrAddPlayer(QStringLiteral("Karl Heinz Böhm"));
    const int solo = store.FindOrAddPlayer(QStringLiteral("Pelé"));
    EXPECT_EQ(anna, 1);
    EXPECT_EQ(karl, 2);
    EXPECT_EQ(solo, 3);
    // Found again, nothing inserted.
    EXPECT_EQ(store.FindOrAddPlayer(QStringLiteral("Karl Heinz Böhm")), karl);
    // A name without a blank is stored as a surname with an empty first name, and the search has
    // to split it the same way to find it again.
    EXPECT_EQ(store.FindOrAddPlayer(QStringLiteral("Pelé")), solo);
    EXPECT_EQ(store.HighestPlayerNumber(), 3);

    // The two columns are read directly because the display name joins them again and would hide
    // where the split fell.
    Statement q(store.database(), QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %4")
                                      .arg(league.q(QStringLiteral("Spielervorname")),
                                           league.q(QStringLiteral("Spielername")),
                                           league.q(QStringLiteral("Spieler")),
                                           league.q(QStringLiteral("SpielerNr"))));
    q.exec();
    QStringList stored;
    while (q.next())
        stored << q.textValue(0) + QLatin1Char('|') + q.textValue(1);
    EXPECT_EQ(stored, (QStringList{QStringLiteral("Anna|Berg"), QStringLiteral("Karl|Heinz Böhm"),
                                   QStringLiteral("|Pelé")}));
    EXPECT_EQ(store.PlayerDisplayName(karl), QStringLiteral("Karl Heinz Böhm"));
    // The display name puts a blank between first name and surname even when the first name is
    // empty, hence the leading blank.
    EXPECT_EQ(store.PlayerDisplayName(solo), QStringLiteral(" Pelé"));
}

TEST(Players, ListedByFirstNameThenSurnameInGermanOrder)
{
    TestLeague league;
    for (const char *name : {"Zora Abel", "Ömer Kaya", "Anna Zeh", "Anna Berg", "Oskar Öl"})
        league.store().AddPlayer(QString::fromUtf8(name));
    QStringList names;
    league.store().ListPlayersByName(names);
    // Ö sorts with O in German, so Ömer comes before Oskar because m precedes s; by code point
    // Ömer would come after Zora. The two Annas are ordered by surname.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Anna Berg"), QStringLiteral("Anna Zeh"),
                                  QStringLiteral("Ömer Kaya"), QStringLiteral("Oskar Öl"),
                                  QStringLiteral("Zora Abel")}));
}

TEST(SeasonTable, ReadsDefaultsAndRanges)
{
    TestLeague league;
    // Anna's ten days add up to 20 and Uwe's two to 80. The 10 is the last match day, so Uwe's
    // days 3 to 10 have no points.
    league.addSeason(2004,
                     {{QStringLiteral("Anna Berg"), {10, -5, 7, 0, 3, 1, 1, 1, 1, 1}},
                      {QStringLiteral("Uwe Lange"), {40, 40}}},
                     10);
    TDatenmodul1 &store = league.store();
    store.setCurrentSeasonTable(QStringLiteral("2004"));
    EXPECT_EQ(store.SeasonRowCount(), 2);
    EXPECT_EQ(store.RowPlayerNumber(2), 2);
    EXPECT_EQ(store.RowPlayerNumber(3), 0); // one past the last row
    EXPECT_EQ(store.ReadLastMatchday(), 10);

    TArrayOfSmallint points;
    store.ReadDayPoints(1, points);
    // Match days stand at their own index, 1 to 34, so the array needs 35 entries and entry 0 is
    // not a day.
    ASSERT_EQ(points.size(), 35u);
    EXPECT_EQ(points[0], 1);
    EXPECT_EQ(points[2], -5);
    EXPECT_EQ(points[11], 0); // not imported reads 0

    TArrayOfInteger totals;
    store.ReadRunningTotals(1, totals);
    EXPECT_EQ(totals[1], 10);
    // 10 - 5 + 7 = 12 after day 3; days 4 to 10 add 0 + 3 + 5, which gives 20.
    EXPECT_EQ(totals[3], 12);
    EXPECT_EQ(totals[10], 20);
    EXPECT_EQ(totals[34], 20); // flat after the last match day

    // Without a matching row the entries are left as they were.
    TArrayOfSmallint kept(35, 7);
    store.ReadDayPoints(99, kept);
    EXPECT_EQ(kept, TArrayOfSmallint(35, 7));

    // The arguments are player number and match day, and the result is the sum up to that day: 40
    // + 40 = 80, with missing days counting 0.
    EXPECT_EQ(store.ReadPlayerSeasonRow(2, 10), 80);
    EXPECT_EQ(store.ReadPlayerSeasonRow(1, 3), 12);
    EXPECT_EQ(store.ReadPlayerSeasonRow(1, 34), 20);
    // Day 0 lies before the first match day and sums nothing; 35 is beyond the last day and is
    // refused.
    EXPECT_EQ(store.ReadPlayerSeasonRow(1, 0), 0);
    EXPECT_THROW(store.ReadPlayerSeasonRow(1, 35), Error);

    // 40000 is above 32767, the largest 16-bit value. It has to be reported, because a plain
    // conversion would wrap it to -25536.
    execSql(store.database(),
            QStringLiteral("UPDATE %1 SET %2 = 40000 WHERE %3 = 1")
                .arg(league.q(QStringLiteral("2004")), league.q(QStringLiteral("Spieltag05")),
                     league.q(QStringLiteral("lftNr"))));
    EXPECT_EQ(kindOf([&] { store.ReadDayPoints(1, points); }), Error::Kind::Range);
}

TEST(SeasonTable, ManySeasonsReadAtOnceAsEachAlone)
{
    TestLeague league;
    // The seasons differ in size and in the order of their players, and 2004 has no rows, so rows
    // put under the wrong season would show up.
    league.addSeason(2003,
                     {{QStringLiteral("Anna Berg"), {10, 20}}, {QStringLiteral("Uwe Lange"), {5}}});
    league.addSeason(2004, {});
    league.addSeason(2005, {{QStringLiteral("Uwe Lange"), {1, 2, 3}},
                            {QStringLiteral("Carl Dahl"), {7}},
                            {QStringLiteral("Anna Berg"), {9, 9}}});
    TDatenmodul1 &store = league.store();
    // {t}: the season table, {n}: its lftNr, {d}: its second match day.
    const auto exec = [&](QString sql) {
        sql.replace(QLatin1String("{t}"), league.q(QStringLiteral("2005")))
            .replace(QLatin1String("{n}"), league.q(QStringLiteral("lftNr")))
            .replace(QLatin1String("{d}"), league.q(QStringLiteral("Spieltag02")));
        execSql(store.database(), sql);
    };
    // A gap and rows stored out of lftNr order, and an empty cell.
    exec(QStringLiteral("DELETE FROM {t} WHERE {n} = 2"));
    // Anna's row moves from 3 to 0. What remains is row 0 with 9, 9 and row 1 with 1, empty, 3.
    exec(QStringLiteral("UPDATE {t} SET {n} = 0 WHERE {n} = 3"));
    exec(QStringLiteral("UPDATE {t} SET {d} = NULL WHERE {n} = 1"));
    const LeagueReader reader(store);
    // Reads the years in one call and each year by itself, and expects the same rows in the same
    // order. The size checks come first because the loops index both results; a failed one leaves
    // only this lambda.
    const auto sameAsAlone = [&](const std::vector<int> &years) {
        const std::vector<std::vector<SeasonTableRow>> tables = reader.ReadSeasonTables(years);
        ASSERT_EQ(tables.size(), years.size());
        for (std::size_t i = 0; i < years.size(); ++i) {
            SCOPED_TRACE(years[i]);
            const std::vector<SeasonTableRow> alone =
                store.ReadSeasonTable(QString::number(years[i]));
            ASSERT_EQ(tables[i].size(), alone.size());
            for (std::size_t r = 0; r < alone.size(); ++r) {
                EXPECT_EQ(tables[i][r].lftNr, alone[r].lftNr);
                EXPECT_EQ(tables[i][r].spielerNr, alone[r].spielerNr);
                EXPECT_EQ(tables[i][r].points, alone[r].points);
            }
        }
    };
    sameAsAlone({2003, 2004, 2005});
    // The result follows the order in which the years are asked for, not the calendar.
    sameAsAlone({2005, 2003});
    EXPECT_TRUE(reader.ReadSeasonTables({}).empty());
    // Rows come sorted by lftNr, so the renumbered row is now the first.
    EXPECT_EQ(reader.ReadSeasonTables({2005})[0].front().lftNr, 0);

    // A value of another kind (SQLite keeps what it is given) is read as a season read reads
    // it, or refused as it refuses it.
    if (!test::testPostgresUrl().isEmpty())
        return;
    // The text 12 converts to a number and has to read the same both ways. The text zwoelf does
    // not, and the combined read must refuse it instead of taking it as 0.
    exec(QStringLiteral("UPDATE {t} SET {d} = '12' WHERE {n} = 0"));
    sameAsAlone({2003, 2005});
    exec(QStringLiteral("UPDATE {t} SET {d} = 'zwoelf' WHERE {n} = 0"));
    EXPECT_EQ(kindOf([&] { reader.ReadSeasonTables({2003, 2005}); }), Error::Kind::Database);
}

TEST(Catalogue, SeasonsByYearEachWithItsStatisticsBeforeNamedTables)
{
    TestLeague league;
    // The seasons are added out of order, so the sorted list below cannot come from the order of
    // creation.
    league.addSeason(2005, {});
    league.addSeason(2003, {});
    league.addSeason(2004, {});
    TDatenmodul1 &store = league.store();
    // The reset works on the current season, so 2003 alone gets the three statistic tables that
    // carry its year.
    store.setCurrentSeasonTable(QStringLiteral("2003"));
    store.ResetStatisticTables();
    // A view is listed like a table. Its name would sort first, but names that are neither seasons
    // nor the league's own tables go to the end.
    execSql(store.database(), QStringLiteral("CREATE VIEW aaa AS SELECT 1"));
    QStringList tables;
    store.ListTables(tables);
    EXPECT_EQ(tables,
              (QStringList{QStringLiteral("2003"), QStringLiteral("2003Siege_Letzter"),
                           QStringLiteral("2003Tagesletzter"), QStringLiteral("2003Tagessieger"),
                           QStringLiteral("2004"), QStringLiteral("2005"),
                           QStringLiteral("letzteBerechnung"), QStringLiteral("Sieger"),
                           QStringLiteral("Spieler"), QStringLiteral("StatistikPlatz"),
                           QStringLiteral("StatistikPunkte"), QStringLiteral("Weltherrschaft"),
                           QStringLiteral("aaa")}));
    // Tables such as 2003Tagessieger start with a year but do not count as seasons.
    EXPECT_EQ(store.SeasonYears(), (std::vector<int>{2003, 2004, 2005}));
}

TEST(LastCalculation, DefaultsAndDate)
{
    TestLeague league;
    league.addSeason(2004, {{QStringLiteral("Anna Berg"), {1}}});
    TDatenmodul1 &store = league.store();
    // A season without a table can be chosen; the reads then fall back to their defaults, here ---
    // and 0.
    store.setCurrentSeasonTable(QStringLiteral("2005"));
    EXPECT_EQ(store.ReadLastCalculationDate(), QStringLiteral("---"));
    EXPECT_EQ(store.ReadLastMatchday(), 0);

    store.setCurrentSeasonTable(QStringLiteral("2004"));
    EXPECT_EQ(store.ReadLastCalculationDate(), QString()); // row without a date
    // The reset also enters today's date in the season's row, which is read back in the short
    // format of the current locale.
    store.ResetStatisticTables();
    EXPECT_EQ(store.ReadLastCalculationDate(),
              QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_EQ(store.ReadLastMatchday(), 1); // the import's match day stays
}

TEST(StatisticReads, DefaultsWithoutRows)
{
    TestLeague league;
    league.addSeason(2004, {{QStringLiteral("Anna Berg"), {1}}});
    TDatenmodul1 &store = league.store();
    store.setCurrentSeasonTable(QStringLiteral("2004"));
    // Before a calculation the statistic tables do not exist.
    EXPECT_EQ(kindOf([&] { store.ReadPlayerStat(1, PlayerStat::Tagessieg); }),
              Error::Kind::Database);
    store.ResetStatisticTables();

    struct Case {
        PlayerStat stat;
        int expected;
    };
    // A missing count reads -1, so it stays distinct from a stored count of 0. The defaults of the
    // last three differ, so a caller cannot test all statistics for -1.
    for (const Case c : {Case{PlayerStat::Tagessieg, -1},
                         {PlayerStat::Tagesletzter, -1},
                         {PlayerStat::Gesamtfuehrend, -1},
                         {PlayerStat::Gesamtletzter, -1},
                         {PlayerStat::Zahlender, -1},
                         {PlayerStat::Schnapszahl, -1},
                         {PlayerStat::Bestwert, 0},
                         {PlayerStat::Badwert, 255},
                         {PlayerStat::Platz, 0}})
        EXPECT_EQ(store.ReadPlayerStat(1, c.stat), c.expected)
            << qPrintable(playerStatColumn(c.stat));

    // The 77 marks the variable as untouched: without a row the reads return or enter player 0 and
    // leave the points alone.
    int points = 77;
    EXPECT_EQ(store.ReadSeasonWinner(QStringLiteral("2004"), points), 0);
    EXPECT_EQ(points, 77);
    EXPECT_EQ(store.ReadWeltherrschaft(QStringLiteral("2004")), 0);

    TArrayOfInteger players(5, 7);
    store.ReadDayWinners(3, points, players);
    // Only the first entry is set to 0, which marks an empty list; the entries behind it keep
    // their old values.
    EXPECT_EQ(players, (TArrayOfInteger{0, 7, 7, 7, 7}));
    EXPECT_EQ(points, 77);

    // Per-season columns that do not exist are errors, not the column's name as text.
    EXPECT_THROW(store.ReadPlayerTotals(1), Error);
    EXPECT_THROW(store.ReadPlayerPlaces(1, QStringLiteral("2004")), Error);
    // Kind Input instead of Database shows that the text is turned down as a season name before
    // the database sees it.
    EXPECT_EQ(kindOf([&] { store.ReadPlayerPlaces(1, QStringLiteral("2004 OR 1=1")); }),
              Error::Kind::Input);
}

TEST(StatisticWriters, DayListsStopAtFirstZero)
{
    TestLeague league;
    league.addSeason(2004, {{QStringLiteral("A B"), {1}}});
    TDatenmodul1 &store = league.store();
    store.setCurrentSeasonTable(QStringLiteral("2004"));
    store.ResetStatisticTables();
    // Zeros fill up the list of five, so this day has two winners, 4 and 9.
    store.AddDayWinner(1, {4, 9, 0, 0, 0}, 120);
    store.AddDayWinner(2, {0, 0, 0, 0, 0}, 99);
    store.AddDayWinner(3, {1, 2, 3, 4, 5}, 80);
    store.AddDayLoser(1, {6, 0, 3, 0, 0}, -4);

    TArrayOfInteger players(5, 7);
    int points = 0;
    store.ReadDayWinners(1, points, players);
    // Reading overwrites as many entries as there are stored players. The 7s behind them are the
    // caller's own, so a reused array still shows old numbers there.
    EXPECT_EQ(players, (TArrayOfInteger{4, 9, 7, 7, 7}));
    EXPECT_EQ(points, 120);
    store.ReadDayWinners(2, points, players);
    EXPECT_EQ(players[0], 0);
    store.ReadDayWinners(3, points, players);
    // Five players fill the whole list and no zero ends it, so a loop over it must also stop at
    // its length.
    EXPECT_EQ(players, (TArrayOfInteger{1, 2, 3, 4, 5}));
    store.ReadDayLosers(1, points, players);
    EXPECT_EQ(players[0], 6);
    EXPECT_EQ(points, -4);
}

TEST(StatisticWriters, PerPlayerCountsOnlyForSeasonPlayers)
{
    TestLeague league;
    // This player gets number 1 and has no row in 2004, so Anna is 2 and Uwe 3 below.
    league.addSeason(2003, {{QStringLiteral("Alt Spieler"), {1}}});
    league.addSeason(2004, {{QStringLiteral("Anna Berg"), {5}},
                            {QStringLiteral("Uwe Lange"), {6}},
                            {QStringLiteral("Anna Berg"), {7}}});
    TDatenmodul1 &store = league.store();
    store.setCurrentSeasonTable(QStringLiteral("2004"));
    store.ResetStatisticTables();
    // The lists are indexed by player number and entry 0 is unused. Player 1 has values here, 9
    // and 8, that must not be stored.
    store.AddPlayerDayCounts({0, 9, 2, 3}, {0, 8, 1, 4});
    store.UpdatePlayerStandingCounts({0, 1, 2, 3}, {0, 4, 5, 6}, {0, 7, 8, 9}, {0, 1, 0, 1});
    store.UpdatePlayerRecords({0, 99, 98, 97}, {0, 3, 2, 1}, {0, 2, 1, 3});
    EXPECT_EQ(store.ReadPlayerStat(1, PlayerStat::Tagessieg), -1); // played 2003 only
    EXPECT_EQ(store.ReadPlayerStat(2, PlayerStat::Tagessieg), 2);
    EXPECT_EQ(store.ReadPlayerStat(3, PlayerStat::Tagesletzter), 4);
    EXPECT_EQ(store.ReadPlayerStat(3, PlayerStat::Zahlender), 9);
    EXPECT_EQ(store.ReadPlayerStat(2, PlayerStat::Bestwert), 98);
    EXPECT_EQ(store.ReadPlayerStat(3, PlayerStat::Platz), 3);
    // Counting after all three calls also shows that the two updates fill existing rows and add
    // none.
    Statement count(store.database(), QStringLiteral("SELECT COUNT(*) FROM %1")
                                          .arg(league.q(QStringLiteral("2004Siege_Letzter"))));
    count.exec();
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.intValue(0), 2); // a player with two rows gets one row
}

TEST(StatisticWriters, ShortListIsRangeErrorAndWritesNothing)
{
    TestLeague league;
    league.addSeason(2004,
                     {{QStringLiteral("Anna Berg"), {5}}, {QStringLiteral("Uwe Lange"), {6}}});
    TDatenmodul1 &store = league.store();
    store.setCurrentSeasonTable(QStringLiteral("2004"));
    store.ResetStatisticTables();
    const QString before = league.dump();
    // The second list ends at player 1 while the season also has player 2. The dump must stay the
    // same, so player 1's counts may not be written either.
    EXPECT_EQ(kindOf([&] { store.AddPlayerDayCounts({0, 1, 2}, {0, 1}); }), Error::Kind::Range);
    EXPECT_EQ(league.dump(), before);
}

TEST(StatisticWriters, SeasonColumnsTwiceUpdateInPlace)
{
    TestLeague league;
    league.addSeason(2004, {{QStringLiteral("Anna Berg"), {5, 6}},
                            {QStringLiteral("Uwe Lange"), {6}},
                            {QStringLiteral("Anna Berg"), {7}}});
    TDatenmodul1 &store = league.store();
    // Player 3 has no season row, yet the columns written below cover this player too, with a
    // total of 0.
    store.AddPlayer(QStringLiteral("Nie Dabei"));
    store.setCurrentSeasonTable(QStringLiteral("2004"));
    for (int run = 0; run < 2; ++run) {
        store.StorePointsAfterSeason();
        // Player 3 gets place 3 in the first run and 4 in the second, so reading 4 proves that the
        // second run replaced the value. The cast is needed because braces do not allow narrowing
        // from int.
        store.StorePlaceAfterSeason({0, 1, 2, static_cast<qint16>(3 + run)});
    }
    EXPECT_EQ(store.ReadPlayerTotals(1), 18); // both rows of the player
    EXPECT_EQ(store.ReadPlayerTotals(2), 6);
    EXPECT_EQ(store.ReadPlayerTotals(3), 0);
    EXPECT_EQ(store.ReadPlayerPlaces(3, QStringLiteral("2004")), 4);
    Statement count(
        store.database(),
        QStringLiteral("SELECT COUNT(*) FROM %1").arg(league.q(QStringLiteral("StatistikPlatz"))));
    count.exec();
    ASSERT_TRUE(count.next());
    // Three players keep one row each after two runs; adding rows on every run would give six.
    EXPECT_EQ(count.intValue(0), 3);

    // A place has to fit a byte; the failure leaves the column as it was.
    const QString before = league.dump();
    EXPECT_EQ(kindOf([&] { store.StorePlaceAfterSeason({0, 1, 300}); }), Error::Kind::Range);
    EXPECT_EQ(league.dump(), before);
}

TEST(StatisticWriters, SeasonWinnerNamedOnlyOnLastMatchday)
{
    TestLeague league;
    league.addSeason(2004, {{QStringLiteral("Anna Berg"), {5}}});
    TDatenmodul1 &store = league.store();
    store.setCurrentSeasonTable(QStringLiteral("2004"));
    int points = 0;
    // Day 20 is not the last of the 34, so the points are stored but player 4 is not named yet.
    store.StoreSeasonWinner(800, 20, 4);
    EXPECT_EQ(store.ReadSeasonWinner(QStringLiteral("2004"), points), 0);
    EXPECT_EQ(points, 800);
    store.StoreSeasonWinner(1500, 34, 4);
    EXPECT_EQ(store.ReadSeasonWinner(QStringLiteral("2004"), points), 4);
    EXPECT_EQ(points, 1500);
    // A later call for an earlier day updates the points to 1600 but keeps winner 4 and ignores
    // the 9.
    store.StoreSeasonWinner(1600, 30, 9);
    EXPECT_EQ(store.ReadSeasonWinner(QStringLiteral("2004"), points), 4);
    EXPECT_EQ(points, 1600);
}

TEST(SeasonTableWriters, RecreateAndInsert)
{
    TestLeague league;
    league.addSeason(2004,
                     {{QStringLiteral("Anna Berg"), {5}}, {QStringLiteral("Uwe Lange"), {6}}});
    TDatenmodul1 &store = league.store();
    // Recreating drops the old rows; numbering starts again at 1.
    store.CreateSeasonTable(QStringLiteral("2004"));
    TArrayOfInteger points(34, 3);
    // The last argument is the number of match days played: 12 days of 3 points give the 36 read
    // below, and 0 days give 0 although the list holds points.
    store.InsertSeasonRow(2, points, QStringLiteral("2004"), 12);
    store.InsertSeasonRow(1, points, QStringLiteral("2004"), 0);
    store.setCurrentSeasonTable(QStringLiteral("2004"));
    EXPECT_EQ(store.SeasonRowCount(), 2);
    EXPECT_EQ(store.RowPlayerNumber(1), 2);
    EXPECT_EQ(store.ReadPlayerSeasonRow(2, 34), 36);
    EXPECT_EQ(store.ReadPlayerSeasonRow(1, 34), 0);
    EXPECT_EQ(kindOf([&] {
                  // Two values cannot cover three match days.
                  store.InsertSeasonRow(1, {1, 2}, QStringLiteral("2004"), 3);
              }),
              Error::Kind::Range);
    // Names that are not season years never reach a statement.
    for (const char *bad : {"Spieler", "2004; DROP TABLE Spieler", "0204", ""}) {
        // The year becomes a table name, and SQL parameters cannot stand for table names, so the
        // text itself has to be checked before it is put into a statement.
        EXPECT_EQ(kindOf([&] { store.CreateSeasonTable(QString::fromUtf8(bad)); }),
                  Error::Kind::Input)
            << bad;
        EXPECT_EQ(kindOf([&] { store.setCurrentSeasonTable(QString::fromUtf8(bad)); }),
                  Error::Kind::Input)
            << bad;
    }
    // The players' table is still there, so neither its own name nor the DROP text had an effect.
    EXPECT_TRUE(store.TableExists(QStringLiteral("Spieler")));
}

TEST(Transactions, FailureRollsBackAndNestedJoins)
{
    TestLeague league;
    TDatenmodul1 &store = league.store();
    const QString before = league.dump();
    try {
        // The throw below destroys this object without a commit, which rolls back everything since
        // this line, including the table created under the inner transaction.
        TDatenmodul1::Transaction outer(store);
        store.AddPlayer(QStringLiteral("Anna Berg"));
        {
            TDatenmodul1::Transaction inner(store);
            store.CreateSeasonTable(QStringLiteral("2004"));
            inner.commit(); // joins the outer one, commits nothing yet
        }
        throw Error(Error::Kind::Input, QStringLiteral("stop"));
    } catch (const Error &) {
    }
    // Both the added player and the new table must be gone, so undoing has to cover changes to the
    // schema as well as to rows.
    EXPECT_EQ(league.dump(), before);
    EXPECT_FALSE(store.TableExists(QStringLiteral("2004")));
}

TEST(Open, MissingOrBrokenDatabaseIsAClearError)
{
    QTemporaryDir dir;
    // SQLite can create a missing file on opening, so a mistyped path could pass for an empty
    // league. Without the Create mode this has to fail and leave no file behind.
    EXPECT_EQ(kindOf([&] { TDatenmodul1::open(dir.filePath(QStringLiteral("nope.db"))); }),
              Error::Kind::File);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nope.db"))));
    QFile junk(dir.filePath(QStringLiteral("junk.db")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The file exists but lacks the SQLite header, so the error is of kind Database, not File.
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    EXPECT_EQ(kindOf([&] { TDatenmodul1::open(junk.fileName()); }), Error::Kind::Database);
}

// A database in the league's form written by the sqlite3 shell reads the same.
TEST(Open, ReadsDatabaseWrittenByAnotherTool)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.db"));
    // Some names differ in case from the store's own, such as spieler for Spieler. SQLite ignores
    // case in names, and the store has to cope with that too.
    QStringList sql{
        QStringLiteral("create table spieler (spielernr integer primary key autoincrement, "
                       "spielername text, spielervorname text);"),
        QStringLiteral("create table StatistikPlatz (Spielernr integer);"),
        QStringLiteral("create table StatistikPunkte (Spielernr integer);"),
        QStringLiteral("create table Sieger (saison text, Spielernr integer, punkte integer);"),
        QStringLiteral("create table Weltherrschaft (saison text, spielerNr integer);"),
        QStringLiteral(
            "create table letzteBerechnung (saison text, Spieltag integer, Datum text);"),
        QStringLiteral(
            "CREATE TABLE \"2004\"(lftNr integer primary key autoincrement, spielernr integer"),
    };
    // Adds the columns spieltag01 to spieltag34; the numbers are padded to two digits.
    for (int d = 1; d <= 34; ++d)
        sql.last() += QStringLiteral(", spieltag%1 integer").arg(d, 2, 10, QLatin1Char('0'));
    sql.last() += QStringLiteral(");");
    sql << QStringLiteral("create index x on \"2004\"(spielernr);")
        << QStringLiteral(
               "insert into spieler(spielername, spielervorname) values ('Müller', 'Jürgen');")
        << QStringLiteral(
               "insert into \"2004\"(spielernr, spieltag01, spieltag02) values (1, 50, 60);")
        << QStringLiteral("insert into letzteBerechnung values ('2004', 2, '2024-05-18');");
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {path});
    ASSERT_TRUE(sqlite.waitForStarted());
    sqlite.write(sql.join(QLatin1Char('\n')).toUtf8());
    // The shell reads its statements from standard input and ends when that is closed; otherwise
    // the wait below would run into its timeout.
    sqlite.closeWriteChannel();
    ASSERT_TRUE(sqlite.waitForFinished());
    ASSERT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().constData();

    auto store = TDatenmodul1::open(path);
    store->setCurrentSeasonTable(QStringLiteral("2004"));
    EXPECT_EQ(store->PlayerDisplayName(1), QStringLiteral("Jürgen Müller"));
    // 50 + 60 = 110; the other 32 days are NULL and add nothing.
    EXPECT_EQ(store->ReadPlayerSeasonRow(1, 34), 110);
    EXPECT_EQ(store->ReadLastMatchday(), 2);
    // The date is stored as ISO text and converted to the locale's short format for display.
    EXPECT_EQ(store->ReadLastCalculationDate(),
              QLocale().toString(QDate(2024, 5, 18), QLocale::ShortFormat));
    // Returning 1 means the existing row was matched by first name and surname, not added again.
    EXPECT_EQ(store->FindOrAddPlayer(QStringLiteral("Jürgen Müller")), 1);
    EXPECT_EQ(store->SeasonYears(), std::vector<int>{2004});
}
