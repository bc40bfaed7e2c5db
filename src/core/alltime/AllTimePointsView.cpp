// "Gesamtpunkte": the all-time table and the all-time chart.
#include "alltime/AllTimeGrid.h"
#include "alltime/AllTimeViews.h"

#include "Checked.h"
#include "SeasonYear.h"
#include "grid/GridSort.h"
#include "season/SeasonCharts.h"

#include <algorithm>

namespace orbisk {

// Appends the players in list order, then sorts and ranks. The rank cell stays empty until the
// sort is done, and `order` keeps the way back from a sorted row to data.players.
AllTimePointsTable BuildAllTimePointsTable(const AllTimeData &data)
{
    RequireAllTimeReads(data.reads.totals, "StatistikPunkte und StatistikPlatz");
    const std::size_t seasons = data.years.size();
    std::vector<int> widths{30, 150, 70, 50};
    widths.insert(widths.end(), seasons, 55);
    QStringList header{QStringLiteral("Platz"), QStringLiteral("Name"), QStringLiteral("Gesamt"),
                       QStringLiteral("Saisons")};
    for (const int year : data.years)
        header << seasonCaption(year);
    AllTimePointsTable table{
        MakeAllTimeGrid(QStringLiteral("Grid_Statistik_GPunkte"), std::move(widths), 2, 16, header),
        {}};
    Grid &grid = table.grid;
    grid.boldColumns = {false, false, true}; // the total
    grid.rows.reserve(data.players.size() + 1);

    for (std::size_t p = 0; p < data.players.size(); ++p) {
        QStringList texts{QString(), data.players[p].name, QString(), QString()};
        texts.reserve(static_cast<qsizetype>(seasons) + 4);
        qint64 total = 0;
        int played = 0;
        for (std::size_t s = 0; s < seasons; ++s) {
            const qint32 points = data.points[p][s];
            const qint32 place = data.places[p][s];
            // Only a season above 0 counts as played; the total takes in every season, negative
            // ones too.
            if (points > 0)
                ++played;
            total += points;
            // The padding keeps the figures in line: 812 points and place 3 give " 812  ( 3)", and
            // place 0, nothing stored, shows a dash.
            texts << (place > 0 ? QStringLiteral("%1  (%2)").arg(points, 4).arg(place, 2)
                                : QStringLiteral("%1  ( -)").arg(points, 4));
        }
        // The sum runs in 64 bits and is narrowed only here, through a checked conversion.
        texts[2] = QString::number(checkedNarrow<qint32>(total, "Gesamtpunkte"));
        texts[3] = QString::number(played);
        AppendAllTimeRow(grid, texts);
        // Has to follow AppendAllTimeRow, which sets the row's colours. Both colours are the same,
        // so the total keeps its thousands colour in the selected player's row.
        GridCell &totalCell = grid.rows.back()[2];
        totalCell.colour = ThousandsColour(total);
        totalCell.selectedColour = totalCell.colour;
    }

    // from[r] is the row's index before the sort. Rows were appended in player order below one
    // header row, so a row that came from index 5 belongs to data.players[4].
    const std::vector<int> from = SortGridRows(grid, 2, true);
    SetRankTexts(grid, 0, 2);
    table.order.reserve(data.players.size());
    for (std::size_t r = 1; r < from.size(); ++r)
        table.order.push_back(static_cast<std::size_t>(from[r] - 1));
    return table;
}

double AllTimeChartAxisMax(int largest)
{
    return PunkteAxisMax(largest + 25);
}

double AllTimeChartAxisMin(int smallest)
{
    // The margin of 25 applies only below 0; otherwise the axis starts at exactly 0.
    return smallest < 0 ? PunkteAxisMin(smallest - 25) : 0;
}

// Works in two passes over the seasons: the first lays out the x axis, the second adds up the
// points. Both advance x by lastMatchday, which keeps the lines in step with the season captions.
Chart BuildAllTimeChart(const AllTimeData &data, const std::vector<std::size_t> &order)
{
    RequireAllTimeReads(data.reads.seasonTables, "die Saisontabellen");
    Chart chart;
    chart.name = QStringLiteral("Chart_GPunkte");
    // A grid line every 34 match days: one season of every match day.
    chart.xTickInterval = kMatchdays;
    chart.axisMin = 0;

    // The axis names the seasons; one without an imported match day takes no room.
    int lastX = 0;
    // Seasons with 34, 0 and 10 match days give the spans 0 to 34 and 34 to 44, and lastX ends at
    // 44.
    for (const AllTimeSeason &season : data.seasons) {
        if (season.lastMatchday > 0)
            chart.xSpans.push_back({static_cast<double>(lastX),
                                    static_cast<double>(lastX + season.lastMatchday),
                                    seasonCaption(season.year)});
        lastX += season.lastMatchday;
    }

    // Each listed player's line and running total, by SpielerNr.
    std::vector<int> seriesOf(data.names.size(), -1);
    // Both vectors are indexed by SpielerNr, so every number in data.players must lie below
    // data.names.size(). A -1 in seriesOf means that the number has no line.
    std::vector<qint64> running(data.names.size(), 0);
    chart.series.reserve(order.size());
    for (const std::size_t p : order) {
        const int nr = checkedAt(data.players, static_cast<qsizetype>(p), "Spielerliste").spielerNr;
        if (nr <= 0)
            continue;
        seriesOf[static_cast<std::size_t>(nr)] = static_cast<int>(chart.series.size());
        chart.series.push_back(MakePlayerSeries(nr, data.players[p].name));
        // Room for one point per match day and the closing point at the right edge.
        chart.series.back().points.reserve(static_cast<std::size_t>(lastX) + 1);
    }

    // x runs over the imported match days of every season in turn.
    int x = 0;
    qint64 largest = 0;
    qint64 smallest = 0;
    for (const AllTimeSeason &season : data.seasons) {
        const int x0 = x;
        for (const AllTimeSeasonRow &row : season.rows) {
            const auto nr = static_cast<std::size_t>(row.spielerNr);
            // A deleted player, or a row without one, has no line.
            if (row.spielerNr <= 0 || nr >= seriesOf.size() || seriesOf[nr] < 0)
                continue;
            std::vector<QPointF> &points =
                chart.series[static_cast<std::size_t>(seriesOf[nr])].points;
            // A reference into `running`, so the total carries over from season to season.
            qint64 &total = running[nr];
            for (int day = 1; day <= season.lastMatchday; ++day) {
                total += row.points[static_cast<std::size_t>(day - 1)];
                // A total of 0 sets no point: scores of 0, 0 and 12 on the first three match days
                // start the line at x = 3.
                if (total != 0)
                    points.emplace_back(x0 + day, static_cast<double>(total));
                // Both extremes start at 0, so `largest` is never negative and `smallest` never
                // positive.
                largest = std::max(largest, total);
                smallest = std::min(smallest, total);
            }
        }
        x = x0 + season.lastMatchday;
    }
    // Every line reaches the right edge.
    for (ChartSeries &series : chart.series) {
        // Repeats the final total at the last x, which draws a level line for a player missing
        // from the latest seasons. Where the line already ends there, the point merely coincides
        // with the last one.
        const qint64 total = running[static_cast<std::size_t>(series.spielerNr)];
        if (total != 0)
            series.points.emplace_back(x, static_cast<double>(total));
    }
    chart.axisMax = AllTimeChartAxisMax(checkedNarrow<qint32>(largest, "Gesamtpunkte"));
    chart.axisMin = AllTimeChartAxisMin(checkedNarrow<qint32>(smallest, "Gesamtpunkte"));
    return chart;
}

View BuildGesamtpunkteView(const AllTimeData &data)
{
    View view;
    AllTimePointsTable table = BuildAllTimePointsTable(data);
    // The table comes first because its order sets the order of the chart's lines.
    view.charts.push_back(BuildAllTimeChart(data, table.order));
    view.grids.push_back(std::move(table.grid));
    return view;
}

} // namespace orbisk
