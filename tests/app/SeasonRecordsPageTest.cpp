// The view "Zahlenwerte" in the window: the top lists and personal records as the grids show
// them, the menu pick, selection across the grids and sorting the personal grids.
#include "FourGridFixture.h"

#include "pages/SeasonRecordsPage.h"

using namespace orbisk;
using namespace orbisk::test;
using Place = orbisk::app::SeasonRecordsPage::Place;

namespace {

// Runs the records view on small made-up seasons and compares what its four grids show with rows
// written out by hand. Each entry of the case table carries a season, a grid and the rows expected
// there. The parameterized test stores that season, opens the window, picks the view and compares
// one stretch of the grid. The remaining tests cover filling, selection across the grids and
// sorting. The season has to be in the league before open() is called.
const QString kAnna = QStringLiteral("Anna Berg");
const QString kJuergen = QStringLiteral("Jürgen Groß");
const QString kUwe = QStringLiteral("Uwe Lange");
const QString kZoe = QStringLiteral("Zoe Ziegler");

// Builds a row of a top list as its four cells show it. The rank is text because a tied row below
// the first leaves it empty: top("", kUwe, 171, 5) gives "", "Uwe Lange", "171", "5. Spieltag".
QStringList top(const char *rank, const QString &name, int points, int day)
{
    return {QString::fromLatin1(rank), name, QString::number(points),
            QStringLiteral("%1. Spieltag").arg(day)};
}

// The personal grids have no rank column, so the name is in column 0 here and in column 1 in the
// top lists.
QStringList personal(const QString &name, int points, int day)
{
    return {name, QString::number(points), QStringLiteral("%1. Spieltag").arg(day)};
}

// Three players share the best score 171; Zoe also has the next best, 150.
std::vector<Row> tiedAt171()
{
    // The second argument of scores() is the score on the days not listed. Jürgen has 5 on every
    // day, which keeps him out of the best list and lets him fill the worst one.
    return {{kAnna, scores({{2, 171}}, 10)},
            {kUwe, scores({{5, 171}}, 10)},
            {kZoe, scores({{1, 171}, {3, 150}}, 10)},
            {kJuergen, scores({}, 5)}};
}

// Scores 200 down to 182 on days 1 to 19, 150 on days 20 to 23, 140 on day 24.
std::vector<Row> twentyAndThreeTies()
{
    std::map<int, int> days;
    // Nineteen different scores take ranks 1 to 19 with one entry each: day 1 gives 200, day 19
    // gives 182.
    for (int d = 1; d <= 19; ++d)
        days[d] = 201 - d;
    // Four equal scores lie across the limit of 20, so entries 20 to 23 have to stay together.
    for (int d = 20; d <= 23; ++d)
        days[d] = 150;
    // Would be entry 24. It must be missing, which the row count proves: 23 entries and the header
    // make 24 rows.
    days[24] = 140;
    return {{kAnna, scores(days, 3)}};
}

// One season and what one grid shows of it. The expected rows may be just a part of the grid, so
// rowCount is checked separately to catch rows too many or too few outside that part.
struct RecordsCase {
    const char *name;
    std::vector<Row> rows;
    int lastMatchday;
    Place grid;
    int firstRow; // the grid row the expected rows start at
    std::vector<QStringList> expected;
    int rowCount; // the grid's rows, header included
};

// Lets GoogleTest print the case's name in its messages instead of the raw bytes of the struct.
std::ostream &operator<<(std::ostream &os, const RecordsCase &c)
{
    return os << c.name;
}

std::vector<RecordsCase> recordsCases()
{
    // A list with a single row, the header of a top list. Its day column has no caption.
    const std::vector<QStringList> header = {
        {QStringLiteral("Pl."), QStringLiteral("Name"), QStringLiteral("Pkt"), QString()}};
    // In the first case the equal 171s are expected as Zoe, Uwe, Anna, the reverse of the order in
    // which the rows are given and not sorted by day (1, 5, 2). Three entries share rank 1, so the
    // next one is 4. In the worst list of the season in progress, 25 rows are the header, four
    // scores and 20 empty rows.
    return {
        {"three-way tie at 171: rank 1 once, the latest first, then rank 4",
         tiedAt171(),
         34,
         Place::Bestmarke,
         0,
         {header[0], top("1", kZoe, 171, 1), top("", kUwe, 171, 5), top("", kAnna, 171, 2),
          top("4", kZoe, 150, 3), top("5", kZoe, 10, 34)},
         31}, // the ties at 10 fill the list up to its 30 entries
        {"the 20th and three more tied: 23 entries, not the 24th",
         twentyAndThreeTies(),
         34,
         Place::Bestmarke,
         19,
         {top("19", kAnna, 182, 19), top("20", kAnna, 150, 23), top("", kAnna, 150, 22),
          top("", kAnna, 150, 21), top("", kAnna, 150, 20)},
         24},
        {"a season in progress: only the days played are in the worst list",
         {{kAnna, {30, 40}}, {kUwe, {20, 50}}},
         2,
         Place::Negativ,
         1,
         {top("1", kUwe, 20, 1),
          top("2", kAnna, 30, 1),
          top("3", kAnna, 40, 2),
          top("4", kUwe, 50, 2),
          {QString(), QString(), QString(), QString()}},
         25}, // the list's start entries below the scores are empty rows
        {"a season in progress: the personal worst is the worst day played",
         {{kAnna, {30, 40}}, {kUwe, {20, 50}}},
         2,
         Place::NMPersoenlich,
         0,
         {{QStringLiteral("Name"), QStringLiteral("Pkt"), QString()},
          personal(kUwe, 20, 1),
          personal(kAnna, 30, 1)},
         3},
        {"a personal best reached twice shows the first day",
         {{kAnna, scores({{3, 60}, {9, 60}}, 20)}, {kUwe, scores({{4, 70}}, 25)}},
         34,
         Place::BMPersoenlich,
         1,
         {personal(kUwe, 70, 4), personal(kAnna, 60, 3)},
         3},
        {"personal worst by rising points",
         {{kAnna, scores({{7, -3}}, 20)},
          {kUwe, scores({{4, -9}}, 25)},
          {kZoe, scores({{2, 12}}, 30)}},
         34,
         Place::NMPersoenlich,
         1,
         {personal(kUwe, -9, 4), personal(kAnna, -3, 7), personal(kZoe, 12, 2)},
         4},
    };
}

} // namespace

