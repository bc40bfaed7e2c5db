#pragma once

#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <vector>

namespace orbisk {

// Rank of values[row] among all values: 1 + the number of values strictly greater.
// Equal values share a rank and the next rank is skipped (50, 40, 40, 30 → 1, 2, 2, 4).
int SeasonRank(const std::vector<int> &values, std::size_t row);
// The same rank over 64-bit values, e.g. all-time sums.
int SeasonRank(const std::vector<qint64> &values, std::size_t row);
// The ranks of every row.
std::vector<int> SeasonRanks(const std::vector<int> &values);

// The worst player of every group of five pays: N / 5 rounded up.
int PayingPlaces(int rows);
// The best rank that pays: ranks FirstPayingRank … N pay.
int FirstPayingRank(int rows);

// The paying-place boundary when ties leave a rank empty: the first row, in row order, that
// holds rank `from`, or else the nearest better rank that some row holds, down to `lowest`.
// nullopt when none of those ranks is held.
std::optional<std::size_t> FirstRowWithNearestRank(const std::vector<int> &ranks, int from,
                                                   int lowest = 1);

} // namespace orbisk
