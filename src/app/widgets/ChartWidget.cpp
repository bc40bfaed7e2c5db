#include "widgets/ChartWidget.h"

#include "widgets/Fonts.h"

#include <QChart>
#include <QCursor>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace orbisk::app {

namespace {

QColor colourOf(const Colour &colour)
{
    const Rgb rgb = colour.value();
    return QColor(redOf(rgb), greenOf(rgb), blueOf(rgb));
}

// A tick step of 1, 2 or 5 times a power of ten giving about `ticks` ticks over the span.
double niceStep(double span, int ticks)
{
    if (span <= 0)
        return 1;
    const double raw = span / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (raw <= factor * power)
            return std::max(1.0, factor * power);
    }
    return std::max(1.0, 10 * power);
}

// The marks are drawn at twice their nominal size so they stay visible on high-resolution screens.
constexpr int kPointerScale = 2;

// A line of every match day of many seasons has far more points than the chart has pixels: it is
// drawn thinned to the highest and lowest value in each slice of the horizontal axis, which
// looks the same and keeps the chart quick. The chart's data keeps every point.
constexpr std::size_t kMaxDrawnPoints = 1200;
// Lines with more points than this are drawn without their marks, which would only cover them.
constexpr std::size_t kMaxMarkedPoints = 120;

QList<QPointF> drawnPoints(const std::vector<QPointF> &points, double xMin, double xMax)
{
    if (points.size() <= kMaxDrawnPoints || xMax <= xMin)
        return QList<QPointF>(points.begin(), points.end());
    const std::size_t slices = kMaxDrawnPoints / 2;
    const double width = (xMax - xMin) / static_cast<double>(slices);
    QList<QPointF> drawn;
    drawn.reserve(static_cast<qsizetype>(kMaxDrawnPoints) + 2);
    std::size_t i = 0;
    while (i < points.size()) {
        const auto slice = static_cast<std::size_t>((points[i].x() - xMin) / width);
        std::size_t low = i;
        std::size_t high = i;
        std::size_t j = i;
        for (;
             j < points.size() && static_cast<std::size_t>((points[j].x() - xMin) / width) == slice;
             ++j) {
            if (points[j].y() < points[low].y())
                low = j;
            if (points[j].y() > points[high].y())
                high = j;
        }
        // The slice's first and last points keep the line's ends where they are.
        for (const std::size_t k : {i, std::min(low, high), std::max(low, high), j - 1}) {
            if (drawn.isEmpty() || drawn.back() != points[k])
                drawn.append(points[k]);
        }
        i = j;
    }
    return drawn;
}

} // namespace

