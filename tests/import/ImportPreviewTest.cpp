// What an import would change, before it changes anything.
#include "import/ImportPreview.h"

#include "Error.h"
#include "ImportFiles.h"
#include "RunCli.h"
#include "TestLeague.h"
#include "calc/Calculation.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace orbisk;
using orbisk::test::Row;
using orbisk::test::TestLeague;
using orbisk::test::writeFile;

namespace {

// `days` points made from a seed, so that rows differ.
std::vector<int> pointsOf(int seed, int days)
{
    // Depends on the seed and the day alone, so a shorter list is the start of a longer one with
    // the same seed. Seed 1 gives 38, 45, 52 for days 1 to 3, whether 3 or 20 days are asked for.
    // The tests rely on this to lengthen or shorten a season without correcting the days both
    // lists share.
    std::vector<int> points;
    for (int d = 1; d <= days; ++d)
        points.push_back((seed * 31 + d * 7) % 80);
    return points;
}

// A season workbook as CSV: a heading row, then one row per player.
QByteArray workbookOf(const std::vector<Row> &rows)
{
    // The heading names all 34 match days however few points the rows hold, so the last match day
    // has to come from the points. Names are written without quoting: a name with a comma would
    // shift the points by a column.
    QByteArray csv = "Name";
    for (int d = 1; d <= 34; ++d)
        csv += ',' + QByteArray::number(d);
    for (const Row &row : rows) {
        // The line break comes before each row, which puts the first player in sheet row 2, below
        // the heading. The warning that names cell A2 depends on that.
        csv += '\n' + row.name.toUtf8();
        for (int points : row.points)
            csv += ',' + QByteArray::number(points);
    }
    return csv + '\n';
}

// Every test gets a new fixture object, so a calculation or an extra season in one test is not
// seen by the next. SetUp stores 2004 without calculating it; tests about calculated days call
// calculate2004() before preview().
class ImportPreviewTest : public testing::Test {
protected:
    // Anna, Bodo and Carla, 17 match days of 2004 stored.
    void SetUp() override { league.addSeason(2004, stored2004()); }
    // With the default 17 days this equals what SetUp stored. Passing 20 adds days 18 to 20 and
    // passing 15 leaves out days 16 and 17, with the remaining points unchanged.
    static std::vector<Row> stored2004(int days = 17)
    {
        return {{QStringLiteral("Anna Berg"), pointsOf(1, days)},
                {QStringLiteral("Bodo Bär"), pointsOf(2, days)},
                {QStringLiteral("Carla Lind"), pointsOf(3, days)}};
    }
    ImportPreview preview(const std::vector<Row> &rows, const char *year = "2004")
    {
        // The file name is the same each time and opening it for writing empties it, so a second
        // preview in one test reads its own rows and nothing of the first workbook.
        const QString path =
            writeFile(dir.filePath(QStringLiteral("kicker.csv")), workbookOf(rows));
        const SeasonImportPlan plan =
            readSeasonImport(league.store(), QString::fromLatin1(year), path);
        // Goes through the real reader and then compares the plan with the store as it is at this
        // moment, so anything a test adds or calculates must come before the call.
        return previewSeasonImport(league.store(), plan);
    }
    void calculate2004() { CalculateSeason(league.store(), 2004); }

    static const PreviewRow *rowNamed(const ImportPreview &preview, const QString &name)
    {
        // The returned pointer points into preview.rows, so the preview must outlive it. A missing
        // name is recorded as a failure without ending the test; callers check for nullptr before
        // they use the row.
        for (const PreviewRow &row : preview.rows) {
            if (row.name == name)
                return &row;
        }
        ADD_FAILURE() << "no row " << name.toStdString();
        return nullptr;
    }
    static std::vector<ImportWarningKind> warningKinds(const ImportPreview &preview)
    {
        // Keeps the order of the warnings. Comparisons with this list therefore fix the order too,
        // which lets tests pick out a text by its index.
        std::vector<ImportWarningKind> kinds;
        for (const ImportWarning &warning : preview.warnings)
            kinds.push_back(warning.kind);
        return kinds;
    }
    // The colour name of each data cell of a grid row, e.g. "clLime".
    static QStringList colourNames(const Grid &grid, int row)
    {
        // Column 0 holds the player's name, so the cells start at 1 and column c is match day c.
        // Note that cell() and text() take the column first, then the row.
        QStringList names;
        for (int c = 1; c < grid.columnCount(); ++c)
            names << grid.cell(c, row).colour.name();
        return names;
    }

