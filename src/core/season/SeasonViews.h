#pragma once

#include "grid/Grid.h"
#include "grid/NamedRows.h"
#include "rules/SeasonModel.h"

#include <QLocale>
#include <QString>

#include <vector>

namespace orbisk {

// The eight season-table views of the first "Statistik" menu.
enum class SeasonView {
    Tagespunkte,
    TagesPktPlatz,
    Punkte,
    PunktePlatz,
    Durchschnitt,
    Abstand,
    Ruckrunde,
    RuckrundePlatz,
};

// The view as freshly filled for the season (rows in season-table order, no player selected),
// its grid named `grid` and, for the views with one, its chart named `chart` (empty for the two
// daily views). The model must have its extremes computed (ComputeSeasonExtremes). `locale`
// gives the decimal separator of the averages.
View BuildSeasonView(SeasonView view, const QString &grid, const QString &chart,
                     const SeasonModel &model, const PlayerNames &names,
                     const QLocale &locale = QLocale());

// The average points per match day, "#0.0": total / matchday rounded to tenths with halves
// away from zero on the exact quotient, with the locale's decimal separator. A value that
// rounds to zero shows no minus sign.
QString FormatAverage(int total, int matchday, const QLocale &locale);

// The gaps of one match day, from every row's running total: a row ahead of the first paying
// place A shows its lead over A; A and every row not ahead of it show the deficit to B, the
// last place that does not pay. A is the first row in season-table order on rank
// `firstPayingRank`, or on the nearest better rank that is occupied; B likewise below A's
// rank. When no row ranks above A (every total equal, or a single row) there is no B, and
// every row shows its distance to A.
std::vector<int> AbstandColumn(const std::vector<int> &totals, int firstPayingRank);

} // namespace orbisk
