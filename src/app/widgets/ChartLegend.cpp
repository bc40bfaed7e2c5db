/*
 * Lays out, draws and scrolls a chart's legend and reports which entry the pointer is on.
 * setEntries() measures the titles and layout() then derives columns, rows and size, so it has to
 * follow each change of entries. entryRect() turns these numbers and the scroll offset into a
 * cell, which both painting and hit testing use, so the two agree.
 */
#include "widgets/ChartLegend.h"

#include "widgets/Fonts.h"

#include <QFontMetrics>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>

#include <algorithm>

namespace orbisk::app {

namespace {

constexpr int kPadding = 6;
constexpr int kKeyWidth = 26; // the line sample before each title
constexpr int kKeyGap = 6;
constexpr int kColumnGap = 10;
// A long name is cut rather than pushing the plot aside.
constexpr int kMaxTitleWidth = 200;

} // namespace

ChartLegend::ChartLegend(QGraphicsItem *parent) : QGraphicsObject(parent), m_font(sansFont(11))
{
    setAcceptHoverEvents(true);
    m_lineHeight = QFontMetrics(m_font).height() + 4;
}

// Neither resizes nor repaints the item; layout() does both. The hovered entry is reset without a
// signal, since the old index means nothing in the new list.
void ChartLegend::setEntries(std::vector<LegendEntry> entries)
{
    m_entries = std::move(entries);
    int widest = 0;
    const QFontMetrics metrics(m_font);
    for (const LegendEntry &entry : m_entries)
        widest = std::max(widest, metrics.horizontalAdvance(entry.title));
    // A widest title of 90 pixels gives 26 + 6 + 90 = 122; one of 300 is capped and gives 232.
    m_columnWidth = kKeyWidth + kKeyGap + std::min(widest, kMaxTitleWidth);
    m_scroll = 0;
    m_hovered = -1;
}

int ChartLegend::layout(int height, int maxWidth)
{
    // Must come before m_width and m_height change, because the scene still needs the old bounding
    // rectangle.
    prepareGeometryChange();
    const int count = static_cast<int>(m_entries.size());
    m_height = std::max(0, height);
    // Example: 30 entries, line height 20, column width 122, height 300 and maxWidth 300. One
    // column fits (300 - 12) / 20 = 14 rows, so 3 columns are needed, rounded up.
    const int fit = std::max(1, (m_height - 2 * kPadding) / m_lineHeight);
    const int needed = std::max(1, (count + fit - 1) / fit);
    // The last column has no gap after it, hence the gap added to the width: (300 - 12 + 10) / 132
    // affords 2 columns. At least one is kept, even if it is wider than maxWidth.
    const int affordable =
        std::max(1, (maxWidth - 2 * kPadding + kColumnGap) / (m_columnWidth + kColumnGap));
    m_columns = std::min(needed, affordable);
    // The entries spread evenly over the columns; scrolled when even these are too few.
    m_rows = std::max(1, (count + m_columns - 1) / m_columns);
    // In the example 2 columns of 15 rows make 312 pixels of content for a height of 300, so the
    // legend scrolls by up to 12. With less content the legend shrinks to it.
    m_contentHeight = 2 * kPadding + m_rows * m_lineHeight;
    m_height = std::min(m_height, m_contentHeight);
    m_scroll = std::clamp(m_scroll, 0, std::max(0, m_contentHeight - m_height));
    m_width =
        count == 0 ? 0 : 2 * kPadding + m_columns * m_columnWidth + (m_columns - 1) * kColumnGap;
    update();
    return m_width;
}

QRectF ChartLegend::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

// Entries run down each column first: with 15 rows, entry 17 is in column 1, row 2. m_rows is at
// least 1, so the division holds before any layout too.
QRectF ChartLegend::entryRect(int index) const
{
    const int column = index / m_rows;
    const int row = index % m_rows;
    return QRectF(kPadding + column * (m_columnWidth + kColumnGap),
                  kPadding + row * m_lineHeight - m_scroll, m_columnWidth, m_lineHeight);
}

int ChartLegend::entryAt(const QPointF &point) const
{
    for (int i = 0; i < static_cast<int>(m_entries.size()); ++i) {
        // The second test rules out the parts of cells that are scrolled out of the legend.
        if (entryRect(i).contains(point) && boundingRect().contains(point))
            return i;
    }
    return -1;
}

void ChartLegend::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_width == 0)
        return;
    painter->save();
    const QRectF frame = boundingRect();
    painter->setPen(QPen(QColor(160, 160, 160)));
    painter->setBrush(QColor(225, 225, 225));
    // Half a pixel inward, the one-pixel border lies fully inside the bounding rectangle.
    painter->drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    painter->setClipRect(frame.adjusted(1, 1, -1, -1));
    for (int i = 0; i < static_cast<int>(m_entries.size()); ++i) {
        const QRectF cell = entryRect(i);
        if (!cell.intersects(frame))
            continue;
        const LegendEntry &entry = m_entries[static_cast<std::size_t>(i)];
        const bool hovered = i == m_hovered;
        const double y = cell.center().y();
        const QLineF sample(cell.left() + 1, y, cell.left() + kKeyWidth - 1, y);
        // Drawn first and 2 pixels wider than the line, so that one pixel shows on either side.
        if (entry.outline) {
            painter->setPen(QPen(*entry.outline, hovered ? 7 : 4, Qt::SolidLine, Qt::FlatCap));
            painter->drawLine(sample);
        }
        painter->setPen(QPen(entry.colour, hovered ? 5 : 2, Qt::SolidLine, Qt::FlatCap));
        painter->drawLine(sample);
        if (!entry.marker.isNull())
            painter->drawImage(QPointF(sample.center().x() - entry.marker.width() / 2.0,
                                       y - entry.marker.height() / 2.0),
                               entry.marker);
        painter->setPen(Qt::black);
        const QRectF text(cell.left() + kKeyWidth + kKeyGap, cell.top(),
                          cell.width() - kKeyWidth - kKeyGap, cell.height());
        QFont font = m_font;
        font.setBold(hovered);
        painter->setFont(font);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(font).elidedText(entry.title, Qt::ElideRight,
                                                        static_cast<int>(text.width())));
    }
    if (scrolls()) {
        // A thin bar at the right edge says how much lies above and below.
        const double share = static_cast<double>(m_height) / m_contentHeight;
        const double top = static_cast<double>(m_scroll) / m_contentHeight * m_height;
        // The clip set for the entries would cut the bar's ends. With 300 of 312 pixels visible
        // the bar is about 288 long, and at full scroll it starts near 12 and ends at the bottom.
        painter->setClipping(false);
        painter->fillRect(QRectF(m_width - 4, top, 3, m_height * share), QColor(120, 120, 120));
    }
    painter->restore();
}

void ChartLegend::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    if (!scrolls()) {
        event->ignore();
        return;
    }
    // One wheel notch is a delta of 120 and moves three lines; turning away from the user is
    // positive and scrolls up.
    const int step = -event->delta() / 120 * 3 * m_lineHeight;
    m_scroll = std::clamp(m_scroll + step, 0, m_contentHeight - m_height);
    update();
    event->accept();
}

void ChartLegend::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    const int index = entryAt(event->pos());
    // Moves within the same entry stop here, so listeners hear only of changes. Gaps between
    // columns count as -1.
    if (index == m_hovered)
        return;
    m_hovered = index;
    update();
    emit entryHovered(index);
}

void ChartLegend::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    if (m_hovered < 0)
        return;
    m_hovered = -1;
    update();
    emit entryHovered(-1);
}

} // namespace orbisk::app