    TestLeague league;
    QTemporaryDir dir;
};

TEST_F(ImportPreviewTest, FirstImportOfASeasonIsAllNew)
{
    // SetUp stores 2004 alone, so 2005 has nothing to compare with, although the league already
    // knows Anna from 2004.
    const ImportPreview p = preview({{QStringLiteral("Anna Berg"), pointsOf(1, 3)},
                                     {QStringLiteral("Neu Ling"), pointsOf(9, 3)}},
                                    "2005");
    EXPECT_FALSE(p.seasonExists);
    EXPECT_EQ(p.lastMatchdayBefore, 0);
    EXPECT_EQ(p.lastMatchdayAfter, 3);
    ASSERT_EQ(p.rows.size(), 2u);
    // The kind is about the season, not the league: Anna counts as New here even though she has a
    // number. That is also why the summary below speaks of 2 new players.
    for (const PreviewRow &row : p.rows)
        EXPECT_EQ(row.kind, PreviewRowKind::New);
    EXPECT_NE(p.rows[0].spielerNr, 0); // Anna is in the league
    EXPECT_EQ(p.rows[1].spielerNr, 0); // the import adds Neu Ling
    EXPECT_TRUE(p.warnings.empty());
    EXPECT_FALSE(p.needsCalculation);
    EXPECT_EQ(
        ImportPreviewSummary(p),
        QStringLiteral("Neue Saison 2005/06: 3 Spieltage neu, 0 Korrekturen, 2 neue Spieler"));
    const Grid grid = ImportPreviewGrid(p);
    // A heading row and two players make 3 rows; the name and 3 match days make 4 columns. The
    // heading's 34 days do not widen the grid.
    ASSERT_EQ(grid.rowCount(), 3);
    ASSERT_EQ(grid.columnCount(), 4);
    EXPECT_EQ(grid.text(0, 2), QStringLiteral("Neu Ling"));
    // Row 2 is Neu Ling and column 3 is match day 3: (9 * 31 + 3 * 7) % 80 = 60.
    EXPECT_EQ(grid.text(3, 2), QString::number(pointsOf(9, 3)[2]));
    EXPECT_EQ(colourNames(grid, 1), QStringList(3, QStringLiteral("clLime")));
    EXPECT_EQ(grid.cell(0, 1).colour.name(), QStringLiteral("clLime"));
}

TEST_F(ImportPreviewTest, ThreeMoreMatchdaysAreNewAndNeedNoNewCalculation)
{
    // Calculates up to match day 17, the last one stored. Days 18 to 20 of the workbook lie behind
    // that, so they leave the calculated results valid and needsCalculation stays false.
    calculate2004();
    const ImportPreview p = preview(stored2004(20));
    EXPECT_EQ(p.calculatedMatchday, 17);
    EXPECT_EQ(p.newMatchdays(), 3);
    EXPECT_EQ(p.correctionCount(), 0);
    EXPECT_EQ(p.movedCount(), 0);
    EXPECT_TRUE(p.warnings.empty());
    EXPECT_FALSE(p.needsCalculation);
    EXPECT_EQ(ImportPreviewSummary(p),
              QStringLiteral("3 Spieltage neu, 0 Korrekturen, 0 neue Spieler"));
    const Grid grid = ImportPreviewGrid(p);
    ASSERT_EQ(grid.columnCount(), 21);
    // Days 1 to 17 are the same in store and workbook and keep the plain colour; the 3 added days
    // are marked as new.
    QStringList expected(17, QStringLiteral("clWindow"));
    expected << QStringList(3, QStringLiteral("clLime"));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(colourNames(grid, r), expected) << r;
    EXPECT_TRUE(grid.cell(0, 1).colour.isFixed());

    // The same workbook again changes nothing.
    const ImportPreview same = preview(stored2004());
    // Also shows that the first preview stored nothing: had its 20 days been written, going back
    // to 17 would now be a change.
    EXPECT_TRUE(same.changesNothing());
    EXPECT_EQ(ImportPreviewSummary(same),
              QStringLiteral("Keine Änderung: 0 Spieltage neu, 0 Korrekturen, 0 neue Spieler"));
}

TEST_F(ImportPreviewTest, ACorrectedPastMatchdayAsksForTheCalculationOnceCalculated)
{
    std::vector<Row> corrected = stored2004();
    // Index 1 is Bodo and index 4 is match day 5. His stored points are (2 * 31 + 5 * 7) % 80 =
    // 17, so the workbook says 24.
    const int before = corrected[1].points[4];
    corrected[1].points[4] = before + 7;

    // The uncalculated case has to run first, because the calculation stays in the store for the
    // rest of the test. The correction itself must look the same both times.
    for (const bool calculated : {false, true}) {
        SCOPED_TRACE(calculated ? "calculated" : "never calculated");
        if (calculated)
            calculate2004();
        const ImportPreview p = preview(corrected);
        EXPECT_EQ(p.correctionCount(), 1);
        const PreviewRow *bodo = rowNamed(p, QStringLiteral("Bodo Bär"));
        ASSERT_NE(bodo, nullptr);
        ASSERT_EQ(bodo->corrections.size(), 1u);
        EXPECT_EQ(bodo->corrections[0].matchday, 5);
        EXPECT_EQ(bodo->corrections[0].stored, before);
        EXPECT_EQ(bodo->corrections[0].imported, before + 7);
        EXPECT_EQ(ImportPreviewSummary(p),
                  QStringLiteral("0 Spieltage neu, 1 Korrektur, 0 neue Spieler"));
        const Grid grid = ImportPreviewGrid(p);
        // The cell shows both values, here 17→24, in column 5 for the match day and row 2 for
        // Bodo.
        EXPECT_EQ(grid.text(5, 2), QStringLiteral("%1→%2").arg(before).arg(before + 7));
        EXPECT_EQ(grid.cell(5, 2).colour.name(), QStringLiteral("clYellow"));
        // Day 5 lies within the 17 calculated days, so changing it outdates results, but only if
        // there are any.
        EXPECT_EQ(p.needsCalculation, calculated);
        EXPECT_EQ(warningKinds(p), calculated
                                       ? std::vector{ImportWarningKind::CalculatedDaysChanged}
                                       : std::vector<ImportWarningKind>{});
    }
}

TEST_F(ImportPreviewTest, ADroppedPlayerIsListedAndWarnedAbout)
{
    calculate2004();
    std::vector<Row> rows = stored2004();
    // Takes out Bodo, the second player. Anna and Carla remain as grid rows 1 and 2, and Bodo
    // follows as row 3.
    rows.erase(rows.begin() + 1);
    const ImportPreview p = preview(rows);
    ASSERT_EQ(p.rows.size(), 3u);
    const PreviewRow &bodo = p.rows.back(); // after the workbook's rows
    EXPECT_EQ(bodo.kind, PreviewRowKind::Missing);
    EXPECT_EQ(bodo.name, QStringLiteral("Bodo Bär"));
    EXPECT_EQ(bodo.storedRow, 2);
    EXPECT_EQ(p.movedCount(), 0); // Carla moves up a row, her order among the others stays
    // Losing a player also changes days that were calculated, hence two warnings. The missing
    // player's comes second, which the text check below relies on.
    EXPECT_EQ(warningKinds(p), (std::vector{ImportWarningKind::CalculatedDaysChanged,
                                            ImportWarningKind::PlayerMissing}));
    EXPECT_TRUE(p.warnings[1].text.contains(QStringLiteral("„Bodo Bär“")));
    EXPECT_EQ(ImportPreviewSummary(p),
              QStringLiteral("0 Spieltage neu, 0 Korrekturen, 0 neue Spieler, 1 Spieler fehlt"));
    const Grid grid = ImportPreviewGrid(p);
    EXPECT_EQ(grid.text(0, 3), QStringLiteral("Bodo Bär"));
    // A missing player's row shows the stored points that the import would drop, starting with (2
    // * 31 + 7) % 80 = 69.
    EXPECT_EQ(grid.text(1, 3), QString::number(pointsOf(2, 17)[0]));
    EXPECT_EQ(colourNames(grid, 3), QStringList(17, QStringLiteral("clRed")));
}

TEST_F(ImportPreviewTest, ANameThatDiffersOnlyInCaseOrBlanksIsWarnedAbout)
{
    // Covers other case, a doubled blank, a left-out blank and a trailing one. "Anna Bergs" has a
    // letter more, so it is a different name and gets no hint about Anna.
    const struct {
        const char *typed;
        bool warned;
    } cases[] = {
        {"anna berg", true},  {"Anna  Berg", true},  {"AnnaBerg", true},
        {"ANNA BERG ", true}, {"Anna Bergs", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<Row> rows = stored2004();
        rows[0].name = QString::fromUtf8(c.typed);
        const ImportPreview p = preview(rows);
        // The import would add a second player and drop Anna's row.
        EXPECT_EQ(p.rows[0].kind, PreviewRowKind::New);
        EXPECT_EQ(p.rows[0].spielerNr, 0);
        EXPECT_EQ(p.count(PreviewRowKind::Missing), 1);
        // Nothing is calculated in this test, so the dropped row brings no CalculatedDaysChanged
        // as it does for a dropped player after a calculation.
        std::vector<ImportWarningKind> expected{ImportWarningKind::PlayerMissing};
        if (c.warned)
            expected.push_back(ImportWarningKind::NameLikeStored);
        EXPECT_EQ(warningKinds(p), expected);
        if (c.warned) {
            // The text has to name both the stored player and the cell to look at. The altered
            // name is the first player, one row below the heading, hence A2.
            EXPECT_TRUE(p.warnings[1].text.contains(QStringLiteral("„Anna Berg“")) &&
                        p.warnings[1].text.contains(QStringLiteral("Zelle A2")))
                << p.warnings[1].text.toStdString();
        }
    }
}

TEST_F(ImportPreviewTest, AReorderedSheetMarksTheRowsThatMoved)
{
    league.addSeason(2005, {{QStringLiteral("Anna Berg"), pointsOf(1, 5)},
                            {QStringLiteral("Bodo Bär"), pointsOf(2, 5)},
                            {QStringLiteral("Carla Lind"), pointsOf(3, 5)},
                            {QStringLiteral("Dora Eck"), pointsOf(4, 5)}});
    // Expects the fewest rows that explain the new order. In 4, 1, 2, 3 the rows 1, 2, 3 still
    // follow each other, so Dora alone moved. In 1, 3, 2, 4 either Bodo or Carla could be the one;
    // the test settles on Carla, with 1, 2, 4 staying.
    const struct {
        const char *what;
        std::vector<int> order; // stored rows (1 …) in the workbook's order
        QStringList moved;
    } cases[] = {
        {"last to the top", {4, 1, 2, 3}, {QStringLiteral("Dora Eck")}},
        {"two swapped", {1, 3, 2, 4}, {QStringLiteral("Carla Lind")}},
        {"as stored", {1, 2, 3, 4}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Same names and points as stored above, so the position is the one thing that can differ.
        const std::vector<Row> stored = {{QStringLiteral("Anna Berg"), pointsOf(1, 5)},
                                         {QStringLiteral("Bodo Bär"), pointsOf(2, 5)},
                                         {QStringLiteral("Carla Lind"), pointsOf(3, 5)},
                                         {QStringLiteral("Dora Eck"), pointsOf(4, 5)}};
        std::vector<Row> rows;
        // The order counts from 1 and the vector from 0: a leading 4 takes stored[3], Dora.
        for (int index : c.order)
            rows.push_back(stored[static_cast<std::size_t>(index - 1)]);
        const ImportPreview p = preview(rows, "2005");
        QStringList moved;
        for (const PreviewRow &row : p.rows) {
            if (row.moved)
                moved << row.name;
        }
        EXPECT_EQ(moved, c.moved);
        EXPECT_EQ(p.correctionCount(), 0); // points are matched by player, not by row
        EXPECT_TRUE(p.warnings.empty());
        const Grid grid = ImportPreviewGrid(p);
        // Row 0 is the heading. The mark for a move sits on the name cell, apart from the colours
        // of the points.
        for (int r = 1; r < grid.rowCount(); ++r)
            EXPECT_EQ(grid.cell(0, r).colour.name(),
                      c.moved.contains(grid.text(0, r)) ? QStringLiteral("clAqua") : QString());
    }
}

TEST_F(ImportPreviewTest, TheLastMatchdayGoingDownDropsTheLaterPoints)
{
    calculate2004();
    // The workbook ends two days before the stored and calculated day 17. Days 16 and 17 would go,
    // so the calculation no longer fits.
    const ImportPreview p = preview(stored2004(15));
    EXPECT_EQ(p.lastMatchdayAfter, 15);
    EXPECT_TRUE(p.needsCalculation);
    EXPECT_EQ(warningKinds(p), (std::vector{ImportWarningKind::CalculatedDaysChanged,
                                            ImportWarningKind::LastMatchdayDown}));
    // Dropped days count as neither new nor corrected; the last part of the summary is what tells
    // of them.
    EXPECT_EQ(ImportPreviewSummary(p),
              QStringLiteral("0 Spieltage neu, 0 Korrekturen, 0 neue Spieler, letzter Spieltag "
                             "17 → 15"));
    const Grid grid = ImportPreviewGrid(p);
    // The grid is as wide as the longer of the two states: the name and 17 stored days, not 15.
    // The dropped days stay readable, for example Anna's day 17 with (31 + 17 * 7) % 80 = 70.
    ASSERT_EQ(grid.columnCount(), 18);
    EXPECT_EQ(grid.text(17, 1), QString::number(pointsOf(1, 17)[16]));
    EXPECT_EQ(grid.cell(16, 1).colour.name(), QStringLiteral("clRed"));
    EXPECT_EQ(grid.cell(15, 1).colour.name(), QStringLiteral("clWindow"));
}

TEST_F(ImportPreviewTest, DryRunPrintsTheChangesAndWritesNothing)
{
    calculate2004();
    // Prepares one change of each kind: day 18 is new, Anna's day 3 goes from 52 to 53, and Neu
    // Ling joins.
    std::vector<Row> rows = stored2004(18);
    rows[0].points[2] += 1;
    rows.push_back({QStringLiteral("Neu Ling"), pointsOf(5, 18)});
    const QString workbook =
        writeFile(dir.filePath(QStringLiteral("kicker2004.csv")), workbookOf(rows));
    const QString broken = writeFile(dir.filePath(QStringLiteral("kaputt.csv")), "Name,1\n");
    // Taken after the calculation, which writes to the store itself, and before the first run of
    // the program. Every dry run below is measured against this state.
    const QString before = league.dump();
    // The list ends in --workbook, so the first entry of args must be the workbook's path; further
    // options follow it.
    const auto run = [&](const QStringList &args) {
        return test::RunCli(QStringLiteral(ORBISK_CLI_PATH), league.path(),
                            QStringList{QStringLiteral("--database"), league.databasePath(),
                                        QStringLiteral("import"), QStringLiteral("--season"),
                                        QStringLiteral("2004"), QStringLiteral("--workbook")} +
                                args);
    };

    test::CliRun text = run({workbook, QStringLiteral("--dry-run")});
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("1 Spieltag neu, 1 Korrektur, 1 neuer Spieler")))
        << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("Anna Berg: Spieltag 3: ")));

    test::CliRun json = run({workbook, QStringLiteral("--dry-run"), QStringLiteral("--format"),
                             QStringLiteral("json")});
    EXPECT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
    // The correction on day 3 makes this true. The new day 18 alone would not, as it comes after
    // the last calculated day.
    EXPECT_EQ(object[QStringLiteral("needsCalculation")].toBool(), true);
    EXPECT_EQ(object[QStringLiteral("lastMatchday")][QStringLiteral("after")].toInt(), 18);
    EXPECT_EQ(object[QStringLiteral("newPlayers")][0][QStringLiteral("name")].toString(),
              QStringLiteral("Neu Ling"));
    // Anna is the one stored player whose points changed, so she is the first entry, with 53 as
    // the new value. A missing key would read as 0 and fail the comparison.
    const QJsonObject change = object[QStringLiteral("changedPoints")][0].toObject();
    EXPECT_EQ(change[QStringLiteral("matchdays")][0][QStringLiteral("new")].toInt(),
              rows[0].points[2]);

    // Without a player row the import would fail: so does the dry run, with the same error.
    test::CliRun failed = run({broken, QStringLiteral("--dry-run")});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.contains(QStringLiteral("keine Spielerzeile")))
        << failed.err.toStdString();
    EXPECT_TRUE(failed.out.isEmpty());
    // Checked after all three dry runs, including the failed one, and before the real import,
    // which is meant to change the store.
    EXPECT_EQ(league.dump(), before);

    // The real import then writes what the preview showed.
    test::CliRun imported = run({workbook});
    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    // Shows too that the dump notices an import, so the equality above does prove that the dry
    // runs wrote nothing.
    EXPECT_NE(league.dump(), before);
}

} // namespace
