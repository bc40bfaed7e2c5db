#include "pages/GapGridsPage.h"

#include "alltime/AllTimeViews.h"
#include "pages/AllTimeGridPage.h"
#include "pages/PageHost.h"
#include "widgets/GridWidget.h"

#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace orbisk::app {

GapGridsPage::GapGridsPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent)
    : ViewPage(descriptor, host, parent), m_scroll(new QScrollArea(this)),
      m_body(new QWidget(m_scroll))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(m_body);
    layout->addWidget(m_scroll);
}

void GapGridsPage::prepareContext(ViewContext &context) const
{
    context.pageHeight = height();
}

void GapGridsPage::showContent()
{
    // The old widgets show grids of the old content: they let go of them at once.
    for (GridWidget *widget : m_widgets) {
        widget->setGrid(nullptr);
        widget->hide();
        widget->deleteLater();
    }
    m_widgets.clear();
    const View &shown = content();
    for (const Grid &grid : shown.grids) {
        auto *widget = new GridWidget(host().selection(), m_body);
        widget->setGrid(&grid);
        widget->show();
        connect(widget, &GridWidget::cellClicked, this,
                [this, widget](int c, int r) { AllTimeGridClick(host(), *widget, c, r); });
        m_widgets.push_back(widget);
    }
    placeGrids();
    m_builtForHeight = height();
}

void GapGridsPage::resizeEvent(QResizeEvent *event)
{
    ViewPage::resizeEvent(event);
    if (!hasContent())
        return;
    // The grids stand as high as the page; the rows per grid follow it in either direction.
    placeGrids();
    if (GapGridsFollowResize(m_builtForHeight, height()) && !m_refillPending) {
        // After the resize has run its course, not in the middle of laying the window out.
        m_refillPending = true;
        QTimer::singleShot(0, this, [this] {
            m_refillPending = false;
            if (GapGridsFollowResize(m_builtForHeight, height()))
                host().refill(*this);
        });
    }
}

void GapGridsPage::placeGrids()
{
    // Each grid at least as wide as its texts need in the screen's font (wider than the faces
    // the league's widths were made for), with the same 4-pixel gap between them.
    int right = 0;
    int bottom = 0;
    int shift = 0;
    for (std::size_t k = 0; k < m_widgets.size(); ++k) {
        const GapGridPlacement place = GapGridGeometry(static_cast<int>(k), height());
        const int width = std::max(place.width, m_widgets[k]->contentWidth());
        m_widgets[k]->setGeometry(place.left + shift, place.top, width, place.height);
        shift += width - place.width;
        right = std::max(right, place.left + shift + place.width);
        bottom = std::max(bottom, place.top + place.height);
    }
    m_body->resize(right, bottom);
}

void GapGridsPage::selectionChanged()
{
    for (GridWidget *widget : m_widgets)
        widget->selectionChanged();
}

} // namespace orbisk::app
