// What "Drucken" prints for each view, and the gap grids joined into one table.
#include "Error.h"
#include "views/ViewPrintJobs.h"

#include <gtest/gtest.h>

#include <string>

using namespace orbisk;

namespace {

// Grids and views are built by hand and passed to PrintJobsFor, so what a view prints is checked
// without a league or a PDF. gridOf makes a header row and numbered data rows, viewOf puts grids
// under a view's name and title, and the tests look at the jobs that come back: which grids, in
// what order, under which title, with what orientation and scale. One test goes on through PlanJob
// to count the cells that land on pages, another reads row and column sizes through SizesOf.
Grid gridOf(const char *name, int dataRows, int columns = 3, const QString &prefix = {})
{
    Grid grid;
    grid.name = QString::fromLatin1(name);
    grid.fixedColumns = 2;
    grid.columnWidths.assign(static_cast<std::size_t>(columns), 50);
    grid.rowHeight = 20;
    grid.headerRowHeight = 20;
    std::vector<GridCell> header(static_cast<std::size_t>(columns));
    header[0].text = QStringLiteral("Platz");
    grid.rows.push_back(header);
    for (int r = 1; r <= dataRows; ++r) {
        std::vector<GridCell> row(static_cast<std::size_t>(columns));
        // Column 1 holds the row's number behind the prefix, so prefix a with 25 rows gives a1 to
        // a25 and a joined table shows where each row came from. The index needs columns to be at
        // least 2.
        row[1].text = prefix + QString::number(r);
        grid.rows.push_back(row);
    }
    return grid;
}

View viewOf(const char *name, const char *title, std::vector<Grid> grids)
{
    View view;
    view.view = QString::fromLatin1(name);
    // Titles are read as UTF-8 because some hold umlauts, such as Endstände; the view names are
    // plain ASCII.
    view.title = QString::fromUtf8(title);
    view.grids = std::move(grids);
    return view;
}

// What one job must look like. Scale 0 marks a job fitted to the page, 0.6 a fixed scale.
struct ExpectedJob {
    const char *title;
    const char *grid;
    Orientation orientation;
    double scale;
};

} // namespace

TEST(PrintJobs, GapGridsJoinIntoOneTable)
{
    const std::vector<Grid> gaps = {gridOf("Gap0", 25, 5, QStringLiteral("a")),
                                    gridOf("Gap1", 25, 5, QStringLiteral("b")),
                                    gridOf("Gap2", 25, 5, QStringLiteral("c"))};
    const std::vector<PrintJob> jobs = PrintJobsFor(*FindView(QStringLiteral("gesamtabstand")),
                                                    viewOf("gesamtabstand", "Abstand", gaps));
    ASSERT_EQ(jobs.size(), 1u);
    const Grid &table = jobs.front().grid;
    // Each grid brings 26 rows, its own header included. One header is kept, so 1 + 3 x 25 = 76.
    ASSERT_EQ(table.rowCount(), 76); // one header row, 75 data rows
    EXPECT_EQ(table.text(0, 0), QStringLiteral("Platz"));
    EXPECT_EQ(table.text(1, 1), QStringLiteral("a1"));
    EXPECT_EQ(table.text(1, 25), QStringLiteral("a25"));
    // text takes the column first, then the row. Rows 1 to 25 come from Gap0, so row 26 must be b1
    // and not a second header.
    EXPECT_EQ(table.text(1, 26), QStringLiteral("b1"));
    EXPECT_EQ(table.text(1, 75), QStringLiteral("c25"));
    EXPECT_EQ(gaps[0].rowCount(), 26) << "the grids on the page keep their rows";

    // Printed as one table: one header, every data row once.
    PrinterMetrics a4;
    a4.portrait = {72, 72, 0, 0, 595, 842};
    a4.landscape = {72, 72, 0, 0, 842, 595};
    const PagePlan plan = PlanJob(jobs.front(), a4, [](int points) { return points; });
    int headers = 0;
    int cells = 0;
    for (const PrintedPage &page : plan.pages) {
        for (const PrintedCell &cell : page.cells) {
            ++cells;
            // The comparison counts as 1 for the top left header cell. A header repeated on a
            // second page would bring the sum to 2.
            headers += cell.row == 0 && cell.column == 0;
        }
    }
    EXPECT_EQ(headers, 1);
    // 380 cells, header included. A row left out or printed twice would change the sum by 5.
    EXPECT_EQ(cells, 76 * 5);
}

