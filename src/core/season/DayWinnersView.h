#pragma once

#include "grid/Grid.h"
#include "rules/SeasonModel.h"
#include "season/SeasonViews.h"

namespace orbisk {

class TDatenmodul1;

// The view "Tagessieger / letzter" from the stored statistics of the model's season:
// Grid_Tagessieger and Grid_Tagesletzter (one row per winner or loser of a match day, the day's
// label in its first row) and Grid_Tagessieger_Anzahl / Grid_Tagesletzter_Anzahl (every season
// row's count of day wins and last places, in season-row order).
// A season never calculated has no statistic tables: then the lists and counts come from the
// calculation's rules applied to the season in memory, and nothing is written.
// Advances `progress` by 68 + one per season row.
View BuildDayWinnersView(TDatenmodul1 &store, const SeasonModel &model, const PlayerNames &names,
                         Progress *progress = nullptr);

} // namespace orbisk