class SeasonRecordsPageTest : public FourGridFixture {
protected:
    app::SeasonRecordsPage *records() const { return window->seasonRecordsPage(); }
    // Call it after the season is stored. A failed ASSERT in here ends only this helper, not the
    // test that called it.
    void open()
    {
        openWindow();
        ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    }
};

// Adds just the parameter interface, because the fixture already brings testing::Test with it;
// TestWithParam would bring it in a second time.
class RecordsGridsTest : public SeasonRecordsPageTest,
                         public testing::WithParamInterface<RecordsCase> {};

TEST_P(RecordsGridsTest, ShowsTheListsAsComputed)
{
    const RecordsCase &c = GetParam();
    league.addSeason(2003, c.rows, c.lastMatchday);
    open();
    pick("Menu_Zahlenwerte");
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();

    const std::vector<QStringList> shown = shownRows(records(), c.grid);
    ASSERT_EQ(static_cast<int>(shown.size()), c.rowCount);
    // Guards the iterators below against running past the end. The case with the 20th place uses
    // the full length: 19 + 5 = 24 rows.
    ASSERT_LE(c.firstRow + c.expected.size(), shown.size());
    const std::vector<QStringList> part(shown.begin() + c.firstRow,
                                        shown.begin() + c.firstRow +
                                            static_cast<std::ptrdiff_t>(c.expected.size()));
    EXPECT_EQ(part, c.expected);
}

// Each case runs as a test of its own, numbered from 0, so a failed ASSERT in one does not stop
// the others.
INSTANTIATE_TEST_SUITE_P(Cases, RecordsGridsTest, testing::ValuesIn(recordsCases()));

