/*
 * Builds the table of each match day from the model's running totals: the column of totals, its
 * ranks, then the flags for leaders, last and payers. The loop must run in day order because
 * threshold, the boundary row, is carried from one day to the next.
 */
#include "rules/DayStandings.h"

#include "rules/Ranking.h"
#include "rules/SeasonModel.h"

#include <algorithm>

namespace orbisk {

std::vector<DayStanding> SeasonStandings(const SeasonModel &model, int lastMatchday)
{
    std::vector<DayStanding> days;
    const int rows = model.SeasonRows;
    // The extremes and the boundary total below need at least one row.
    if (rows <= 0)
        return days;
    const auto n = static_cast<std::size_t>(rows);
    const int firstPaying = FirstPayingRank(rows);
    std::size_t threshold = 0;
    days.reserve(static_cast<std::size_t>(std::max(lastMatchday, 0)));
    for (int d = 1; d <= lastMatchday; ++d) {
        DayStanding &day = days.emplace_back();
        day.totals = RunningTotalsColumn(model, d);
        day.places = SeasonRanks(day.totals);
        const auto [lowest, highest] = std::minmax_element(day.totals.begin(), day.totals.end());
        day.leading.assign(n, false);
        day.last.assign(n, false);
        day.paying.assign(n, false);
        // With 10 rows rank 9 is sought first; if three players share place 8, rank 9 is empty,
        // place 8 sets the limit and all three pay.
        threshold = FirstRowWithNearestRank(day.places, firstPaying, 2).value_or(threshold);
        const int limit = day.totals[threshold];
        for (std::size_t i = 0; i < n; ++i) {
            const int total = day.totals[i];
            day.leading[i] = total == *highest;
            day.last[i] = total == *lowest;
            day.paying[i] = total <= limit;
        }
    }
    return days;
}

} // namespace orbisk
