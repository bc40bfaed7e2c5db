/*
 * Collects one player's lifetime figures and lays them out as a grid. BuildPlayerHistory walks the
 * seasons day by day for the scores, then takes the runs from FindRuns and keeps the longest of
 * each kind. PlayerHistoryGrid only formats the result; the `played` flag tells it whether the
 * best and worst day hold real values.
 */
#include "history/PlayerHistory.h"

#include <algorithm>

namespace orbisk {

PlayerHistory BuildPlayerHistory(const HistoryData &history, const PlayerNames &names,
                                 int spielerNr)
{
    PlayerHistory figures;
    for (const SeasonModel &model : history.seasons) {
        const int days = model.playedMatchdays();
        if (days == 0 || !IsListedPlayer(names, spielerNr))
            continue;
        const int row = ListedRows(model, names)[static_cast<std::size_t>(spielerNr)];
        if (row < 0)
            continue;
        for (int d = 1; d <= days; ++d) {
            const std::vector<int> scores = DayPointsColumn(model, d);
            // The column has at least the player's own row, so both iterators can be dereferenced.
            const auto [lowest, highest] = std::minmax_element(scores.begin(), scores.end());
            const int own = model.dayPoints(row, d);
            // A shared highest score counts too, and on a day when all rows have equal points both
            // counters rise.
            figures.highestOfDay += own == *highest ? 1 : 0;
            figures.lowestOfDay += own == *lowest ? 1 : 0;
            // The first day sets best and worst whatever its score, since the initial 0 is no real
            // result. Later days must be strictly better or worse, so the earliest of equal days
            // stays. `played` may be set only after both tests.
            if (!figures.played || own > figures.best) {
                figures.best = own;
                figures.bestDay = {model.year, d};
            }
            if (!figures.played || own < figures.worst) {
                figures.worst = own;
                figures.worstDay = {model.year, d};
            }
            figures.played = true;
        }
    }
    if (!figures.played)
        return figures;
    const std::array<std::vector<DayRun>, kRunKinds> runs = FindRuns(history, names, spielerNr);
    for (std::size_t k = 0; k < kRunKinds; ++k) {
        DayRun &best = figures.longest[k];
        // His runs alone; the longest, of equal ones the earliest.
        for (const DayRun &run : runs[k]) {
            if (run.length > best.length || (run.length == best.length && run.first < best.first))
                best = run;
        }
    }
    return figures;
}

Grid PlayerHistoryGrid(const PlayerHistory &figures)
{
    Grid grid = MakeNamedRowsGrid("Grid_Spieler_Historie", {210, 60, 230}, 1, 0);
    grid.selection = Grid::Selection::None;
    grid.columnAlignment = {Grid::Align::Left, Grid::Align::Right, Grid::Align::Left};
    AppendHeaderRow(grid,
                    {QStringLiteral("Historie"), QStringLiteral("Wert"), QStringLiteral("wann")});
    const auto day = [&figures](MatchdayRef ref) {
        return figures.played ? MatchdayCaption(ref.year, ref.day) : QString();
    };
    // Without a played day the stored 0 would read as a score, so dashes are shown; the counts
    // above the runs stay a plain 0.
    const auto value = [&figures](int v) {
        return figures.played ? QString::number(v) : QStringLiteral("---");
    };
    AppendNamedRow(grid, {QStringLiteral("Höchste Tagespunktzahl:"),
                          QString::number(figures.highestOfDay), QStringLiteral("mal")});
    AppendNamedRow(grid, {QStringLiteral("Niedrigste Tagespunktzahl:"),
                          QString::number(figures.lowestOfDay), QStringLiteral("mal")});
    AppendNamedRow(grid,
                   {QStringLiteral("Bester Tag:"), value(figures.best), day(figures.bestDay)});
    AppendNamedRow(
        grid, {QStringLiteral("Schlechtester Tag:"), value(figures.worst), day(figures.worstDay)});
    for (std::size_t k = 0; k < kRunKinds; ++k) {
        const DayRun &run = figures.longest[k];
        QString when;
        // A length of 0 means no such run, so its days are unset and the last cell stays blank.
        if (run.length > 0) {
            when = QStringLiteral("%1 – %2").arg(MatchdayCaption(run.first.year, run.first.day),
                                                 MatchdayCaption(run.last.year, run.last.day));
            if (run.running)
                when += QStringLiteral(", läuft noch");
        }
        AppendNamedRow(grid,
                       {QStringLiteral("Serie %1:").arg(QString::fromUtf8(RunKinds()[k].caption)),
                        QString::number(run.length), when});
    }
    return grid;
}

} // namespace orbisk
