#pragma once

#include "Progress.h"
#include "rules/SeasonModel.h"
#include "store/LeagueReader.h"

#include <QString>

namespace orbisk {

class TDatenmodul1;

// Reads the season of `year` with one query. Advances `progress` by one per row.
SeasonModel ReadSeason(const LeagueReader &league, int year, Progress *progress = nullptr);
// The season of `year` from its table's rows (ordered by lftNr), without its last match day and
// calculation date.
SeasonModel SeasonFromRows(int year, const std::vector<SeasonTableRow> &rows,
                           Progress *progress = nullptr);
// The same, with its letzteBerechnung row.
SeasonModel MakeSeasonModel(int year, const std::vector<SeasonTableRow> &rows,
                            const TDatenmodul1::LastCalculation &last,
                            Progress *progress = nullptr);
// The same as ReadSeason, and selects the season in the store (CurrentSeasonTable), for the
// window's season selection and the calculation, whose writers work on the selected season.
SeasonModel LoadSeason(TDatenmodul1 &store, int year, Progress *progress = nullptr);

// "Saison 2004/05".
QString SeasonLabel(int year);
// "Berechnung (<date>)".
QString CalculationCaption(const SeasonModel &model);

} // namespace orbisk
