// Whole calculation runs: degenerate seasons, repeatability, and failures that change nothing.
#include "CalcFixture.h"
#include "Error.h"
#include "demo/DemoLeague.h"
#include "store/Schema.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::test;

namespace {

struct Expected {
    PlayerStat stat;
    int value;
};

// Checks the listed statistics alone, so a test names just those its points are meant to settle. A
// failure reports the column.
void expectStats(TDatenmodul1 &store, int nr, const std::vector<Expected> &expected)
{
    for (const Expected &e : expected)
        EXPECT_EQ(store.ReadPlayerStat(nr, e.stat), e.value)
            << playerStatColumn(e.stat).toStdString();
}

// Makes the next write of a season's Sieger row fail.
void sabotageSieger(TestLeague &league, const char *season)
{
    const QSqlDatabase db = league.store().database();
    if (league.store().dialect().engine() == SqlDialect::Engine::PostgreSQL) {
        // One trigger function serves both insert and update here. It raises for the given season
        // and lets rows of other seasons through by returning NEW.
        execSql(db, QStringLiteral("CREATE FUNCTION sabotage() RETURNS trigger AS $$ BEGIN "
                                   "IF NEW.saison = '%1' THEN RAISE EXCEPTION 'Sabotage'; END IF; "
                                   "RETURN NEW; END $$ LANGUAGE plpgsql")
                        .arg(QLatin1String(season)));
        execSql(db, QStringLiteral("CREATE TRIGGER sabotage BEFORE INSERT OR UPDATE ON \"Sieger\" "
                                   "FOR EACH ROW EXECUTE FUNCTION sabotage()"));
        return;
    }
    // A SQLite trigger covers one kind of write, so insert and update need one each; whether the
    // season already has a row then makes no difference. ABORT undoes the failing statement alone
    // and leaves the transaction open, so rolling back the earlier steps is up to the run being
    // tested.
    execSql(db, QStringLiteral("CREATE TRIGGER sabotage_insert BEFORE INSERT ON Sieger WHEN "
                               "NEW.saison = '%1' BEGIN SELECT RAISE(ABORT, 'Sabotage'); END")
                    .arg(QLatin1String(season)));
    execSql(db, QStringLiteral("CREATE TRIGGER sabotage_update BEFORE UPDATE ON Sieger WHEN "
                               "OLD.saison = '%1' BEGIN SELECT RAISE(ABORT, 'Sabotage'); END")
                    .arg(QLatin1String(season)));
}

// Keeps one total per started phase, but sums the steps over all phases, so advanced has to be
// compared with the sum of the totals.
class RecordingProgress final : public Progress {
public:
    void start(int total, const QString &) override { totals.push_back(total); }
    void advance(int steps) override { advanced += steps; }
    void finish() override { ++finished; }
    std::vector<int> totals;
    int advanced = 0;
    int finished = 0;
};

} // namespace

