#pragma once

#include "grid/Grid.h"

#include <QChartView>

QT_BEGIN_NAMESPACE
class QCategoryAxis;
class QValueAxis;
class QLineSeries;
QT_END_NAMESPACE

namespace orbisk::app {

class ChartLegend;

// A view's chart: one line per series with its pointer marks, a legend listing every series'
// title and the vertical range the chart data gives (reversed for the rank charts). A line that
// is hard to see on the white plot gets a darker outline; a chart of many seasons names them on
// its horizontal axis.
class ChartWidget : public QChartView {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget *parent = nullptr);

    // Replaces every series; takes the chart's name as object name.
    void setChart(const Chart &chart);
    void clear();
    void setVerticalRange(double min, double max);

    QValueAxis *verticalAxis() const { return m_axisY; }
    // The horizontal axis in use: numbers, or the seasons' names (a QCategoryAxis).
    QValueAxis *horizontalAxis() const;
    // The players' lines, in the chart's order, without their outlines.
    QList<QLineSeries *> lineSeries() const { return m_lines; }
    // The outline drawn under line `index`, or null.
    QLineSeries *outlineOf(int index) const;
    ChartLegend *legendItem() const { return m_legend; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Places the legend at the plot's right and makes room for it.
    void layoutLegend();
    void highlight(int index, bool on);
    void useSeasonAxis(bool seasons);

    QValueAxis *m_axisX;
    QCategoryAxis *m_seasonAxis;
    QValueAxis *m_axisY;
    ChartLegend *m_legend;
    QList<QLineSeries *> m_lines;
    QList<QLineSeries *> m_outlines; // by line; null for a line without one
    std::vector<int> m_lineWidths;
};

// The picture drawn at every point of a series: "psRectangle", "psTriangle", "psDiamond" or
// "psDiagCross" in the series' colour, `size` pixels wide and high, without an outline.
QImage pointerImage(const QString &pointer, const QColor &colour, int size);

} // namespace orbisk::app