TEST(PrintJobs, JobsByView)
{
    const auto one = [](const char *grid) { return std::vector<Grid>{gridOf(grid, 3)}; };
    // An all-time view may print under a title of its own, such as Tagesletzter for the view
    // Tagesletzte. endstaende prints just the first of its two grids, bestwerte prints the
    // personal grids first although the view holds them last, and a view without grids gives no
    // jobs.
    const struct {
        const char *view;
        View content;
        std::vector<ExpectedJob> jobs;
    } cases[] = {
        {"gesamtpunkte",
         viewOf("gesamtpunkte", "Gesamtpunkte", one("Grid_Statistik_GPunkte")),
         {{"Gesamtpunkte", "Grid_Statistik_GPunkte", Orientation::Landscape, 0}}},
        {"tagessiege",
         viewOf("tagessiege", "Tagessiege", one("Grid_Statistik_Tagesiege")),
         {{"Tagessiege", "Grid_Statistik_Tagesiege", Orientation::Portrait, 0}}},
        {"tagesletzte",
         viewOf("tagesletzte", "Tagesletzte", one("Grid_Statistik_Tageletzte")),
         {{"Tagesletzter", "Grid_Statistik_Tageletzte", Orientation::Portrait, 0}}},
        {"tabellenfuehrer",
         viewOf("tabellenfuehrer", "Orbisk Tabellenführer", one("Grid_Statistik_Fuehrender")),
         {{"Orbisk Führender", "Grid_Statistik_Fuehrender", Orientation::Portrait, 0}}},
        {"tabellenletzter",
         viewOf("tabellenletzter", "Orbisk Tabellenletzter", one("Grid_Statistik_Letzter")),
         {{"Orbisk Letzter", "Grid_Statistik_Letzter", Orientation::Portrait, 0}}},
        {"zahlemann",
         viewOf("zahlemann", "Orbisk Zahlemann", one("Grid_Statistik_Zahlemann")),
         {{"Zahlemann", "Grid_Statistik_Zahlemann", Orientation::Portrait, 0}}},
        {"schnapszahlen",
         viewOf("schnapszahlen", "Schnapsnasen", one("Grid_Statistik_Schnapszahl")),
         {{"Schnapszahl", "Grid_Statistik_Schnapszahl", Orientation::Portrait, 0}}},
        {"endstaende",
         viewOf("endstaende", "Endstände",
                {gridOf("Grid_Statistik_Endstaende", 9), gridOf("Grid_Endstaende_Spieler", 1)}),
         {{"Endstände", "Grid_Statistik_Endstaende", Orientation::Portrait, 0.6}}},
        {"bestwerte",
         viewOf("bestwerte", "Zahlenwerte",
                {gridOf("Grid_Statistik_Bestwert", 25), gridOf("Grid_Statistik_Badwert", 25),
                 gridOf("Grid_Statistik_PersBestwert", 4),
                 gridOf("Grid_Statistik_PersBadwert", 4)}),
         {{"Persönliche Bestwerte", "Grid_Statistik_PersBestwert", Orientation::Portrait, 0},
          {"Persönliche Negativewerte", "Grid_Statistik_PersBadwert", Orientation::Portrait, 0},
          {"Orbisk Bestwerte", "Grid_Statistik_Bestwert", Orientation::Portrait, 0},
          {"Orbisk Negativewerte", "Grid_Statistik_Badwert", Orientation::Portrait, 0}}},
        // Season views: each grid under the view's title, portrait, fitted.
        {"punkte",
         viewOf("punkte", "Punkte", one("Grid_Punkte")),
         {{"Punkte", "Grid_Punkte", Orientation::Portrait, 0}}},
        {"tagessieger",
         viewOf("tagessieger", "Tagessieger / Tagesletzter",
                {gridOf("Grid_Tagessieger", 2), gridOf("Grid_Tagesletzter", 2)}),
         {{"Tagessieger / Tagesletzter", "Grid_Tagessieger", Orientation::Portrait, 0},
          {"Tagessieger / Tagesletzter", "Grid_Tagesletzter", Orientation::Portrait, 0}}},
        {"ahnengallerie", viewOf("ahnengallerie", "Sieger", {}), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view);
        // The slug has to be a registered one, since the pointer from FindView is dereferenced at
        // once.
        const std::vector<PrintJob> jobs =
            PrintJobsFor(*FindView(QString::fromLatin1(c.view)), c.content);
        // An ASSERT, because the loop below indexes c.jobs by the number of jobs returned.
        ASSERT_EQ(jobs.size(), c.jobs.size());
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            SCOPED_TRACE("job " + std::to_string(i + 1));
            EXPECT_EQ(jobs[i].title, QString::fromUtf8(c.jobs[i].title));
            EXPECT_EQ(jobs[i].grid.name, QString::fromLatin1(c.jobs[i].grid));
            EXPECT_EQ(jobs[i].orientation, c.jobs[i].orientation);
            // Doubles compared exactly: the scale must be the very value 0 or 0.6, not one
            // computed close to it.
            EXPECT_EQ(jobs[i].scale, c.jobs[i].scale);
            EXPECT_EQ(jobs[i].leftMargin, 10);
            EXPECT_EQ(jobs[i].topMargin, 10);
        }
    }
}

TEST(PrintJobs, AllTimeViewWithoutItsGridFails)
{
    try {
        // The view does hold a grid, but not the one tagessiege prints. The error must name the
        // absent grid; an empty list of jobs would not do.
        PrintJobsFor(*FindView(QStringLiteral("tagessiege")),
                     viewOf("tagessiege", "Tagessiege", {gridOf("Grid_Anders", 2)}));
        // FAIL returns from the test without throwing an Error, so the catch below cannot take it
        // for the expected one.
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Grid_Statistik_Tagesiege")));
    }
}

TEST(PrintJobs, SizesAreTheGridsOwnAndTextsAreClipped)
{
    Grid grid = gridOf("Grid_Punkte", 2);
    grid.headerRowHeight = 24;
    grid.rowHeight = 16;
    grid.columnWidths = {150, 25}; // the third column takes a string grid's default width
    // A text wider than its column keeps the column's width: the page clips it in its cell.
    grid.cell(1, 2).text = QStringLiteral("1234567890");
    const GridSizes sizes = SizesOf(grid);
    EXPECT_EQ(sizes.columnWidths, (std::vector<int>{150, 25, 64}));
    // Row 0 takes headerRowHeight, the two data rows rowHeight.
    EXPECT_EQ(sizes.rowHeights, (std::vector<int>{24, 16, 16}));
    EXPECT_EQ(sizes.fixedColumns, 2);
    EXPECT_EQ(sizes.fixedRows, 1);
}
