#pragma once

#include "grid/Grid.h"
#include "grid/NamedRows.h"
#include "history/HistoryData.h"
#include "history/SeriesView.h"

#include <array>

namespace orbisk {

// One player's lifetime figures from every season table: how often his score was the day's
// highest and lowest of all rows, his own best and worst day (the earliest of equal ones), and
// his longest run of each kind (the earliest of equal ones; length 0 for none).
struct PlayerHistory {
    int highestOfDay = 0;
    int lowestOfDay = 0;
    bool played = false; // any imported match day at all
    int best = 0;
    MatchdayRef bestDay;
    int worst = 0;
    MatchdayRef worstDay;
    std::array<DayRun, kRunKinds> longest{};
};

PlayerHistory BuildPlayerHistory(const HistoryData &history, const PlayerNames &names,
                                 int spielerNr);

// "Grid_Spieler_Historie": a header, then one row per figure: caption, value, when.
Grid PlayerHistoryGrid(const PlayerHistory &figures);

} // namespace orbisk
