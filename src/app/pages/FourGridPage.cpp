#include "pages/FourGridPage.h"

#include "grid/GridSort.h"
#include "pages/GridClick.h"
#include "pages/PageHost.h"
#include "widgets/GridWidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orbisk::app {

namespace {

constexpr int kHeadingHeight = 65;
// How far a grid grows beyond its layout width on a wide page; the outer spacers take the rest.
constexpr double kMaxGrowth = 1.5;

// Layout columns: outer spacer, grid 0, inner spacer, grid 1, centre, grid 2, inner spacer,
// grid 3, outer spacer.
int layoutColumnOf(int grid)
{
    return 1 + 2 * grid;
}

} // namespace

FourGridPage::FourGridPage(const FourGridLayout &layout, const ViewDescriptor &descriptor,
                           PageHost &host, QWidget *parent)
    : ViewPage(descriptor, host, parent), m_layout(layout)
{
    // A window narrower than the layout scrolls the page rather than growing past the screen.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto *content = new QWidget(scroll);
    scroll->setWidget(content);
    m_body = content;
    content->installEventFilter(this);

    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    auto *panel = new QWidget(content);
    panel->setObjectName(layout.headingPanel);
    panel->setFixedHeight(kHeadingHeight);
    grid->addWidget(panel, 0, 0, 1, layoutColumnOf(kGrids - 1) + 2);

    // The view's headings that the page has a label for.
    for (const GridHeading &heading : descriptor.headings) {
        if (!heading.label.isEmpty())
            m_layout.headings.push_back(
                {heading.label, heading.text, heading.firstGrid, heading.lastGrid});
    }
    // Created after the panel, so they lie on top of it.
    for (const FourGridLayout::Heading &heading : m_layout.headings) {
        auto *label = new QLabel(heading.text, content);
        label->setObjectName(heading.name);
        label->setFont(layout.headingFont);
        label->setAlignment(Qt::AlignCenter);
        label->setFixedHeight(kHeadingHeight);
        const int first = layoutColumnOf(heading.firstGrid);
        grid->addWidget(label, 0, first, 1, layoutColumnOf(heading.lastGrid) - first + 1);
        m_headings.push_back(label);
    }

    for (int i = 0; i < kGrids; ++i) {
        auto *widget = new GridWidget(host.selection(), content);
        widget->setObjectName(gridName(i));
        grid->addWidget(widget, 1, layoutColumnOf(i));
        grid->setColumnStretch(layoutColumnOf(i), layout.gridWidths[static_cast<std::size_t>(i)]);
        m_grids[static_cast<std::size_t>(i)] = widget;
        connect(widget, &GridWidget::cellClicked, this,
                [this, i](int column, int row) { cellClick(i, column, row); });
    }
    // The inner spacers and the centre keep their width; what the grids leave goes to the outer
    // spacers, so the four grids stay together in the page's middle.
    const int centre = layoutColumnOf(1) + 1;
    const int spacers[][2] = {{0, layout.outerSpacer},
                              {layoutColumnOf(0) + 1, layout.innerSpacer},
                              {layoutColumnOf(2) + 1, layout.innerSpacer},
                              {layoutColumnOf(3) + 1, layout.outerSpacer}};
    for (const auto &[column, width] : spacers)
        grid->setColumnMinimumWidth(column, width);
    grid->setColumnMinimumWidth(centre, layout.centre);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(layoutColumnOf(kGrids - 1) + 1, 1);
    grid->setRowStretch(1, 1);
    fitGridWidths();
}

void FourGridPage::showContent()
{
    const View &shown = content();
    for (int i = 0; i < kGrids; ++i) {
        const QString &name = gridName(i);
        const auto found = std::find_if(shown.grids.begin(), shown.grids.end(),
                                        [&](const Grid &g) { return g.name == name; });
        const int index =
            found == shown.grids.end() ? -1 : static_cast<int>(found - shown.grids.begin());
        m_contentIndex[static_cast<std::size_t>(i)] = index;
        m_grids[static_cast<std::size_t>(i)]->setGrid(index < 0 ? nullptr : &*found);
    }
    fitGridWidths();
    shareTextScale();
}

const QString &FourGridPage::gridName(int index) const
{
    // The descriptor names the view's four grids, left to right.
    static const QString none;
    const QStringList &names = descriptor().grids;
    return index < names.size() ? names[index] : none;
}

const Grid &FourGridPage::grid(int index) const
{
    static const Grid empty;
    const int at = m_contentIndex.at(static_cast<std::size_t>(index));
    return at < 0 ? empty : content().grids[static_cast<std::size_t>(at)];
}

GridWidget *FourGridPage::gridWidget(int index) const
{
    return m_grids.at(static_cast<std::size_t>(index));
}

QLabel *FourGridPage::heading(int index) const
{
    return m_headings.at(static_cast<std::size_t>(index));
}

bool FourGridPage::sortsOnClick(int index) const
{
    return m_layout.sortsOnClick.at(static_cast<std::size_t>(index));
}

void FourGridPage::sortRows(int index, int keyColumn, bool descending)
{
    const int at = m_contentIndex.at(static_cast<std::size_t>(index));
    if (at < 0)
        return;
    SortGridRows(mutableContent().grids[static_cast<std::size_t>(at)], keyColumn, descending);
    gridWidget(index)->gridChanged();
}

void FourGridPage::selectionChanged()
{
    for (GridWidget *widget : m_grids)
        widget->selectionChanged();
}

void FourGridPage::cellClick(int index, int column, int row)
{
    const Grid &shown = grid(index);
    if (sortsOnClick(index)) {
        // The name column is column 0 here: GridClick selects by it, sorts on a header click
        // (highest first) and finds the selected player again.
        GridClick(
            host(), shown, [this, index](int key, bool down) { sortRows(index, key, down); },
            column, row, true, true);
    } else if (column == shown.nameColumn && row >= shown.fixedRows && row < shown.rowCount()) {
        host().selectPlayer(row, shown.text(column, row));
    }
    clearCellMarks();
}

void FourGridPage::clearCellMarks()
{
    for (GridWidget *widget : m_grids)
        widget->clearCellMark();
}

bool FourGridPage::eventFilter(QObject *watched, QEvent *event)
{
    // The layout has placed the grids by the time the body's resize event comes here.
    if (watched == m_body && event->type() == QEvent::Resize)
        shareTextScale();
    return ViewPage::eventFilter(watched, event);
}

void FourGridPage::shareTextScale()
{
    // One size of text in all four grids: the one that fits the grid with the least room.
    double scale = GridWidget::kMaxTextScale;
    for (const GridWidget *widget : m_grids) {
        if (widget->grid())
            scale = std::min(scale, widget->fittingTextScale());
    }
    for (GridWidget *widget : m_grids)
        widget->setMaxTextScale(scale);
}

void FourGridPage::fitGridWidths()
{
    // Never narrower than the layout width or the longest name; on a wide page somewhat wider.
    for (int i = 0; i < kGrids; ++i) {
        GridWidget *widget = m_grids[static_cast<std::size_t>(i)];
        const int least =
            std::max(m_layout.gridWidths[static_cast<std::size_t>(i)], widget->contentWidth());
        widget->setMinimumWidth(least);
        widget->setMaximumWidth(static_cast<int>(std::lround(least * kMaxGrowth)));
    }
}

} // namespace orbisk::app
