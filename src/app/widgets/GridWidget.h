#pragma once

#include "grid/Grid.h"
#include "widgets/GridModel.h"

#include <QPoint>
#include <QTableView>

#include <utility>

class QAbstractButton;

namespace orbisk::app {

// A view's grid on screen: the header row and the name column stay in place while the data
// cells scroll. Column widths and row height come from the grid, stretched to fill a wide
// window and never narrower than their texts. A released mouse button reports the grid cell
// under it as (column, row) in grid coordinates, the header row being row 0 and the name
// column column 0; (-1, -1) where there is no cell.
class GridWidget : public QTableView {
    Q_OBJECT
public:
    explicit GridWidget(const SelectionState &selection, QWidget *parent = nullptr);

    // The grid shown (owned by the caller); takes its name as object name.
    void setGrid(const Grid *grid);
    const Grid *grid() const { return m_model->grid(); }
    GridModel *gridModel() const { return m_model; }
    // After the caller changed the grid's rows (a sort).
    void gridChanged();
    // After SelectedRow or SelectedPlayerName changed.
    void selectionChanged();

    // The widget showing a grid cell and the cell's centre in it; for driving the grid by mouse.
    std::pair<QWidget *, QPoint> cellPosition(int column, int row) const;

signals:
    void cellClicked(int column, int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applySizes();
    void paintCorner();

    GridModel *m_model;
    QAbstractButton *m_corner = nullptr;
    bool m_applyingSizes = false;
};

} // namespace orbisk::app
