#pragma once

#include <QtGlobal>

#include <array>

namespace orbisk {

struct SeasonModel;

// Five SpielerNr slots naming a match day's winners or losers in season-row order. A slot of 0
// is empty, and the list ends at the first empty slot.
using DayList = std::array<qint32, 5>;

// The players with match day `matchday`'s highest score, when that score is 2 or more; the
// players with its lowest score, when that is below 300 (0 is a score like any other). Of more
// than five tied players the first five in season-row order are listed.
DayList FindDayWinners(const SeasonModel &model, int matchday);
DayList FindDayLosers(const SeasonModel &model, int matchday);

} // namespace orbisk
