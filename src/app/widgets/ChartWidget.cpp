#include "widgets/ChartWidget.h"

#include "widgets/Fonts.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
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
    double xMin = 0;
    double xMax = 0;
    bool first = true;
    for (const ChartSeries &source : content.series) {
        auto *series = new QLineSeries();
        series->setName(source.title);
        const QColor colour = colourOf(source.colour);
        QPen pen(colour);
        pen.setWidth(source.lineWidth);
        series->setPen(pen);
        series->setColor(colour);
        const QImage marker = pointerImage(source.pointer, colour, source.pointerSize);
        series->setLightMarker(marker);
        series->setMarkerSize(marker.width());
        series->setPointsVisible(true);
        QList<QPointF> points(source.points.begin(), source.points.end());
        for (const QPointF &p : points) {
            xMin = first ? p.x() : std::min(xMin, p.x());
            xMax = first ? p.x() : std::max(xMax, p.x());
            first = false;
        }
        series->replace(points);
        chart()->addSeries(series);
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
    }
    // The horizontal axis follows the points: match day 1 … 34 (or 18 … 34 numbered 1 … 17).
    if (first) {
        xMin = 1;
        xMax = 34;
    }
    m_axisX->setRange(xMin, std::max(xMax, xMin + 1));
    m_axisY->setReverse(content.inverted);
    setVerticalRange(content.axisMin, content.axisMax);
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
