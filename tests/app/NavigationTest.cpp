// Picking views, clicking grids, the selected player and the grid/chart switch.
#include "WindowFixture.h"

#include "calc/Calculation.h"
#include "menus/PlayerMenu.h"
#include "printing/PrintActions.h"
#include "widgets/ChartWidget.h"

#include <QFile>
#include <QHeaderView>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QValueAxis>

using namespace orbisk;
using namespace orbisk::test;

namespace {

// In name order these are Anna, Jürgen, Uwe, Zoe, while the 2003 season lists them as Uwe, Anna,
// Zoe, Jürgen. The two orders differ, so a grid sorted by name can be told from one left in season
// order.
const QString kAnna = QStringLiteral("Anna Berg");
const QString kJuergen = QStringLiteral("Jürgen Groß");
const QString kUwe = QStringLiteral("Uwe Lange");
const QString kZoe = QStringLiteral("Zoe Ziegler");

} // namespace

// Opens a fresh window on a league of two seasons for each test. Tests act through pick, press and
// clickCell, then read the outcome from the pages, the labels and the window.
class NavigationTest : public WindowFixture {
protected:
    void SetUp() override
    {
        // The league is filled before the window opens. A test that adds players later has to
        // reset the window and open it again.
        addTwoSeasons(league);
        openWindow();
        // A fatal failure in SetUp skips the test body, so no test runs on a window that opened
        // with errors; the joined messages say why.
        ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    }

    // The texts of one column, top to bottom.
    std::vector<int> column(SeasonView view, int c) const
    {
        // Starts at row 1 because row 0 is the header. toInt turns a text that is no number into
        // 0, so an empty cell counts as 0 in the sort checks.
        std::vector<int> values;
        const Grid &grid = page(view)->grid();
        for (int r = 1; r < grid.rowCount(); ++r)
            values.push_back(grid.text(c, r).toInt());
        return values;
    }
};

TEST_F(NavigationTest, MenuPickFillsShowsAndTicksTheView)
{
    // The spy has to be connected before the first pick, or that fill would go uncounted. It lives
    // through the whole test, so a final count of 1 proves the second pick emitted nothing.
    QSignalSpy filled(page(SeasonView::Punkte), &app::SeasonViewPage::filled);
    pick("Menu_Punkte");
    EXPECT_EQ(filled.count(), 1);
    EXPECT_EQ(shownPage(), QStringLiteral("tsPunkte"));
    EXPECT_EQ(text("lbinfo"), QStringLiteral("Punkte"));
    EXPECT_TRUE(action("Menu_Punkte")->isChecked());
    EXPECT_TRUE(visible("lbSaison"));
    EXPECT_TRUE(visible("Bt_Grafik"));
    EXPECT_FALSE(visible("bt_Abstand"));
    EXPECT_TRUE(visible("bt_Drucken")); // every table prints
    EXPECT_EQ(window->filledSeason(QStringLiteral("Menu_Punkte")), QStringLiteral("2003"));
    // Rows by name, A to Z.
    EXPECT_EQ(names(SeasonView::Punkte), QStringList({kAnna, kJuergen, kUwe, kZoe}));

    // Picked again for the same season: shown, not filled again.
    pick("Menu_Tagespunkte");
    // The ticks exclude each other: picking one view has to untick the one before it.
    EXPECT_TRUE(action("Menu_Tagespunkte")->isChecked());
    EXPECT_FALSE(action("Menu_Punkte")->isChecked());
    EXPECT_FALSE(visible("Bt_Grafik"));
    pick("Menu_Punkte");
    EXPECT_EQ(filled.count(), 1);
}

