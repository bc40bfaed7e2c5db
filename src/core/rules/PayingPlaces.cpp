/*
 * Turns a day's totals and places into the highest paying total, keeping the boundary row between
 * calls in m_row.
 */
#include "rules/PayingPlaces.h"

#include "rules/Ranking.h"

namespace orbisk {

int PayingBoundary::next(const std::vector<int> &totals, const std::vector<int> &places)
{
    const int rows = static_cast<int>(totals.size());
    m_row = FirstRowWithNearestRank(places, FirstPayingRank(rows), 2).value_or(m_row);
    return totals.at(m_row);
}

} // namespace orbisk
