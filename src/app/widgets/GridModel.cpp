/*
 * Presents a Grid to Qt's table views without copying it. Every request is turned from model or
 * header coordinates into grid coordinates by adding the offsets, then answered by cellData() from
 * the grid itself. Colours also depend on the shared SelectionState at the moment of asking, so
 * whoever changes that state or the grid has to call selectionChanged() or reset() to make the
 * views ask again.
 */
#include "widgets/GridModel.h"

#include <QBrush>
#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace orbisk::app {

QVariant brushOf(const Colour &colour)
{
    // An invalid QVariant leaves the background to the view and its style.
    if (colour.isFixed())
        return {};
    // clWindow is the system's window background: the palette's base colour here.
    if (colour.name() == QLatin1String("clWindow"))
        return QGuiApplication::palette().brush(QPalette::Base);
    const Rgb rgb = colour.value();
    return QBrush(QColor(redOf(rgb), greenOf(rgb), blueOf(rgb)));
}

QVariant textBrushOf(const Colour &colour)
{
    // The fixed cells and clWindow keep the palette's text colour, which suits its background.
    if (colour.isFixed() || colour.name() == QLatin1String("clWindow"))
        return {};
    const Rgb rgb = TextColourOn(colour.value());
    return QBrush(QColor(redOf(rgb), greenOf(rgb), blueOf(rgb)));
}

GridModel::GridModel(const SelectionState &selection, QObject *parent)
    : QAbstractTableModel(parent), m_selection(selection)
{
}

void GridModel::setGrid(const Grid *grid)
{
    beginResetModel();
    m_grid = grid;
    endResetModel();
}

void GridModel::reset()
{
    // A full reset, because the changed grid may have another number of rows; the views drop their
    // indexes and read everything anew.
    beginResetModel();
    endResetModel();
}

void GridModel::selectionChanged()
{
    if (!m_grid)
        return;
    // The row selected before is not remembered and has to lose its colour too, so the whole range
    // is reported. An empty model has no valid corner indexes to report.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
    if (rowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

bool GridModel::isSelectedRow(int gridRow) const
{
    // Fixed rows never count as selected, and a selectedRow beyond the end of a shorter grid
    // matches nothing.
    if (!m_grid || gridRow < m_grid->fixedRows || gridRow >= m_grid->rowCount())
        return false;
    switch (m_grid->selection) {
    case Grid::Selection::None:
        return false;
    case Grid::Selection::ByRow:
        return gridRow == m_selection.selectedRow;
    case Grid::Selection::ByName:
        // An empty name means that nobody is selected and must not match rows whose name cell is
        // empty. Rows that share the selected name are all marked.
        return !m_selection.selectedPlayerName.isEmpty() &&
               m_grid->nameColumn < m_grid->columnCount() &&
               m_grid->text(m_grid->nameColumn, gridRow) == m_selection.selectedPlayerName;
    }
    return false;
}

int GridModel::rowOffset() const
{
    // At most one fixed row becomes the header: with two of them, the second is model row 0.
    return m_grid && m_grid->fixedRows > 0 ? 1 : 0;
}

int GridModel::columnOffset() const
{
    return m_grid && m_grid->fixedColumns > 0 ? 1 : 0;
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_grid)
        return 0;
    // A grid without rows but with a fixed row would give 0 - 1, hence the lower bound.
    return std::max(0, m_grid->rowCount() - rowOffset());
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_grid)
        return 0;
    return std::max(0, m_grid->columnCount() - columnOffset());
}

QVariant GridModel::cellData(int column, int row, int role) const
{
    // Header requests arrive here without a check of their own, for example for row 0 of a grid
    // that has no rows.
    if (!m_grid || row < 0 || row >= m_grid->rowCount() || column < 0 ||
        column >= m_grid->columnCount())
        return {};
    const GridCell &cell = m_grid->cell(column, row);
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::TextAlignmentRole:
        switch (m_grid->alignmentOf(column)) {
        case Grid::Align::Left:
            return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
        case Grid::Align::Right:
            return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
        case Grid::Align::Center:
            break;
        }
        return static_cast<int>(Qt::AlignCenter);
    case Qt::FontRole:
        if (m_grid->isBold(column, row)) {
            QFont bold = m_font;
            bold.setBold(true);
            return bold;
        }
        // Other cells use the view's font, which GridWidget sets together with m_font.
        return {};
    case Qt::BackgroundRole:
        return brushOf(isSelectedRow(row) ? cell.selectedColour : cell.colour);
    case Qt::ForegroundRole:
        return textBrushOf(isSelectedRow(row) ? cell.selectedColour : cell.colour);
    default:
        return {};
    }
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    return cellData(index.column() + columnOffset(), index.row() + rowOffset(), role);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (rowOffset() == 0)
            return {};
        // With a fixed column, section 0 is grid column 1, since column 0 is the vertical header.
        return cellData(section + columnOffset(), 0, role);
    }
    if (columnOffset() == 0)
        return {};
    return cellData(0, section + rowOffset(), role);
}

} // namespace orbisk::app
