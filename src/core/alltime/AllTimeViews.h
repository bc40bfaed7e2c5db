#pragma once

#include "alltime/AllTimeData.h"
#include "alltime/AllTimeRanking.h"
#include "grid/Grid.h"

#include <QString>

#include <optional>
#include <vector>

namespace orbisk {

// The league's best and worst match-day scores of all time, shown beside a player's own as
// "(Rekord: …)". Empty: not known.
struct LeagueRecords {
    std::optional<int> best;
    std::optional<int> worst;
};

// The all-time views of the second "Statistik" menu, each built from LoadAllTimeData as the
// page shows it right after its menu pick: rows ordered, no player selected (the grids carry
// both colours of every cell; the front end highlights by the name in column 1). Each view's
// `season` is empty and its `title` is the info label's caption. None reads the store, so a
// view built after an import or a calculation shows the data loaded after it.

// What each view reads.
inline constexpr AllTimeReads kGesamtpunkteReads{.totals = true, .seasonTables = true};
inline constexpr AllTimeReads kRankingReads{.counts = true};
inline constexpr AllTimeReads kBestwerteReads{.seasonTables = true};
inline constexpr AllTimeReads kEndstaendeReads{.totals = true};
inline constexpr AllTimeReads kGesamtabstandReads{.totals = true};

// --- "Gesamtpunkte" ---

// Grid_Statistik_GPunkte ordered by total, largest first, and for each data row (grid row
// r + 1) the position in data.players of its player.
struct AllTimePointsTable {
    Grid grid;
    std::vector<std::size_t> order;
};
AllTimePointsTable BuildAllTimePointsTable(const AllTimeData &data);

// Chart_GPunkte: one line per player in all-time order (`order` as above), his running total
// over every imported match day of every season; a season row whose player is not in the
// player list draws nothing.
Chart BuildAllTimeChart(const AllTimeData &data, const std::vector<std::size_t> &order);
// The chart's axis maximum for the largest running total: 100 × R((largest + 25) / 100 + 0.5).
double AllTimeChartAxisMax(int largest);
// Its minimum: 0, or for a running total below 0 100 × R((smallest − 25) / 100 − 0.5).
double AllTimeChartAxisMin(int smallest);

// "gesamtpunkte": Grid_Statistik_GPunkte and Chart_GPunkte. Reads kGesamtpunkteReads.
View BuildGesamtpunkteView(const AllTimeData &data);

// --- The six rankings ---

// One ranking: every player's count per season and their sum, ranked by the sum; players
// whose sum is 0 are cut. Reads kRankingReads.
View BuildRankingView(AllTimeRanking ranking, const AllTimeData &data);

// --- "Zahlenwerte" ---

// The four grids of "bestwerte" in the order of its content (and of its page, left to right).
const QStringList &BestwerteGrids();
// "bestwerte": Grid_Statistik_Bestwert and Grid_Statistik_Badwert (the league's 25 best and
// worst match-day scores and the scores tied with the 25th, at most 35), then
// Grid_Statistik_PersBestwert and Grid_Statistik_PersBadwert (every player's own best and
// worst). Reads kBestwerteReads.
View BuildBestwerteView(const AllTimeData &data);
// The width of each of the four grids on a page `pageWidth` pixels wide.
int BestwerteGridWidth(int pageWidth);

// The league's best and worst match-day scores of all time: the first entries of the two
// league lists of "Zahlenwerte"; empty where a list has no entry. Reads kBestwerteReads.
LeagueRecords AllTimeLeagueRecords(const AllTimeData &data);

// --- "Endstände" ---

// The two grids of "endstaende" in the order of its content.
const QStringList &EndstaendeGrids();
// "endstaende": Grid_Statistik_Endstaende (every season total above or below 0, ranked) and
// Grid_Endstaende_Spieler for the player `selectedSpielerNr` (0: none), with the label
// lb_Endstaende_Spielername. A number not in the player list is an input error.
// Reads kEndstaendeReads.
View BuildEndstaendeView(const AllTimeData &data, int selectedSpielerNr = 0);
// Grid_Endstaende_Spieler from the standings grid: the rows of the player shown as
// `playerName`, each with the rank of its group of equal points; the header and one empty row
// when the name is empty or has no row. What a name click refreshes.
Grid BuildPlayerFinalStandings(const Grid &standings, const QString &playerName);

// --- "Abstand" ---

// Rows per gap grid on a page `pageHeight` pixels high: (pageHeight − 7) / 21 − 1, at least 25.
int GapRowsPerGrid(int pageHeight);
struct GapGridPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
// Where gap grid `index` (from 0) stands on the page.
GapGridPlacement GapGridGeometry(int index, int pageHeight);
// Whether grids built for one page height are built again for another: when the rows per grid
// differ, in either direction, so the split always follows the page.
bool GapGridsFollowResize(int builtForHeight, int pageHeight);
// The gap grids "GapGrid0", "GapGrid1", … from the ordered all-time table: `rowsPerGrid`
// rows each, the last as many as remain; none without players.
std::vector<Grid> BuildGapGrids(const Grid &allTimePoints, int rowsPerGrid);
// "gesamtabstand". Reads kGesamtabstandReads.
View BuildGesamtabstandView(const AllTimeData &data, int rowsPerGrid = 25);

} // namespace orbisk
