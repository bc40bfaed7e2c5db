// The main window's season selection and navigation between the season views.
#include "MainWindow.h"

#include "Error.h"
#include "menus/PlayerMenu.h"
#include "menus/SeasonMenu.h"
#include "pages/DayWinnersPage.h"
#include "pages/SeasonRecordsPage.h"
#include "pages/SeasonViewPage.h"
#include "season/SeasonCharts.h"
#include "store/SeasonYear.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>

namespace orbisk::app {

namespace {

// Loads a season into m_model and keeps the season pages, the menu ticks and the player selection
// in step with it. seasonSelect loads the year and refills just the ticked view; seasonViewPick
// fills another one when it is picked and its recorded season differs from the current one.
// m_selection is shared by the pages: the player is remembered by name, and gridClick looks the
// row up again after each sort, since row numbers differ from view to view. Chart mode lives there
// too and so carries over to the next view.
constexpr int kFirstSecondHalfMatchday = 18;

// A view that a season change refills when its entry is the ticked one.
struct Refill {
    // Its object name is also the key under which m_filledSeason records the fill.
    QAction *entry;
    std::function<void()> fill;
    QWidget *page;
};

} // namespace

// Needs an open store, which the caller has to check. The season is built in a local model and
// reaches m_model in the last step, so an error on the way leaves the window without a model
// rather than with half of one.
void MainWindow::loadSeason(int year)
{
    // A model that failed to load is no model: no view is filled from a half-read season.
    m_model.reset();
    SeasonModel model = LoadSeason(*m_store, year, m_progress.get());
    m_lbSaison->setText(SeasonLabel(year));
    m_menus.berechnung->setText(CalculationCaption(model));
    // The second half exists from match day 18 on; a later season with it enables them again.
    const bool secondHalf = model.LastMatchday >= kFirstSecondHalfMatchday;
    // Set in both directions: with 17 as the last match day both entries are disabled, with 18
    // they are enabled.
    m_menus.seasonViews.at(SeasonView::Ruckrunde)->setEnabled(secondHalf);
    m_menus.seasonViews.at(SeasonView::RuckrundePlatz)->setEnabled(secondHalf);
    ComputeSeasonExtremes(model, m_progress.get());
    // Names as the database holds them now, players added by an import included.
    m_names = m_store->PlayerDisplayNames();
    // Must stay last: the local model is moved from here and may not be read afterwards.
    m_model = std::move(model);
}

void MainWindow::seasonCaptions(int year)
{
    m_menus.statistik1->setTitle(QStringLiteral("&Statistik ") + seasonCaption(year));
}

// Clears the selection and tells the pages before anything is loaded, because a row number from
// the old season means nothing in the new one. If no view is ticked, the season is loaded and the
// page on show stays.
void MainWindow::seasonSelect(QAction *entry, int year)
{
    guarded([&] {
        m_progress->show(2, 100);
        m_selection.selectedRow = 0;
        m_selection.selectedPlayerName.clear();
        selectionChanged();
        uncheckSeasonMenu();
        entry->setChecked(true);
        // loadSeason dereferences m_store without a test of its own, so this has to come first.
        if (!m_store)
            throw Error(Error::Kind::Database, QStringLiteral("Die Datenbank ist nicht geöffnet."));

        loadSeason(year);
        seasonCaptions(year);
        m_lbSaison->show();

        // Only the ticked view is rebuilt (rows in season-table order); the others catch up
        // when they are next picked. The entries are looked at in this order.
        const auto seasonView = [this](SeasonView view) {
            SeasonViewPage *page = m_seasonPages.at(view);
            return Refill{m_menus.seasonViews.at(view), [this, page] { fillSeasonView(page); },
                          page};
        };
        // The order decides when more than one entry is ticked: the loop below stops at the first.
        const Refill refills[] = {
            seasonView(SeasonView::Punkte),
            seasonView(SeasonView::Durchschnitt),
            seasonView(SeasonView::Ruckrunde),
            seasonView(SeasonView::Abstand),
            {m_menus.tagessieger.action, [this] { fillDayWinnersView(); }, m_dayWinnersPage},
            seasonView(SeasonView::Tagespunkte),
            {m_menus.zahlenwerte.action, [this] { fillSeasonRecordsView(); }, m_seasonRecordsPage},
            seasonView(SeasonView::TagesPktPlatz),
            seasonView(SeasonView::PunktePlatz),
            seasonView(SeasonView::RuckrundePlatz),
        };
        for (const Refill &refill : refills) {
            if (!refill.entry->isChecked())
                continue;
            refill.fill();
            m_pages->setCurrentWidget(refill.page);
            // Without this record seasonViewPick would take the page for outdated and fill it a
            // second time.
            m_filledSeason[refill.entry->objectName()] = currentSeason();
            break;
        }
        m_progress->finish();
    });
}

// Throws when no season is loaded, so callers need no check before it. The Abstand button takes
// its caption anew with each fill of that view.
void MainWindow::fillSeasonView(SeasonViewPage *page)
{
    if (!m_model)
        throw Error(Error::Kind::Database,
                    QStringLiteral("Es ist keine Saison geladen; bitte eine Saison wählen."));
    page->setContent(BuildSeasonView(page->view(), *m_model, m_names));
    if (page->view() == SeasonView::Abstand)
        m_btAbstand->setText(AbstandButtonCaption());
}

// Does not catch errors itself; they go to the caller. The model is checked even when the page
// would not need filling.
void MainWindow::seasonViewPick(SeasonView view)
{
    SeasonViewPage *page = m_seasonPages.at(view);
    QAction *action = m_menus.seasonViews.at(view);
    const QString menu = action->objectName();

    if (!m_model)
        throw Error(Error::Kind::Database,
                    QStringLiteral("Es ist keine Saison geladen; bitte eine Saison wählen."));
    if (currentSeason() != filledSeason(menu)) {
        fillSeasonView(page);
        m_filledSeason[menu] = currentSeason();
    }
    m_lbinfo->setText(page->traits().title);
    // A header click on column 0 by program: it sorts by that column, highest first. Because it
    // does not count as a mouse click, the selected player is kept and found again in the new
    // order.
    gridClick(page, 0, 0, false, true);
    uncheckStatistikMenus();
    action->setChecked(true);
    const bool abstand = view == SeasonView::Abstand;
    showButtons(page->hasChart(), abstand && m_selection.chartMode, false, true);
    m_pages->setCurrentWidget(page);
    // Chart mode is shared, so a view picked while charts are on opens with its chart.
    page->setChartShown(m_selection.chartMode);
}

// Hands the page's grid and its sort function to the general form below, which knows nothing of
// page types.
void MainWindow::gridClick(SeasonViewPage *page, int column, int row, bool fromMouse,
                           bool descending)
{
    gridClick(
        page->grid(), [page](int key, bool down) { page->sortRows(key, down); }, column, row,
        fromMouse, descending);
}

// Row 0 is the header and sorts; a click in column 0 below it selects that row's player; other
// cells do nothing. The grid must be the one that sortRows reorders, because the names are read
// from it after the sort.
void MainWindow::gridClick(const Grid &grid, const std::function<void(int, bool)> &sortRows,
                           int column, int row, bool fromMouse, bool descending)
{
    if (row == 0) {
        sortRows(column, descending);
        // A real click on the header of column 0 also drops the selection, while the same sort
        // started by seasonViewPick keeps it.
        if (column == 0 && fromMouse) {
            m_selection.selectedRow = 0;
            m_selection.selectedPlayerName.clear();
        } else if (!m_selection.selectedPlayerName.isEmpty()) {
            // A player without a row here is highlighted nowhere, rather than another one.
            m_selection.selectedRow = 0;
            // Starts at 1 to pass over the header. A player who stood in row 5 and is sorted to
            // row 2 gets selectedRow 2; the first match wins.
            for (int r = 1; r < grid.rowCount(); ++r) {
                if (grid.text(0, r) == m_selection.selectedPlayerName) {
                    m_selection.selectedRow = r;
                    break;
                }
            }
        }
        selectionChanged();
    } else if (column == 0 && row > 0 && row < grid.rowCount()) {
        selectPlayer(row, grid.text(0, row));
    }
}

// Row and name are stored before the pages are told.
void MainWindow::selectPlayer(int row, const QString &name)
{
    m_selection.selectedRow = row;
    m_selection.selectedPlayerName = name;
    m_playerMenu->tick(name);
    selectionChanged();
}

void MainWindow::selectionChanged()
{
    for (const auto &[view, page] : m_seasonPages)
        page->selectionChanged();
    m_dayWinnersPage->selectionChanged();
    m_seasonRecordsPage->selectionChanged();
}

// Sets the name and leaves selectedRow as it was; the row is looked up by name when a season view
// is next picked and sorted.
void MainWindow::playerMenuClick(const QString &name)
{
    m_playerMenu->tick(name);
    showPage(QStringLiteral("tsSpieler"));
    m_selection.selectedPlayerName = name;
    selectionChanged();
    m_lbinfo->clear();
    showButtons(false, false, false, false);
}

void MainWindow::btGrafikClick()
{
    auto *page = qobject_cast<ViewPage *>(m_pages->currentWidget());
    if (page && page->hasChart())
        toggleChart(page);
}

// The button names the mode a further click leads to: when the chart comes on it reads "Zahlen",
// when the numbers come back it reads "Grafik". The Abstand button is switched only from its own
// view, where it appears together with the chart.
void MainWindow::toggleChart(ViewPage *page)
{
    const bool old = m_selection.chartMode;
    page->setChartShown(!old);
    m_btGrafik->setText(old ? QStringLiteral("Grafik") : QStringLiteral("Zahlen"));
    m_selection.chartMode = !old;
    if (page == m_seasonPages.at(SeasonView::Abstand))
        m_btAbstand->setVisible(!old);
}

void MainWindow::btAbstandClick()
{
    m_seasonPages.at(SeasonView::Abstand)->flipAbstandRange();
    // Read after the flip, so that the caption matches the range now in use.
    m_btAbstand->setText(AbstandButtonCaption());
}

} // namespace orbisk::app
