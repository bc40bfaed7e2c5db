#include "season/SeasonCharts.h"

#include "grid/Colour.h"

#include <algorithm>
#include <cmath>

namespace orbisk {

double RoundHalfEven(double x)
{
    const double down = std::floor(x);
    const double fraction = x - down;
    if (fraction < 0.5)
        return down;
    if (fraction > 0.5)
        return down + 1;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

ChartSeries MakePlayerSeries(int spielerNr, const QString &title)
{
    ChartSeries series;
    series.title = title;
    series.spielerNr = spielerNr;
    if (spielerNr < 17) {
        series.pointer = QStringLiteral("psRectangle");
        series.pointerSize = 3;
    } else if (spielerNr <= 32) {
        series.pointer = QStringLiteral("psTriangle");
        series.pointerSize = 4;
    } else if (spielerNr <= 48) {
        series.pointer = QStringLiteral("psDiamond");
        series.pointerSize = 4;
    } else {
        series.pointer = QStringLiteral("psDiagCross");
        series.pointerSize = 4;
    }
    if (spielerNr == 1) {
        series.colour = colours::clLime();
    } else {
        int index = spielerNr;
        if (index > 16)
            index = (index - 1) % 16 + 1;
        series.colour = PaletteColour(index);
    }
    series.lineWidth = 2;
    return series;
}

double PunkteAxisMax(int highestTotal)
{
    return 100 * RoundHalfEven(highestTotal / 100.0 + 0.5);
}

double DurchschnittAxisMax(int highestTenths)
{
    return 10 * RoundHalfEven(highestTenths / 100.0 + 0.5);
}

double RuckrundeAxisMax(int highestSecondHalfTotal)
{
    return 50 * RoundHalfEven(highestSecondHalfTotal / 50.0 + 0.5);
}

double PunkteAxisMin(int lowestTotal)
{
    return lowestTotal < 0 ? 100 * RoundHalfEven(lowestTotal / 100.0 - 0.5) : 0;
}

double DurchschnittAxisMin(int lowestTenths)
{
    return lowestTenths < 0 ? 10 * RoundHalfEven(lowestTenths / 100.0 - 0.5) : 0;
}

double RuckrundeAxisMin(int lowestSecondHalfTotal)
{
    return lowestSecondHalfTotal < 0 ? 50 * RoundHalfEven(lowestSecondHalfTotal / 50.0 - 0.5) : 0;
}

double RankAxisMax(int rows)
{
    // Without rows, rows + 0.1 would lie below the minimum 0.9.
    return std::max(rows, 1) + 0.1;
}

AbstandAxis AbstandAxis::fromChart(const Chart &chart)
{
    double top = 0;
    double bottom = 0;
    for (const ChartSeries &series : chart.series) {
        for (const QPointF &point : series.points) {
            top = std::max(top, point.y());
            bottom = std::min(bottom, point.y());
        }
    }
    return AbstandAxis(static_cast<int>(top), static_cast<int>(bottom));
}

AxisRange AbstandAxis::leadRange() const
{
    return {0, 10 * RoundHalfEven(m_max / 10.0 + 0.5)};
}

AxisRange AbstandAxis::deficitRange() const
{
    return {10 * RoundHalfEven(m_min / 10.0 - 0.5), 0};
}

AxisRange AbstandAxis::flip()
{
    m_showsLead = !m_showsLead;
    return range();
}

QString AbstandButtonCaption()
{
    return QStringLiteral("Rückstand");
}

QString AbstandRangeCaption(bool showsLead)
{
    return showsLead ? QStringLiteral("Zeigt: Vorsprung") : QStringLiteral("Zeigt: Rückstand");
}

} // namespace orbisk
