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
    // The text grows at most this far on a large screen.
    static constexpr double kMaxTextScale = 1.4;

    explicit GridWidget(const SelectionState &selection, QWidget *parent = nullptr);

    // The grid shown (owned by the caller); takes its name as object name.
    void setGrid(const Grid *grid);
    const Grid *grid() const { return m_model->grid(); }
    GridModel *gridModel() const { return m_model; }
    // After the caller changed the grid's rows (a sort).
    void gridChanged();
    // After SelectedRow or SelectedPlayerName changed.
    void selectionChanged();

    // The width that shows every column at its base width or its widest text, with the
    // vertical scroll bar; for pages that place several grids side by side.
    int contentWidth() const;
    // How far the text would grow in the widget's present size (1 to kMaxTextScale).
    double fittingTextScale() const;
    // Grows the text at most this far; grids side by side share one size of text.
    void setMaxTextScale(double scale);
    // Forgets the cell last clicked, so that no cell stays marked.
    void clearCellMark();

    // The widget showing a grid cell and the cell's centre in it; for driving the grid by mouse.
    std::pair<QWidget *, QPoint> cellPosition(int column, int row) const;

signals:
    void cellClicked(int column, int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applySizes();
    int baseWidth(int column) const;
    int headerHeight(double scale) const;
    // The widest text of a column in `font`, bold cells measured bold.
    int widestText(int column, const QFont &font) const;
    int rowsHeight(double scale) const;
    void paintCorner();

    GridModel *m_model;
    QAbstractButton *m_corner = nullptr;
    bool m_applyingSizes = false;
    double m_maxTextScale = kMaxTextScale;
};

} // namespace orbisk::app
