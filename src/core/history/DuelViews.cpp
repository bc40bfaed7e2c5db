/*
 * Compares players over the loaded seasons: one chosen pair for the duel view, one player against
 * the rest for the balance view. Both builders first check the player numbers, then let
 * forSeasonsOf walk the seasons and hand the row lookup and final places to a local lambda, which
 * adds to counters held by the builder. countDuels does the day-by-day comparison for both. The
 * sums, percentages and axis limits are correct only once the walk is over, so the builders finish
 * their grids and the chart after it.
 */
#include "history/DuelViews.h"

#include "Error.h"
#include "SeasonYear.h"
#include "Types.h"
#include "rules/Ranking.h"
#include "season/SeasonCharts.h"

#include <algorithm>
#include <cmath>

namespace orbisk {

namespace {

// Throws an Input error unless the number names a listed player. The builders call it first
// because they later use the number as an index into the rows by SpielerNr.
void requireListed(const PlayerNames &names, int spielerNr)
{
    if (!IsListedPlayer(names, spielerNr))
        throw Error(Error::Kind::Input, QStringLiteral("Es ist kein Spieler gewählt."));
}

// One season two players both played.
struct SharedSeason {
    const SeasonModel *model;
    int rowA;
    int rowB;
    std::vector<int> places; // final places by row
};

// Seen from the first player of the pair; duels() is the divisor of the percentage in the balance
// view.
struct DuelCount {
    int won = 0;
    int drawn = 0;
    int lost = 0;
    int duels() const { return won + drawn + lost; }
};

// Compares the two rows on each played match day; equal points, 0 to 0 included, are a draw.
// Points of 12, 7, 5 against 9, 7, 8 give one won, one drawn and one lost. No day is left out, so
// duels() equals playedMatchdays().
DuelCount countDuels(const SeasonModel &model, int rowA, int rowB)
{
    DuelCount count;
    for (int d = 1; d <= model.playedMatchdays(); ++d) {
        const int a = model.dayPoints(rowA, d);
        const int b = model.dayPoints(rowB, d);
        if (a > b)
            ++count.won;
        else if (a < b)
            ++count.lost;
        else
            ++count.drawn;
    }
    return count;
}

// Calls visit(model, rows, places) for every season with imported match days in which player
// `a` has a row: the listed players' rows by SpielerNr and the final places by row.
template <typename Visit>
void forSeasonsOf(const HistoryData &history, const PlayerNames &names, int a, Visit visit)
{
    // Visits in the order of history.seasons, which is ascending; the running line and the
    // "earliest" rule of the margins rely on that.
    for (const SeasonModel &model : history.seasons) {
        if (model.playedMatchdays() == 0)
            continue;
        const std::vector<int> rows = ListedRows(model, names);
        if (rows[static_cast<std::size_t>(a)] < 0)
            continue;
        // Ranked by the totals after the last played match day, so a season still under way counts
        // with its current places.
        visit(model, rows, SeasonRanks(RunningTotalsColumn(model, model.playedMatchdays())));
    }
}

// The biggest margin of a won duel, earliest first.
struct Margin {
    // 0 means no duel won so far, as a winning margin is at least 1.
    int points = 0;
    int year = 0;
    int day = 0;
};

// A player without a won duel still gets his row, with the cells after the name left blank.
QStringList marginRow(const QString &name, const Margin &margin)
{
    if (margin.points <= 0)
        return {name, QString(), QString(), QString()};
    return {name, QString::number(margin.points), seasonCaption(margin.year),
            QString::number(margin.day)};
}

// The next multiple of `step` at or above `value`: 23 with step 10 gives 30, and 30 stays 30.
double roundedUp(double value, double step)
{
    return step * std::ceil(value / step);
}

} // namespace

View BuildDuelView(const HistoryData &history, const PlayerNames &names, int a, int b)
{
    requireListed(names, a);
    requireListed(names, b);
    if (a == b)
        throw Error(Error::Kind::Input,
                    QStringLiteral("Ein Duell braucht zwei verschiedene Spieler."));
    const QString nameA = PlayerNameOf(names, a);
    const QString nameB = PlayerNameOf(names, b);

    // The totals' columns are headed by their players' names, A first.
    Grid grid = MakeNamedRowsGrid("Grid_Duell", {80, 50, 120, 50, 120, 70, 65, 55, 65}, 1, 0);
    grid.selection = Grid::Selection::None;
    AppendHeaderRow(grid, {QStringLiteral("Saison"), QStringLiteral("Platz A"), nameA,
                           QStringLiteral("Platz B"), nameB, QStringLiteral("Differenz"),
                           QStringLiteral("Siege A"), QStringLiteral("Remis"),
                           QStringLiteral("Siege B")});
    Chart chart;
    chart.name = QStringLiteral("Chart_Duell");
    ChartSeries series = MakePlayerSeries(a, QStringLiteral("%1 – %2").arg(nameA, nameB));
    Margin marginA;
    Margin marginB;
    // Seasons finished in front of the other; a shared place counts for neither player.
    int aheadA = 0;
    int aheadB = 0;
    qint64 sumA = 0;
    qint64 sumB = 0;
    DuelCount all;
    // Carried over from season to season and not reset, so the line shows the difference over the
    // whole common history.
    qint64 running = 0;
    // Common match days so far and the x position of the latest point. Seasons not shared leave no
    // gap on the axis. The tick interval is derived from it at the end: 15 seasons' worth of days
    // give ceil(15 / 12) = 2, a tick every two seasons.
    int k = 0;
    // Both start at 0, which keeps the zero line inside the axis even if one player leads
    // throughout.
    double low = 0;
    double high = 0;
    const auto addSeason = [&](const SeasonModel &model, const std::vector<int> &rows,
                               const std::vector<int> &places) {
        const int days = model.playedMatchdays();
        const int rowA = rows[static_cast<std::size_t>(a)];
        const int rowB = rows[static_cast<std::size_t>(b)];
        // forSeasonsOf only makes sure that `a` has a row; `b` may have missed the season, and -1
        // must not be used as an index below.
        if (rowB < 0)
            return;
        const int placeA = places[static_cast<std::size_t>(rowA)];
        const int placeB = places[static_cast<std::size_t>(rowB)];
        const int totalA = model.runningTotal(rowA, days);
        const int totalB = model.runningTotal(rowB, days);
        aheadA += placeA < placeB ? 1 : 0;
        aheadB += placeB < placeA ? 1 : 0;
        sumA += totalA;
        sumB += totalB;
        const DuelCount count = countDuels(model, rowA, rowB);
        all.won += count.won;
        all.drawn += count.drawn;
        all.lost += count.lost;
        AppendNamedRow(grid,
                       {seasonCaption(model.year), QString::number(placeA), QString::number(totalA),
                        QString::number(placeB), QString::number(totalB),
                        QString::number(totalA - totalB), QString::number(count.won),
                        QString::number(count.drawn), QString::number(count.lost)});
        for (int d = 1; d <= days; ++d) {
            const int diff = model.dayPoints(rowA, d) - model.dayPoints(rowB, d);
            // Strictly greater, so an equal margin on a later day does not replace the earlier
            // one. For B the sign is turned: a difference of -6 is a win by 6.
            if (diff > marginA.points)
                marginA = {diff, model.year, d};
            if (-diff > marginB.points)
                marginB = {-diff, model.year, d};
            running += diff;
            series.points.emplace_back(++k, static_cast<double>(running));
            low = std::min(low, static_cast<double>(running));
            high = std::max(high, static_cast<double>(running));
        }
    };
    // Has to run before the "Gesamt" row is appended, as it fills both the season rows and the
    // sums.
    forSeasonsOf(history, names, a, addSeason);
    // In this row the two place columns hold the number of seasons finished ahead, not a place.
    AppendNamedRow(grid, {QStringLiteral("Gesamt"), QString::number(aheadA), QString::number(sumA),
                          QString::number(aheadB), QString::number(sumB),
                          QString::number(sumA - sumB), QString::number(all.won),
                          QString::number(all.drawn), QString::number(all.lost)});

    Grid records = MakeNamedRowsGrid("Grid_Duell_Rekord", {160, 90, 80, 70}, 1, 0);
    records.columnAlignment = {Grid::Align::Left};
    AppendHeaderRow(records, {QStringLiteral("Name"), QStringLiteral("Größter Sieg"),
                              QStringLiteral("Saison"), QStringLiteral("Spieltag")});
    AppendNamedRow(records, marginRow(nameA, marginA));
    AppendNamedRow(records, marginRow(nameB, marginB));

    // Whole tens around the line, zero included.
    chart.axisMin = -roundedUp(-low, 10);
    // `low` is 0 or less, so it was negated for the rounding and negated back: -23 becomes -30.
    // With a `high` of 41 the axis runs from -30 to 50.
    chart.axisMax = roundedUp(high, 10);
    // Both ends are 0 when the line never leaves zero or has no points; the axis then runs from 0
    // to 10.
    if (chart.axisMax <= chart.axisMin)
        chart.axisMax = chart.axisMin + 10;
    // A tick per match day up to a season's worth, else a tick every few seasons.
    if (k > kMatchdays)
        chart.xTickInterval = kMatchdays * std::ceil(k / (12.0 * kMatchdays));
    chart.series.push_back(std::move(series));

    View view;
    view.grids.push_back(std::move(grid));
    view.grids.push_back(std::move(records));
    view.charts.push_back(std::move(chart));
    return view;
}

View BuildBalanceView(const HistoryData &history, const PlayerNames &names, int a,
                      const QLocale &locale)
{
    requireListed(names, a);
    struct Balance {
        int seasons = 0;
        int ahead = 0;
        int behind = 0;
        DuelCount duels;
    };
    // Indexed by SpielerNr. The slots of 0, of `a` himself and of players he never met keep
    // seasons at 0 and are dropped when the lines are built.
    std::vector<Balance> balances(names.size());
    const auto addSeason = [&](const SeasonModel &model, const std::vector<int> &rows,
                               const std::vector<int> &places) {
        const int rowA = rows[static_cast<std::size_t>(a)];
        for (std::size_t nr = 1; nr < rows.size(); ++nr) {
            const int rowB = rows[nr];
            if (rowB < 0 || static_cast<int>(nr) == a)
                continue;
            Balance &balance = balances[nr];
            ++balance.seasons;
            const int placeA = places[static_cast<std::size_t>(rowA)];
            const int placeB = places[static_cast<std::size_t>(rowB)];
            // Equal places raise neither counter, so ahead and behind may add up to less than
            // seasons.
            balance.ahead += placeA < placeB ? 1 : 0;
            balance.behind += placeA > placeB ? 1 : 0;
            const DuelCount count = countDuels(model, rowA, rowB);
            balance.duels.won += count.won;
            balance.duels.drawn += count.drawn;
            balance.duels.lost += count.lost;
        }
    };
    forSeasonsOf(history, names, a, addSeason);

    struct Line {
        QString name;
        Balance balance;
        qint64 halves; // 2 × won + drawn: the percentage is halves / (2 × duels)
    };
    std::vector<Line> lines;
    for (std::size_t nr = 1; nr < balances.size(); ++nr) {
        const Balance &balance = balances[nr];
        // A shared season has at least one played match day, so this test also guarantees a duel
        // count above 0 for the division below.
        if (balance.seasons > 0)
            lines.push_back({PlayerNameOf(names, static_cast<int>(nr)), balance,
                             2 * qint64{balance.duels.won} + balance.duels.drawn});
    }
    // Cross-multiplied to avoid rounding: 3 won and 2 drawn of 8 give 8 halves, 1 won of 2 gives 2
    // halves, and 8 × 2 equals 2 × 8, so the name decides between the two.
    std::sort(lines.begin(), lines.end(), [](const Line &x, const Line &y) {
        // Compared as fractions, so equal percentages are equal.
        const qint64 left = x.halves * y.balance.duels.duels();
        const qint64 right = y.halves * x.balance.duels.duels();
        return left != right ? left > right : x.name < y.name;
    });

    Grid grid = MakeNamedRowsGrid("Grid_Bilanz", {160, 60, 50, 55, 50, 50, 85, 65}, 1, 0);
    grid.columnAlignment = {Grid::Align::Left};
    AppendHeaderRow(grid,
                    {QStringLiteral("Gegner"), QStringLiteral("Saisons"), QStringLiteral("vor"),
                     QStringLiteral("hinter"), QStringLiteral("Siege"), QStringLiteral("Remis"),
                     QStringLiteral("Niederlagen"), QStringLiteral("Prozent")});
    for (const Line &line : lines) {
        const Balance &b = line.balance;
        // 5 won and 1 drawn of 8 are 11 halves: 50 × 11 / 8 = 68.75, rounded to one decimal only
        // for display.
        const double percent = 50.0 * static_cast<double>(line.halves) / b.duels.duels();
        AppendNamedRow(grid, {line.name, QString::number(b.seasons), QString::number(b.ahead),
                              QString::number(b.behind), QString::number(b.duels.won),
                              QString::number(b.duels.drawn), QString::number(b.duels.lost),
                              locale.toString(percent, 'f', 1)});
    }
    View view;
    view.grids.push_back(std::move(grid));
    return view;
}

} // namespace orbisk
