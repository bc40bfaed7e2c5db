/*
 * Shows the first grid of a view's content and, if the view has a chart button, a chart stacked in
 * the same area. showContent() fills both widgets whichever is in front, so setChartShown() has
 * only to switch between them. Clicks on the grid reach the host through AllTimeGridClick().
 */
#include "pages/AllTimeGridPage.h"

#include "pages/PageHost.h"
#include "widgets/ChartWidget.h"
#include "widgets/GridWidget.h"

#include <QStackedLayout>

namespace orbisk::app {

void AllTimeGridClick(PageHost &host, GridWidget &widget, int column, int row)
{
    const Grid *grid = widget.grid();
    // With one fixed row and a row count of 10, rows 1 to 9 select a player.
    if (grid && column == grid->nameColumn && row >= grid->fixedRows && row < grid->rowCount())
        host.selectPlayer(row, grid->text(column, row));
    widget.clearCellMark();
}

AllTimeGridPage::AllTimeGridPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent)
    : ViewPage(descriptor, host, parent), m_grid(new GridWidget(host.selection(), this)),
      m_stack(new QStackedLayout(this))
{
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_grid);
    if (descriptor.hasButton(GrafikButton)) {
        m_chart = new ChartWidget(this);
        m_stack->addWidget(m_chart);
    }
    m_stack->setCurrentWidget(m_grid);
    connect(m_grid, &GridWidget::cellClicked, this,
            [this](int column, int row) { AllTimeGridClick(this->host(), *m_grid, column, row); });
}

const Grid &AllTimeGridPage::grid() const
{
    // Static, so the returned reference stays valid when the content has no grid.
    static const Grid empty;
    return content().grids.empty() ? empty : content().grids.front();
}

void AllTimeGridPage::showContent()
{
    m_grid->setGrid(content().grids.empty() ? nullptr : &content().grids.front());
    if (m_chart && !content().charts.empty())
        m_chart->setChart(content().charts.front());
}

void AllTimeGridPage::selectionChanged()
{
    m_grid->selectionChanged();
}

void AllTimeGridPage::setChartShown(bool shown)
{
    // Without a chart button m_chart is null and the grid stays in front.
    if (m_chart)
        m_stack->setCurrentWidget(shown ? static_cast<QWidget *>(m_chart) : m_grid);
}

QGraphicsView *AllTimeGridPage::chartView() const
{
    return m_chart;
}

bool AllTimeGridPage::chartShown() const
{
    return m_chart && m_stack->currentWidget() == m_chart;
}

} // namespace orbisk::app
