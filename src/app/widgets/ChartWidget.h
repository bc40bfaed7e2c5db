#pragma once

#include "grid/Grid.h"

#include <QChartView>

QT_BEGIN_NAMESPACE
class QValueAxis;
class QLineSeries;
QT_END_NAMESPACE

namespace orbisk::app {

// A view's chart: one line per series with its pointer marks, a legend of the series' titles and
// the vertical range the chart data gives (reversed for the rank charts).
class ChartWidget : public QChartView {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget *parent = nullptr);

    // Replaces every series; takes the chart's name as object name.
    void setChart(const Chart &chart);
    void clear();
    void setVerticalRange(double min, double max);

    QValueAxis *verticalAxis() const { return m_axisY; }
    QValueAxis *horizontalAxis() const { return m_axisX; }
    QList<QLineSeries *> lineSeries() const;

private:
    QValueAxis *m_axisX;
    QValueAxis *m_axisY;
};

// The picture drawn at every point of a series: "psRectangle", "psTriangle", "psDiamond" or
// "psDiagCross" in the series' colour, `size` pixels wide and high, without an outline.
QImage pointerImage(const QString &pointer, const QColor &colour, int size);

} // namespace orbisk::app
