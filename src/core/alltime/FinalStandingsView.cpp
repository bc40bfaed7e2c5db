// "Endstände": every season total ranked, and the selected player's list beside it.
#include "alltime/AllTimeGrid.h"
#include "alltime/AllTimeViews.h"

#include "Error.h"
#include "SeasonYear.h"
#include "grid/GridSort.h"

namespace orbisk {

namespace {

// Rows keep the grid's default height.
constexpr int kDefaultRowHeight = 24;

} // namespace

// Filters the finished standings by cell text, so their rows must already be sorted by points. The
// player is matched by display name, not by number: two players with the same name would share one
// list.
Grid BuildPlayerFinalStandings(const Grid &standings, const QString &playerName)
{
    Grid list;
    list.name = EndstaendeGrids()[1];
    list.fixedRows = 1;
    list.fixedColumns = 0;
    list.nameColumn = 0;
    list.selection = Grid::Selection::None;
    list.columnWidths = {50, 100, 100};
    list.rowHeight = kDefaultRowHeight;
    list.boldHeader = true;
    AppendHeaderRow(list,
                    {QStringLiteral("Platz"), QStringLiteral("Punkte"), QStringLiteral("Saison")});
    // Used for both colours of a cell, so no row of this list is ever highlighted.
    const Colour window = colours::clWindow();
    const auto append = [&](const QStringList &texts) {
        std::vector<GridCell> row;
        for (const QString &text : texts)
            row.push_back({text, window, window});
        list.rows.push_back(std::move(row));
    };
    // Each row carries the rank of the first row of its group of equal points.
    int groupStart = 1;
    // The groups are followed across all players' rows, before the name is tested. With one header
    // row the row index is the rank: for 900, 850, 850, 700 the third row gets "2.", although its
    // own rank cell in the standings is empty.
    for (int r = standings.fixedRows; r < standings.rowCount(); ++r) {
        if (r == standings.fixedRows || standings.text(2, r) != standings.text(2, r - 1))
            groupStart = r;
        if (!playerName.isEmpty() && standings.text(1, r) == playerName)
            append({QStringLiteral("%1.").arg(groupStart), standings.text(2, r),
                    standings.text(3, r)});
    }
    if (list.rowCount() == 1)
        append({QString(), QString(), QString()});
    return list;
}

const QStringList &EndstaendeGrids()
{
    static const QStringList names{QStringLiteral("Grid_Statistik_Endstaende"),
                                   QStringLiteral("Grid_Endstaende_Spieler")};
    return names;
}

View BuildEndstaendeView(const AllTimeData &data, int selectedSpielerNr)
{
    QString selected;
    // For 0 the name stays empty, which matches no row later on.
    if (selectedSpielerNr != 0) {
        const auto player =
            std::find_if(data.players.begin(), data.players.end(),
                         [&](const AllTimePlayer &p) { return p.spielerNr == selectedSpielerNr; });
        if (player == data.players.end())
            throw Error(Error::Kind::Input, QStringLiteral("Einen Spieler mit der Nummer %1 gibt "
                                                           "es nicht.")
                                                .arg(selectedSpielerNr));
        selected = player->name;
    }

    // Only the table's order is used here; its grid is not shown in this view.
    const AllTimePointsTable table = BuildAllTimePointsTable(data);
    Grid standings =
        MakeAllTimeGrid(EndstaendeGrids()[0], {50, 200, 100, 100}, 2, kDefaultRowHeight,
                        {QStringLiteral("Platz"), QStringLiteral("Name"), QStringLiteral("Punkte"),
                         QStringLiteral("Saison")});
    std::vector<QString> captions;
    for (const int year : data.years)
        captions.push_back(seasonCaption(year));
    // Players in all-time order, each with his seasons in menu order; the sort keeps that order
    // among equal points.
    for (const std::size_t p : table.order) {
        for (std::size_t s = 0; s < data.years.size(); ++s) {
            const qint32 points = data.points[p][s];
            // Skips seasons with nothing stored as well as totals of exactly 0; negative totals
            // are listed.
            if (points == 0)
                continue;
            // The rank cell stays empty until the rows are sorted. captions[s] belongs to the same
            // season as data.points[p][s], since both follow data.years.
            AppendAllTimeRow(standings, {QString(), data.players[p].name,
                                         QStringLiteral("%1").arg(points, 4), captions[s]});
        }
    }
    // Sort before ranking, as SetRankTexts numbers the rows by position and compares neighbours
    // only.
    SortGridRows(standings, 2, true);
    SetRankTexts(standings, 0, 2);

    View view;
    // Needs the sorted standings and has to run before they are moved into the view.
    Grid list = BuildPlayerFinalStandings(standings, selected);
    view.grids.push_back(std::move(standings));
    view.grids.push_back(std::move(list));
    view.labels.push_back({QStringLiteral("lb_Endstaende_Spielername"), selected});
    return view;
}

} // namespace orbisk
