#pragma once

#include "pages/ViewPage.h"

class QStackedLayout;

namespace orbisk::app {

class ChartWidget;
class GridWidget;

// The page of an all-time view with one grid ("Gesamtpunkte" and the six rankings), and for
// "Gesamtpunkte" its chart over the grid while chart mode is on. A click on a name selects
// that player in every view; no click reorders the rows.
class AllTimeGridPage : public ViewPage {
    Q_OBJECT
public:
    AllTimeGridPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent = nullptr);

    const Grid &grid() const;
    GridWidget *gridWidget() const { return m_grid; }
    ChartWidget *chartWidget() const { return m_chart; }

    void selectionChanged() override;
    bool hasChart() const override { return m_chart != nullptr; }
    void setChartShown(bool shown) override;
    bool chartShown() const override;
    QGraphicsView *chartView() const override;

protected:
    void showContent() override;

private:
    GridWidget *m_grid;
    ChartWidget *m_chart = nullptr;
    QStackedLayout *m_stack;
};

// A released mouse button over an all-time grid: a cell of the name column below the header
// selects its player; nothing else happens, and no cell stays marked.
void AllTimeGridClick(PageHost &host, GridWidget &widget, int column, int row);

} // namespace orbisk::app
