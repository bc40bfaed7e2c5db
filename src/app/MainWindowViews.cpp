// The main window's season selection and the generic navigation between the views.
#include "MainWindow.h"

#include "Error.h"
#include "SeasonYear.h"
#include "menus/PlayerMenu.h"
#include "menus/SeasonMenu.h"
#include "pages/ViewPage.h"
#include "player/PlayerLookup.h"
#include "season/LoadSeason.h"
#include "season/SeasonCharts.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>

namespace orbisk::app {

// Loads seasons and moves between views described by ViewRegistry, without a method for each view.
// A pick runs through pickView: isCurrent decides whether the page can stay as it is, otherwise
// viewContext gathers store, names and season, and fillPage fills the page and records in m_filled
// what it was filled from. A season change refills one page at once and leaves the others to that
// check. The selected player and chart mode in m_selection are shared by the pages, and m_lastPick
// lets refill repeat a pick with the same argument and player.
void MainWindow::loadSeason(int year)
{
    // A model that failed to load is no model: no view is filled from a half-read season.
    m_model.reset();
    SeasonModel model = LoadSeason(*m_store, year, m_progress.get());
    m_lbSaison->setText(SeasonLabel(year));
    m_menus.berechnung->setText(CalculationCaption(model));
    // Views that need a later match day (the second half from 18 on) wait for it.
    for (const ViewDescriptor &view : ViewRegistry()) {
        // Zero or less means the view does not depend on the match day, so its entries are left
        // alone. A view with 18 here is disabled while the last match day is 17.
        if (view.firstMatchday <= 0)
            continue;
        for (QAction *entry : m_menus.entriesOf(view.slug))
            entry->setEnabled(model.LastMatchday >= view.firstMatchday);
    }
    ComputeSeasonExtremes(model, m_progress.get());
    // Names as the database holds them now, players added by an import included.
    m_names = m_store->PlayerDisplayNames();
    // Last on purpose: an error in any step above leaves m_model empty, and the local model may
    // not be read after the move.
    m_model = std::move(model);
}

void MainWindow::seasonCaptions(int year)
{
    m_menus.statistik1->setTitle(QStringLiteral("&Statistik ") + seasonCaption(year));
}

void MainWindow::seasonSelect(QAction *entry, int year)
{
    guarded([&] {
        m_progress->show(2, 100);
        m_selection.selectedRow = 0;
        m_selection.selectedPlayerName.clear();
        selectionChanged();
        uncheckSeasonMenu();
        entry->setChecked(true);
        // loadSeason dereferences m_store untested, so the check has to come before it.
        if (!m_store)
            throw Error(Error::Kind::Database, QStringLiteral("Die Datenbank ist nicht geöffnet."));

        loadSeason(year);
        seasonCaptions(year);
        m_lbSaison->show();

        // A season view on show that carries no tick (the match-day report) follows the
        // season and stays on show.
        auto *shown = qobject_cast<ViewPage *>(m_pages->currentWidget());
        // Handled before the loop, which would otherwise switch away to whichever season view is
        // ticked.
        if (shown && shown->descriptor().scope == ViewScope::Season &&
            !shown->descriptor().checkable) {
            fillPage(shown, viewContext(*shown, 0, 0));
            // This path leaves early and has to end the progress display itself.
            m_progress->finish();
            return;
        }
        // Only the ticked season view is rebuilt (rows in built order); the others catch up
        // when they are next picked.
        for (const ViewDescriptor &view : ViewRegistry()) {
            if (view.scope != ViewScope::Season)
                continue;
            const std::vector<QAction *> &entries = m_menus.entriesOf(view.slug);
            // Only the first entry of a view carries its tick, just as pickView sets it; a view
            // without entries cannot be ticked.
            if (entries.empty() || !entries.front()->isChecked())
                continue;
            ViewPage &page = pageOf(view);
            fillPage(&page, viewContext(page, 0, 0));
            m_pages->setCurrentWidget(&page);
            break;
        }
        m_progress->finish();
    });
}

// Throws when no store is open, or when a season view is asked for without a season. Other views
// may get a null season.
ViewContext MainWindow::viewContext(const ViewPage &page, int argument, int player)
{
    if (!m_store)
        throw Error(Error::Kind::Database,
                    QStringLiteral("Es ist keine Liga geöffnet; die Ansichten haben nichts zu "
                                   "zeigen."));
    if (page.descriptor().scope == ViewScope::Season && !m_model)
        throw Error(Error::Kind::Database, noSeasonText());
    ViewContext context{*m_store, m_names};
    // Points into m_model, so a context must not be kept beyond the next loadSeason, which resets
    // the model.
    context.season = m_model ? &*m_model : nullptr;
    context.player = player;
    context.argument = argument;
    context.progress = m_progress.get();
    context.leagueDir = m_options.leagueDir;
    // Runs last, so the page finds the other fields already set.
    page.prepareContext(context);
    return context;
}

// A view that reports no steps gets no progress display of its own.
void MainWindow::fillPage(ViewPage *page, const ViewContext &context)
{
    const ViewDescriptor &view = page->descriptor();
    const int steps = view.progressSteps ? view.progressSteps(context) : 0;
    if (steps > 0)
        m_progress->show(0, steps);
    page->fill(context);
    if (steps > 0)
        m_progress->finish();
    // Written after the fill, so a fill that throws is not recorded as done. The season stays
    // empty for views outside the season scope.
    m_filled[view.slug] = {view.scope == ViewScope::Season ? currentSeason() : QString(),
                           m_dataVersion};
}

// Compares what the page was filled from with what holds now. A page filled at data version 4 is
// outdated once m_dataVersion is 5, whatever its season.
bool MainWindow::isCurrent(const ViewPage &page) const
{
    const ViewDescriptor &view = page.descriptor();
    // m_filled does not record which player a page was filled for, so player views are filled on
    // each pick.
    if (view.scope == ViewScope::Player || !page.hasContent())
        return false;
    const auto found = m_filled.find(view.slug);
    if (found == m_filled.end() || found->second.dataVersion != m_dataVersion)
        return false;
    return view.scope != ViewScope::Season || found->second.season == currentSeason();
}

// Errors pass to the caller; showView catches them with guarded. Filling comes first, so a failed
// fill leaves title, ticks, buttons and the page on show as they were.
void MainWindow::pickView(const ViewDescriptor &view, int argument, int player)
{
    ViewPage *page = &pageOf(view);
    if (!isCurrent(*page))
        fillPage(page, viewContext(*page, argument, player));
    m_lbinfo->setText(view.title);
    // The argument reaches the page here even when the fill was skipped; isCurrent does not look
    // at it.
    page->picked(argument);
    if (view.checkable) {
        uncheckStatistikMenus();
        const std::vector<QAction *> &entries = m_menus.entriesOf(view.slug);
        if (!entries.empty())
            entries.front()->setChecked(true);
    }
    showButtons(view.hasButton(GrafikButton),
                view.hasButton(AbstandButton) && m_selection.chartMode,
                view.hasButton(DruckenButton), view.hasButton(SaisonLabel));
    m_pages->setCurrentWidget(page);
    page->setChartShown(m_selection.chartMode);
    if (const QString range = page->chartRangeCaption(); !range.isEmpty())
        m_btAbstand->setText(range);
    // Keeps the descriptor's address, which refill compares, so the descriptor has to outlive the
    // pick.
    m_lastPick = {&view, argument, player};
}

// Goes from the menu entry's name to its view and from there to the record in m_filled. The result
// is empty for an unknown name, a view not yet filled and a view that is not tied to a season.
QString MainWindow::filledSeason(const QString &menuEntry) const
{
    for (const ViewDescriptor &view : ViewRegistry()) {
        for (const ViewMenuEntry &entry : view.entries) {
            if (entry.name != menuEntry)
                continue;
            const auto found = m_filled.find(view.slug);
            return found == m_filled.end() ? QString() : found->second.season;
        }
    }
    return {};
}

void MainWindow::selectPlayer(int row, const QString &name)
{
    m_selection.selectedRow = row;
    m_selection.selectedPlayerName = name;
    m_playerMenu->tick(name);
    selectionChanged();
}

// Changes the row alone; the selected name stays.
void MainWindow::setSelectedRow(int row)
{
    m_selection.selectedRow = row;
    selectionChanged();
}

void MainWindow::clearSelection()
{
    m_selection.selectedRow = 0;
    m_selection.selectedPlayerName.clear();
    selectionChanged();
}

// A slug that no view has is passed over without a message.
void MainWindow::showView(const QString &slug)
{
    guarded([&] {
        if (const ViewDescriptor *view = FindView(slug))
            pickView(*view);
    });
}

// Fills without asking isCurrent. The argument and player of the last pick are used if it was this
// page's view; for another page both are 0.
void MainWindow::refill(ViewPage &page)
{
    guarded([&] {
        const bool last = m_lastPick.view == &page.descriptor();
        fillPage(&page,
                 viewContext(page, last ? m_lastPick.argument : 0, last ? m_lastPick.player : 0));
    });
}

// Reaches the pages made so far, which are the ones in m_viewPages.
void MainWindow::selectionChanged()
{
    for (const auto &[slug, page] : m_viewPages)
        page->selectionChanged();
}

// The name is selected and announced before the pick; the page itself is filled by the player
// number that FindPlayerByName returns for it.
void MainWindow::playerMenuClick(const QString &name)
{
    m_playerMenu->tick(name);
    m_selection.selectedPlayerName = name;
    selectionChanged();
    pickView(ViewWithLayout(ViewLayout::PlayerPage), 0, FindPlayerByName(m_names, name));
}

void MainWindow::btGrafikClick()
{
    auto *page = qobject_cast<ViewPage *>(m_pages->currentWidget());
    if (page && page->hasChart())
        toggleChart(page);
}

// The caption names the mode the next click leads to: with the chart now on it reads "Zahlen". The
// range button follows the chart, but just on views that have one.
void MainWindow::toggleChart(ViewPage *page)
{
    const bool old = m_selection.chartMode;
    page->setChartShown(!old);
    m_btGrafik->setText(old ? QStringLiteral("Grafik") : QStringLiteral("Zahlen"));
    m_selection.chartMode = !old;
    if (page->descriptor().hasButton(AbstandButton))
        m_btAbstand->setVisible(!old);
}

void MainWindow::btAbstandClick()
{
    auto *page = qobject_cast<ViewPage *>(m_pages->currentWidget());
    if (!page)
        return;
    const QString caption = page->flipChartRange();
    // An empty caption means there is no range to name, so the button keeps its text.
    if (!caption.isEmpty())
        m_btAbstand->setText(caption);
}

} // namespace orbisk::app
