/*
 * Shows a Grid through a GridModel and fits it to the widget's size. Fonts, column widths and row
 * heights are worked out together in applySizes(), which runs again after a change of grid, widget
 * size or text limit. One event filter watches the data cells, both headers and the corner button;
 * it turns mouse releases into grid coordinates for cellClicked() and paints the corner. The
 * model's row and column offsets link Qt's numbering to the grid's throughout, so the model must
 * have its grid before anything is measured.
 */
#include "widgets/GridWidget.h"

#include "widgets/Fonts.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace orbisk::app {

namespace {

// The font size at text scale 1.0; applySizes() multiplies it by the scale and rounds.
constexpr int kBaseFontPixels = 13;
// Pixels added to a column's widest text, so that the text does not touch the cell's edges.
constexpr int kTextPadding = 6;

// Cells are never drawn as focused or current: rows are marked by the program's own selection.
class NoFocusDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class fills in the state, so the focus flag can only be removed afterwards.
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

} // namespace

GridWidget::GridWidget(const SelectionState &selection, QWidget *parent)
    : QTableView(parent), m_model(new GridModel(selection, this))
{
    setModel(m_model);
    setItemDelegate(new NoFocusDelegate(this));
    // Rows are selected by the program (SelectedRow), never by Qt's selection.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFont(gridFont(kBaseFontPixels));

    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->setFont(gridFont(kBaseFontPixels));
        header->setDefaultAlignment(Qt::AlignCenter);
        header->setHighlightSections(false);
        header->setSectionsClickable(true);
        // Lets sections take the computed sizes even where the style's minimum is larger.
        header->setMinimumSectionSize(1);
        // The user cannot drag the sections; resizeSection() still works from the program.
        header->setSectionResizeMode(QHeaderView::Fixed);
        // Mouse events over the sections go to the header's viewport, not to the header itself.
        header->viewport()->installEventFilter(this);
    }
    viewport()->installEventFilter(this);

    // The corner cell (0, 0) is the table's corner button; it shows the grid's corner text.
    m_corner = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    // Without such a button the corner is left out: cellPosition() tests for it and the event
    // filter never matches it.
    if (m_corner)
        m_corner->installEventFilter(this);
}

void GridWidget::setGrid(const Grid *grid)
{
    if (grid)
        setObjectName(grid->name);
    // The offsets used below come from the model's grid, so the model is set first. With a null
    // grid both headers are hidden, applySizes() does nothing and the old object name stays.
    m_model->setGrid(grid);
    horizontalHeader()->setVisible(m_model->rowOffset() > 0);
    verticalHeader()->setVisible(m_model->columnOffset() > 0);
    applySizes();
}

void GridWidget::gridChanged()
{
    // Header visibility is decided in setGrid() alone; a grid that gains its first fixed row or
    // column, or loses its last, has to be set again.
    m_model->reset();
    applySizes();
}

void GridWidget::selectionChanged()
{
    m_model->selectionChanged();
    viewport()->update();
    verticalHeader()->viewport()->update();
}

std::pair<QWidget *, QPoint> GridWidget::cellPosition(int column, int row) const
{
    // With both headers shown, grid column 3, row 5 is model column 2, row 4. The view is not
    // scrolled, so the centre of a cell out of sight lies outside the returned widget's visible
    // area.
    const int c = column - m_model->columnOffset();
    const int r = row - m_model->rowOffset();
    if (row == 0 && column == 0 && m_corner && m_model->rowOffset() > 0 &&
        m_model->columnOffset() > 0)
        return {m_corner, m_corner->rect().center()};
    if (row == 0 && m_model->rowOffset() > 0) {
        QHeaderView *header = horizontalHeader();
        return {header->viewport(),
                QPoint(header->sectionViewportPosition(c) + header->sectionSize(c) / 2,
                       header->height() / 2)};
    }
    if (column == 0 && m_model->columnOffset() > 0) {
        QHeaderView *header = verticalHeader();
        return {header->viewport(), QPoint(header->width() / 2, header->sectionViewportPosition(r) +
                                                                    header->sectionSize(r) / 2)};
    }
    return {viewport(), visualRect(m_model->index(r, c)).center()};
}

