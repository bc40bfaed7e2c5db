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
    // The same rank as SeasonRank's for every row, from one sort of (value, row) keys, highest
    // value first: a row takes the rank of the row before it when their values are equal, and
    // its position plus one otherwise.
    std::vector<qint64> keys(values.size());
    for (std::size_t row = 0; row < values.size(); ++row)
        keys[row] = qint64{values[row]} * (qint64{1} << 32) + static_cast<qint64>(row);
    std::sort(keys.begin(), keys.end(), std::greater<>());
    std::vector<int> ranks(values.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto row = static_cast<std::size_t>(keys[i] & 0xffffffff);
        const auto before = i > 0 ? static_cast<std::size_t>(keys[i - 1] & 0xffffffff) : row;
        ranks[row] =
            i > 0 && values[before] == values[row] ? ranks[before] : static_cast<int>(i) + 1;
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
