// "Zahlenwerte" of the second Statistik menu: single match-day scores across every season.
#include "alltime/AllTimeGrid.h"
#include "alltime/AllTimeViews.h"

#include "SeasonYear.h"
#include "grid/GridSort.h"

#include <algorithm>
#include <array>

namespace orbisk {

namespace {

// One match-day score. An empty mark has SpielerNr, match day and year 0.
struct DayMark {
    qint32 points = 0;
    qint32 spielerNr = 0;
    qint32 matchday = 0;
    qint32 year = 0;
};

constexpr std::size_t kTopSize = 25;
// Scores tied with the 25th are listed too, up to this many.
constexpr std::size_t kTopLength = kTopSize + 10;
using TopList = std::array<DayMark, kTopLength>;

// Puts the mark before the first entry for which `before` holds, so before every stored
// score with the same points; the last entry drops out.
template <typename Before> void insertMark(TopList &list, const DayMark &mark, Before before)
{
    // Sorted lists: when the last entry does not give way, no entry does.
    if (!before(mark.points, list.back().points))
        return;
    const auto at = std::find_if(list.begin(), list.end(), [&](const DayMark &entry) {
        return before(mark.points, entry.points);
    });
    std::move_backward(at, list.end() - 1, list.end());
    *at = mark;
}

// A list shows its first 25 entries and after them those tied with the one before.
bool shown(const TopList &list, std::size_t i)
{
    return i < kTopSize || (i < kTopLength && list[i].points == list[i - 1].points);
}

const QStringList &header()
{
    static const QStringList texts{QStringLiteral("Pl."), QStringLiteral("Name"),
                                   QStringLiteral("Pkt"), QStringLiteral("Sp.tag"),
                                   QStringLiteral("Saison")};
    return texts;
}

Grid marksGrid(const QString &name, int rowHeight)
{
    Grid grid = MakeAllTimeGrid(name, {20, 110, 25, 35, 45}, 0, rowHeight, header());
    // Names and seasons on the left, match days on the right; the header in the normal face.
    grid.columnAlignment = {Grid::Align::Center, Grid::Align::Left, Grid::Align::Center,
                            Grid::Align::Right, Grid::Align::Left};
    grid.boldHeader = false;
    // Every row of these grids, the header too, has the same height.
    grid.headerRowHeight = rowHeight;
    return grid;
}

void appendMark(Grid &grid, const DayMark &mark, const PlayerNames &names, bool matchdayDot)
{
    AppendAllTimeRow(
        grid,
        {QString(), PlayerNameOf(names, mark.spielerNr), QString::number(mark.points),
         matchdayDot ? QStringLiteral("%1.").arg(mark.matchday) : QString::number(mark.matchday),
         seasonCaption(mark.year)});
}

struct LeagueLists {
    TopList best;
    TopList worst;
};

// The newest season first, its last imported match day first, rows in lftNr order; so equal
// scores end up listed by season oldest first, then by match day, then the higher lftNr first.
LeagueLists scanLeague(const AllTimeData &data)
{
    LeagueLists lists;
    for (DayMark &mark : lists.worst)
        mark.points = 100; // a score above 100 never enters
    for (auto season = data.seasons.rbegin(); season != data.seasons.rend(); ++season) {
        for (int day = season->lastMatchday; day >= 1; --day) {
            for (const AllTimeSeasonRow &row : season->rows) {
                const DayMark mark{row.points[static_cast<std::size_t>(day - 1)], row.spielerNr,
                                   day, season->year};
                insertMark(lists.best, mark, [](int v, int stored) { return stored <= v; });
                insertMark(lists.worst, mark, [](int v, int stored) { return stored >= v; });
            }
        }
    }
    return lists;
}

struct PersonalMarks {
    std::vector<DayMark> best; // by SpielerNr
    std::vector<DayMark> worst;
};

// Every listed player's first best and first worst score, seasons oldest first.
PersonalMarks scanPlayers(const AllTimeData &data)
{
    PersonalMarks marks;
    marks.best.assign(data.names.size(), DayMark{});
    marks.worst.assign(data.names.size(), DayMark{100, 0, 0, 0});
    std::vector<bool> listed(data.names.size(), false);
    for (const AllTimePlayer &player : data.players) {
        if (player.spielerNr > 0)
            listed[static_cast<std::size_t>(player.spielerNr)] = true;
    }
    for (const AllTimeSeason &season : data.seasons) {
        for (const AllTimeSeasonRow &row : season.rows) {
            const auto nr = static_cast<std::size_t>(row.spielerNr);
            if (row.spielerNr <= 0 || nr >= listed.size() || !listed[nr])
                continue;
            for (int day = 1; day <= season.lastMatchday; ++day) {
                const int v = row.points[static_cast<std::size_t>(day - 1)];
                if (v > marks.best[nr].points)
                    marks.best[nr] = {v, row.spielerNr, day, season.year};
                if (v < marks.worst[nr].points)
                    marks.worst[nr] = {v, row.spielerNr, day, season.year};
            }
        }
    }
    return marks;
}

} // namespace

const QStringList &BestwerteGrids()
{
    static const QStringList names{QStringLiteral("Grid_Statistik_Bestwert"),
                                   QStringLiteral("Grid_Statistik_Badwert"),
                                   QStringLiteral("Grid_Statistik_PersBestwert"),
                                   QStringLiteral("Grid_Statistik_PersBadwert")};
    return names;
}

View BuildBestwerteView(const AllTimeData &data)
{
    RequireAllTimeReads(data.reads.seasonTables, "die Saisontabellen");
    View view;

    const LeagueLists league = scanLeague(data);
    const QStringList &grids = BestwerteGrids();
    Grid best = marksGrid(grids[0], 20);
    Grid worst = marksGrid(grids[1], 20);
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < kTopLength && j < kTopLength && (shown(league.best, i) || shown(league.worst, j))) {
        if (shown(league.best, i))
            appendMark(best, league.best[i++], data.names, false);
        if (shown(league.worst, j))
            appendMark(worst, league.worst[j++], data.names, true);
    }
    SetRankTexts(best, 0, 2);
    SetRankTexts(worst, 0, 2);

    const PersonalMarks personal = scanPlayers(data);
    Grid personalBest = marksGrid(grids[2], 18);
    Grid personalWorst = marksGrid(grids[3], 18);
    for (const AllTimePlayer &player : data.players) {
        const auto nr = static_cast<std::size_t>(std::max(player.spielerNr, 0));
        appendMark(personalBest, player.spielerNr > 0 ? personal.best[nr] : DayMark{}, data.names,
                   true);
        appendMark(personalWorst, player.spielerNr > 0 ? personal.worst[nr] : DayMark{100, 0, 0, 0},
                   data.names, true);
    }
    SortGridRows(personalBest, 2, true);
    SortGridRows(personalWorst, 2, false);
    SetRankTexts(personalBest, 0, 2);
    SetRankTexts(personalWorst, 0, 2);

    view.grids = {std::move(best), std::move(worst), std::move(personalBest),
                  std::move(personalWorst)};
    return view;
}

LeagueRecords AllTimeLeagueRecords(const AllTimeData &data)
{
    RequireAllTimeReads(data.reads.seasonTables, "die Saisontabellen");
    const LeagueLists league = scanLeague(data);
    LeagueRecords records;
    if (league.best.front().spielerNr != 0)
        records.best = league.best.front().points;
    if (league.worst.front().spielerNr != 0)
        records.worst = league.worst.front().points;
    return records;
}

int BestwerteGridWidth(int pageWidth)
{
    return std::max(0, (pageWidth - 94) / 4);
}

} // namespace orbisk
