#include "season/DayWinnersView.h"

#include "Error.h"
#include "calc/Calculation.h"
#include "store/Datenmodul.h"
#include "store/Schema.h"

namespace orbisk {

namespace {

QString nameOf(const PlayerNames &names, int spielerNr)
{
    return spielerNr > 0 && spielerNr < static_cast<int>(names.size())
               ? names[static_cast<std::size_t>(spielerNr)]
               : QString();
}

Grid makeGrid(const char *name, std::vector<int> widths, int fixedRows, int nameColumn)
{
    Grid grid;
    grid.name = QString::fromLatin1(name);
    grid.fixedRows = fixedRows;
    grid.fixedColumns = 0;
    grid.nameColumn = nameColumn;
    grid.selection = Grid::Selection::ByName;
    grid.columnWidths = std::move(widths);
    return grid;
}

void appendRow(Grid &grid, const QStringList &texts)
{
    std::vector<GridCell> row;
    for (const QString &text : texts)
        row.push_back({text, colours::clWindow(), colours::clAqua()});
    grid.rows.push_back(std::move(row));
}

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
        appendRow(grid, {first ? QStringLiteral("%1. Spieltag").arg(matchday) : QString(),
                         nameOf(names, player), QString::number(points)});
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

    Grid winners = makeGrid("Grid_Tagessieger", {70, 125, 30}, 0, 1);
    Grid losers = makeGrid("Grid_Tagesletzter", {70, 125, 30}, 0, 1);
    for (int day = 1; day <= kMatchdays; ++day) {
        fillDayGrid(winners, store, &TDatenmodul1::ReadDayWinners, day, names);
        fillDayGrid(losers, store, &TDatenmodul1::ReadDayLosers, day, names);
        if (progress)
            progress->advance(2);
    }
    // A grid keeps at least one row.
    for (Grid *grid : {&winners, &losers}) {
        if (grid->rows.empty())
            appendRow(*grid, {QString(), QString(), QString()});
    }

    Grid wins = makeGrid("Grid_Tagessieger_Anzahl", {125, 30}, 1, 0);
    Grid lasts = makeGrid("Grid_Tagesletzter_Anzahl", {125, 30}, 1, 0);
    for (Grid *grid : {&wins, &lasts})
        grid->rows.push_back({{QStringLiteral("Name"), Colour::fixed(), Colour::fixed()},
                              {QStringLiteral("Anz."), Colour::fixed(), Colour::fixed()}});
    for (int row = 0; row < model.SeasonRows; ++row) {
        const int nr = model.playerNumber(row);
        const QString name = nameOf(names, nr);
        // A failing read leaves that row's count empty and goes on.
        const auto count = [&](PlayerStat stat) {
            try {
                return QString::number(store.ReadPlayerStat(nr, stat));
            } catch (const Error &) {
                return QString();
            }
        };
        appendRow(wins, {name, count(PlayerStat::Tagessieg)});
        appendRow(lasts, {name, count(PlayerStat::Tagesletzter)});
        if (progress)
            progress->advance();
    }
    view.grids = {std::move(winners), std::move(wins), std::move(lasts), std::move(losers)};
    return view;
}

} // namespace orbisk
