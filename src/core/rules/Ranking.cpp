#include "rules/Ranking.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace orbisk {

template <typename Value> static int rankOf(const std::vector<Value> &values, std::size_t row)
{
    const Value own = values.at(row);
    int rank = 1;
    for (Value v : values) {
        if (v > own)
            ++rank;
    }
    return rank;
}

int SeasonRank(const std::vector<int> &values, std::size_t row)
{
    return rankOf(values, row);
}

int SeasonRank(const std::vector<qint64> &values, std::size_t row)
{
    return rankOf(values, row);
}

std::vector<int> SeasonRanks(const std::vector<int> &values)
{
    // The same rank as SeasonRank's for every row, counted in a sorted copy: the values
    // strictly greater than a row's stand before the first one that is not.
    std::vector<int> sorted(values);
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    std::vector<int> ranks(values.size());
    for (std::size_t row = 0; row < values.size(); ++row) {
        const auto greater =
            std::lower_bound(sorted.begin(), sorted.end(), values[row], std::greater<>());
        ranks[row] = 1 + static_cast<int>(greater - sorted.begin());
    }
    return ranks;
}

int PayingPlaces(int rows)
{
    // N / 5 + 0.49 rounded half to even: N / 5 rounded up.
    return static_cast<int>(std::nearbyint(rows / 5.0 + 0.49));
}

int FirstPayingRank(int rows)
{
    return rows + 1 - PayingPlaces(rows);
}

std::optional<std::size_t> FirstRowWithNearestRank(const std::vector<int> &ranks, int from,
                                                   int lowest)
{
    for (int rank = from; rank >= lowest; --rank) {
        const auto found = std::find(ranks.begin(), ranks.end(), rank);
        if (found != ranks.end())
            return static_cast<std::size_t>(found - ranks.begin());
    }
    return std::nullopt;
}

} // namespace orbisk
