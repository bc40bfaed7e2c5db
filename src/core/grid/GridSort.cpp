#include "grid/GridSort.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <limits>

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
    if (i == n)
        return std::nullopt;
    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t c = key.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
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

} // namespace

int CompareSortKeys(const QString &a, const QString &b)
{
    const std::optional<qint32> ia = SortKeyInteger(a);
    const std::optional<qint32> ib = SortKeyInteger(b);
    if (ia && ib)
        return (*ia > *ib) - (*ia < *ib);
    if (ia || ib) // a mixed column: integers first
        return ia ? -1 : 1;
    return -sign(germanCollator().compare(a, b));
}

void SortGridRows(Grid &grid, int keyColumn, bool descending)
{
    const auto first = static_cast<std::ptrdiff_t>(std::min(grid.fixedRows, grid.rowCount()));
    if (keyColumn < 0 || grid.rowCount() - first < 2)
        return;
    const auto column = static_cast<std::size_t>(keyColumn);
    const auto key = [column](const std::vector<GridCell> &row) -> const QString & {
        static const QString none;
        return column < row.size() ? row[column].text : none;
    };
    std::stable_sort(grid.rows.begin() + first, grid.rows.end(),
                     [&](const std::vector<GridCell> &a, const std::vector<GridCell> &b) {
                         const int order = CompareSortKeys(key(a), key(b));
                         return descending ? order > 0 : order < 0;
                     });
}

} // namespace orbisk
