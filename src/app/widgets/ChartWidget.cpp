#include "widgets/ChartWidget.h"

#include "widgets/ChartLegend.h"
#include "widgets/Fonts.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace orbisk::app {

namespace {

QColor qColour(Rgb rgb)
{
    return QColor(redOf(rgb), greenOf(rgb), blueOf(rgb));
}

QColor colourOf(const Colour &colour)
{
    return qColour(colour.value());
}

// The chart's margin around the plot and the legend.
constexpr int kMargin = 4;
// The legend takes at most this share of the chart's width; beyond, it scrolls.
constexpr double kLegendShare = 0.45;
// An outline reaches this far beyond each side of its line.
constexpr int kOutlineExtra = 2;
constexpr int kHoverExtra = 3;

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
    : QChartView(parent), m_axisX(new QValueAxis(this)), m_seasonAxis(new QCategoryAxis(this)),
      m_axisY(new QValueAxis(this)), m_legend(nullptr)
{
    setRenderHint(QPainter::Antialiasing);
    auto *chart = new QChart();
    chart->setTitle(QString());
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(kMargin, kMargin, kMargin, kMargin));
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setAnimationOptions(QChart::NoAnimation);

    // The chart's own legend shows what fits in one column and drops the rest; the chart's
    // legend item lists every line.
    chart->legend()->hide();
    m_legend = new ChartLegend(chart);
    m_legend->setZValue(10);
    connect(m_legend, &ChartLegend::entryHovered, this, [this](int index) {
        for (int i = 0; i < m_lines.size(); ++i)
            highlight(i, i == index);
    });

    m_axisX->setLabelFormat(QStringLiteral("%d"));
    m_axisX->setTickType(QValueAxis::TicksDynamic);
    m_axisX->setTickAnchor(1);
    m_axisX->setTickInterval(1);
    m_axisX->setLabelsFont(sansFont(11));
    m_axisY->setTickType(QValueAxis::TicksDynamic);
    m_axisY->setLabelsFont(sansFont(11));
    m_seasonAxis->setLabelsFont(sansFont(11));
    m_seasonAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    chart->addAxis(m_axisX, Qt::AlignBottom);
    chart->addAxis(m_axisY, Qt::AlignLeft);
    QChartView::setChart(chart);
}

QValueAxis *ChartWidget::horizontalAxis() const
{
    return chart()->axes(Qt::Horizontal).contains(m_seasonAxis) ? m_seasonAxis : m_axisX;
}

QLineSeries *ChartWidget::outlineOf(int index) const
{
    return index >= 0 && index < m_outlines.size() ? m_outlines[index] : nullptr;
}

void ChartWidget::clear()
{
    chart()->removeAllSeries();
    m_lines.clear();
    m_outlines.clear();
    m_lineWidths.clear();
    m_legend->setEntries({});
    layoutLegend();
}

void ChartWidget::useSeasonAxis(bool seasons)
{
    QValueAxis *wanted = seasons ? m_seasonAxis : m_axisX;
    QValueAxis *other = seasons ? m_axisX : m_seasonAxis;
    if (chart()->axes(Qt::Horizontal).contains(wanted))
        return;
    chart()->removeAxis(other);
    other->setParent(this);
    chart()->addAxis(wanted, Qt::AlignBottom);
}

void ChartWidget::highlight(int index, bool on)
{
    if (index < 0 || index >= m_lines.size())
        return;
    const int width = m_lineWidths[static_cast<std::size_t>(index)] + (on ? kHoverExtra : 0);
    QPen pen = m_lines[index]->pen();
    if (pen.width() == width)
        return;
    pen.setWidth(width);
    m_lines[index]->setPen(pen);
    if (QLineSeries *outline = m_outlines[index]) {
        QPen around = outline->pen();
        around.setWidth(width + 2 * kOutlineExtra);
        outline->setPen(around);
    }
}

void ChartWidget::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    layoutLegend();
}

