#pragma once

#include "grid/Grid.h"
#include "widgets/SelectionState.h"

#include <QAbstractTableModel>
#include <QFont>

namespace orbisk::app {

// A view's grid for a QTableView: the grid's first row is the horizontal header and its first
// column the vertical header (the fixed cells), the rest are the data cells. Texts and colours
// come from the grid; the selected player's row shows each cell's selected colour.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(const SelectionState &selection, QObject *parent = nullptr);

    // The grid shown; owned by the caller, which calls reset() after changing it.
    void setGrid(const Grid *grid);
    const Grid *grid() const { return m_grid; }
    void reset();
    // Repaints after SelectedRow or SelectedPlayerName changed.
    void selectionChanged();
    // The font the grid is drawn with; bold cells get its bold face.
    void setFont(const QFont &font) { m_font = font; }

    // Whether grid row `gridRow` is the selected player's row, by the grid's selection rule.
    bool isSelectedRow(int gridRow) const;

    // Grid coordinates of a model index and of header sections.
    int rowOffset() const;
    int columnOffset() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QVariant cellData(int column, int row, int role) const;

    const SelectionState &m_selection;
    const Grid *m_grid = nullptr;
    QFont m_font;
};

// The brush of a grid colour: none for the fixed colour, the palette's base for clWindow.
QVariant brushOf(const Colour &colour);
// The brush of the text on a grid colour (TextColourOn); none where the palette's text suits.
QVariant textBrushOf(const Colour &colour);

} // namespace orbisk::app
