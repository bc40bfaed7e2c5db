#include "season/DayWinnersView.h"

#include "Error.h"
#include "calc/Calculation.h"
#include "store/Datenmodul.h"
#include "store/Schema.h"

namespace orbisk {

namespace {

using ReadDayList = void (TDatenmodul1::*)(int, int &, TArrayOfInteger &);

// One row per listed player; the match day's label stands in the first row of the day only.
void fillDayGrid(Grid &grid, TDatenmodul1 &store, ReadDayList read, int matchday,
                 const PlayerNames &names)
{
    TArrayOfInteger players(5, 0);
    int points = 0;
    try {
        (store.*read)(matchday, points, players);
    } catch (const Error &) {
        return; // a failing read counts as no players
    }
    bool first = true;
    for (qint32 player : players) {
        if (player == 0)
            break;
        AppendNamedRow(grid, {first ? QStringLiteral("%1. Spieltag").arg(matchday) : QString(),
                              PlayerNameOf(names, player), QString::number(points)});
        first = false;
    }
}

} // namespace

View BuildDayWinnersView(TDatenmodul1 &store, const SeasonModel &model, const PlayerNames &names,
                         Progress *progress)
{
    View view;
    view.view = QStringLiteral("tagessieger");
    view.season = model.season;
    view.title = QStringLiteral("Tagessieger / Tagesletzter");

    store.setCurrentSeasonTable(model.season);
    if (!store.TableExists(schema::dayWinnersTable(model.season)) ||
        !store.TableExists(schema::dayLosersTable(model.season)) ||
        !store.TableExists(schema::playerStatsTable(model.season)))
        CalcDayWinners(store, model);

    Grid winners = MakeNamedRowsGrid("Grid_Tagessieger", {70, 125, 30}, 0, 1);
    Grid losers = MakeNamedRowsGrid("Grid_Tagesletzter", {70, 125, 30}, 0, 1);
    for (int day = 1; day <= kMatchdays; ++day) {
        fillDayGrid(winners, store, &TDatenmodul1::ReadDayWinners, day, names);
        fillDayGrid(losers, store, &TDatenmodul1::ReadDayLosers, day, names);
        if (progress)
            progress->advance(2);
    }
    // A grid keeps at least one row.
    for (Grid *grid : {&winners, &losers}) {
        if (grid->rows.empty())
            AppendNamedRow(*grid, {QString(), QString(), QString()});
    }

    Grid wins = MakeNamedRowsGrid("Grid_Tagessieger_Anzahl", {125, 30}, 1, 0);
    Grid lasts = MakeNamedRowsGrid("Grid_Tagesletzter_Anzahl", {125, 30}, 1, 0);
    for (Grid *grid : {&wins, &lasts})
        AppendHeaderRow(*grid, {QStringLiteral("Name"), QStringLiteral("Anz.")});
    for (int row = 0; row < model.SeasonRows; ++row) {
        const int nr = model.playerNumber(row);
        const QString name = PlayerNameOf(names, nr);
        // A failing read leaves that row's count empty and goes on.
        const auto count = [&](PlayerStat stat) {
            try {
                return QString::number(store.ReadPlayerStat(nr, stat));
            } catch (const Error &) {
                return QString();
            }
        };
        AppendNamedRow(wins, {name, count(PlayerStat::Tagessieg)});
        AppendNamedRow(lasts, {name, count(PlayerStat::Tagesletzter)});
        if (progress)
            progress->advance();
    }
    view.grids = {std::move(winners), std::move(wins), std::move(lasts), std::move(losers)};
    return view;
}

} // namespace orbisk