bool GridWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_corner && event->type() == QEvent::Paint) {
        paintCorner();
        // Returning true ends the event here; otherwise the button would paint itself over the
        // grid's corner text.
        return true;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return QTableView::eventFilter(watched, event);

    // The test above makes this cast valid. The position is relative to the watched widget, which
    // is what the lookups below expect.
    const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
    int column = -1;
    int row = -1;
    if (watched == m_corner) {
        column = 0;
        row = 0;
    } else if (watched == horizontalHeader()->viewport()) {
        const int section = horizontalHeader()->logicalIndexAt(pos);
        // Past the last section the lookup gives -1, and column and row both stay -1.
        if (section >= 0) {
            column = section + m_model->columnOffset();
            row = 0;
        }
    } else if (watched == verticalHeader()->viewport()) {
        const int section = verticalHeader()->logicalIndexAt(pos);
        if (section >= 0) {
            column = 0;
            row = section + m_model->rowOffset();
        }
    } else if (watched == viewport()) {
        const QModelIndex index = indexAt(pos);
        if (index.isValid()) {
            // With both headers shown, a release over model column 0, row 2 is reported as (1, 3).
            column = index.column() + m_model->columnOffset();
            row = index.row() + m_model->rowOffset();
        }
    } else {
        return QTableView::eventFilter(watched, event);
    }
    // Releases beside the cells are reported too, as (-1, -1), so receivers have to check before
    // they index the grid.
    emit cellClicked(column, row);
    return QTableView::eventFilter(watched, event);
}

void GridWidget::paintCorner()
{
    const Grid *g = grid();
    QPainter painter(m_corner);
    QStyleOptionHeader option;
    option.initFrom(m_corner);
    option.rect = m_corner->rect();
    option.state |= QStyle::State_Raised | QStyle::State_Horizontal;
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.textAlignment = Qt::AlignCenter;
    // A grid without any cell has no (0, 0) to read.
    option.text = g && g->rowCount() > 0 && g->columnCount() > 0 ? g->text(0, 0) : QString();
    painter.setFont(horizontalHeader()->font());
    // Taken after setFont(), so that the style measures the text in the header's font.
    option.fontMetrics = painter.fontMetrics();
    style()->drawControl(QStyle::CE_Header, &option, &painter, m_corner);
}

void GridWidget::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    applySizes();
}

int GridWidget::baseWidth(int column) const
{
    // A column without an entry in columnWidths counts as 64 pixels wide, as does every column
    // while no grid is set.
    const Grid *g = grid();
    return g && column < static_cast<int>(g->columnWidths.size())
               ? g->columnWidths[static_cast<std::size_t>(column)]
               : 64;
}

int GridWidget::headerHeight(double scale) const
{
    // A grid without a fixed row has no header to make room for.
    const Grid *g = grid();
    return g && m_model->rowOffset() > 0 ? static_cast<int>(std::lround(g->headerRowHeight * scale))
                                         : 0;
}

int GridWidget::widestText(int column, const QFont &font) const
{
    const Grid *g = grid();
    QFont boldFont(font);
    boldFont.setBold(true);
    const QFontMetrics normal(font);
    const QFontMetrics bold(boldFont);
    int widest = 0;
    // Goes through every row, the fixed one included, so the cost grows with the grid;
    // applySizes() repeats it for each scale it tries.
    for (int r = 0; g && r < g->rowCount(); ++r) {
        // Bold cells (the header, a total column) are wider than the same text in the normal face.
        const QFontMetrics &metrics = g->isBold(column, r) ? bold : normal;
        widest = std::max(widest, metrics.horizontalAdvance(g->text(column, r)));
    }
    return widest;
}

int GridWidget::contentWidth() const
{
    const Grid *g = grid();
    if (!g)
        return 0;
    // Measured at the base font size, whatever scale is shown now. A column with base width 40 and
    // a widest text of 50 counts as 56.
    const QFont font = gridFont(kBaseFontPixels);
    int total = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    for (int c = 0; c < g->columnCount(); ++c)
        total += std::max(baseWidth(c), widestText(c, font) + kTextPadding);
    return total;
}

void GridWidget::clearCellMark()
{
    // Qt keeps a current index after a click even with NoSelection.
    selectionModel()->clearCurrentIndex();
    viewport()->update();
}

int GridWidget::rowsHeight(double scale) const
{
    const Grid *g = grid();
    if (!g)
        return 0;
    const int dataRows = std::max(0, g->rowCount() - m_model->rowOffset());
    // Each row is rounded to whole pixels before multiplying: ten rows of height 17 at scale 1.1
    // take 190 pixels, not 187.
    return headerHeight(scale) + dataRows * static_cast<int>(std::lround(g->rowHeight * scale));
}

