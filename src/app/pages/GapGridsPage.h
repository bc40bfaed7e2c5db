#pragma once

#include "pages/ViewPage.h"

#include <vector>

class QScrollArea;

namespace orbisk::app {

class GridWidget;

// The page of the all-time "Abstand": the ranking split into grids side by side, as many rows
// per grid as the page is high. A page of another height builds the grids again.
class GapGridsPage : public ViewPage {
    Q_OBJECT
public:
    GapGridsPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent = nullptr);

    const std::vector<GridWidget *> &gridWidgets() const { return m_widgets; }
    void prepareContext(ViewContext &context) const override;
    void selectionChanged() override;

protected:
    void showContent() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeGrids();

    QScrollArea *m_scroll;
    QWidget *m_body;
    std::vector<GridWidget *> m_widgets;
    int m_builtForHeight = 0;
    bool m_refillPending = false;
};

} // namespace orbisk::app