TEST(CalculationRun, NoMatchdayYet)
{
    TestLeague league;
    // Two players with no points and a last match day of 0, as in a season that has been set up
    // but not begun.
    league.addSeason(2004, numberedRows({{}, {}}), 0);
    const CalculationResult result = calculate(league, 2004);
    TDatenmodul1 &store = league.store();
    EXPECT_EQ(storedDayList(store, 1, true), std::vector<int>{});
    // Both players get Platz 1, since equal points of 0 share the place. The counts must be stored
    // as 0, not left empty.
    for (int nr : {1, 2})
        expectStats(store, nr,
                    {{PlayerStat::Tagessieg, 0},
                     {PlayerStat::Tagesletzter, 0},
                     {PlayerStat::Gesamtfuehrend, 0},
                     {PlayerStat::Gesamtletzter, 0},
                     {PlayerStat::Zahlender, 0},
                     {PlayerStat::Schnapszahl, 0},
                     {PlayerStat::Bestwert, 0},
                     {PlayerStat::Badwert, 0},
                     {PlayerStat::Platz, 1}});
    EXPECT_EQ(store.ReadPlayerTotals(1), 0);
    // The all-time place is 0 although the season's Platz is 1: without positive points there is
    // no all-time place.
    EXPECT_EQ(store.ReadPlayerPlaces(1, QStringLiteral("2004")), 0);
    int points = -1;
    EXPECT_EQ(store.ReadSeasonWinner(QStringLiteral("2004"), points), 0);
    // Starts at -1 so that the 0 is known to come from the store and not from the initial value.
    EXPECT_EQ(points, 0);
    EXPECT_EQ(result.lastMatchday, 0);
    // A run without any match day still records its date, which loading returns in the locale's
    // short format.
    EXPECT_EQ(LoadSeason(store, 2004).lastCalculationDate,
              QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
}

TEST(CalculationRun, OneRowSeason)
{
    TestLeague league;
    league.addSeason(2004, numberedRows({{40, 0, 350}}));
    calculate(league, 2004);
    TDatenmodul1 &store = league.store();
    EXPECT_EQ(storedDayList(store, 2, true), std::vector<int>{});  // best score 0
    EXPECT_EQ(storedDayList(store, 3, false), std::vector<int>{}); // lowest score 350
    // Alone in the table, the player is best and last at once. Day 2 has no winner, so days 1 and
    // 3 give 2 wins; day 3 has no loser, so days 1 and 2 give 2 last places. The standing has no
    // such exception and counts all 3 days for both the lead and the last place.
    expectStats(store, 1,
                {{PlayerStat::Tagessieg, 2},
                 {PlayerStat::Tagesletzter, 2},
                 {PlayerStat::Gesamtfuehrend, 3},
                 {PlayerStat::Gesamtletzter, 3},
                 {PlayerStat::Zahlender, 3},
                 {PlayerStat::Bestwert, 350},
                 {PlayerStat::Badwert, 0},
                 {PlayerStat::Platz, 1}});
    EXPECT_EQ(store.ReadPlayerPlaces(1, QStringLiteral("2004")), 1);
}

TEST(CalculationRun, PartialSeasonLooksOnlyAtImportedMatchdays)
{
    TestLeague league;
    // Match day 3 has points in the table but is not imported yet.
    league.addSeason(2004, numberedRows({{50, 50, 500}, {70, 70, 0}}), 2);
    calculate(league, 2004);
    TDatenmodul1 &store = league.store();
    // Spieler 2 wins day 2 with 70 against 50, while day 3 must store no winner despite the 500
    // points in the table.
    EXPECT_EQ(storedDayList(store, 2, true), std::vector<int>{2});
    EXPECT_EQ(storedDayList(store, 3, true), std::vector<int>{});
    // Last on both days and in both standings. If day 3 counted, his 500 points would put him in
    // front.
    expectStats(store, 1, {{PlayerStat::Tagesletzter, 2}, {PlayerStat::Gesamtletzter, 2}});
    int points = -1;
    // With 2 match days imported no winner is named, yet the leader's points are stored: 70 + 70 =
    // 140.
    EXPECT_EQ(store.ReadSeasonWinner(QStringLiteral("2004"), points), 0);
    EXPECT_EQ(points, 140);
    // The season's points in StatistikPunkte are the whole table's.
    EXPECT_EQ(store.ReadPlayerTotals(1), 600);
}

TEST(CalculationRun, AllSeasonsAtOnceEqualOneByOneAndRepeat)
{
    DemoOptions options;
    options.seasons = 4;
    options.players = 9;
    QTemporaryDir dir;
    auto together = TDatenmodul1::open(dir.filePath(QStringLiteral("together.db")),
                                       TDatenmodul1::OpenMode::Create);
    auto oneByOne = TDatenmodul1::open(dir.filePath(QStringLiteral("one-by-one.db")),
                                       TDatenmodul1::OpenMode::Create);
    const DemoLeague demo = CreateDemoLeague(*together, options);
    // The same options must yield the same league in both stores; otherwise the dumps could not be
    // compared.
    CreateDemoLeague(*oneByOne, options);

    RunAllCalculations(*together);
    // Each season is loaded just before its own run, in the order the demo league lists its years.
    for (int year : demo.years)
        RunCalculation(*oneByOne, LoadSeason(*oneByOne, year));
    const QString expected = dumpWithoutDate(*oneByOne);
    // dumpWithoutDate also writes the fixed date into the store, so the run below starts from it
    // and has to give the same dump again.
    EXPECT_EQ(dumpWithoutDate(*together), expected);

    // A second run over stored statistics must replace them. Counts that were added to the old
    // values would show up here.
    RunAllCalculations(*together);
    EXPECT_EQ(dumpWithoutDate(*together), expected);
}

// A whole run writes each season's Siege_Letzter rows once; the steps run alone add the rows
// and then fill them in. Both must store the same tables, on either engine.
TEST(CalculationRun, WholeRunEqualsTheStepsOneByOne)
{
    // Fills both leagues from one place, so any difference in the dumps comes from the way they
    // were calculated.
    const auto addSeasons = [](TestLeague &league) {
        league.addSeason(2003, numberedRows({{50, 60, 70}, {40, 70, 70}, {30, 80, 10}}));
        // Spieler 2 sits this season out; Spieler 4 joins; match day 3 is not imported yet.
        league.addSeason(2004,
                         {{QStringLiteral("Spieler 4"), {90, 0, 5}},
                          {QStringLiteral("Spieler 1"), {90, 11, 300}},
                          {QStringLiteral("Spieler 3"), {20, 33, 0}}},
                         2);
    };
    TestLeague whole;
    TestLeague steps;
    addSeasons(whole);
    addSeasons(steps);

    RunAllCalculations(whole.store());
    // The years ascend because the places after 2004 need the points stored for 2003.
    for (int year : {2003, 2004}) {
        TDatenmodul1 &store = steps.store();
        // One model serves all five steps of a year, just as a single call of RunCalculation works
        // on one model.
        const SeasonModel model = LoadSeason(store, year);
        CalcDayWinners(store, model);
        CalcStandingCounts(store, model);
        CalcSeasonRecords(store, model);
        CalcPlacesAfterSeason(store, model);
        CalcSeasonWinner(store, model);
    }
    EXPECT_EQ(dumpWithoutDate(whole.store()), dumpWithoutDate(steps.store()));
}

TEST(CalculationRun, FailingStepLeavesTheStatisticsAsBefore)
{
    TestLeague league;
    league.addSeason(2004, numberedRows({{80, 20}, {30, 90}}));
    // Stores a first set of statistics, so the failing run has something to damage.
    calculate(league, 2004);
    // Imported again with other points, then a run that fails in its last step.
    league.addSeason(2004, numberedRows({{10, 10}, {100, 100}}));
    // Set up after the first calculation, which would otherwise fail as well.
    sabotageSieger(league, "2004");
    // Taken after the new import and the trigger, so the comparison covers the failing run alone.
    const QString before = league.dump();
    RecordingProgress progress;
    const SeasonModel model = LoadSeason(league.store(), 2004);
    EXPECT_THROW(RunCalculation(league.store(), model, &progress), Error);
    EXPECT_EQ(league.dump(), before);
    // The progress must be finished exactly once even when the run throws, or a display waiting
    // for the end would stay open.
    EXPECT_EQ(progress.finished, 1);
}

TEST(CalculationRun, FailingSeasonOfAllLeavesEverySeasonAsBefore)
{
    TestLeague league;
    league.addSeason(2004, numberedRows({{80}, {30}}));
    league.addSeason(2005, numberedRows({{80}, {30}}));
    league.addSeason(2006, numberedRows({{80}, {30}}));
    // Only the last season fails. By then 2004 and 2005 have been worked through, and their
    // statistics must be undone too, so the seasons cannot be committed one at a time.
    sabotageSieger(league, "2006");
    // The middle season is neither the first nor the last the run touches, so finding it again
    // shows that the selection was really restored.
    league.store().setCurrentSeasonTable(QStringLiteral("2005"));
    const QString before = league.dump();
    EXPECT_THROW(RunAllCalculations(league.store()), Error);
    EXPECT_EQ(league.dump(), before);
    EXPECT_EQ(league.store().CurrentSeasonTable(), QStringLiteral("2005"));
}

TEST(CalculationRun, ProgressPhaseOfTheRun)
{
    TestLeague league;
    league.addSeason(2003, numberedRows({{1}, {2}, {3}, {4}}));
    league.addSeason(2004, numberedRows({{50, 60}, {40, 70}, {30, 80}}));
    RecordingProgress progress;
    RunAllCalculations(league.store(), &progress);
    // 70 R + 2 P + 236 with P = 4 players in the league.
    EXPECT_EQ(progress.totals, (std::vector<int>{70 * 4 + 8 + 236, 70 * 3 + 8 + 236}));
    EXPECT_EQ(progress.finished, 2);
    // A run may report fewer steps than announced, but not more.
    EXPECT_LE(progress.advanced, progress.totals[0] + progress.totals[1]);
}

namespace {

// A season's statistic tables with their columns and rows in stored order, the order a reader
// without ORDER BY sees.
QString statisticTables(TestLeague &league, const QString &season)
{
    // The heading carries the column count, so a table with another number of columns differs even
    // if it holds no rows.
    QString text;
    for (const QString &table : {schema::dayWinnersTable(season), schema::dayLosersTable(season),
                                 schema::playerStatsTable(season)}) {
        Statement query(league.store().database(),
                        QStringLiteral("SELECT * FROM %1").arg(league.q(table)));
        query.exec();
        text += QStringLiteral("== %1 (%2)\n").arg(table).arg(query.columnCount());
        while (query.next()) {
            // A null value would turn into an empty string, so it is written out as NULL to tell
            // the two apart.
            QStringList cells;
            for (int c = 0; c < query.columnCount(); ++c)
                cells << (query.value(c).isNull() ? QStringLiteral("NULL")
                                                  : query.value(c).toString());
            text += cells.join(QLatin1Char('|')) + QLatin1Char('\n');
        }
    }
    return text;
}

// What changes when a table is created again: SQLite's schema counter, PostgreSQL's table oids.
QString schemaIdentity(TestLeague &league)
{
    // The result means something only when compared with another one from the same database. It
    // reveals a table dropped and created again with equal contents, which statisticTables cannot
    // see.
    const bool postgres = league.store().dialect().engine() == SqlDialect::Engine::PostgreSQL;
    Statement query(league.store().database(),
                    postgres ? QStringLiteral("SELECT string_agg(CAST(oid AS TEXT), ',' ORDER BY "
                                              "oid) FROM pg_catalog.pg_class WHERE relkind = 'r'")
                             : QStringLiteral("PRAGMA schema_version"));
    query.exec();
    return query.next() ? query.textValue(0) : QString();
}

} // namespace

// A whole run leaves a statistic table that holds its rows alone and makes every other one as
// a new run would: whatever was edited by hand, the tables end as they were calculated.
TEST(CalculationRun, RecalculationRewritesOnlyStatisticTablesThatDiffer)
{
    struct Edit {
        const char *what;
        const char *table; // after the year
        const char *sql;   // %1: the table
    };
    // Together the edits touch a value, the number of rows, their order, a null and the columns.
    // The reordering moves the row of day 1 to the end by way of a helper table, so the contents
    // stay equal and only the stored order differs.
    const Edit edits[] = {
        {"a changed value", "Tagessieger", "UPDATE %1 SET \"Punkte\" = \"Punkte\" + 1"},
        {"a missing row", "Tagesletzter", "DELETE FROM %1 WHERE \"Spieltag\" = 1"},
        {"an extra row", "Tagessieger", "INSERT INTO %1 VALUES (9, 9, 9)"},
        {"rows in another order", "Tagesletzter",
         "CREATE TABLE \"Umstellung\" AS SELECT * FROM %1 WHERE \"Spieltag\" = 1; "
         "DELETE FROM %1 WHERE \"Spieltag\" = 1; "
         "INSERT INTO %1 SELECT * FROM \"Umstellung\"; DROP TABLE \"Umstellung\""},
        {"an empty value", "Siege_Letzter", "UPDATE %1 SET \"Platz\" = NULL"},
        {"an extra column", "Siege_Letzter", "ALTER TABLE %1 ADD COLUMN \"Extra\" INTEGER"},
    };
    TestLeague league;
    league.addSeason(2004, numberedRows({{80, 20, 50}, {30, 90, 50}, {30, 20, 70}}));
    calculate(league, 2004);
    const QString season = QStringLiteral("2004");
    const QString calculated = statisticTables(league, season);
    const QString identity = schemaIdentity(league);
    // Runs again on unchanged points; afterwards the contents and the schema identity must both be
    // as before.
    calculate(league, 2004);
    EXPECT_EQ(statisticTables(league, season), calculated);
    EXPECT_EQ(schemaIdentity(league), identity) << "an unchanged season changes no table";

    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.what);
        const QString table = league.q(season + QLatin1String(edit.table));
        // Puts the table name in first and then splits, so that execSql gets one statement at a
        // time. An edit must therefore not contain "; " inside a statement.
        for (const QString &sql :
             QString::fromUtf8(edit.sql).arg(table).split(QLatin1String("; "), Qt::SkipEmptyParts))
            execSql(league.store().database(), sql);
        // Makes sure the edit really shows in the dump. Without this, an edit without effect would
        // let the final comparison pass for nothing.
        ASSERT_NE(statisticTables(league, season), calculated);
        // Also restores the tables for the next edit, which starts from the calculated state
        // again.
        calculate(league, 2004);
        EXPECT_EQ(statisticTables(league, season), calculated);
    }
}
