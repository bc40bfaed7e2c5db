/*
 * Shows how the places of one season's players develop. BuildSeasonCourseView ranks the rows after
 * each played match day and writes the same places to a grid row and a chart line per player.
 * SeasonCourseStandings gives the table after a single match day. Both get their row order from
 * orderedPlayers, which leaves out unlisted players, though the places themselves are ranked over
 * the full totals column.
 */
#include "history/SeasonCourseView.h"

#include "history/HistoryData.h"
#include "rules/Ranking.h"
#include "season/SeasonCharts.h"

#include <algorithm>

namespace orbisk {

namespace {

struct Entry {
    int row;
    QString name;
    // 0 if there are no places yet; the order then falls back to the name alone.
    int place;
};

// The listed players of the season ordered by their place after `matchday`, then by name.
std::vector<Entry> orderedPlayers(const SeasonModel &model, const PlayerNames &names,
                                  const std::vector<int> &places)
{
    std::vector<Entry> entries;
    const std::vector<int> rows = ListedRows(model, names);
    for (std::size_t nr = 1; nr < rows.size(); ++nr) {
        const int row = rows[nr];
        if (row >= 0)
            entries.push_back({row, PlayerNameOf(names, static_cast<int>(nr)),
                               places.empty() ? 0 : places[static_cast<std::size_t>(row)]});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.place != b.place ? a.place < b.place : a.name < b.name;
    });
    return entries;
}

} // namespace

View BuildSeasonCourseView(const SeasonModel &model, const PlayerNames &names)
{
    const int days = model.playedMatchdays();
    // places[d - 1][row] is the place of a season row after match day d.
    std::vector<std::vector<int>> places;
    for (int d = 1; d <= days; ++d)
        places.push_back(SeasonRanks(RunningTotalsColumn(model, d)));

    Grid grid = MakeNamedRowsGrid("Grid_Saisonverlauf", {150}, 1, 0);
    // Keeps the 150 of the name column and adds one column of 28 per match day: 3 days give 150,
    // 28, 28, 28.
    grid.columnWidths.resize(static_cast<std::size_t>(days) + 1, 28);
    grid.columnAlignment = {Grid::Align::Left};
    QStringList header{QStringLiteral("Name")};
    for (int d = 1; d <= days; ++d)
        header << QString::number(d);
    AppendHeaderRow(grid, header);

    Chart chart;
    chart.name = QStringLiteral("Chart_Saisonverlauf");
    chart.inverted = true;
    chart.axisMin = 1;
    // At least 1, so the axis end does not drop below its start in a season without rows; the x
    // axis is guarded likewise.
    chart.axisMax = std::max(model.SeasonRows, 1);
    chart.xAxisMin = 1;
    chart.xAxisMax = std::max(days, 1);
    // Ordered by the latest places. With no played day `places` is empty and back() must not be
    // called, so an empty list is passed instead.
    for (const Entry &entry :
         orderedPlayers(model, names, days > 0 ? places.back() : std::vector<int>())) {
        QStringList texts{entry.name};
        ChartSeries series = MakePlayerSeries(model.playerNumber(entry.row), entry.name);
        for (int d = 1; d <= days; ++d) {
            const int place =
                places[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(entry.row)];
            texts << QString::number(place);
            series.points.emplace_back(d, place);
        }
        AppendNamedRow(grid, texts);
        chart.series.push_back(std::move(series));
    }
    View view;
    view.season = model.season;
    view.grids.push_back(std::move(grid));
    view.charts.push_back(std::move(chart));
    return view;
}

Grid SeasonCourseStandings(const SeasonModel &model, const PlayerNames &names, int matchday)
{
    // With 12 played match days, 20 becomes 12 and -1 becomes 0.
    const int day = std::clamp(matchday, 0, model.playedMatchdays());
    // Before the first match day everybody has 0 points and shares place 1.
    const std::vector<int> totals =
        day > 0 ? RunningTotalsColumn(model, day)
                : std::vector<int>(static_cast<std::size_t>(model.SeasonRows), 0);
    Grid grid = MakeNamedRowsGrid("Grid_Saisonverlauf_Tabelle", {45, 150, 60}, 1, 1);
    grid.columnAlignment = {Grid::Align::Center, Grid::Align::Left, Grid::Align::Right};
    AppendHeaderRow(grid,
                    {QStringLiteral("Platz"), QStringLiteral("Name"), QStringLiteral("Punkte")});
    // Shared places appear as such, so players with equal totals repeat the number and follow each
    // other by name.
    for (const Entry &entry : orderedPlayers(model, names, SeasonRanks(totals)))
        AppendNamedRow(grid, {QString::number(entry.place), entry.name,
                              QString::number(totals[static_cast<std::size_t>(entry.row)])});
    return grid;
}

} // namespace orbisk
