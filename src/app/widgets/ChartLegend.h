#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsObject>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace orbisk::app {

// One entry of a chart's legend: the line's look and its title.
struct LegendEntry {
    QString title;
    QColor colour;
    std::optional<QColor> outline; // light lines are drawn with a darker outline
    QImage marker;                 // the pointer mark; null when the chart shows no marks
};

// The legend beside a chart's plot. It lists every entry: top to bottom, then in as many
// columns as the height asks for; where even `maxWidth` cannot hold the columns needed, it keeps
// the columns that fit and scrolls with the mouse wheel. Printed, it shows what the screen shows.
class ChartLegend : public QGraphicsObject {
    Q_OBJECT
public:
    explicit ChartLegend(QGraphicsItem *parent = nullptr);

    void setEntries(std::vector<LegendEntry> entries);
    const std::vector<LegendEntry> &entries() const { return m_entries; }
    // Lays the entries out for this height with at most `maxWidth` pixels; returns the width
    // taken.
    int layout(int height, int maxWidth);

    int columns() const { return m_columns; }
    int rowsPerColumn() const { return m_rows; }
    // Whether some entries lie beyond the legend's height and are reached by scrolling.
    bool scrolls() const { return m_contentHeight > m_height; }
    // The entry under a point of the legend, or -1.
    int entryAt(const QPointF &point) const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    // The pointer entered the entry `index`, or left the entries (-1).
    void entryHovered(int index);

protected:
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    QRectF entryRect(int index) const;

    std::vector<LegendEntry> m_entries;
    QFont m_font;
    int m_lineHeight = 18;
    int m_columnWidth = 120;
    int m_columns = 1;
    int m_rows = 1;
    int m_width = 0;
    int m_height = 0;
    int m_contentHeight = 0;
    int m_scroll = 0;
    int m_hovered = -1;
};

} // namespace orbisk::app
