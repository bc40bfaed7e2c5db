// The main window's views "Tagessieger / letzter" and "Zahlenwerte".
#include "MainWindow.h"

#include "Error.h"
#include "pages/DayWinnersPage.h"
#include "pages/SeasonRecordsPage.h"
#include "season/DayWinnersView.h"
#include "season/SeasonRecordsView.h"

#include <QAction>
#include <QLabel>
#include <QStackedWidget>

namespace orbisk::app {

namespace {

// The steps beside the season rows that the day winners view reports: two per match day.
constexpr int kDayWinnersSteps = 68;
// The records view reports two per season row and match day.
constexpr int kRecordsStepsPerRow = 68;

} // namespace

void MainWindow::fillDayWinnersView()
{
    if (!m_model || !m_store)
        throw Error(Error::Kind::Database,
                    QStringLiteral("Es ist keine Saison geladen; bitte eine Saison wählen."));
    m_progress->show(0, m_model->SeasonRows + kDayWinnersSteps);
    // A season never calculated gets its day winners calculated and stored first.
    m_dayWinnersPage->setContent(
        BuildDayWinnersView(*m_store, *m_model, m_names, m_progress.get()));
    m_progress->finish();
}

void MainWindow::fillSeasonRecordsView()
{
    if (!m_model)
        throw Error(Error::Kind::Database,
                    QStringLiteral("Es ist keine Saison geladen; bitte eine Saison wählen."));
    m_progress->show(0, kRecordsStepsPerRow * m_model->SeasonRows);
    m_seasonRecordsPage->setContent(BuildSeasonRecordsView(*m_model, m_names, m_progress.get()));
    m_progress->finish();
}

void MainWindow::menuTagessiegerClick()
{
    const PageEntry &entry = m_menus.tagessieger;
    if (!m_model || currentSeason() != filledSeason(entry.action->objectName())) {
        fillDayWinnersView();
        m_filledSeason[entry.action->objectName()] = currentSeason();
    }
    m_lbinfo->setText(entry.title);
    uncheckStatistikMenus();
    entry.action->setChecked(true);
    showButtons(false, false, false, true);
    m_pages->setCurrentWidget(m_dayWinnersPage);
}

void MainWindow::menuZahlenwerteClick()
{
    const PageEntry &entry = m_menus.zahlenwerte;
    if (!m_model || currentSeason() != filledSeason(entry.action->objectName())) {
        fillSeasonRecordsView();
        m_filledSeason[entry.action->objectName()] = currentSeason();
    }
    m_lbinfo->setText(entry.title);
    uncheckStatistikMenus();
    entry.action->setChecked(true);
    showButtons(false, false, false, true);
    m_pages->setCurrentWidget(m_seasonRecordsPage);
}

void MainWindow::fourGridClick(FourGridPage *page, int index, int column, int row)
{
    const Grid &grid = page->grid(index);
    if (page->sortsOnClick(index)) {
        // The name column is column 0 here: GridClick selects by it, sorts on a header click
        // (highest first) and finds the selected player again.
        gridClick(
            grid, [page, index](int key, bool down) { page->sortRows(index, key, down); }, column,
            row, true, true);
    } else if (column == grid.nameColumn && row >= grid.fixedRows && row < grid.rowCount()) {
        selectPlayer(row, grid.text(column, row));
    }
    page->clearCellMarks();
}

} // namespace orbisk::app