TEST_F(NavigationTest, CaptionsOfTheViews)
{
    // The captions differ from each other, so one left over from the previous pick cannot pass for
    // the new one.
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"Menu_Tagespunkte", "Tagespunkte"},
        {"Menu_Tagespkt_Platz", "Tagespunkte Platzierung"},
        {"Menu_Punkte", "Punkte"},
        {"Menu_Punkte_Platz", "Punkte Platzierung"},
        {"Menu_Durchschnitt", "Durchschnitt"},
        {"Menu_Abstand", "Abstand"},
        {"Menu_Ruckrunde", "Punkte Rückrunde"},
        {"Menu_Ruckrunde_Platz", "Platz Rückrunde"},
        {"Menu_Tagessieger", "Tagessieger / Tagesletzter"},
        {"Menu_Zahlenwerte", "Zahlenwerte"},
    };
    for (const auto &[entry, caption] : cases) {
        pick(entry);
        // fromUtf8 is needed for the umlauts in the narrow literals; the streamed entry names the
        // case that failed.
        EXPECT_EQ(text("lbinfo"), QString::fromUtf8(caption)) << entry;
        EXPECT_TRUE(action(entry)->isChecked()) << entry;
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(NavigationTest, NameClickSelectsAndTheSelectionFollowsTheName)
{
    pick("Menu_Tagespunkte");
    // The row is looked up by name instead of being written as a number, so the test does not
    // depend on the order this view starts with.
    const int uwe = rowOf(SeasonView::Tagespunkte, kUwe);
    clickCell(SeasonView::Tagespunkte, 0, uwe);
    EXPECT_EQ(window->selectedPlayerName(), kUwe);
    EXPECT_EQ(window->selectedRow(), uwe);
    EXPECT_EQ(checkedPlayers(), QStringList({kUwe}));
    EXPECT_EQ(shownPage(), QStringLiteral("tsTagespunkte"));
    // One row per player. Comparing with r == uwe checks both sides: the clicked row is
    // highlighted and the other three are not.
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(highlighted(SeasonView::Tagespunkte, r), r == uwe) << r;

    // Another view finds the player again by name.
    pick("Menu_Punkte_Platz");
    // The selection is kept as a name, and its row number is worked out again for the grid now
    // shown. A row number carried over from Tagespunkte could point at another player.
    EXPECT_EQ(window->selectedRow(), rowOf(SeasonView::PunktePlatz, kUwe));
    EXPECT_TRUE(highlighted(SeasonView::PunktePlatz, window->selectedRow()));

    // A header click sorts (ranks: 1 first) and the row stays highlighted where it went.
    clickCell(SeasonView::PunktePlatz, 5, 0);
    // Read after the header click, so these are the ranks in their new order. Equal ranks next to
    // each other pass, because is_sorted rejects just a step down.
    const std::vector<int> ranks = column(SeasonView::PunktePlatz, 5);
    EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end()));
    EXPECT_EQ(window->selectedRow(), rowOf(SeasonView::PunktePlatz, kUwe));
    EXPECT_TRUE(highlighted(SeasonView::PunktePlatz, window->selectedRow()));
}

TEST_F(NavigationTest, HeaderClickOnPointsSortsHighestFirst)
{
    pick("Menu_Punkte");
    // Zoe is selected before the sort, so that the end of the test can check that selection and
    // highlight moved with her row.
    clickCell(SeasonView::Punkte, 0, rowOf(SeasonView::Punkte, kZoe));
    clickCell(SeasonView::Punkte, 5, 0);
    const std::vector<int> totals = column(SeasonView::Punkte, 5);
    // Reverse iterators read the column from the bottom up, where totals must not fall. Top to
    // bottom, 9, 7, 7, 4 would pass and 7, 9 would not.
    EXPECT_TRUE(std::is_sorted(totals.rbegin(), totals.rend()));
    // Rows move whole: the name still goes with its totals.
    const Grid &grid = page(SeasonView::Punkte)->grid();
    // Looked up after the sort; a row number taken earlier would point at whoever stands there
    // now.
    const int zoe = rowOf(SeasonView::Punkte, kZoe);
    // Column 5 is the running total after day 5, so it must equal Zoe's points of days 1 to 5
    // added up. She is player 3, the third in season order. Had the sort moved the numbers without
    // the names, her row would show someone else's total.
    int sum = 0;
    for (int d = 1; d <= 5; ++d)
        sum += pointsOf(3)[static_cast<std::size_t>(d - 1)];
    EXPECT_EQ(grid.text(5, zoe).toInt(), sum);
    EXPECT_EQ(window->selectedRow(), zoe);
    EXPECT_TRUE(highlighted(SeasonView::Punkte, zoe));
}

// One view for CornerTest. The test picks by entry and then clicks and reads by view, so both must
// mean the same view.
struct CornerCase {
    SeasonView view;
    const char *entry;
    // True where a corner click puts Zoe first and Anna last, as on the three rank views listed
    // below; false where it gives A to Z.
    bool zToA;
};

// WithParamInterface adds the parameter to a class that is already a test fixture. SetUp of
// NavigationTest still runs for each case, so no case inherits a selection or a sort order from
// another.
class CornerTest : public NavigationTest, public testing::WithParamInterface<CornerCase> {};

