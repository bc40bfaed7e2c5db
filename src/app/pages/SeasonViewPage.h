#pragma once

#include "pages/ViewPage.h"
#include "season/SeasonCharts.h"
#include "season/SeasonViews.h"

#include <optional>

class QStackedLayout;

namespace orbisk::app {

class ChartWidget;
class GridWidget;

// The page of one season-table view: its grid and, for six of them, the chart that covers the
// grid while chart mode is on. The content is computed in the core; the page only shows it,
// reorders its rows with the core's SortGridRows and, for Abstand, flips the chart's range.
class SeasonViewPage : public ViewPage {
    Q_OBJECT
public:
    SeasonViewPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent = nullptr);

    SeasonView view() const { return *descriptor().seasonTable; }
    const Grid &grid() const;

    // GridClick on this page's grid, with the view's direction for mouse clicks.
    void gridClick(int column, int row, bool fromMouse, bool descending);
    // Reorders the data rows by a column, unless this view's rows never move (Durchschnitt).
    void sortRows(int keyColumn, bool descending);

    void picked(int argument) override;
    void selectionChanged() override;

    GridWidget *gridWidget() const { return m_grid; }
    ChartWidget *chartWidget() const { return m_chart; }

    bool hasChart() const override { return m_chart != nullptr; }
    void setChartShown(bool shown) override;
    bool chartShown() const override;
    QGraphicsView *chartView() const override;
    // bt_Abstand: the Abstand chart switches between the lead and the deficit range.
    QString flipChartRange() override;
    QString chartRangeCaption() const override;
    std::optional<AbstandAxis> abstandAxis() const { return m_abstand; }

protected:
    void showContent() override;

private:
    GridWidget *m_grid;
    ChartWidget *m_chart = nullptr;
    QStackedLayout *m_stack;
    std::optional<AbstandAxis> m_abstand;
};

} // namespace orbisk::app
