// The view "Tagessieger / letzter" in the window: what its four grids show, the menu pick,
// selection across the grids, sorting the count grids and the season change.
#include "FourGridFixture.h"

#include "pages/DayWinnersPage.h"
#include "pages/SeasonRecordsPage.h"

#include <QMenu>
#include <QSqlQuery>

using namespace orbisk;
using namespace orbisk::test;
using Place = orbisk::app::DayWinnersPage::Place;

namespace {

const QString kAnna = QStringLiteral("Anna Berg");
const QString kJuergen = QStringLiteral("Jürgen Groß");
const QString kKarl = QStringLiteral("Karl Koch");
const QString kLena = QStringLiteral("Lena Lind");
const QString kUwe = QStringLiteral("Uwe Lange");
const QString kZoe = QStringLiteral("Zoe Ziegler");

QStringList row(const char *label, const QString &name, int points)
{
    // An empty label compares equal to the null string of an empty cell, since QString's == looks
    // at the characters only.
    return {QString::fromUtf8(label), name, QString::number(points)};
}

// Five players share day 1's best score; Lena is last on day 1 and wins day 2.
std::vector<Row> fiveTied()
{
    // The scores of day 2 are all different, so Anna with 20 is its only last and Lena with 80 its
    // only winner. Lena's win is therefore row 5 of the winner list, after the five of day 1; many
    // tests below use these row numbers.
    return {{kAnna, {60, 20}},    {kUwe, {60, 21}},  {kZoe, {60, 22}},
            {kJuergen, {60, 23}}, {kKarl, {60, 24}}, {kLena, {10, 80}}};
}

// One season and what the four grids must show for it. `wins` and `lasts` hold one entry for each
// entry of `rows`, in the same order, because the test pairs them by index.
struct DayCase {
    const char *name;
    std::vector<Row> rows;
    std::vector<QStringList> winners;
    std::vector<QStringList> losers;
    QStringList wins; // counts in season-row order
    QStringList lasts;
};

// GoogleTest prints the parameter of a failing case through this operator, so the report names the
// case instead of listing its bytes.
std::ostream &operator<<(std::ostream &os, const DayCase &c)
{
    return os << c.name;
}

std::vector<DayCase> dayCases()
{
    const QString n0 = QStringLiteral("0");
    const QString n1 = QStringLiteral("1");
    const QString n2 = QStringLiteral("2");
    // The limits are in the later cases. Of six tied winners only the first five are listed, and
    // the sixth, Lena, gets no win in the count either. A day with a best score of 1 or 0 has no
    // winner but still has a last: with scores 1 and 0 Uwe is last. If no day has a winner, the
    // list keeps one row of three empty cells.
    return {
        {"two winners on a day: the label in the first row only",
         {{kAnna, {50}}, {kUwe, {50}}, {kZoe, {30}}},
         {row("1. Spieltag", kAnna, 50), row("", kUwe, 50)},
         {row("1. Spieltag", kZoe, 30)},
         {n1, n1, n0},
         {n0, n0, n1}},
        {"five tied winners: five rows",
         fiveTied(),
         {row("1. Spieltag", kAnna, 60), row("", kUwe, 60), row("", kZoe, 60),
          row("", kJuergen, 60), row("", kKarl, 60), row("2. Spieltag", kLena, 80)},
         {row("1. Spieltag", kLena, 10), row("2. Spieltag", kAnna, 20)},
         {n1, n1, n1, n1, n1, n1},
         {n1, n0, n0, n0, n0, n1}},
        {"six tied winners: the list holds five",
         {{kAnna, {60}},
          {kUwe, {60}},
          {kZoe, {60}},
          {kJuergen, {60}},
          {kKarl, {60}},
          {kLena, {60}},
          {QStringLiteral("Max Maier"), {5}}},
         {row("1. Spieltag", kAnna, 60), row("", kUwe, 60), row("", kZoe, 60),
          row("", kJuergen, 60), row("", kKarl, 60)},
         {row("1. Spieltag", QStringLiteral("Max Maier"), 5)},
         {n1, n1, n1, n1, n1, n0, n0},
         {n0, n0, n0, n0, n0, n0, n1}},
        {"a day whose best score is 1 has no winner and no row",
         {{kAnna, {1, 30}}, {kUwe, {0, 20}}},
         {row("2. Spieltag", kAnna, 30)},
         {row("1. Spieltag", kUwe, 0), row("2. Spieltag", kUwe, 20)},
         {n1, n0},
         {n0, n2}},
        {"a season without any winner keeps one empty row",
         {{kAnna, {0}}, {kUwe, {0}}},
         {{QString(), QString(), QString()}},
         {row("1. Spieltag", kAnna, 0), row("", kUwe, 0)},
         {n0, n0},
         {n1, n1}},
    };
}

} // namespace

