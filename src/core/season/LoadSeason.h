#pragma once

#include "Progress.h"
#include "rules/SeasonModel.h"
#include "store/LeagueReader.h"

#include <QString>

namespace orbisk {

class TDatenmodul1;

// Reads the season of `year` with one query. Advances `progress` by one per row.
SeasonModel ReadSeason(const LeagueReader &league, int year, Progress *progress = nullptr);
// The model of the season of `year` from its table's rows, as read; its last match day and
// calculation date are left for the caller. Advances `progress` by one per row.
SeasonModel SeasonModelOf(int year, const std::vector<SeasonTableRow> &rows,
                          Progress *progress = nullptr);
// The same, and selects the season in the store (CurrentSeasonTable), for the window's season
// selection and the calculation, whose writers work on the selected season.
SeasonModel LoadSeason(TDatenmodul1 &store, int year, Progress *progress = nullptr);

// "Saison 2004/05".
QString SeasonLabel(int year);
// "Berechnung (<date>)".
QString CalculationCaption(const SeasonModel &model);

} // namespace orbisk
