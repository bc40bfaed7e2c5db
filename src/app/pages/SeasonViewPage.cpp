/*
 * Shows one season table and, where the descriptor names a chart, stacks that chart over it so
 * that one of the two is visible. Cell clicks and menu picks both go through gridClick, which
 * passes sortRows to the shared GridClick as its way to reorder rows. Sorting changes the page's
 * own content in place, and the grid widget is then told to refresh.
 */
#include "pages/SeasonViewPage.h"

#include "Error.h"
#include "grid/GridSort.h"
#include "pages/GridClick.h"
#include "pages/PageHost.h"
#include "widgets/ChartWidget.h"
#include "widgets/GridWidget.h"

#include <QStackedLayout>

namespace orbisk::app {

// Throws a range error unless the descriptor names a season table and at least one grid; view()
// dereferences seasonTable without asking again.
SeasonViewPage::SeasonViewPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent)
    : ViewPage(descriptor, host, parent), m_grid(new GridWidget(host.selection(), this)),
      m_stack(new QStackedLayout(this))
{
    if (!descriptor.seasonTable || descriptor.grids.isEmpty())
        throw Error::range(QStringLiteral("keine Saisonansicht: %1").arg(descriptor.slug));
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_grid->setObjectName(descriptor.grids.front());
    m_stack->addWidget(m_grid);
    if (!descriptor.charts.isEmpty()) {
        m_chart = new ChartWidget(this);
        m_chart->setObjectName(descriptor.charts.front());
        m_stack->addWidget(m_chart);
    }
    m_stack->setCurrentWidget(m_grid);
    connect(m_grid, &GridWidget::cellClicked, this, [this](int column, int row) {
        gridClick(column, row, true, this->descriptor().clickDescending);
    });
}

void SeasonViewPage::showContent()
{
    const View &shown = content();
    m_grid->setGrid(shown.grids.empty() ? nullptr : &shown.grids.front());
    if (m_chart && !shown.charts.empty()) {
        m_chart->setChart(shown.charts.front());
        // The axis state is derived afresh from each new chart, so an earlier flip does not carry
        // over.
        if (descriptor().hasButton(AbstandButton))
            m_abstand = AbstandAxis::fromChart(shown.charts.front());
    }
}

const Grid &SeasonViewPage::grid() const
{
    // The function returns a reference, so the fallback has to outlive the call.
    static const Grid empty;
    return content().grids.empty() ? empty : content().grids.front();
}

void SeasonViewPage::gridClick(int column, int row, bool fromMouse, bool descending)
{
    GridClick(
        host(), grid(), [this](int key, bool down) { sortRows(key, down); }, column, row, fromMouse,
        descending);
}

void SeasonViewPage::picked(int)
{
    // The menu pick sorts by name (A to Z) and finds the selected player's row again.
    gridClick(0, 0, false, true);
}

void SeasonViewPage::sortRows(int keyColumn, bool descending)
{
    // A view whose menu pick leaves the rows in season order keeps them so (Durchschnitt).
    if (!descriptor().pickOrder || mutableContent().grids.empty())
        return;
    SortGridRows(mutableContent().grids.front(), keyColumn, descending);
    // The widget holds a pointer to this same grid and cannot notice the reordering by itself.
    m_grid->gridChanged();
}

void SeasonViewPage::selectionChanged()
{
    m_grid->selectionChanged();
}

void SeasonViewPage::setChartShown(bool shown)
{
    if (!m_chart)
        return;
    // The two widget types have no common pointer type of their own, so one is cast to QWidget for
    // the conditional.
    m_stack->setCurrentWidget(shown ? static_cast<QWidget *>(m_chart) : m_grid);
}

QGraphicsView *SeasonViewPage::chartView() const
{
    return m_chart;
}

bool SeasonViewPage::chartShown() const
{
    return m_chart && m_stack->currentWidget() == m_chart;
}

QString SeasonViewPage::flipChartRange()
{
    // Without an Abstand axis nothing changes and the caption returned is empty.
    if (!m_abstand || !m_chart)
        return {};
    const AxisRange range = m_abstand->flip();
    m_chart->setVerticalRange(range.min, range.max);
    return chartRangeCaption();
}

QString SeasonViewPage::chartRangeCaption() const
{
    return m_abstand ? AbstandRangeCaption(m_abstand->showsLead()) : QString();
}

} // namespace orbisk::app