TEST_F(SeasonRecordsPageTest, MenuPickFillsOnceShowsAndTicks)
{
    addTwoSeasons(league);
    open();
    // Created after the window is open, so it counts the fills caused by the picks below.
    QSignalSpy filled(records(), &app::FourGridPage::filled);
    pick("Menu_Zahlenwerte");
    EXPECT_EQ(filled.count(), 1);
    EXPECT_EQ(shownPage(), QStringLiteral("tsZahlenwerte"));
    EXPECT_EQ(text("lbinfo"), QStringLiteral("Zahlenwerte"));
    EXPECT_EQ(checkedStatistik(), QStringList({QStringLiteral("Menu_Zahlenwerte")}));
    for (const char *hidden : {"Bt_Grafik", "bt_Abstand", "Warten_ProgressBar"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    EXPECT_TRUE(visible("lbSaison"));
    EXPECT_TRUE(visible("bt_Drucken")); // every table prints
    EXPECT_EQ(records()->heading(0)->text(), QStringLiteral("Bestmarke"));
    EXPECT_EQ(records()->heading(1)->text(), QStringLiteral("Negativmarke"));
    // Nothing is read from the statistic tables, so nothing is calculated either.
    EXPECT_FALSE(league.store().TableExists(QStringLiteral("2003Tagessieger")));

    // Leaving the view and coming back in the same season shows the grids as they were filled; the
    // count stays at 1.
    pick("Menu_Tagessieger");
    pick("Menu_Zahlenwerte");
    EXPECT_EQ(filled.count(), 1);
}

TEST_F(SeasonRecordsPageTest, NameClickSelectsInAllFourGridsAndTicksTheEntry)
{
    league.addSeason(2003, tiedAt171());
    open();
    pick("Menu_Zahlenwerte");
    // Row 0 is the header and Zoe is first among the tied, so Uwe is in row 2.
    clickGrid(records(), Place::Bestmarke, 1, 2); // Uwe, 171 on day 5
    EXPECT_EQ(window->selectedPlayerName(), kUwe);
    EXPECT_EQ(window->selectedRow(), 2);
    EXPECT_EQ(checkedPlayers(), QStringList({kUwe}));
    // Uwe's one entry in the best list; the 10-point entries below are all Zoe's.
    EXPECT_EQ(highlightedRows(records(), Place::Bestmarke), std::vector<int>({2}));
    // A personal grid has one row for each player, so exactly one is highlighted, wherever it
    // stands.
    EXPECT_EQ(highlightedRows(records(), Place::BMPersoenlich).size(), 1u);
    EXPECT_EQ(highlightedRows(records(), Place::NMPersoenlich).size(), 1u);
    // Jürgen's 5s fill the worst list; Uwe is not in it.
    EXPECT_TRUE(highlightedRows(records(), Place::Negativ).empty());
    // The selection is shown by whole rows; no single cell may stay marked.
    EXPECT_FALSE(anyCellMarked(records()));

    // The top lists answer only their name cells: the header and other cells change nothing.
    const std::vector<std::pair<int, int>> inert = {{1, 0}, {2, 0}, {0, 1}, {2, 3}};
    // Column and row in turn: the name header, the points header, a rank cell and a points cell.
    for (const auto &[c, r] : inert) {
        clickGrid(records(), Place::Negativ, c, r);
        EXPECT_EQ(window->selectedPlayerName(), kUwe) << c << ',' << r;
    }
    EXPECT_EQ(column(records(), Place::Negativ, 1).first(), kJuergen);

    // In a personal grid the name is in column 0, and a click there replaces the earlier
    // selection.
    clickGrid(records(), Place::NMPersoenlich, 0, 1);
    EXPECT_EQ(window->selectedPlayerName(), records()->grid(Place::NMPersoenlich).text(0, 1));
    EXPECT_EQ(checkedPlayers(), QStringList({window->selectedPlayerName()}));
}

TEST_F(SeasonRecordsPageTest, HeaderClickSortsAPersonalGridAndKeepsTheHighlight)
{
    league.addSeason(2003, {{kAnna, scores({{7, -3}}, 20)},
                            {kUwe, scores({{4, -9}}, 25)},
                            {kZoe, scores({{2, 12}}, 30)}});
    open();
    pick("Menu_Zahlenwerte");
    // Before any click the grid rises by worst score: -9, -3, 12.
    EXPECT_EQ(column(records(), Place::NMPersoenlich, 0), QStringList({kUwe, kAnna, kZoe}));
    // The name is picked in a different grid from the one sorted below, so the highlight has to be
    // carried over by player and not by row number.
    clickGrid(records(), Place::BMPersoenlich, 0, 1);
    const QString selected = window->selectedPlayerName();
    ASSERT_FALSE(selected.isEmpty());

    // Descending on a header click: the highest worst score first.
    clickGrid(records(), Place::NMPersoenlich, 1, 0);
    // Now 12, -3, -9.
    EXPECT_EQ(column(records(), Place::NMPersoenlich, 0), QStringList({kZoe, kAnna, kUwe}));
    // column() leaves out the header, hence the 1 added to get a grid row. Zoe, for example, moves
    // from row 3 to index 0, which is row 1.
    const int row =
        static_cast<int>(column(records(), Place::NMPersoenlich, 0).indexOf(selected)) + 1;
    EXPECT_EQ(window->selectedRow(), row);
    EXPECT_EQ(highlightedRows(records(), Place::NMPersoenlich), std::vector<int>({row}));
    EXPECT_FALSE(anyCellMarked(records()));
}
