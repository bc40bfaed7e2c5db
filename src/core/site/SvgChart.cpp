/*
 * Draws a chart as HTML text: a figure with the SVG plot, a second small SVG for the vertical
 * axis' labels, and a legend list. ChartFigure() maps data to drawing units through the lambdas
 * xAt and yAt, gathers grid, labels, lines and legend in separate strings and joins them at the
 * end; the helpers before it format numbers, choose tick steps and give the marks' path data. Ids
 * derived from `id` tie the parts together, such as a legend link and its line. Captions, titles
 * and season names pass through HtmlEscape().
 */
#include "site/SvgChart.h"

#include "site/HtmlText.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace orbisk {

namespace {

// The drawing's own units; the figure scales it to the page's width.
constexpr double kWidth = 800;
constexpr double kHeight = 420;
// The margins leave a plot of 730 by 342 units: 800 - 56 - 14 across and 420 - 30 - 48 down. The
// left one holds the vertical labels, the lower one the horizontal labels and title.
constexpr double kLeft = 56;
constexpr double kRight = 14;
constexpr double kTop = 30;
constexpr double kBottom = 48;
// Pointer marks are drawn while the points of a line lie at least this far apart; denser lines
// (the all-time chart of many seasons) show only their lines.
constexpr double kMinMarkSpacing = 5;

// Rounds to one decimal and drops a ".0": 12.04 gives "12", 12.06 gives "12.1". QString::number()
// writes a point in every locale, which SVG needs.
QString num(double value)
{
    const double rounded = std::round(value * 10) / 10;
    // The cast to an integer also turns a negative zero into plain "0".
    if (rounded == std::trunc(rounded))
        return QString::number(static_cast<qint64>(rounded));
    return QString::number(rounded, 'f', 1);
}

// A step of 1, 2 or 5 times a power of ten giving about `ticks` ticks over `range`.
double niceStep(double range, int ticks)
{
    // Written as a negation so that NaN ends here as well, before the logarithm.
    if (!(range > 0))
        return 1;
    // For a range of 34 and 8 ticks, raw is 4.25 and power 1; 1 and 2 are too small, so the step
    // is 5.
    const double raw = range / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (raw <= factor * power)
            return factor * power;
    }
    // Reached when raw exceeds five times the power: a range of 730 with 8 ticks gives raw 91.25
    // and power 10, so the step becomes 100.
    return 10 * power;
}

// A pointer mark of `pointer` at (x, y), `size` units wide, as path data.
QString mark(const QString &pointer, double x, double y, double size)
{
    // Each shape is centred on (x, y), starts with an absolute move and goes on in relative ones,
    // so the data of many marks can be joined into one path. The minus signs stand in the
    // patterns, so `size` must not be negative.
    const double h = size / 2;
    if (pointer == QLatin1String("psTriangle"))
        return QStringLiteral("M%1 %2l%3 %4h-%4z").arg(num(x), num(y - h), num(h), num(size));
    if (pointer == QLatin1String("psDiamond"))
        return QStringLiteral("M%1 %2l%3 %3l-%3 %3l-%3-%3z").arg(num(x), num(y - h), num(h));
    // Two strokes: down to the right, back along the bottom to the left corner, then up to the
    // right.
    if (pointer == QLatin1String("psDiagCross"))
        return QStringLiteral("M%1 %2l%3 %3m-%3 0l%3-%3").arg(num(x - h), num(y - h), num(size));
    // A square stands for any pointer name not handled before.
    return QStringLiteral("M%1 %2h%3v%3h-%3z").arg(num(x - h), num(y - h), num(size));
}

