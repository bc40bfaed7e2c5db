#pragma once

#include "pages/ViewPage.h"

#include <vector>

class QComboBox;
class QSplitter;
class QTabWidget;

namespace orbisk::app {

class ChartWidget;
class GridWidget;

// The page of a history view: a box per player the view compares (Bilanz one, Duell two), its
// grids (in tabs when there are more than two, else one above the other) and its chart beside
// them. Picking a player in a box builds the view again.
class HistoryPage : public ViewPage {
    Q_OBJECT
public:
    HistoryPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent = nullptr);

    void fill(const ViewContext &context) override;
    void selectionChanged() override;
    QGraphicsView *chartView() const override;

    // The player boxes, first the player, then his opponent.
    const std::vector<QComboBox *> &playerBoxes() const { return m_boxes; }
    GridWidget *gridWidget(const QString &name) const;
    ChartWidget *chartWidget() const { return m_chart; }

protected:
    void showContent() override;

private:
    // Fills the boxes with the league's names, keeping their choice; a box without one takes
    // the selected player, the second one the next name.
    void offerPlayers(const PlayerNames &names);

    std::vector<QComboBox *> m_boxes;
    std::vector<GridWidget *> m_grids;
    ChartWidget *m_chart = nullptr;
    QTabWidget *m_tabs = nullptr;
    bool m_offering = false;
};

} // namespace orbisk::app
