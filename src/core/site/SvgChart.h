#pragma once

#include "grid/Grid.h"

#include <QString>

namespace orbisk {

// A chart as an inline SVG figure: one line per series in its colour with its pointer marks,
// the vertical axis from `axisMin` to `axisMax` (the smallest value on top when the chart is
// inverted), the lines cut at the plot's edges, and a legend whose entries pick out their
// line. `id` makes the figure's ids unique on its page.
QString ChartFigure(const Chart &chart, const QString &id, double axisMin, double axisMax,
                    const QString &caption = QString());

} // namespace orbisk
