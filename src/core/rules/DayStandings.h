#pragma once

#include <vector>

namespace orbisk {

struct SeasonModel;

// The table after one match day, by season row: the running totals, their places, and who
// leads, who is last and who is on a paying place.
struct DayStanding {
    std::vector<int> totals;
    std::vector<int> places; // equal totals share the better place
    std::vector<bool> leading;
    std::vector<bool> last;
    std::vector<bool> paying;
};

// The tables after match days 1 … lastMatchday (entry d − 1 is day d); none for a season
// without rows. Every player tied for the lead (or for last) leads (is last). The players at or
// below the paying boundary pay, ties across it included; when ties leave the boundary's place
// empty, the nearest better place down to place 2 sets it, and when none of those is held the
// boundary row of the day before stays.
std::vector<DayStanding> SeasonStandings(const SeasonModel &model, int lastMatchday);

} // namespace orbisk
