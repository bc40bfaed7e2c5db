#pragma once

#include "grid/Grid.h"
#include "grid/NamedRows.h"
#include "rules/SeasonModel.h"

namespace orbisk {

// "saisonverlauf": Grid_Saisonverlauf, each listed player's table place after each imported
// match day, ordered by the place after the last one and then by name; Chart_Saisonverlauf,
// one line of places per player coloured as in the season charts. A season with no imported
// match day lists the names only.
View BuildSeasonCourseView(const SeasonModel &model, const PlayerNames &names);

// The table after `matchday` (0: before the first): place, name and points of every listed
// player, ordered by place and then by name.
Grid SeasonCourseStandings(const SeasonModel &model, const PlayerNames &names, int matchday);

} // namespace orbisk