double GridWidget::fittingTextScale() const
{
    const Grid *g = grid();
    int baseTotal = 0;
    for (int c = 0; g && c < g->columnCount(); ++c)
        baseTotal += baseWidth(c);
    // Both totals are divisors below.
    if (baseTotal <= 0 || rowsHeight(1.0) <= 0)
        return 1.0;
    // The tighter direction decides: base sizes of 500 by 300 in an inner area of 650 by 360 give
    // 1.3 and 1.2, so 1.2. The limit from setMaxTextScale() plays no part here, so the answer
    // stays the same after a page has set one.
    const double widthFactor = double(width() - 2 * frameWidth()) / baseTotal;
    const double heightFactor = double(height() - 2 * frameWidth()) / rowsHeight(1.0);
    return std::clamp(std::min(widthFactor, heightFactor), 1.0, kMaxTextScale);
}

void GridWidget::setMaxTextScale(double scale)
{
    scale = std::clamp(scale, 1.0, kMaxTextScale);
    if (scale == m_maxTextScale)
        return;
    m_maxTextScale = scale;
    applySizes();
}

void GridWidget::applySizes()
{
    const Grid *g = grid();
    // Changing fonts and header sizes below can resize the viewport and lead back here through
    // resizeEvent(); the flag stops that recursion. It is cleared only on the last line, so a
    // return added in between would block all later sizing.
    if (!g || m_applyingSizes)
        return;
    m_applyingSizes = true;

    const int columns = g->columnCount();
    int baseTotal = 0;
    for (int c = 0; c < columns; ++c)
        baseTotal += baseWidth(c);

    // A window wider than the grid's base widths stretches the columns to its width and, where the
    // rows then fit, lets the text grow a little. No column is narrower than its widest text.
    const int frame = 2 * frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int availableHeight = height() - frame;
    const int fullWidth = width() - frame;
    double textScale = std::min(fittingTextScale(), m_maxTextScale);

    std::vector<int> widths(static_cast<std::size_t>(columns));
    QFont font;
    int availableWidth = fullWidth;
    // Tries the largest scale first and steps down until the columns fit, for example 1.12, 1.07,
    // 1.02, 1.0. At 1.0 the widths are accepted even if too wide, and the view scrolls sideways.
    for (;; textScale = std::max(1.0, textScale - 0.05)) {
        font = gridFont(static_cast<int>(std::lround(kBaseFontPixels * textScale)));
        int total = 0;
        for (int c = 0; c < columns; ++c) {
            widths[static_cast<std::size_t>(c)] =
                std::max(baseWidth(c), widestText(c, font) + kTextPadding);
            total += widths[static_cast<std::size_t>(c)];
        }
        // Decided anew for each scale, since smaller text may make the vertical scroll bar
        // unnecessary.
        availableWidth = fullWidth - (rowsHeight(textScale) > availableHeight ? scrollBar : 0);
        if (total <= availableWidth || textScale <= 1.0)
            break;
    }

    // The room left over goes to the columns in proportion to their base widths.
    int total = 0;
    for (const int w : widths)
        total += w;
    if (total < availableWidth && baseTotal > 0) {
        const int extra = availableWidth - total;
        int given = 0;
        for (int c = 0; c < columns; ++c) {
            // Division rounds down: 20 spare pixels over base widths 50, 30 and 40 give 8, 5 and
            // 6, which leaves one.
            const int share = extra * baseWidth(c) / baseTotal;
            widths[static_cast<std::size_t>(c)] += share;
            given += share;
        }
        // Hands out the pixels lost to rounding one by one from the left, so that the columns fill
        // the width exactly.
        for (int c = 0; given < extra && columns > 0; c = (c + 1) % columns, ++given)
            ++widths[static_cast<std::size_t>(c)];
    }

    setFont(font);
    m_model->setFont(font);
    horizontalHeader()->setFont(font);
    verticalHeader()->setFont(font);
    const QFontMetrics metrics(font);
    // Rows are never lower than a line of the chosen font plus two pixels, even if the grid asks
    // for less.
    const int rowHeight =
        std::max(static_cast<int>(std::lround(g->rowHeight * textScale)), metrics.height() + 2);
    const int headerPixels = std::max(headerHeight(textScale), metrics.height() + 2);
    const int colOffset = m_model->columnOffset();
    // Grid column 0 is the vertical header here, so its width goes to that header and the loop
    // below starts at column 1, which is section 0.
    if (colOffset > 0)
        verticalHeader()->setFixedWidth(widths.front());
    if (m_model->rowOffset() > 0)
        horizontalHeader()->setFixedHeight(headerPixels);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    for (int c = colOffset; c < columns; ++c)
        horizontalHeader()->resizeSection(c - colOffset, widths[static_cast<std::size_t>(c)]);

    m_applyingSizes = false;
}

} // namespace orbisk::app
