/*
 * Shows a view's grids and chart, and for a view about players lets combo boxes decide whom it is
 * built for. A change in a box asks the host to refill the page; fill() then renews the boxes'
 * names, looks up the chosen players and hands a changed copy of the context to ViewPage.
 * showContent() spreads the finished content over the widgets, matching grids by object name.
 * m_offering marks the time in which the boxes change by program.
 */
#include "pages/HistoryPage.h"

#include "pages/AllTimeGridPage.h"
#include "pages/PageHost.h"
#include "player/PlayerLookup.h"
#include "widgets/ChartWidget.h"
#include "widgets/GridWidget.h"

#include <QChart>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orbisk::app {

namespace {

// The height that shows every row of a small grid without scrolling.
int fullHeight(const Grid &grid)
{
    int height = 8; // the frame and a pixel of air
    // Rows can differ in height, so they are summed: three rows of 20 pixels give 8 + 60 = 68.
    for (int row = 0; row < grid.rowCount(); ++row)
        height += grid.heightOfRow(row);
    return height;
}

} // namespace

HistoryPage::HistoryPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent)
    : ViewPage(descriptor, host, parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    if (descriptor.scope == ViewScope::Player) {
        auto *bar = new QHBoxLayout;
        const int boxes = descriptor.secondPlayer ? 2 : 1;
        for (int i = 0; i < boxes; ++i) {
            const QString caption = boxes == 1
                                        ? QStringLiteral("Spieler:")
                                        : QStringLiteral("Spieler %1:")
                                              .arg(i == 0 ? QLatin1Char('A') : QLatin1Char('B'));
            bar->addWidget(new QLabel(caption, this));
            auto *box = new QComboBox(this);
            box->setObjectName(QStringLiteral("cbSpieler%1").arg(i + 1));
            box->setMinimumWidth(220);
            bar->addWidget(box);
            bar->addSpacing(20);
            m_boxes.push_back(box);
            // offerPlayers() clears and refills the boxes, which emits this signal too; m_offering
            // keeps those changes from asking for another refill inside the running one.
            connect(box, &QComboBox::currentTextChanged, this, [this] {
                if (!m_offering)
                    this->host().refill(*this);
            });
        }
        bar->addStretch(1);
        layout->addLayout(bar);
    }

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(splitter, 1);
    QWidget *gridArea = nullptr;
    const QStringList &grids = descriptor.grids;
    if (grids.size() > 2) {
        m_tabs = new QTabWidget(splitter);
        gridArea = m_tabs;
    } else {
        gridArea = new QWidget(splitter);
        auto *column = new QVBoxLayout(gridArea);
        column->setContentsMargins(0, 0, 0, 0);
    }
    for (const QString &name : grids) {
        auto *grid = new GridWidget(host.selection(), gridArea);
        // showContent() finds the widget's content by this name, so it must equal the name the
        // view gives its Grid.
        grid->setObjectName(name);
        connect(grid, &GridWidget::cellClicked, this, [this, grid](int column, int row) {
            AllTimeGridClick(this->host(), *grid, column, row);
        });
        // Without tabs gridArea has the QVBoxLayout made above, which the cast relies on. The
        // first grid takes the spare height, the later ones get stretch 0.
        if (m_tabs)
            m_tabs->addTab(grid, name);
        else
            static_cast<QVBoxLayout *>(gridArea->layout())
                ->addWidget(grid, m_grids.empty() ? 1 : 0);
        m_grids.push_back(grid);
    }
    splitter->addWidget(gridArea);
    if (!descriptor.charts.isEmpty()) {
        m_chart = new ChartWidget(splitter);
        // The boxes above name whom the line compares.
        m_chart->chart()->legend()->hide();
        splitter->addWidget(m_chart);
        splitter->setStretchFactor(0, 1);
        splitter->setStretchFactor(1, 1);
    }
}

void HistoryPage::offerPlayers(const PlayerNames &names)
{
    QStringList offered;
    for (const QString &name : names) {
        if (!name.isEmpty())
            offered << name;
    }
    // This order also decides which name counts as the next one below. The sort ignores case but
    // removeDuplicates does not, so Anna and anna would both stay.
    offered.sort(Qt::CaseInsensitive);
    offered.removeDuplicates();
    m_offering = true;
    QString previous;
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        QComboBox *box = m_boxes[i];
        QString chosen = box->currentText();
        if (chosen.isEmpty() || !offered.contains(chosen)) {
            // The first box takes the selected player, the next one the name after the
            // previous box's.
            const QString selected = host().selection().selectedPlayerName;
            if (i == 0 && offered.contains(selected))
                chosen = selected;
            else if (!offered.isEmpty()) {
                // With Anna, Ben and Cem offered and Cem in the first box, at is 2 and (2 + 1) % 3
                // gives Anna. Without a previous name at is -1, which gives the first name.
                const qsizetype at = previous.isEmpty() ? -1 : offered.indexOf(previous);
                chosen = offered.at((at + 1) % offered.size());
            }
        }
        box->clear();
        box->addItems(offered);
        box->setCurrentText(chosen);
        previous = chosen;
    }
    m_offering = false;
}

void HistoryPage::fill(const ViewContext &context)
{
    if (m_boxes.empty()) {
        ViewPage::fill(context);
        return;
    }
    // The boxes must be filled before they are read here; their choice replaces the player of the
    // context passed in.
    offerPlayers(context.names);
    ViewContext chosen(context);
    chosen.player = FindPlayerByName(context.names, m_boxes.front()->currentText());
    if (m_boxes.size() > 1)
        chosen.opponent = FindPlayerByName(context.names, m_boxes[1]->currentText());
    ViewPage::fill(chosen);
}

void HistoryPage::showContent()
{
    const View &view = content();
    for (std::size_t i = 0; i < m_grids.size(); ++i) {
        GridWidget *widget = m_grids[i];
        const auto found =
            std::find_if(view.grids.begin(), view.grids.end(),
                         [widget](const Grid &g) { return g.name == widget->objectName(); });
        const Grid *grid = found == view.grids.end() ? nullptr : &*found;
        widget->setGrid(grid);
        // The heading in column 1 replaces the grid's name on the tab. Tab i belongs to m_grids[i]
        // because both were added in the same loop.
        if (m_tabs && grid && grid->columnCount() > 1)
            m_tabs->setTabText(static_cast<int>(i), grid->text(1, 0));
        // A grid below the first shows all its rows.
        if (!m_tabs && i > 0 && grid)
            widget->setFixedHeight(fullHeight(*grid));
    }
    if (m_chart && !view.charts.empty())
        m_chart->setChart(view.charts.front());
}

void HistoryPage::selectionChanged()
{
    for (GridWidget *grid : m_grids)
        grid->selectionChanged();
}

// Null when the descriptor lists no charts, since m_chart is made only for those that do.
QGraphicsView *HistoryPage::chartView() const
{
    return m_chart;
}

GridWidget *HistoryPage::gridWidget(const QString &name) const
{
    for (GridWidget *grid : m_grids) {
        if (grid->objectName() == name)
            return grid;
    }
    return nullptr;
}

} // namespace orbisk::app
