#pragma once

#include <cstddef>
#include <vector>

namespace orbisk {

// The paying places of the running table, match day after match day. The boundary row is the
// first row, in row order, on place FirstPayingRank; when a tie leaves that place empty, the
// nearest better place that some row holds, down to place 2; when none of those is held, the
// previous day's boundary row stays (on the first day, the first row). Every row whose total
// is at most the boundary row's pays, so players tied across the boundary all pay.
class PayingBoundary {
public:
    // The highest total that pays after the next match day, from that day's running totals and
    // places (SeasonRanks of the totals), one per row. Call once per match day from day 1 on.
    int next(const std::vector<int> &totals, const std::vector<int> &places);

private:
    std::size_t m_row = 0;
};

// Whether a running total pays against the day's limit from PayingBoundary::next.
constexpr bool Pays(int total, int limit)
{
    return total <= limit;
}

} // namespace orbisk
