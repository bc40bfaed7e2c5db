/*
 * Builds the four grids of day winners and day losers: two lists by match day and two counts by
 * player. BuildDayWinnersView first picks a DaySource, either the stored statistics or the rules
 * applied to the model, and the grid code then asks only that source, so it is the same for both
 * cases. The sources keep references to the reader or the model, which must therefore outlive
 * them. Grid order and names both come from DayWinnersGrids and have to stay in step.
 */
#include "season/DayWinnersView.h"

#include "Error.h"
#include "rules/DayLists.h"
#include "store/LeagueReader.h"
#include "store/Schema.h"

#include <functional>
#include <map>
#include <memory>

namespace orbisk {

namespace {

// Where the view's lists and counts come from: the stored statistics, or for a season never
// calculated the same rules applied to the season in memory (showing a view never writes).
struct DaySource {
    // The day's winners (or losers) and their points; the list ends at the first 0.
    std::function<std::pair<int, TArrayOfInteger>(bool winners, int matchday)> day;
    // A player's count; empty when it cannot be read.
    std::function<QString(int spielerNr, PlayerStat stat)> count;
};

DaySource storedSource(const LeagueReader &league, const QString &season)
{
    DaySource source;
    // The season name is copied into the function, but the reader is held by reference.
    source.day = [&league, season](bool winners, int matchday) {
        TArrayOfInteger players(5, 0);
        int points = 0;
        try {
            if (winners)
                league.ReadDayWinners(season, matchday, points, players);
            else
                league.ReadDayLosers(season, matchday, points, players);
        } catch (const Error &) {
            // Clearing the list also makes the points irrelevant, because fillDayGrid stops at the
            // first 0 before it uses them.
            players.assign(5, 0); // a failing read counts as no players
        }
        return std::make_pair(points, players);
    };
    source.count = [&league, season](int spielerNr, PlayerStat stat) {
        // A failing read leaves that row's count empty and goes on.
        try {
            return QString::number(league.ReadPlayerStat(season, spielerNr, stat));
        } catch (const Error &) {
            return QString();
        }
    };
    return source;
}

DaySource computedSource(const SeasonModel &model)
{
    // The counts are shared so that they live on inside the returned source after this function
    // ends.
    auto wins = std::make_shared<std::map<int, int>>();
    auto lasts = std::make_shared<std::map<int, int>>();
    // The counts are tallied once up front instead of walking the season again for each player. A
    // LastMatchday above kMatchdays ends in the range error of FindDayWinners.
    for (int d = 1; d <= model.LastMatchday; ++d) {
        for (qint32 player : FindDayWinners(model, d)) {
            if (player == 0)
                break;
            ++(*wins)[player];
        }
        for (qint32 player : FindDayLosers(model, d)) {
            if (player == 0)
                break;
            ++(*lasts)[player];
        }
    }
    DaySource source;
    source.day = [&model](bool winners, int matchday) {
        // Days not yet played hold 0 points for everyone, and 0 is a valid lowest score, so
        // without this check FindDayLosers would list up to five players for each of them.
        if (matchday > model.LastMatchday)
            return std::make_pair(0, TArrayOfInteger(5, 0));
        const DayList list =
            winners ? FindDayWinners(model, matchday) : FindDayLosers(model, matchday);
        // When the best score is 1 or less the winners' list is empty, and the points returned
        // beside it are not shown.
        return std::make_pair(winners ? DayMax(model, matchday) : DayMin(model, matchday),
                              TArrayOfInteger(list.begin(), list.end()));
    };
    source.count = [wins, lasts](int spielerNr, PlayerStat stat) {
        const std::map<int, int> &counts = stat == PlayerStat::Tagessieg ? *wins : *lasts;
        const auto found = counts.find(spielerNr);
        // A player who is in no list has no map entry and counts as "0", unlike a failed stored
        // read, which gives an empty text.
        return QString::number(found == counts.end() ? 0 : found->second);
    };
    return source;
}

// One row per listed player; the match day's label stands in the first row of the day only.
void fillDayGrid(Grid &grid, const DaySource &source, bool winners, int matchday,
                 const PlayerNames &names)
{
    const auto [points, players] = source.day(winners, matchday);
    bool first = true;
    for (qint32 player : players) {
        if (player == 0)
            break;
        // Two winners on day 7 give a row starting with "7. Spieltag" and a second row with an
        // empty first cell.
        AppendNamedRow(grid, {first ? QStringLiteral("%1. Spieltag").arg(matchday) : QString(),
                              PlayerNameOf(names, player), QString::number(points)});
        first = false;
    }
}

} // namespace

const QStringList &DayWinnersGrids()
{
    // BuildDayWinnersView picks names by position: 0 and 3 are the lists, 1 and 2 the counts.
    static const QStringList names{
        QStringLiteral("Grid_Tagessieger"), QStringLiteral("Grid_Tagessieger_Anzahl"),
        QStringLiteral("Grid_Tagesletzter_Anzahl"), QStringLiteral("Grid_Tagesletzter")};
    return names;
}

int DayWinnersViewSteps(const SeasonModel &model)
{
    // Must match the advance calls in BuildDayWinnersView: with 34 match days and 18 rows that is
    // 68 + 18 = 86.
    return 2 * kMatchdays + model.SeasonRows;
}

View BuildDayWinnersView(const LeagueReader &league, const SeasonModel &model,
                         const PlayerNames &names, Progress *progress)
{
    View view;
    view.season = model.season;

    // All three tables are required; if one is absent, everything is computed, so lists and counts
    // never mix the two sources.
    const bool calculated = league.TableExists(schema::dayWinnersTable(model.season)) &&
                            league.TableExists(schema::dayLosersTable(model.season)) &&
                            league.TableExists(schema::playerStatsTable(model.season));
    const DaySource source =
        calculated ? storedSource(league, model.season) : computedSource(model);

    const QStringList &grids = DayWinnersGrids();
    Grid winners = MakeNamedRowsGrid("", {70, 125, 30}, 0, 1);
    Grid losers = MakeNamedRowsGrid("", {70, 125, 30}, 0, 1);
    winners.name = grids[0];
    losers.name = grids[3];
    for (Grid *grid : {&winners, &losers})
        grid->columnTitles = {QStringLiteral("Spieltag"), QStringLiteral("Name"),
                              QStringLiteral("Pkt")};
    // Runs over the whole season, not just the played days, so the progress adds up; a day without
    // players adds no rows.
    for (int day = 1; day <= kMatchdays; ++day) {
        fillDayGrid(winners, source, true, day, names);
        fillDayGrid(losers, source, false, day, names);
        if (progress)
            progress->advance(2);
    }
    // A grid keeps at least one row.
    for (Grid *grid : {&winners, &losers}) {
        if (grid->rows.empty())
            AppendNamedRow(*grid, {QString(), QString(), QString()});
    }

    Grid wins = MakeNamedRowsGrid("", {125, 30}, 1, 0);
    Grid lasts = MakeNamedRowsGrid("", {125, 30}, 1, 0);
    wins.name = grids[1];
    lasts.name = grids[2];
    for (Grid *grid : {&wins, &lasts})
        AppendHeaderRow(*grid, {QStringLiteral("Name"), QStringLiteral("Anz.")});
    // Every season row goes into both count grids, also with a count of 0, so the two grids list
    // the same players in the same order.
    for (int row = 0; row < model.SeasonRows; ++row) {
        const int nr = model.playerNumber(row);
        const QString name = PlayerNameOf(names, nr);
        AppendNamedRow(wins, {name, source.count(nr, PlayerStat::Tagessieg)});
        AppendNamedRow(lasts, {name, source.count(nr, PlayerStat::Tagesletzter)});
        if (progress)
            progress->advance();
    }
    // Same order as DayWinnersGrids: winners, win counts, last-place counts, losers.
    view.grids = {std::move(winners), std::move(wins), std::move(lasts), std::move(losers)};
    return view;
}

} // namespace orbisk
