#pragma once

#include "pages/ViewPage.h"
#include "season/SeasonCharts.h"
#include "season/SeasonViews.h"
#include "widgets/SelectionState.h"

#include <optional>

class QStackedLayout;

namespace orbisk::app {

class ChartWidget;
class GridWidget;

// Where a season view lives in the window: its menu entry and its page.
struct SeasonViewPlace {
    SeasonView view;
    QString menu;        // e.g. "Menu_Punkte"
    QString menuCaption; // e.g. "Punkte"
    QString page;        // e.g. "tsPunkte"
};
// The eight views in menu order.
const std::vector<SeasonViewPlace> &seasonViewPlaces();
const SeasonViewPlace &seasonViewPlace(SeasonView view);

// The page of one season-table view: its grid and, for six of them, the chart that covers the
// grid while chart mode is on. The content is computed in the core; the page only shows it,
// reorders its rows with the core's SortGridRows and, for Abstand, flips the chart's range.
class SeasonViewPage : public ViewPage {
    Q_OBJECT
public:
    SeasonViewPage(SeasonView view, const SelectionState &selection, QWidget *parent = nullptr);

    SeasonView view() const { return m_view; }
    const SeasonViewTraits &traits() const;

    // Shows a freshly built view (rows in season-table order).
    void setContent(View content);
    bool hasContent() const { return !m_content.grids.empty(); }
    const View &content() const { return m_content; }
    const Grid &grid() const;

    // Reorders the data rows by a column, unless this view's rows never move (Durchschnitt).
    void sortRows(int keyColumn, bool descending);
    void selectionChanged();

    GridWidget *gridWidget() const { return m_grid; }
    ChartWidget *chartWidget() const { return m_chart; }

    bool hasChart() const override { return m_chart != nullptr; }
    void setChartShown(bool shown) override;
    bool chartShown() const override;

    // bt_Abstand: the Abstand chart switches between the lead and the deficit range.
    void flipAbstandRange();
    std::optional<AbstandAxis> abstandAxis() const { return m_abstand; }

signals:
    // A mouse button was released over grid cell (column, row); (-1, -1) for no cell.
    void cellClicked(int column, int row);
    void filled();

private:
    SeasonView m_view;
    View m_content;
    GridWidget *m_grid;
    ChartWidget *m_chart = nullptr;
    QStackedLayout *m_stack;
    std::optional<AbstandAxis> m_abstand;
};

} // namespace orbisk::app
