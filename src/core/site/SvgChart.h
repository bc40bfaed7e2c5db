#pragma once

#include "grid/Grid.h"

#include <QString>

namespace orbisk {

// What a chart shows, in words.
struct ChartText {
    QString caption; // the figure's caption and the drawing's accessible name
    QString xTitle;
    QString yTitle;
};

// A chart as an inline SVG figure: one line per series in its colour with its pointer marks,
// the vertical axis from `axisMin` to `axisMax` (the smallest value on top when the chart is
// inverted), the lines cut at the plot's edges, axis titles, and a legend whose entries pick
// out their line. The vertical axis' labels stay in view while a narrow screen scrolls the
// chart sideways. `id` makes the figure's ids unique on its page.
QString ChartFigure(const Chart &chart, const QString &id, double axisMin, double axisMax,
                    const ChartText &text);

} // namespace orbisk