TEST_P(CornerTest, CornerClickOrdersByNameAndClearsTheSelection)
{
    const CornerCase &c = GetParam();
    pick(c.entry);
    clickCell(c.view, 0, rowOf(c.view, kJuergen));
    // Stops here if nothing was selected; otherwise the later check for an empty name would pass
    // without the corner click having cleared anything.
    ASSERT_EQ(window->selectedPlayerName(), kJuergen);
    // Column 0 of row 0 is the corner, above the names and left of the headers.
    clickCell(c.view, 0, 0);
    QStringList expected = {kAnna, kJuergen, kUwe, kZoe};
    if (c.zToA)
        std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(names(c.view), expected);
    EXPECT_TRUE(window->selectedPlayerName().isEmpty());
    // Row 0 stands for no selection. It is the header's row, so it cannot be mistaken for a
    // player, whose rows start at 1.
    EXPECT_EQ(window->selectedRow(), 0);
    for (int r = 1; r <= 4; ++r)
        EXPECT_FALSE(highlighted(c.view, r));
    // The Spieler menu keeps its tick.
    EXPECT_EQ(checkedPlayers(), QStringList({kJuergen}));
}

// Each line becomes a test of its own: three views ordered A to Z and three ordered Z to A.
INSTANTIATE_TEST_SUITE_P(
    Grids, CornerTest,
    testing::Values(CornerCase{SeasonView::Punkte, "Menu_Punkte", false},
                    CornerCase{SeasonView::Tagespunkte, "Menu_Tagespunkte", false},
                    CornerCase{SeasonView::Abstand, "Menu_Abstand", false},
                    CornerCase{SeasonView::PunktePlatz, "Menu_Punkte_Platz", true},
                    CornerCase{SeasonView::TagesPktPlatz, "Menu_Tagespkt_Platz", true},
                    CornerCase{SeasonView::RuckrundePlatz, "Menu_Ruckrunde_Platz", true}));

TEST_F(NavigationTest, DataCellAndEmptyAreaChangeNothing)
{
    pick("Menu_Punkte");
    // Anna is selected first so that there is a selection to lose; in name order she stands in row
    // 1.
    clickCell(SeasonView::Punkte, 0, rowOf(SeasonView::Punkte, kAnna));
    const QStringList before = names(SeasonView::Punkte);
    // Row 3 is Uwe's in name order. If a data cell selected its player, the name below would
    // change from Anna to Uwe.
    clickCell(SeasonView::Punkte, 7, 3);
    // Below the last row lies no cell.
    QWidget *viewport = page(SeasonView::Punkte)->gridWidget()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(5, viewport->height() - 2));
    EXPECT_EQ(names(SeasonView::Punkte), before);
    EXPECT_EQ(window->selectedPlayerName(), kAnna);
    EXPECT_EQ(window->selectedRow(), 1);
}

TEST_F(NavigationTest, AveragesKeepSeasonOrder)
{
    pick("Menu_Durchschnitt");
    // The order of the players in the season, which matches neither the names nor their reverse,
    // so a sort by name in either direction would show.
    const QStringList seasonOrder = {kUwe, kAnna, kZoe, kJuergen};
    EXPECT_EQ(names(SeasonView::Durchschnitt), seasonOrder);
    // Row 3 is Zoe, the third name in seasonOrder, since the header takes row 0.
    clickCell(SeasonView::Durchschnitt, 0, 3);
    EXPECT_EQ(window->selectedPlayerName(), kZoe);
    // Unlike on the other views, a header click here leaves the rows alone, so Zoe stays in row 3.
    clickCell(SeasonView::Durchschnitt, 10, 0);
    EXPECT_EQ(names(SeasonView::Durchschnitt), seasonOrder);
    EXPECT_EQ(window->selectedRow(), 3);
    // The corner click does half of its usual work here: it clears the selection but does not
    // reorder the rows.
    clickCell(SeasonView::Durchschnitt, 0, 0);
    EXPECT_EQ(names(SeasonView::Durchschnitt), seasonOrder);
    EXPECT_TRUE(window->selectedPlayerName().isEmpty());
    // German decimal comma.
    EXPECT_TRUE(page(SeasonView::Durchschnitt)->grid().text(2, 1).contains(QLatin1Char(',')));
}

