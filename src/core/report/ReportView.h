#pragma once

#include "grid/Grid.h"
#include "report/MatchdayReport.h"

#include <QStringList>

#include <vector>

namespace orbisk {

// The labels of one report in a view, in this order: its title, the day's winners, the day's
// losers, the payers, the repdigits and the news (one per line).
const QStringList &ReportLabelNames();

// The report as a view: the labels above and the grid "Grid_Bericht" (place, name, total, the
// day's points, move, payer) with every listed member: the day winners' points in lime, the
// losers' in red, a repdigit total in yellow.
View ReportView(const MatchdayReport &report);
// Several reports in one view (a season's web page), day by day: each report's labels and grid
// named as above with "_<day>" after the name.
View ReportsView(const std::vector<MatchdayReport> &reports);

} // namespace orbisk
