#include "season/SeasonViews.h"
#include "rules/Ranking.h"

#include "Error.h"
#include "grid/GridSort.h"
#include "rules/Repdigit.h"
#include "season/SeasonCharts.h"

#include <algorithm>
#include <functional>

namespace orbisk {

namespace {

// A cell's colour rule: the colour its value earns (lime, red, yellow …), which wins over the
// selected row's aqua; without one, aqua when selected and clWindow otherwise.
using ValueRule = std::function<const Colour *(int column, int value)>;

enum class HeaderFormat { Plain, TwoWide }; // "%u" and "%2u"

const QString &cornerText()
{
    static const QString text = QStringLiteral("Name   \\   Spieltag");
    return text;
}

// The grid with its header row, the name column and the data columns' widths. `firstDay` is
// the match day of column 1.
Grid makeGrid(const QString &name, const SeasonModel &model, const PlayerNames &names, int columns,
              int firstDay, HeaderFormat format, const std::function<int(int column)> &width)
{
    Grid grid;
    grid.name = name;
    grid.columnWidths.reserve(static_cast<std::size_t>(columns) + 1);
    grid.columnWidths.push_back(150);
    std::vector<GridCell> header(static_cast<std::size_t>(columns) + 1);
    header[0].text = cornerText();
    for (int c = 1; c <= columns; ++c) {
        grid.columnWidths.push_back(width(c));
        const int day = firstDay + c - 1;
        header[static_cast<std::size_t>(c)].text = format == HeaderFormat::TwoWide
                                                       ? QStringLiteral("%1").arg(day, 2)
                                                       : QString::number(day);
    }
    grid.rows.reserve(static_cast<std::size_t>(model.SeasonRows) + 1);
    grid.rows.push_back(std::move(header));
    for (int r = 0; r < model.SeasonRows; ++r) {
        std::vector<GridCell> row(static_cast<std::size_t>(columns) + 1);
        row[0].text = PlayerNameOf(names, model.playerNumber(r));
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

// Writes one data column: `values` holds the column's value of every model row.
void fillColumn(Grid &grid, int column, const std::vector<int> &values,
                const colours::Palette &paint, const ValueRule &rule)
{
    const auto c = static_cast<std::size_t>(column);
    for (std::size_t r = 0; r < values.size(); ++r) {
        GridCell &cell = grid.rows[r + 1][c];
        const int v = values[r];
        cell.text = QString::number(v);
        const Colour *own = rule ? rule(column, v) : nullptr;
        cell.colour = own ? *own : paint.window;
        cell.selectedColour = own ? *own : paint.aqua;
    }
}

// Match days not yet imported keep their columns, empty: no text, no colour of their own, no
// rank. `firstColumn` is the first such column.
void clearColumnsFrom(Grid &grid, int firstColumn, const colours::Palette &paint)
{
    for (std::size_t r = 1; r < grid.rows.size(); ++r) {
        std::vector<GridCell> &row = grid.rows[r];
        for (std::size_t c = static_cast<std::size_t>(std::max(firstColumn, 1)); c < row.size();
             ++c) {
            row[c].colour = paint.window;
            row[c].selectedColour = paint.aqua;
        }
    }
}

// Rank grids: 1 is lime, the last rank (N) red.
ValueRule rankRule(const colours::Palette &paint, int rows)
{
    return [&paint, rows](int, int v) -> const Colour * {
        if (v == 1)
            return &paint.lime;
        if (v == rows)
            return &paint.red;
        return nullptr;
    };
}

int cellInteger(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw Error::range(QStringLiteral("„%1“ ist keine ganze Zahl").arg(text));
    return value;
}

// One series per season row, in model order, with a point per data column 1 … `columns` read
// from the cell as `y` gives it; the horizontal axis spans every data column of the grid.
// Returns the highest and lowest y seen, starting from 0.
std::pair<double, double> addSeries(Chart &chart, const Grid &grid, int columns,
                                    const SeasonModel &model, const PlayerNames &names,
                                    const std::function<double(const QString &)> &y)
{
    double top = 0;
    double bottom = 0;
    chart.xAxisMin = 1;
    chart.xAxisMax = grid.columnCount() - 1;
    chart.series.reserve(static_cast<std::size_t>(model.SeasonRows));
    for (int r = 1; r <= model.SeasonRows; ++r) {
        const int n = model.playerNumber(r - 1);
        ChartSeries series = MakePlayerSeries(n, PlayerNameOf(names, n));
        series.points.reserve(static_cast<std::size_t>(columns));
        for (int c = 1; c <= columns; ++c) {
            const double value = y(grid.text(c, r));
            series.points.emplace_back(c, value);
            top = std::max(top, value);
            bottom = std::min(bottom, value);
        }
        chart.series.push_back(std::move(series));
    }
    return {top, bottom};
}

double integerY(const QString &text)
{
    return cellInteger(text);
}

Chart makeChart(const QString &name)
{
    Chart chart;
    chart.name = name;
    return chart;
}

void buildRankChart(View &result, const QString &chartName, int columns, const SeasonModel &model,
                    const PlayerNames &names)
{
    Chart chart = makeChart(chartName);
    addSeries(chart, result.grids.front(), columns, model, names, integerY);
    chart.inverted = true;
    chart.axisMin = kRankAxisMin;
    chart.axisMax = RankAxisMax(model.SeasonRows);
    result.charts.push_back(std::move(chart));
}

} // namespace

namespace {

QString formatAverage(int total, int matchday, const QString &separator)
{
    if (matchday <= 0)
        throw Error::range(QStringLiteral("Durchschnitt über %1 Spieltage").arg(matchday));
    // Tenths of total / matchday, halves away from zero, in integers: no binary rounding.
    const qint64 numerator = 10 * static_cast<qint64>(total);
    const qint64 magnitude = numerator < 0 ? -numerator : numerator;
    qint64 tenths = magnitude / matchday;
    if (2 * (magnitude % matchday) >= matchday)
        ++tenths;
    QString text;
    text.reserve(8);
    if (numerator < 0 && tenths != 0)
        text += QLatin1Char('-');
    text += QString::number(tenths / 10);
    text += separator;
    text += QChar(u'0' + static_cast<char16_t>(tenths % 10));
    return text;
}

} // namespace

QString FormatAverage(int total, int matchday, const QLocale &locale)
{
    return formatAverage(total, matchday, locale.decimalPoint());
}

std::vector<int> AbstandColumn(const std::vector<int> &totals, int firstPayingRank)
{
    const std::vector<int> ranks = SeasonRanks(totals);
    std::vector<int> gaps(totals.size(), 0);
    // A: the first paying place; B: the last place that does not pay.
    const std::optional<std::size_t> a = FirstRowWithNearestRank(ranks, firstPayingRank);
    if (!a)
        return gaps;
    const std::optional<std::size_t> b = FirstRowWithNearestRank(ranks, ranks[*a] - 1);
    const int totalA = totals[*a];
    for (std::size_t k = 0; k < totals.size(); ++k) {
        const int lead = totals[k] - totalA;
        gaps[k] = lead > 0 || !b ? lead : totals[k] - totals[*b];
    }
    return gaps;
}

View BuildSeasonView(SeasonView view, const QString &gridName, const QString &chartName,
                     const SeasonModel &model, const PlayerNames &names, const QLocale &locale)
{
    const SeasonExtremes &e = model.extremes;
    const int rows = model.SeasonRows;
    // Columns of match days not yet imported stay empty, and the charts' lines end there.
    const int played = model.playedMatchdays();
    const int secondHalfPlayed = std::max(0, played - (kFirstSecondHalfMatchday - 1));
    const colours::Palette paint;
    const auto at = [](const auto &array, int index) {
        return static_cast<int>(array[static_cast<std::size_t>(index)]);
    };

    View result;
    result.season = model.season;

    switch (view) {
    case SeasonView::Tagespunkte: {
        Grid grid = makeGrid(gridName, model, names, kMatchdays, 1, HeaderFormat::Plain,
                             [](int) { return 27; });
        const ValueRule rule = [&](int d, int v) -> const Colour * {
            if (v == at(e.DayMax, d))
                return &paint.lime;
            if (v == at(e.DayMin, d))
                return &paint.red;
            return nullptr;
        };
        for (int d = 1; d <= played; ++d)
            fillColumn(grid, d, DayPointsColumn(model, d), paint, rule);
        clearColumnsFrom(grid, played + 1, paint);
        result.grids.push_back(std::move(grid));
        break;
    }
    case SeasonView::TagesPktPlatz: {
        Grid grid = makeGrid(gridName, model, names, kMatchdays, 1, HeaderFormat::Plain,
                             [](int) { return 27; });
        for (int d = 1; d <= played; ++d)
            fillColumn(grid, d, SeasonRanks(DayPointsColumn(model, d)), paint,
                       rankRule(paint, rows));
        clearColumnsFrom(grid, played + 1, paint);
        result.grids.push_back(std::move(grid));
        break;
    }
    case SeasonView::Punkte: {
        Grid grid = makeGrid(gridName, model, names, kMatchdays, 1, HeaderFormat::TwoWide,
                             [](int c) { return c <= 19 ? 25 : 30; });
        const ValueRule rule = [&](int d, int v) -> const Colour * {
            if (IsRepdigit(v))
                return &paint.yellow;
            if (v == at(e.TotalMax, d))
                return &paint.lime;
            if (v == at(e.TotalMin, d))
                return &paint.red;
            return nullptr;
        };
        for (int d = 1; d <= played; ++d)
            fillColumn(grid, d, RunningTotalsColumn(model, d), paint, rule);
        clearColumnsFrom(grid, played + 1, paint);
        result.grids.push_back(std::move(grid));

        Chart chart = makeChart(chartName);
        const auto [top, bottom] =
            addSeries(chart, result.grids.front(), played, model, names, integerY);
        chart.axisMax = PunkteAxisMax(static_cast<int>(top));
        chart.axisMin = PunkteAxisMin(static_cast<int>(bottom));
        result.charts.push_back(std::move(chart));
        break;
    }
    case SeasonView::PunktePlatz: {
        Grid grid = makeGrid(gridName, model, names, kMatchdays, 1, HeaderFormat::Plain,
                             [](int) { return 27; });
        for (int d = 1; d <= played; ++d)
            fillColumn(grid, d, SeasonRanks(RunningTotalsColumn(model, d)), paint,
                       rankRule(paint, rows));
        clearColumnsFrom(grid, played + 1, paint);
        result.grids.push_back(std::move(grid));
        buildRankChart(result, chartName, played, model, names);
        break;
    }
    case SeasonView::Durchschnitt: {
        Grid grid = makeGrid(gridName, model, names, kMatchdays, 1, HeaderFormat::TwoWide,
                             [](int) { return 27; });
        const QString separator = locale.decimalPoint();
        for (int r = 0; r < rows; ++r) {
            std::vector<GridCell> &row = grid.rows[static_cast<std::size_t>(r) + 1];
            for (int d = 1; d <= played; ++d) {
                GridCell &cell = row[static_cast<std::size_t>(d)];
                cell.text = formatAverage(model.runningTotal(r, d), d, separator);
                cell.colour = paint.window;
                cell.selectedColour = paint.aqua;
            }
        }
        clearColumnsFrom(grid, played + 1, paint);
        result.grids.push_back(std::move(grid));

        // The chart reads the tenths back from the text, as the grid shows them.
        Chart chart = makeChart(chartName);
        const auto [top, bottom] =
            addSeries(chart, result.grids.front(), played, model, names, [&](const QString &text) {
                return cellInteger(QString(text).remove(separator)) / 10.0;
            });
        chart.axisMax = DurchschnittAxisMax(static_cast<int>(std::lround(top * 10)));
        chart.axisMin = DurchschnittAxisMin(static_cast<int>(std::lround(bottom * 10)));
        result.charts.push_back(std::move(chart));
        break;
    }
    case SeasonView::Abstand: {
        Grid grid = makeGrid(gridName, model, names, kMatchdays, 1, HeaderFormat::TwoWide,
                             [](int) { return 27; });
        const int paying = FirstPayingRank(rows);
        const ValueRule rule = [&](int, int v) { return v < 0 ? &paint.red : nullptr; };
        for (int d = 1; d <= played; ++d)
            fillColumn(grid, d, AbstandColumn(RunningTotalsColumn(model, d), paying), paint, rule);
        clearColumnsFrom(grid, played + 1, paint);
        result.grids.push_back(std::move(grid));

        Chart chart = makeChart(chartName);
        addSeries(chart, result.grids.front(), played, model, names, integerY);
        const AxisRange range = AbstandAxis::fromChart(chart).range();
        chart.axisMin = range.min;
        chart.axisMax = range.max;
        result.charts.push_back(std::move(chart));
        break;
    }
    case SeasonView::Ruckrunde: {
        const int columns = kMatchdays - kFirstSecondHalfMatchday + 1;
        Grid grid = makeGrid(gridName, model, names, columns, kFirstSecondHalfMatchday,
                             HeaderFormat::TwoWide, [](int) { return 40; });
        const ValueRule rule = [&](int k, int v) -> const Colour * {
            if (v == at(e.SecondHalfMax, k))
                return &paint.lime;
            if (v == at(e.SecondHalfMin, k))
                return &paint.red;
            return nullptr;
        };
        for (int k = 1; k <= secondHalfPlayed; ++k)
            fillColumn(grid, k, SecondHalfColumn(model, k + kFirstSecondHalfMatchday - 1), paint,
                       rule);
        clearColumnsFrom(grid, secondHalfPlayed + 1, paint);
        result.grids.push_back(std::move(grid));

        Chart chart = makeChart(chartName);
        const auto [top, bottom] =
            addSeries(chart, result.grids.front(), secondHalfPlayed, model, names, integerY);
        chart.axisMax = RuckrundeAxisMax(static_cast<int>(top));
        chart.axisMin = RuckrundeAxisMin(static_cast<int>(bottom));
        result.charts.push_back(std::move(chart));
        break;
    }
    case SeasonView::RuckrundePlatz: {
        const int columns = kMatchdays - kFirstSecondHalfMatchday + 1;
        Grid grid = makeGrid(gridName, model, names, columns, kFirstSecondHalfMatchday,
                             HeaderFormat::TwoWide, [](int) { return 40; });
        for (int k = 1; k <= secondHalfPlayed; ++k)
            fillColumn(grid, k,
                       SeasonRanks(SecondHalfColumn(model, k + kFirstSecondHalfMatchday - 1)),
                       paint, rankRule(paint, rows));
        clearColumnsFrom(grid, secondHalfPlayed + 1, paint);
        result.grids.push_back(std::move(grid));
        buildRankChart(result, chartName, secondHalfPlayed, model, names);
        break;
    }
    }
    return result;
}

} // namespace orbisk