TEST_F(NavigationTest, SelectedRowColourWinsOnlyOverPlainCells)
{
    pick("Menu_Tagespunkte");
    const int row = rowOf(SeasonView::Tagespunkte, kAnna);
    clickCell(SeasonView::Tagespunkte, 0, row);
    const app::GridModel *model = page(SeasonView::Tagespunkte)->gridWidget()->gridModel();
    const Grid &grid = page(SeasonView::Tagespunkte)->grid();
    int aqua = 0;
    for (int c = 1; c < grid.columnCount(); ++c) {
        // The grid counts the header row and the name column, the model does not. Grid column 1 in
        // row 1 is therefore model index (0, 0), and both numbers go down by one.
        const QColor shown =
            model->index(row - 1, c - 1).data(Qt::BackgroundRole).value<QBrush>().color();
        // The colour the cell itself holds for the case that its row is selected; a cell with a
        // colour of its own keeps it there.
        const Colour &own = grid.cell(c, row).selectedColour;
        // rgb() returns the alpha byte on top of red, green and blue. The mask drops it, leaving
        // 24 bits to compare.
        EXPECT_EQ(shown.rgb() & 0xffffff, own.value()) << c;
        aqua += own.name() == QLatin1String("clAqua");
    }
    // Makes sure that the row has at least one cell in the selection colour. Without this the loop
    // could pass on a row that shows no sign of being selected.
    EXPECT_GT(aqua, 0);
    // The name cell keeps the fixed look.
    EXPECT_FALSE(model->headerData(row - 1, Qt::Vertical, Qt::BackgroundRole).isValid());
}

TEST_F(NavigationTest, ChartModeIsOneSwitchForAllViews)
{
    pick("Menu_Punkte");
    press("Bt_Grafik");
    // The window holds the mode and the page holds what it shows, so both are checked.
    EXPECT_TRUE(window->chartMode());
    EXPECT_TRUE(page(SeasonView::Punkte)->chartShown());
    // The caption names what the next press brings: "Zahlen" while the chart is up, "Grafik" while
    // the grid is.
    EXPECT_EQ(text("Bt_Grafik"), QStringLiteral("Zahlen"));
    EXPECT_FALSE(visible("bt_Abstand"));

    // Views without a chart show their grid and no button.
    pick("Menu_Tagespunkte");
    EXPECT_FALSE(visible("Bt_Grafik"));
    // The mode is still on here, but this page has no chart to show and so stays on its grid.
    EXPECT_FALSE(page(SeasonView::Tagespunkte)->chartShown());

    pick("Menu_Abstand");
    // Nothing was pressed since Menu_Punkte, so the mode must have outlived the visit to a view
    // without a chart.
    EXPECT_TRUE(page(SeasonView::Abstand)->chartShown());
    EXPECT_TRUE(visible("bt_Abstand"));
    EXPECT_TRUE(visible("Bt_Grafik"));
    EXPECT_EQ(text("Bt_Grafik"), QStringLiteral("Zahlen"));

    press("Bt_Grafik");
    EXPECT_FALSE(window->chartMode());
    EXPECT_FALSE(page(SeasonView::Abstand)->chartShown());
    EXPECT_FALSE(visible("bt_Abstand"));
    EXPECT_EQ(text("Bt_Grafik"), QStringLiteral("Grafik"));

    // On the Abstand grid the button shows chart and bt_Abstand; again hides both.
    press("Bt_Grafik");
    EXPECT_TRUE(page(SeasonView::Abstand)->chartShown());
    EXPECT_TRUE(visible("bt_Abstand"));
    press("Bt_Grafik");
    EXPECT_FALSE(page(SeasonView::Abstand)->chartShown());
    EXPECT_FALSE(visible("bt_Abstand"));
}

TEST_F(NavigationTest, AbstandButtonFlipsTheRangeAndBack)
{
    pick("Menu_Abstand");
    press("Bt_Grafik");
    // The same axis object is read after each press, so the button has to change the range in
    // place and not swap the axis.
    QValueAxis *axis = page(SeasonView::Abstand)->chartWidget()->verticalAxis();
    // Saved before the flip, to check that the second press brings back exactly this range.
    const double leadMax = axis->max();
    EXPECT_EQ(axis->min(), 0);
    EXPECT_GT(leadMax, 0);

    press("bt_Abstand");
    // Deficits are negative numbers: this range runs from deficit.min up to 0, while the lead runs
    // from 0 up to leadMax.
    const AxisRange deficit = page(SeasonView::Abstand)->abstandAxis()->deficitRange();
    EXPECT_EQ(axis->max(), 0);
    EXPECT_EQ(axis->min(), deficit.min);
    EXPECT_LT(deficit.min, 0);
    // The button says which range the chart shows.
    EXPECT_EQ(text("bt_Abstand"), QStringLiteral("Zeigt: Rückstand"));

    press("bt_Abstand");
    EXPECT_EQ(axis->min(), 0);
    EXPECT_EQ(axis->max(), leadMax);
    EXPECT_EQ(text("bt_Abstand"), QStringLiteral("Zeigt: Vorsprung"));
}

