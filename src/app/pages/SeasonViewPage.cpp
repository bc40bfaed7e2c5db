#include "pages/SeasonViewPage.h"

#include "Error.h"
#include "grid/GridSort.h"
#include "widgets/ChartWidget.h"
#include "widgets/GridWidget.h"

#include <QStackedLayout>

namespace orbisk::app {

const std::vector<SeasonViewPlace> &seasonViewPlaces()
{
    static const std::vector<SeasonViewPlace> places = {
        {SeasonView::Tagespunkte, QStringLiteral("Menu_Tagespunkte"), QStringLiteral("Tagespunkte"),
         QStringLiteral("tsTagespunkte")},
        {SeasonView::TagesPktPlatz, QStringLiteral("Menu_Tagespkt_Platz"),
         QStringLiteral("Tagespunkte Platzierung"), QStringLiteral("tsTagesPkt_Platz")},
        {SeasonView::Punkte, QStringLiteral("Menu_Punkte"), QStringLiteral("Punkte"),
         QStringLiteral("tsPunkte")},
        {SeasonView::PunktePlatz, QStringLiteral("Menu_Punkte_Platz"),
         QStringLiteral("Punkte Platzierung"), QStringLiteral("tsPunkte_Platz")},
        {SeasonView::Durchschnitt, QStringLiteral("Menu_Durchschnitt"),
         QStringLiteral("Durchschnitt"), QStringLiteral("tsDurchschnitt")},
        {SeasonView::Abstand, QStringLiteral("Menu_Abstand"), QStringLiteral("Abstand"),
         QStringLiteral("tsAbstand")},
        {SeasonView::Ruckrunde, QStringLiteral("Menu_Ruckrunde"), QStringLiteral("Rückrunde"),
         QStringLiteral("tsRueckrunde")},
        {SeasonView::RuckrundePlatz, QStringLiteral("Menu_Ruckrunde_Platz"),
         QStringLiteral("Rückrunde Platz"), QStringLiteral("tsRueckrunde_Platz")},
    };
    return places;
}

const SeasonViewPlace &seasonViewPlace(SeasonView view)
{
    for (const SeasonViewPlace &place : seasonViewPlaces()) {
        if (place.view == view)
            return place;
    }
    throw Error::range(QStringLiteral("unbekannte Saisonansicht %1").arg(static_cast<int>(view)));
}

SeasonViewPage::SeasonViewPage(SeasonView view, const SelectionState &selection, QWidget *parent)
    : ViewPage(seasonViewPlace(view).page, parent), m_view(view),
      m_grid(new GridWidget(selection, this)), m_stack(new QStackedLayout(this))
{
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_grid->setObjectName(traits().grid);
    m_stack->addWidget(m_grid);
    if (!traits().chart.isEmpty()) {
        m_chart = new ChartWidget(this);
        m_chart->setObjectName(traits().chart);
        m_stack->addWidget(m_chart);
    }
    m_stack->setCurrentWidget(m_grid);
    connect(m_grid, &GridWidget::cellClicked, this, &SeasonViewPage::cellClicked);
}

const SeasonViewTraits &SeasonViewPage::traits() const
{
    return seasonViewTraits(m_view);
}

void SeasonViewPage::setContent(View content)
{
    m_content = std::move(content);
    m_grid->setGrid(m_content.grids.empty() ? nullptr : &m_content.grids.front());
    if (m_chart && !m_content.charts.empty()) {
        m_chart->setChart(m_content.charts.front());
        if (m_view == SeasonView::Abstand)
            m_abstand = AbstandAxis::fromChart(m_content.charts.front());
    }
    emit filled();
}

const Grid &SeasonViewPage::grid() const
{
    static const Grid empty;
    return m_content.grids.empty() ? empty : m_content.grids.front();
}

void SeasonViewPage::sortRows(int keyColumn, bool descending)
{
    if (!traits().sortsRows || m_content.grids.empty())
        return;
    SortGridRows(m_content.grids.front(), keyColumn, descending);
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
    m_stack->setCurrentWidget(shown ? static_cast<QWidget *>(m_chart) : m_grid);
}

bool SeasonViewPage::chartShown() const
{
    return m_chart && m_stack->currentWidget() == m_chart;
}

void SeasonViewPage::flipAbstandRange()
{
    if (!m_abstand || !m_chart)
        return;
    const AxisRange range = m_abstand->flip();
    m_chart->setVerticalRange(range.min, range.max);
}

} // namespace orbisk::app