// Each season's name under its stretch of the axis, with a line where it begins; where the
// seasons are too narrow for their names, every second (third, …) is named.
template <typename XAt>
QString seasonMarks(const std::vector<ChartSpan> &spans, const XAt &xAt, double top, double bottom)
{
    QString out;
    if (spans.empty())
        return out;
    constexpr double kLabelWidth = 48;
    // The average width of a season in drawing units, held to at least 1 so that the division
    // below stays finite.
    const double width = std::max(1.0, (xAt(spans.back().to) - xAt(spans.front().from)) /
                                           static_cast<double>(spans.size()));
    // 60 seasons over 730 units are about 12 units each; 48 / 12.2 rounds up to 4, so every fourth
    // season is named.
    const auto every = static_cast<std::size_t>(std::ceil(kLabelWidth / width));
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const ChartSpan &span = spans[i];
        // The first season begins at the plot's edge and needs no line.
        if (i > 0)
            out += QStringLiteral("<line x1=\"%1\" x2=\"%1\" y1=\"%2\" y2=\"%3\"/>")
                       .arg(num(xAt(span.from)), num(top), num(bottom));
        if (i % std::max<std::size_t>(1, every) == 0)
            out += QStringLiteral("<text class=\"xl\" x=\"%1\" y=\"%2\">%3</text>")
                       .arg(num(xAt((span.from + span.to) / 2)), num(bottom + 18),
                            HtmlEscape(span.label));
    }
    return out;
}

// The cross consists of open strokes without an area, so a fill would show nothing; markPath()
// draws it by its stroke instead.
bool strokedMark(const QString &pointer)
{
    return pointer == QLatin1String("psDiagCross");
}

QString markPath(const QString &pointer, const QString &data, const QString &colour)
{
    return strokedMark(pointer)
               ? QStringLiteral("<path class=\"m\" d=\"%1\" fill=\"none\" stroke=\"%2\" "
                                "stroke-width=\"1.5\"/>")
                     .arg(data, colour)
               : QStringLiteral("<path class=\"m\" d=\"%1\" fill=\"%2\"/>").arg(data, colour);
}

} // namespace