void ChartWidget::layoutLegend()
{
    const QSizeF size = chart()->size();
    const int height = static_cast<int>(size.height()) - 2 * kMargin;
    const int width =
        m_legend->layout(height, static_cast<int>(size.width() * kLegendShare) - 2 * kMargin);
    m_legend->setPos(size.width() - width - kMargin, kMargin);
    chart()->setMargins(QMargins(kMargin, kMargin, width + 2 * kMargin, kMargin));
    // Season names stand upright where the seasons are too narrow for them.
    const int seasons = m_seasonAxis->count();
    if (seasons > 0) {
        const QFontMetrics metrics(m_seasonAxis->labelsFont());
        const double room = (size.width() - width - 80) / seasons;
        m_seasonAxis->setLabelsAngle(
            room < metrics.horizontalAdvance(QStringLiteral("0000/00")) + 8 ? -90 : 0);
    }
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
    for (const QString &label : m_seasonAxis->categoriesLabels())
        m_seasonAxis->remove(label);
    m_seasonAxis->setStartValue(xMin);
    for (const ChartSpan &span : content.xSpans)
        m_seasonAxis->append(span.label, span.to);
    m_seasonAxis->setRange(xMin, std::max(xMax, xMin + 1));
    useSeasonAxis(!content.xSpans.empty());
    QValueAxis *axisX = horizontalAxis();
    m_axisY->setReverse(content.inverted);
    setVerticalRange(content.axisMin, content.axisMax);
    // Marks only where every line is short enough to show them: a chart is marked throughout or
    // not at all.
    std::size_t longest = 0;
    for (const ChartSeries &source : content.series)
        longest = std::max(longest, source.points.size());
    const bool marked = longest <= kMaxMarkedPoints;
    std::vector<LegendEntry> entries;
    entries.reserve(content.series.size());
    for (const ChartSeries &source : content.series) {
        const QColor colour = colourOf(source.colour);
        const QList<QPointF> points = drawnPoints(source.points, xMin, xMax);
        const auto place = [&](QLineSeries *series) {
            chart()->addSeries(series);
            series->attachAxis(axisX);
            series->attachAxis(m_axisY);
            // The points come once the line has its axes: it is placed once, not per axis.
            series->replace(points);
        };
        // A light line runs over a darker band of its own hue, added first so it lies below.
        QLineSeries *outline = nullptr;
        const std::optional<Rgb> dark = LineOutlineOf(source.colour.value());
        if (dark) {
            outline = new QLineSeries();
            outline->setObjectName(QStringLiteral("outline"));
            outline->setName(source.title);
            QPen around(qColour(*dark));
            around.setWidth(source.lineWidth + 2 * kOutlineExtra);
            outline->setPen(around);
            place(outline);
        }
        auto *series = new QLineSeries();
        series->setName(source.title);
        QPen pen(colour);
        pen.setWidth(source.lineWidth);
        series->setPen(pen);
        series->setColor(colour);
        LegendEntry entry{source.title, colour, std::nullopt, QImage()};
        if (dark)
            entry.outline = qColour(*dark);
        // A light marker is drawn at every point whatever pointsVisible says.
        if (marked) {
            const QImage marker = pointerImage(source.pointer, colour, source.pointerSize);
            series->setLightMarker(marker);
            series->setMarkerSize(marker.width());
            series->setPointsVisible(true);
            entry.marker = marker;
        }
        place(series);
        const int index = static_cast<int>(m_lines.size());
        m_lines.append(series);
        m_outlines.append(outline);
        m_lineWidths.push_back(source.lineWidth);
        entries.push_back(std::move(entry));
        // Pointing at a line names it and brings it out.
        connect(series, &QLineSeries::hovered, this,
                [this, series, index](const QPointF &, bool state) {
                    highlight(index, state);
                    if (state)
                        QToolTip::showText(QCursor::pos(), series->name(), this);
                    else
                        QToolTip::hideText();
                });
    }
    m_legend->setEntries(std::move(entries));
    layoutLegend();
}

void ChartWidget::setVerticalRange(double min, double max)
{
    if (max <= min)
        max = min + 1;
    m_axisY->setRange(min, max);
    // Whole-number labels on a tick step that suits the range; ranks count from 1.
    // A range reaching below 0 keeps 0 among its ticks.
    const bool fractional = std::floor(min) != min;
    m_axisY->setTickAnchor(min < 0 && max > 0 ? 0 : fractional ? std::ceil(min) : min);
    // Rank charts label every rank, or every other one, as room allows.
    m_axisY->setTickInterval(niceStep(max - min, m_axisY->isReverse() ? 20 : 12));
    m_axisY->setLabelFormat(QStringLiteral("%.0f"));
}

} // namespace orbisk::app