class DayWinnersPageTest : public FourGridFixture {
protected:
    app::DayWinnersPage *days() const { return window->dayWinnersPage(); }
    // A failing ASSERT leaves only this helper, not the test that called it. Tests that pick a
    // menu entry afterwards therefore check `errors` again where it matters.
    void open()
    {
        openWindow();
        ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    }
};

// WithParamInterface adds the parameter to a fixture that already derives from a test class, so
// the cases run in the same window set-up as the TEST_F tests.
class DayGridsTest : public DayWinnersPageTest, public testing::WithParamInterface<DayCase> {};

TEST_P(DayGridsTest, ShowsTheDaysAndCounts)
{
    league.addSeason(2003, GetParam().rows);
    open();
    pick("Menu_Tagessieger");
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(shownRows(days(), Place::Tagessieger), GetParam().winners);
    EXPECT_EQ(shownRows(days(), Place::Tagesletzter), GetParam().losers);
    // The count grids list the players in the order of the season's rows, so the names are
    // collected in that order and not by number of wins.
    QStringList names;
    for (const Row &r : GetParam().rows)
        names << r.name;
    const std::vector<std::pair<Place, QStringList>> counts = {
        {Place::TagessiegerAnzahl, GetParam().wins}, {Place::TagesletzterAnzahl, GetParam().lasts}};
    for (const auto &[place, expected] : counts) {
        // The count grids have a header as row 0; the two day lists have none and start with data
        // at row 0. Row numbers in the tests below differ by one between the two kinds for this
        // reason.
        std::vector<QStringList> rows = {{QStringLiteral("Name"), QStringLiteral("Anz.")}};
        for (int i = 0; i < names.size(); ++i)
            rows.push_back({names[i], expected[i]});
        EXPECT_EQ(shownRows(days(), place), rows) << static_cast<int>(place);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DayGridsTest, testing::ValuesIn(dayCases()));

TEST_F(DayWinnersPageTest, SeasonOfTwentyMatchDaysLabelsTwentyDays)
{
    league.addSeason(2003,
                     {{kAnna, pointsOf(1, 20)}, {kUwe, pointsOf(2, 20)}, {kZoe, pointsOf(3, 20)}});
    open();
    pick("Menu_Tagessieger");
    QStringList expected;
    for (int d = 1; d <= 20; ++d)
        expected << QStringLiteral("%1. Spieltag").arg(d);
    for (const Place place : {Place::Tagessieger, Place::Tagesletzter}) {
        QStringList labels = column(days(), place, 0);
        // Further players tied on a day have an empty label. Without them exactly one label for
        // each day must remain, in order, which shows that the list ends at day 20 for a season of
        // that length.
        labels.removeAll(QString());
        EXPECT_EQ(labels, expected) << static_cast<int>(place);
    }
}

TEST_F(DayWinnersPageTest, NeverCalculatedSeasonIsShownWithoutWriting)
{
    addTwoSeasons(league);
    open();
    TDatenmodul1 &store = league.store();
    // The dump is taken after the window has opened, so the comparison covers the menu pick alone.
    const QString before = league.dump();

    pick("Menu_Tagessieger");
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(league.dump(), before);
    // The dump compares the contents; this names the one table that a stored calculation would
    // have left behind.
    EXPECT_FALSE(store.TableExists(QStringLiteral("2003Tagessieger")));
    // The lists as a calculation would store them: 34 labelled days, a count for every row.
    QStringList labels = column(days(), Place::Tagessieger, 0);
    labels.removeAll(QString());
    EXPECT_EQ(labels.size(), 34);
    int wins = 0;
    for (const QString &count : column(days(), Place::TagessiegerAnzahl, 1))
        wins += count.toInt();
    // Each of the 34 days has at least one winner. Ties raise the sum, so 34 is the lower bound
    // and not the exact value.
    EXPECT_GE(wins, 34);
    EXPECT_FALSE(visible("Warten_ProgressBar"));
}

TEST_F(DayWinnersPageTest, ShowsTheStoredStatisticsAsStored)
{
    league.addSeason(2003, fiveTied());
    openWindow({QStringLiteral("-import")});
    // This calculates and stores the statistics, so the UPDATE below has a table to change.
    pick("Berechnung1");
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    // Changed behind the program's back: the view reads the tables, it does not recalculate.
    QSqlQuery query(league.store().database());
    // Day 2 has one winner, Lena with 80, so the UPDATE touches a single row, the last one of the
    // list. A view that calculated again would show 80 instead of 99.
    ASSERT_TRUE(query.exec(QStringLiteral("UPDATE %1 SET %2 = 99 WHERE %3 = 2")
                               .arg(league.q(QStringLiteral("2003Tagessieger")),
                                    league.q(QStringLiteral("Punkte")),
                                    league.q(QStringLiteral("Spieltag")))));
    pick("Menu_Tagessieger");
    EXPECT_EQ(shownRows(days(), Place::Tagessieger).back(), row("2. Spieltag", kLena, 99));
}

TEST_F(DayWinnersPageTest, MenuPickFillsOnceShowsAndTicks)
{
    addTwoSeasons(league);
    open();
    // The spy is set before the first pick, so a fill caused by another view's pick would be
    // counted too.
    QSignalSpy filled(days(), &app::FourGridPage::filled);
    pick("Menu_Punkte");
    press("Bt_Grafik"); // chart mode does not concern this view
    pick("Menu_Tagessieger");
    // One pick fills the four grids together and signals once, not once for each grid.
    EXPECT_EQ(filled.count(), 1);
    EXPECT_EQ(shownPage(), QStringLiteral("tsTages_SL"));
    EXPECT_EQ(text("lbinfo"), QStringLiteral("Tagessieger / Tagesletzter"));
    EXPECT_EQ(checkedStatistik(), QStringList({QStringLiteral("Menu_Tagessieger")}));
    for (const char *hidden : {"Bt_Grafik", "bt_Abstand", "Warten_ProgressBar"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    EXPECT_TRUE(visible("lbSaison"));
    EXPECT_TRUE(visible("bt_Drucken")); // every table prints
    EXPECT_EQ(window->filledSeason(QStringLiteral("Menu_Tagessieger")), QStringLiteral("2003"));
    EXPECT_EQ(days()->heading(0)->text(), QStringLiteral("Tagessieger"));
    EXPECT_EQ(days()->heading(1)->text(), QStringLiteral("Tagesletzter"));

    pick("Menu_Tagespunkte");
    pick("Menu_Tagessieger");
    // Going to another view and back shows the page again without a second fill, as the season is
    // still the one it was filled for.
    EXPECT_EQ(filled.count(), 1);
    EXPECT_EQ(shownPage(), QStringLiteral("tsTages_SL"));
}

// A click on one cell, column before row. The row is that of the grid itself, so it counts the
// header in the count grids and starts with data in the day lists.
struct SelectCase {
    Place grid;
    int column;
    int row;
};

std::ostream &operator<<(std::ostream &os, const SelectCase &c)
{
    return os << "grid " << c.grid << " cell (" << c.column << ", " << c.row << ')';
}

class DaySelectionTest : public DayWinnersPageTest,
                         public testing::WithParamInterface<SelectCase> {};

TEST_P(DaySelectionTest, NameCellSelectsThePlayerInAllFourGrids)
{
    // Lena appears in all four grids of this season, so one click can be followed through each of
    // them.
    league.addSeason(2003, fiveTied());
    open();
    pick("Menu_Tagessieger");
    clickGrid(days(), GetParam().grid, GetParam().column, GetParam().row);

    EXPECT_EQ(window->selectedPlayerName(), kLena);
    // The selected row is the one clicked in its own grid, 5, 0 or 6 depending on the case,
    // although the highlight lies on other rows in the other grids.
    EXPECT_EQ(window->selectedRow(), GetParam().row);
    EXPECT_EQ(checkedPlayers(), QStringList({kLena}));
    EXPECT_EQ(shownPage(), QStringLiteral("tsTages_SL"));
    // Lena won day 2 (row 5), was last on day 1 (row 0) and is the sixth season row.
    EXPECT_EQ(highlightedRows(days(), Place::Tagessieger), std::vector<int>({5}));
    // The sixth season row is row 6 here because the header takes row 0.
    EXPECT_EQ(highlightedRows(days(), Place::TagessiegerAnzahl), std::vector<int>({6}));
    EXPECT_EQ(highlightedRows(days(), Place::TagesletzterAnzahl), std::vector<int>({6}));
    EXPECT_EQ(highlightedRows(days(), Place::Tagesletzter), std::vector<int>({0}));
    // The selection shows as a highlighted row; the clicked cell itself must not stay marked.
    EXPECT_FALSE(anyCellMarked(days()));
}

// The name is in column 1 of the day lists, after the day, and in column 0 of the count grids.
// Each of the four cells holds Lena, so the expectations are the same wherever the click falls.
INSTANTIATE_TEST_SUITE_P(NameCells, DaySelectionTest,
                         testing::Values(SelectCase{Place::Tagessieger, 1, 5},
                                         SelectCase{Place::Tagesletzter, 1, 0},
                                         SelectCase{Place::TagessiegerAnzahl, 0, 6},
                                         SelectCase{Place::TagesletzterAnzahl, 0, 6}));

TEST_F(DayWinnersPageTest, OtherCellsLeaveTheSelection)
{
    league.addSeason(2003, fiveTied());
    open();
    pick("Menu_Tagessieger");
    // Anna is selected first and the clicks below all go to Lena's rows, so a click that wrongly
    // selects would change the name.
    clickGrid(days(), Place::Tagessieger, 1, 0);
    ASSERT_EQ(window->selectedPlayerName(), kAnna);
    // These are the cells beside the name: day and points in the lists, the number in the count
    // grids.
    const std::vector<SelectCase> clicks = {
        {Place::Tagessieger, 0, 5},       {Place::Tagessieger, 2, 5},
        {Place::Tagesletzter, 0, 0},      {Place::Tagesletzter, 2, 0},
        {Place::TagessiegerAnzahl, 1, 6}, {Place::TagesletzterAnzahl, 1, 6},
    };
    for (const SelectCase &c : clicks) {
        clickGrid(days(), c.grid, c.column, c.row);
        EXPECT_EQ(window->selectedPlayerName(), kAnna) << c.grid << ' ' << c.column;
        EXPECT_EQ(checkedPlayers(), QStringList({kAnna}));
        EXPECT_FALSE(anyCellMarked(days()));
    }
    // A click on a number in a data row must not sort either; only the header does that, so the
    // season order is still there.
    EXPECT_EQ(column(days(), Place::TagessiegerAnzahl, 0),
              QStringList({kAnna, kUwe, kZoe, kJuergen, kKarl, kLena}));
}

TEST_F(DayWinnersPageTest, HeaderClickSortsACountGridAndKeepsTheHighlight)
{
    addTwoSeasons(league);
    open();
    pick("Menu_Tagessieger");
    // The order is noted before any sorting, to compare the grid that is not clicked with it
    // later.
    const QStringList seasonOrder = column(days(), Place::TagesletzterAnzahl, 0);
    clickGrid(days(), Place::TagessiegerAnzahl, 0, 3); // Zoe, the third season row
    ASSERT_EQ(window->selectedPlayerName(), kZoe);

    // Row 0 is the header, column 1 the number: this sorts by count, highest first.
    clickGrid(days(), Place::TagessiegerAnzahl, 1, 0);
    std::vector<int> counts;
    for (const QString &count : column(days(), Place::TagessiegerAnzahl, 1))
        counts.push_back(count.toInt());
    // Read from the back the counts must rise, which means that they fall from the top; equal
    // counts are allowed.
    EXPECT_TRUE(std::is_sorted(counts.rbegin(), counts.rend()));
    // `column` leaves out the header, so 1 is added to get the grid row.
    const int zoe = static_cast<int>(column(days(), Place::TagessiegerAnzahl, 0).indexOf(kZoe)) + 1;
    // Sorting moves the rows, and the selected row must move with the player. Keeping the number 3
    // would highlight whoever stands third afterwards.
    EXPECT_EQ(window->selectedRow(), zoe);
    EXPECT_EQ(highlightedRows(days(), Place::TagessiegerAnzahl), std::vector<int>({zoe}));
    // The other count grid keeps its season-row order.
    EXPECT_EQ(column(days(), Place::TagesletzterAnzahl, 0), seasonOrder);
    EXPECT_FALSE(anyCellMarked(days()));

    // The name header orders A to Z and clears the selection, as a grid's corner does.
    clickGrid(days(), Place::TagessiegerAnzahl, 0, 0);
    EXPECT_EQ(column(days(), Place::TagessiegerAnzahl, 0),
              QStringList({kAnna, kJuergen, kUwe, kZoe}));
    EXPECT_TRUE(window->selectedPlayerName().isEmpty());
    EXPECT_TRUE(highlightedRows(days(), Place::TagessiegerAnzahl).empty());
}

TEST_F(DayWinnersPageTest, SelectionCarriesOverToTheSeasonGrids)
{
    addTwoSeasons(league);
    open();
    pick("Menu_Tagessieger");
    clickGrid(days(), Place::TagesletzterAnzahl, 0, 4); // Jürgen, the fourth season row
    pick("Menu_Punkte");
    EXPECT_EQ(window->selectedPlayerName(), kJuergen);
    // The season grid has its own order, so the row is looked up by name; the 4 from the count
    // grid need not hold there. The selection is carried by player and not by row number.
    EXPECT_EQ(window->selectedRow(), rowOf(SeasonView::Punkte, kJuergen));
    EXPECT_TRUE(highlighted(SeasonView::Punkte, window->selectedRow()));
}

// `ticked` is the view on screen when the season changes; `other` has been filled before and is
// then left.
struct SeasonChangeCase {
    const char *ticked;
    const char *other;
};

std::ostream &operator<<(std::ostream &os, const SeasonChangeCase &c)
{
    return os << c.ticked;
}

class SeasonChangeTest : public DayWinnersPageTest,
                         public testing::WithParamInterface<SeasonChangeCase> {
protected:
    app::FourGridPage *pageOf(const char *entry) const
    {
        // Wrapped in QLatin1String the texts are compared; == on two `const char *` would compare
        // addresses. Any other entry name gives the season records page.
        if (QLatin1String(entry) == QLatin1String("Menu_Tagessieger"))
            return window->dayWinnersPage();
        return window->seasonRecordsPage();
    }
};

TEST_P(SeasonChangeTest, RefillsTheTickedViewOnly)
{
    addTwoSeasons(league);
    open();
    const auto [ticked, other] = GetParam();
    QSignalSpy tickedFilled(pageOf(ticked), &app::FourGridPage::filled);
    QSignalSpy otherFilled(pageOf(other), &app::FourGridPage::filled);
    // The order matters: `other` is filled first and the later pick ticks the view that is to
    // follow the season.
    pick(other);
    pick(ticked);
    // Grid 0, column 1, row 1 holds a name on both pages, so there is a selection that the season
    // change can clear. The ASSERT below makes sure of it.
    clickGrid(pageOf(ticked), 0, 1, 1);
    ASSERT_FALSE(window->selectedPlayerName().isEmpty());

    pickSeason(2004);
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    // The first fill came from the pick, the second from the season change.
    EXPECT_EQ(tickedFilled.count(), 2);
    EXPECT_EQ(pageOf(ticked)->content().season, QStringLiteral("2004"));
    EXPECT_EQ(window->filledSeason(QString::fromLatin1(ticked)), QStringLiteral("2004"));
    EXPECT_EQ(shownPage(), pageOf(ticked)->objectName());
    // The selection belongs to the old season's rows and must not carry over to the new one.
    EXPECT_TRUE(window->selectedPlayerName().isEmpty());
    EXPECT_FALSE(visible("Warten_ProgressBar"));

    // The view that is not ticked keeps its grids of 2003 and remembers that season. It is filled
    // again only when it is picked, because its season then differs from the chosen one.
    EXPECT_EQ(otherFilled.count(), 1);
    EXPECT_EQ(pageOf(other)->content().season, QStringLiteral("2003"));
    EXPECT_EQ(window->filledSeason(QString::fromLatin1(other)), QStringLiteral("2003"));
    pick(other);
    EXPECT_EQ(otherFilled.count(), 2);
    EXPECT_EQ(pageOf(other)->content().season, QStringLiteral("2004"));
}

// Each page takes both parts once, so neither passes merely because of its own way of filling.
INSTANTIATE_TEST_SUITE_P(Views, SeasonChangeTest,
                         testing::Values(SeasonChangeCase{"Menu_Tagessieger", "Menu_Zahlenwerte"},
                                         SeasonChangeCase{"Menu_Zahlenwerte", "Menu_Tagessieger"}));

TEST_F(DayWinnersPageTest, SeasonChangeWithAnotherViewTickedLeavesThisOne)
{
    addTwoSeasons(league);
    open();
    QSignalSpy filled(days(), &app::FourGridPage::filled);
    pick("Menu_Tagessieger");
    pick("Menu_Punkte");
    pickSeason(2004);
    // The view was filled before but is no longer ticked, so the season change leaves it at one
    // fill and at 2003, and the points view stays on screen.
    EXPECT_EQ(filled.count(), 1);
    EXPECT_EQ(shownPage(), QStringLiteral("tsPunkte"));
    EXPECT_EQ(window->filledSeason(QStringLiteral("Menu_Tagessieger")), QStringLiteral("2003"));
}
