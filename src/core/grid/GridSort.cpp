/*
 * Orders a grid's data rows by the texts of one column. SortGridRows reads every key once through
 * SortKeyInteger, sorts row indices with compareKeys and only then moves the rows. CompareSortKeys
 * applies the same rule to two single keys.
 */
#include "grid/GridSort.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <limits>
#include <numeric>

namespace orbisk {

std::optional<qint32> SortKeyInteger(const QString &key)
{
    qsizetype i = 0;
    const qsizetype n = key.size();
    while (i < n && key.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (key.at(i) == QLatin1Char('-') || key.at(i) == QLatin1Char('+'))) {
        negative = key.at(i) == QLatin1Char('-');
        ++i;
    }
    // Reached by an empty key, by blanks alone and by a bare sign such as "-".
    if (i == n)
        return std::nullopt;
    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t c = key.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // One more than the 32-bit maximum may pass here, because -2147483648 has that magnitude;
        // the check after the sign is applied turns down +2147483648. Leaving inside the loop also
        // keeps a very long key from overflowing the 64-bit value.
        if (value > qint64(std::numeric_limits<qint32>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}

namespace {

const QCollator &germanCollator()
{
    // QCollator is not safe to share between threads; each thread gets its own.
    thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    return collator;
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

// CompareSortKeys with the keys already read as integers where they are.
int compareKeys(const QString &a, const std::optional<qint32> &ia, const QString &b,
                const std::optional<qint32> &ib)
{
    if (ia && ib)
        return (*ia > *ib) - (*ia < *ib);
    if (ia || ib) // a mixed column: integers first
        return ia ? -1 : 1;
    // The minus puts "Zoe" before "Anna" in an ascending sort.
    return -sign(germanCollator().compare(a, b));
}

} // namespace

int CompareSortKeys(const QString &a, const QString &b)
{
    return compareKeys(a, SortKeyInteger(a), b, SortKeyInteger(b));
}

std::vector<int> SortGridRows(Grid &grid, int keyColumn, bool descending)
{
    std::vector<int> from(static_cast<std::size_t>(grid.rowCount()));
    std::iota(from.begin(), from.end(), 0);
    // The min keeps the start of the sorted range inside a grid that has fewer rows than
    // fixedRows.
    const auto first = static_cast<std::ptrdiff_t>(std::min(grid.fixedRows, grid.rowCount()));
    if (keyColumn < 0 || grid.rowCount() - first < 2)
        return from;
    // Each key is read as an integer once, not at every comparison.
    const auto column = static_cast<std::size_t>(keyColumn);
    static const QString none;
    // A row too short for the key column keeps the pointer to the empty text and so counts as a
    // text key.
    std::vector<const QString *> keys(from.size(), &none);
    std::vector<std::optional<qint32>> numbers(from.size());
    for (std::size_t r = 0; r < from.size(); ++r) {
        const std::vector<GridCell> &cells = grid.rows[r];
        if (column < cells.size())
            keys[r] = &cells[column].text;
        numbers[r] = SortKeyInteger(*keys[r]);
    }
    std::stable_sort(from.begin() + first, from.end(), [&](int a, int b) {
        const auto ra = static_cast<std::size_t>(a);
        const auto rb = static_cast<std::size_t>(b);
        const int order = compareKeys(*keys[ra], numbers[ra], *keys[rb], numbers[rb]);
        // Flipping the test, instead of reversing the sorted result, keeps rows with equal keys in
        // their old order when descending too.
        return descending ? order > 0 : order < 0;
    });
    // Rows move only after the sort, since the keys point into their cells.
    std::vector<std::vector<GridCell>> sorted;
    sorted.reserve(grid.rows.size());
    for (const int row : from)
        sorted.push_back(std::move(grid.rows[static_cast<std::size_t>(row)]));
    grid.rows = std::move(sorted);
    return from;
}

} // namespace orbisk
