#pragma once

#include "grid/Grid.h"
#include "grid/NamedRows.h"
#include "rules/SeasonModel.h"

#include <QLocale>
#include <QString>

#include <optional>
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

// The view's command-line name ("tagespunkte", "punkte-platzierung", …) and back.
QString seasonViewName(SeasonView view);
std::optional<SeasonView> seasonViewFromName(const QString &name);

// The eight views in menu order.
const std::vector<SeasonView> &allSeasonViews();

// What the window needs to show a view besides its content.
struct SeasonViewTraits {
    QString title; // caption of lbinfo after the menu pick
    QString grid;  // e.g. "Grid_Punkte"
    QString chart; // e.g. "Chart_Punkte"; empty for the two daily views
    // The descending flag of a click on the grid: points grids true, rank grids false.
    bool clickDescending = true;
    // Whether a header click or a menu pick reorders the rows (all but Grid_Durchschnitt).
    bool sortsRows = true;
};
const SeasonViewTraits &seasonViewTraits(SeasonView view);

// The view as freshly filled for the season (rows in season-table order, no player selected),
// with its chart if it has one. The model must have its extremes computed
// (ComputeSeasonExtremes). `locale` gives the decimal separator of the averages.
View BuildSeasonView(SeasonView view, const SeasonModel &model, const PlayerNames &names,
                     const QLocale &locale = QLocale());

// The row order right after the view's menu pick: by name A to Z, except Grid_Durchschnitt,
// whose rows stay in season-table order.
void SortForMenuPick(SeasonView view, View &content);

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
