#pragma once

#include "grid/Grid.h"
#include "rules/SeasonModel.h"
#include "season/SeasonViews.h"
#include "store/LeagueReader.h"

namespace orbisk {

// The view "Tagessieger / letzter" from the stored statistics of the model's season:
// Grid_Tagessieger and Grid_Tagesletzter (one row per winner or loser of a match day, the day's
// label in its first row) and Grid_Tagessieger_Anzahl / Grid_Tagesletzter_Anzahl (every season
// row's count of day wins and last places, in season-row order).
// A season never calculated has no statistic tables: then the lists and counts come from the
// calculation's rules applied to the season in memory, and nothing is written.
// Advances `progress` by DayWinnersViewSteps(model); the caller starts and finishes the phase.
View BuildDayWinnersView(const LeagueReader &league, const SeasonModel &model,
                         const PlayerNames &names, Progress *progress = nullptr);
// The view's grids in the order of its content (and of its page, left to right).
const QStringList &DayWinnersGrids();
// Two per match day and one per season row.
int DayWinnersViewSteps(const SeasonModel &model);

} // namespace orbisk
