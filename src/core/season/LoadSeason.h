#pragma once

#include "Progress.h"
#include "rules/SeasonModel.h"

#include <QString>

namespace orbisk {

class TDatenmodul1;

// Selects the season in the store (CurrentSeasonTable) and reads it with one query.
// Advances `progress` by one per row.
SeasonModel LoadSeason(TDatenmodul1 &store, int year, Progress *progress = nullptr);

// "Saison 2004/05".
QString SeasonLabel(int year);
// "Berechnung (<date>)".
QString CalculationCaption(const SeasonModel &model);

} // namespace orbisk