QString ChartFigure(const Chart &chart, const QString &id, double axisMin, double axisMax,
                    const ChartText &text)
{
    // An empty, reversed or NaN range becomes one unit long, so that yAt does not divide by zero.
    if (!(axisMax > axisMin))
        axisMax = axisMin + 1;
    auto [xMin, xMax] = chart.xRange();
    std::size_t mostPoints = 0;
    for (const ChartSeries &series : chart.series)
        mostPoints = std::max(mostPoints, series.points.size());
    // With a single x value the range is widened on both sides, which puts the point in the
    // middle: 5 becomes 4 to 6.
    if (!(xMax > xMin)) {
        xMin -= 1;
        xMax += 1;
    }
    const double plotWidth = kWidth - kLeft - kRight;
    const double plotHeight = kHeight - kTop - kBottom;
    const auto xAt = [&](double x) { return kLeft + (x - xMin) / (xMax - xMin) * plotWidth; };
    // SVG counts y downwards. On an axis from 0 to 100 the value 25 lies at 30 + 0.75 * 342 =
    // 286.5, and in an inverted chart at 30 + 0.25 * 342 = 115.5.
    const auto yAt = [&](double v) {
        const double share = (v - axisMin) / (axisMax - axisMin);
        return chart.inverted ? kTop + share * plotHeight : kTop + (1 - share) * plotHeight;
    };
    // The longest series decides for all. Over 730 units up to 147 points keep their marks (730 /
    // 146 = 5). The test for fewer than two points comes first, as the subtraction would otherwise
    // wrap or give a zero divisor.
    const bool marks =
        mostPoints < 2 || plotWidth / static_cast<double>(mostPoints - 1) >= kMinMarkSpacing;

    QString svg;
    const QString caption = text.caption.isEmpty() ? chart.name : text.caption;
    svg += QStringLiteral("<svg class=\"plot\" viewBox=\"0 0 %1 %2\" role=\"img\" "
                          "aria-labelledby=\"%3-t\" aria-describedby=\"%3-d\">")
               .arg(num(kWidth), num(kHeight), id);
    // The spoken description gives the vertical ends from bottom to top, so they change places
    // when the chart is inverted.
    svg +=
        QStringLiteral("<title id=\"%1-t\">%2</title><desc id=\"%1-d\">%3</desc>")
            .arg(id, HtmlEscape(caption),
                 HtmlEscape(QStringLiteral("Eine Linie je Spieler; waagerecht: %1 %2 bis %3, "
                                           "senkrecht: %4 %5 bis %6%7.")
                                .arg(text.xTitle,
                                     chart.xSpans.empty() ? num(xMin) : chart.xSpans.front().label,
                                     chart.xSpans.empty() ? num(xMax) : chart.xSpans.back().label,
                                     text.yTitle, num(chart.inverted ? axisMax : axisMin),
                                     num(chart.inverted ? axisMin : axisMax),
                                     chart.inverted ? QStringLiteral(", oben der erste Platz")
                                                    : QString())));
    // The clip path is applied only to the group of lines; axis labels and titles lie outside the
    // plot and would vanish under it.
    svg += QStringLiteral("<defs><clipPath id=\"%1-clip\"><rect x=\"%2\" y=\"%3\" width=\"%4\" "
                          "height=\"%5\"/></clipPath></defs>")
               .arg(id, num(kLeft), num(kTop), num(plotWidth), num(plotHeight));
    svg += QStringLiteral("<rect class=\"wall\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>")
               .arg(num(kLeft), num(kTop), num(plotWidth), num(plotHeight));

    // The vertical axis: its ticks, and for rank charts the first place as well.
    QString grid;
    QString yLabels;
    const double step = niceStep(axisMax - axisMin, 8);
    std::vector<double> ticks;
    // Multiples of the step usually miss the first place. For an axis from 0.5 to 18.5 the step is
    // 5, and the ticks become 1, 5, 10 and 15.
    if (chart.inverted && axisMin < 1 && axisMax > 1)
        ticks.push_back(1);
    // Starts at the first multiple of the step within the axis. The small tolerance keeps the last
    // tick when repeated adding has drifted slightly past axisMax.
    for (double v = std::ceil(axisMin / step) * step; v <= axisMax + step * 1e-9; v += step) {
        // In an inverted chart the 1 is not taken again here. A tiny remainder where zero is meant
        // is replaced by 0.
        if (std::abs(v - 1) > 1e-9 || !chart.inverted)
            ticks.push_back(std::abs(v) < step * 1e-9 ? 0 : v);
    }
    for (const double v : ticks) {
        const QString y = num(yAt(v));
        grid += QStringLiteral("<line x1=\"%1\" x2=\"%2\" y1=\"%3\" y2=\"%3\"/>")
                    .arg(num(kLeft), num(kLeft + plotWidth), y);
        // Kept apart from the grid because the labels go into the separate strip, not into the
        // plot.
        yLabels += QStringLiteral("<text class=\"yl\" x=\"%1\" y=\"%2\">%3</text>")
                       .arg(num(kLeft - 6), y, num(v));
    }
    // The horizontal axis: match days, or the seasons of a chart of many.
    const double xStep = std::max(1.0, niceStep(xMax - xMin, 17));
    // The test for spans stands in the loop condition: a chart of seasons gets no number labels,
    // and seasonMarks() names the seasons instead.
    for (double x = std::ceil(xMin / xStep) * xStep; chart.xSpans.empty() && x <= xMax + 1e-9;
         x += xStep) {
        grid += QStringLiteral("<text class=\"xl\" x=\"%1\" y=\"%2\">%3</text>")
                    .arg(num(xAt(x)), num(kTop + plotHeight + 18), num(x));
    }
    grid += QStringLiteral("<text class=\"at\" x=\"%1\" y=\"%2\">%3</text>")
                .arg(num(kLeft + plotWidth / 2), num(kHeight - 8), HtmlEscape(text.xTitle));
    grid += QStringLiteral("<text class=\"at yt\" x=\"4\" y=\"%1\">%2</text>")
                .arg(num(kTop - 12), HtmlEscape(text.yTitle));
    grid += seasonMarks(chart.xSpans, xAt, kTop, kTop + plotHeight);
    svg += QStringLiteral("<g class=\"axis\">") + grid + QStringLiteral("</g>");

    QString legend;
    svg += QStringLiteral("<g clip-path=\"url(#%1-clip)\">").arg(id);
    for (std::size_t i = 0; i < chart.series.size(); ++i) {
        const ChartSeries &series = chart.series[i];
        // Counted from 1; the legend entry below links to this same id.
        const QString seriesId = QStringLiteral("%1-s%2").arg(id, QString::number(i + 1));
        const QString colour = CssColour(series.colour.value());
        const QString title = HtmlEscape(series.title);
        const double size = series.pointerSize * 1.6;
        QString points;
        QString marksData;
        for (const QPointF &p : series.points) {
            const double x = xAt(p.x());
            const double y = yAt(p.y());
            if (!points.isEmpty())
                points += QLatin1Char(' ');
            points += num(x) + QLatin1Char(',') + num(y);
            // All marks of a line are gathered into one path instead of an element per point.
            if (marks)
                marksData += mark(series.pointer, x, y, size);
        }
        // The title inside the group gives the browser a tooltip for the line.
        svg += QStringLiteral("<g class=\"s\" id=\"%1\"><title>%2</title>").arg(seriesId, title);
        // A light line runs over a darker band of its own hue, so it stands out from the wall.
        const std::optional<Rgb> outline = LineOutlineOf(series.colour.value());
        // Drawn before the line, since SVG paints in document order; being 2 units wider, the band
        // shows by 1 unit on each side.
        if (outline)
            svg += QStringLiteral("<polyline class=\"o\" points=\"%1\" stroke=\"%2\" "
                                  "stroke-width=\"%3\"/>")
                       .arg(points, CssColour(*outline), QString::number(series.lineWidth + 2));
        svg += QStringLiteral("<polyline points=\"%1\" stroke=\"%2\" stroke-width=\"%3\"/>")
                   .arg(points, colour, QString::number(series.lineWidth));
        if (!marksData.isEmpty())
            svg += markPath(series.pointer, marksData, colour);
        svg += QStringLiteral("</g>");

        // A plain link to the line's group, so it has a target even without the script. The key
        // shows the pointer mark even where the plot leaves its marks out.
        legend += QStringLiteral("<li><a href=\"#%1\"><svg class=\"key\" viewBox=\"0 0 24 12\" "
                                 "aria-hidden=\"true\"><line x1=\"0\" y1=\"6\" x2=\"24\" y2=\"6\" "
                                 "stroke=\"%2\" stroke-width=\"2\"/>%3</svg>%4</a></li>")
                      .arg(seriesId, colour,
                           markPath(series.pointer, mark(series.pointer, 12, 6, 7), colour), title);
    }
    svg += QStringLiteral("</g></svg>");

    // The vertical axis' labels on a white strip that stays at the left edge while the chart
    // scrolls sideways.
    const QString yAxis =
        QStringLiteral("<svg class=\"yaxis\" viewBox=\"0 0 %1 %2\" aria-hidden=\"true\">"
                       "<rect x=\"0\" y=\"%3\" width=\"%4\" height=\"%5\"/><g class=\"axis\">%6"
                       "</g></svg>")
            .arg(num(kLeft), num(kHeight), num(kTop - 8), num(kLeft - 1), num(kHeight - kTop + 8),
                 yLabels);
    // The label strip has the same height in drawing units as the plot, so the y values computed
    // by yAt fit both drawings.
    return QStringLiteral("<figure class=\"chart\" id=\"%1\"><figcaption id=\"%1-cap\">%2"
                          "</figcaption><div class=\"plot-wrap\"><div class=\"plot-in\">%3%4"
                          "</div></div><ol class=\"legend\">%5</ol></figure>\n")
        .arg(id, HtmlEscape(caption), svg, yAxis, legend);
}

} // namespace orbisk
