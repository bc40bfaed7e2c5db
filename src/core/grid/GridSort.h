#pragma once

#include "grid/Grid.h"

#include <QString>

#include <optional>
#include <vector>

namespace orbisk {

// A sort key as an integer: after any leading blanks an optional sign and decimal digits, and
// nothing else, within 32 bits. An empty key, trailing blanks or a decimal comma are text.
std::optional<qint32> SortKeyInteger(const QString &key);

// The order of two sort keys: -1, 0 or 1. Two integer keys compare as numbers; two text keys
// compare with German collation, case-sensitive, in reverse (Z before A). An integer key and
// a text key: the integer comes first, so every column has one consistent order.
int CompareSortKeys(const QString &a, const QString &b);

// Reorders the grid's data rows by the texts of the key column (CompareSortKeys), reversed
// when `descending`. Rows move whole (texts with their colours); the fixed header rows stay.
// Rows with equal keys keep their order. A key column outside the grid changes nothing.
// Returns, for every row of the grid after the sort, the index it had before (so a caller can
// keep data that belongs to a row beside the grid).
std::vector<int> SortGridRows(Grid &grid, int keyColumn, bool descending);

} // namespace orbisk
