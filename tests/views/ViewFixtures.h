#pragma once

#include "TestLeague.h"
#include "grid/Grid.h"
#include "rules/SeasonModel.h"
#include "season/SeasonViews.h"
#include "views/ViewRegistry.h"

#include <QLocale>
#include <QStringList>

#include <vector>

namespace orbisk::test {

// A season in memory: row i is player i + 1 unless `numbers` says otherwise. Points of match
// days beyond a row's list are 0. Every match day is imported unless `lastMatchday` says
// otherwise.
struct MemorySeason {
    SeasonModel model;
    PlayerNames names;

    explicit MemorySeason(const std::vector<Row> &rows, std::vector<int> numbers = {},
                          int lastMatchday = kMatchdays)
    {
        model.year = 2004;
        model.season = QStringLiteral("2004");
        model.LastMatchday = lastMatchday;
        model.SeasonRows = static_cast<int>(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int nr = i < numbers.size() ? numbers[i] : static_cast<int>(i) + 1;
            TArrayOfSmallint points(kMatchdays + 1, 0);
            TArrayOfInteger totals(kMatchdays + 1, 0);
            points[0] = static_cast<qint16>(nr);
            totals[0] = nr;
            int total = 0;
            for (int d = 1; d <= kMatchdays; ++d) {
                const auto at = static_cast<std::size_t>(d - 1);
                const int value = at < rows[i].points.size() ? rows[i].points[at] : 0;
                points[static_cast<std::size_t>(d)] = static_cast<qint16>(value);
                total += value;
                totals[static_cast<std::size_t>(d)] = total;
            }
            model.SeasonDayPoints.push_back(points);
            model.SeasonRunningTotals.push_back(totals);
            if (names.size() <= static_cast<std::size_t>(nr))
                names.resize(static_cast<std::size_t>(nr) + 1);
            names[static_cast<std::size_t>(nr)] = rows[i].name;
        }
        ComputeSeasonExtremes(model);
    }

    // The view as its descriptor builds it, from this season alone.
    View build(SeasonView view, const QLocale &locale = QLocale(QLocale::German)) const
    {
        ViewContext context{std::nullopt, names};
        context.season = &model;
        context.locale = locale;
        return SeasonTableView(view).buildContent(context);
    }
};

// Rows named P1, P2, … whose points on `matchday` are the given values (0 elsewhere).
inline std::vector<Row> dayRows(const std::vector<int> &values, int matchday = 1)
{
    std::vector<Row> rows;
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::vector<int> points(static_cast<std::size_t>(matchday), 0);
        points.back() = values[i];
        rows.push_back({QStringLiteral("P%1").arg(i + 1), points});
    }
    return rows;
}

// A data column's texts, rows 1 … N.
inline QStringList columnTexts(const Grid &grid, int column)
{
    QStringList texts;
    for (int r = 1; r < grid.rowCount(); ++r)
        texts << grid.text(column, r);
    return texts;
}

// A data column's colour names without (or with) the row selected.
inline QStringList columnColours(const Grid &grid, int column, bool selected = false)
{
    QStringList names;
    for (int r = 1; r < grid.rowCount(); ++r) {
        const GridCell &cell = grid.cell(column, r);
        names << (selected ? cell.selectedColour : cell.colour).name();
    }
    return names;
}

inline QStringList split(const char *texts)
{
    return QString::fromUtf8(texts).split(QLatin1Char(' '));
}

} // namespace orbisk::test