QImage pointerImage(const QString &pointer, const QColor &colour, int size)
{
    const int side = std::max(3, size * kPointerScale + 1);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = side;
    QPainterPath path;
    if (pointer == QLatin1String("psTriangle")) {
        path.moveTo(s / 2, 0);
        path.lineTo(s, s);
        path.lineTo(0, s);
        path.closeSubpath();
    } else if (pointer == QLatin1String("psDiamond")) {
        path.moveTo(s / 2, 0);
        path.lineTo(s, s / 2);
        path.lineTo(s / 2, s);
        path.lineTo(0, s / 2);
        path.closeSubpath();
    } else if (pointer == QLatin1String("psDiagCross")) {
        painter.setPen(QPen(colour, std::max(1.5, s / 4), Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(0, 0), QPointF(s, s));
        painter.drawLine(QPointF(s, 0), QPointF(0, s));
        return image;
    } else {
        path.addRect(0, 0, s, s);
    }
    painter.fillPath(path, colour);
    return image;
}

ChartWidget::ChartWidget(QWidget *parent)
    : QChartView(parent), m_axisX(new QValueAxis(this)), m_axisY(new QValueAxis(this))
{
    setRenderHint(QPainter::Antialiasing);
    auto *chart = new QChart();
    chart->setTitle(QString());
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setAnimationOptions(QChart::NoAnimation);

    QLegend *legend = chart->legend();
    legend->setAlignment(Qt::AlignRight);
    legend->setBackgroundVisible(true);
    legend->setBrush(QColor(225, 225, 225));
    legend->setPen(QPen(QColor(160, 160, 160)));
    legend->setFont(sansFont(11));
    legend->setMarkerShape(QLegend::MarkerShapeFromSeries);

    m_axisX->setLabelFormat(QStringLiteral("%d"));
    m_axisX->setTickType(QValueAxis::TicksDynamic);
    m_axisX->setTickAnchor(1);
    m_axisX->setTickInterval(1);
    m_axisX->setLabelsFont(sansFont(11));
    m_axisY->setTickType(QValueAxis::TicksDynamic);
    m_axisY->setLabelsFont(sansFont(11));
    chart->addAxis(m_axisX, Qt::AlignBottom);
    chart->addAxis(m_axisY, Qt::AlignLeft);
    QChartView::setChart(chart);
}

QList<QLineSeries *> ChartWidget::lineSeries() const
{
    QList<QLineSeries *> list;
    for (QAbstractSeries *series : chart()->series()) {
        if (auto *line = qobject_cast<QLineSeries *>(series))
            list.append(line);
    }
    return list;
}

void ChartWidget::clear()
{
    chart()->removeAllSeries();
}

void ChartWidget::setChart(const Chart &content)
{
    setObjectName(content.name);
    clear();
    // The horizontal axis spans the chart's range: a season's match days 1 … 34 (or 18 … 34
    // numbered 1 … 17), or the points of many seasons.
    const auto [xMin, xMax] = content.xRange();
    // The axes are set before the lines come, so that no line is placed twice; the tick step
    // before the range, as every match day of many seasons would make thousands of ticks.
    m_axisX->setTickInterval(content.xTickInterval > 0 ? content.xTickInterval : 1);
    m_axisX->setRange(xMin, std::max(xMax, xMin + 1));
    m_axisY->setReverse(content.inverted);
    setVerticalRange(content.axisMin, content.axisMax);
    // Marks only where every line is short enough to show them: a chart is marked throughout or
    // not at all.
    std::size_t longest = 0;
    for (const ChartSeries &source : content.series)
        longest = std::max(longest, source.points.size());
    const bool marked = longest <= kMaxMarkedPoints;
    for (const ChartSeries &source : content.series) {
        auto *series = new QLineSeries();
        series->setName(source.title);
        const QColor colour = colourOf(source.colour);
        QPen pen(colour);
        pen.setWidth(source.lineWidth);
        series->setPen(pen);
        series->setColor(colour);
        const QList<QPointF> points = drawnPoints(source.points, xMin, xMax);
        // A light marker is drawn at every point whatever pointsVisible says.
        if (marked) {
            const QImage marker = pointerImage(source.pointer, colour, source.pointerSize);
            series->setLightMarker(marker);
            series->setMarkerSize(marker.width());
            series->setPointsVisible(true);
        }
        chart()->addSeries(series);
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
        // The points come once the line has its axes: it is placed once, not once per axis.
        series->replace(points);
        // Pointing at a line names it and brings it out.
        connect(series, &QLineSeries::hovered, this,
                [this, series, width = source.lineWidth](const QPointF &, bool state) {
                    QPen hovered = series->pen();
                    hovered.setWidth(state ? width + 3 : width);
                    series->setPen(hovered);
                    if (state)
                        QToolTip::showText(QCursor::pos(), series->name(), this);
                    else
                        QToolTip::hideText();
                });
    }
}

void ChartWidget::setVerticalRange(double min, double max)
{
    if (max <= min)
        max = min + 1;
    m_axisY->setRange(min, max);
    // Whole-number labels on a tick step that suits the range; ranks count from 1.
    const bool fractional = std::floor(min) != min;
    m_axisY->setTickAnchor(fractional ? std::ceil(min) : min);
    // Rank charts label every rank, or every other one, as room allows.
    m_axisY->setTickInterval(niceStep(max - min, m_axisY->isReverse() ? 20 : 12));
    m_axisY->setLabelFormat(QStringLiteral("%.0f"));
}

} // namespace orbisk::app