TEST_F(NavigationTest, ChartsShowOneLinePerRow)
{
    pick("Menu_Punkte_Platz");
    app::ChartWidget *chart = page(SeasonView::PunktePlatz)->chartWidget();
    EXPECT_EQ(chart->objectName(), QStringLiteral("Chart_Punkte_Platz"));
    // Fatal on purpose: front() below must not be called on an empty list.
    ASSERT_EQ(chart->lineSeries().size(), 4);
    // The axis is reversed so that rank 1 is at the top.
    EXPECT_TRUE(chart->verticalAxis()->isReverse());
    // Four players give ranks 1 to 4. The axis goes 0.1 further at both ends, which keeps the
    // lines of the first and last rank off the edge.
    EXPECT_DOUBLE_EQ(chart->verticalAxis()->min(), 0.9);
    EXPECT_DOUBLE_EQ(chart->verticalAxis()->max(), 4.1);
    EXPECT_EQ(chart->lineSeries().front()->count(), 34);
    // Player 1 (Uwe Lange, first row of the season) is lime.
    EXPECT_EQ(chart->lineSeries().front()->name(), kUwe);
    EXPECT_EQ(chart->lineSeries().front()->color(), QColor(0, 255, 0));
}

TEST_F(NavigationTest, StartPageHidesTheViewControls)
{
    pick("Menu_Abstand");
    // With the Abstand chart up, the four controls checked below are in use, so hiding them is a
    // real change.
    press("Bt_Grafik");
    pick("Start1");
    EXPECT_EQ(shownPage(), QStringLiteral("tsStart"));
    for (const char *hidden : {"lbSaison", "Bt_Grafik", "bt_Abstand", "bt_Drucken"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    EXPECT_TRUE(text("lbinfo").isEmpty());
    EXPECT_FALSE(action("Menu_Abstand")->isChecked());
    // Chart mode stays: the next view with a chart shows it.
    pick("Menu_Punkte");
    EXPECT_TRUE(page(SeasonView::Punkte)->chartShown());
}

TEST_F(NavigationTest, PlayerMenuTicksAndTheNameIsFoundInTheGrids)
{
    RunAllCalculations(league.store()); // the player page shows calculated seasons
    // trigger() fires the entry as a pick from the menu would, without opening the menu.
    window->playerMenu()->find(kZoe)->trigger();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shownPage(), QStringLiteral("tsSpieler"));
    EXPECT_EQ(window->selectedPlayerName(), kZoe);
    EXPECT_EQ(checkedPlayers(), QStringList({kZoe}));
    EXPECT_FALSE(visible("lbSaison"));
    pick("Menu_Punkte");
    // The player was chosen before this grid was ever shown, so the row has to be found by name
    // when the view is picked.
    EXPECT_EQ(window->selectedRow(), rowOf(SeasonView::Punkte, kZoe));
    EXPECT_TRUE(highlighted(SeasonView::Punkte, window->selectedRow()));
}

TEST_F(NavigationTest, PlayerWithoutARowIsHighlightedNowhere)
{
    // Zoe plays in 2003 only.
    pickSeason(2004);
    pick("Menu_Punkte");
    // Uwe is selected first, so there is a highlighted row that has to lose its highlight once Zoe
    // is chosen.
    clickCell(SeasonView::Punkte, 0, rowOf(SeasonView::Punkte, kUwe));
    window->playerMenu()->find(kZoe)->trigger();
    pick("Menu_Punkte");
    // With no row for the name the result is 0, the same as with no selection, and not the row
    // last selected.
    EXPECT_EQ(window->selectedRow(), 0);
    // Season 2004 has three rows, one fewer than 2003.
    for (int r = 1; r <= 3; ++r)
        EXPECT_FALSE(highlighted(SeasonView::Punkte, r));
}

TEST_F(NavigationTest, SpielerMenuFindsNamesWhateverTheirSpelling)
{
    // Both names lose their blanks and the ampersand in the object name and become TomJerry. The
    // object name therefore cannot tell them apart, and find has to go by the player's name.
    league.store().AddPlayer(QStringLiteral("Tom & Jerry"));
    league.store().AddPlayer(QStringLiteral("Tom Jerry")); // same key
    // The old window is destroyed before the new one is opened on the enlarged league, so the menu
    // is built with both new players.
    window.reset();
    openWindow();
    QAction *ampersand = window->playerMenu()->find(QStringLiteral("Tom & Jerry"));
    QAction *plain = window->playerMenu()->find(QStringLiteral("Tom Jerry"));
    ASSERT_TRUE(ampersand && plain);
    EXPECT_NE(ampersand, plain);
    // In an action's text a single & marks the shortcut letter; doubled, it is shown as one plain
    // ampersand.
    EXPECT_EQ(ampersand->text(), QStringLiteral("Tom && Jerry"));
    EXPECT_EQ(ampersand->objectName(), QStringLiteral("TomJerry"));
    // The lookup ignores case, in names with umlauts too: both spellings must lead to the same
    // action.
    EXPECT_EQ(window->playerMenu()->find(QStringLiteral("jürgen groß")),
              window->playerMenu()->find(kJuergen));
}

TEST_F(NavigationTest, ShortcutsKeepWorkingAfterTheCaptionsChange)
{
    pick("Menu_Abstand");
    // In Qt, setting a button's text also replaces its shortcut, and clears it if the text has no
    // ampersand. The caption changes with each press, so the second and third rounds check that
    // Ctrl+G survives. The third leaves the chart up for Ctrl+R.
    for (const bool chart : {true, false, true}) {
        QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(page(SeasonView::Abstand)->chartShown(), chart);
        EXPECT_EQ(text("Bt_Grafik"), chart ? QStringLiteral("Zahlen") : QStringLiteral("Grafik"));
    }
    QValueAxis *axis = page(SeasonView::Abstand)->chartWidget()->verticalAxis();
    const double leadMax = axis->max();
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(axis->max(), 0);
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(axis->max(), leadMax);

    // On a view without a chart the shortcut does nothing.
    pick("Menu_Tagespunkte");
    QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
    // The mode is still on from the third Ctrl+G above; had the shortcut worked here, it would now
    // be off.
    EXPECT_TRUE(window->chartMode());
    EXPECT_EQ(shownPage(), QStringLiteral("tsTagespunkte"));
}

TEST_F(NavigationTest, NoCellIsDrawnFocusedOrSelected)
{
    pick("Menu_Punkte");
    app::GridWidget *grid = page(SeasonView::Punkte)->gridWidget();
    // The grid gets the focus before the first picture, so that gaining it is not itself a
    // difference between the two.
    grid->setFocus();
    QApplication::processEvents();
    const QImage before = grid->viewport()->grab().toImage();
    clickCell(SeasonView::Punkte, 7, 3);
    // After the click, the arrow key would move the current cell one column on, so both mouse and
    // keyboard had a chance to leave a mark.
    QTest::keyClick(grid, Qt::Key_Right);
    QApplication::processEvents();
    EXPECT_TRUE(grid->hasFocus());
    // Compares the images pixel by pixel: a focus frame or a selection colour on one cell would be
    // enough to fail.
    EXPECT_EQ(grid->viewport()->grab().toImage(), before);
}

// Every season table prints, as "Drucken", its preview and "Als PDF…" print the all-time
// tables: the grid under its caption. Ctrl+P reaches the printer from the page too.
TEST_F(NavigationTest, SeasonTablesPrintTheirGridUnderTheirCaption)
{
    QStringList questions;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("punkte.pdf"));
    // The functions come in the order failure message, question, PDF path. The question is
    // recorded and answered with no; the path is given without opening a file dialog.
    window->printActions().setDialogs({[](const QString &) {},
                                       [&questions](const QString &q) {
                                           questions << q;
                                           return false;
                                       },
                                       [&pdf](const QString &) { return pdf; }});
    for (const char *entry : {"Menu_Tagespunkte", "Menu_Punkte", "Menu_Durchschnitt",
                              "Menu_Tagessieger", "Menu_Zahlenwerte"}) {
        SCOPED_TRACE(entry);
        pick(entry);
        EXPECT_TRUE(visible("bt_Drucken"));
        EXPECT_TRUE(visible("bt_Druckvorschau"));
        EXPECT_TRUE(visible("bt_PDF"));
    }
    // The loop ended on Menu_Zahlenwerte, so Punkte has to be picked again before its table is
    // saved.
    pick("Menu_Punkte");
    press("bt_PDF");
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    // Without a printer here, Ctrl+P offers the PDF instead: the printer was asked.
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(questions.isEmpty());
}
