// The six rankings: one routine over one Siege_Letzter column.
#include "alltime/AllTimeGrid.h"
#include "alltime/AllTimeViews.h"

#include "Checked.h"
#include "SeasonYear.h"
#include "grid/GridSort.h"

#include <algorithm>

namespace orbisk {

// Builds one row per player with a cell per season, then sorts, cuts and numbers the rows, in that
// order. A missing season counts nothing towards the total: values 3, -1 and 2 give the cells "
// 3", " - " and "  2" and a total of 5.
View BuildRankingView(AllTimeRanking ranking, const AllTimeData &data)
{
    RequireAllTimeReads(data.reads.counts, "die Siege_Letzter-Tabellen");
    const AllTimeRankingTraits &traits = allTimeRankingTraits(ranking);
    // One list per player, in the order of data.players, each holding one value per entry of
    // data.years.
    const PlayerSeasonValues &counts = data.counts[static_cast<std::size_t>(ranking)];
    const std::size_t seasons = data.years.size();

    std::vector<int> widths{30, 150, 80};
    widths.insert(widths.end(), seasons, 50);
    QStringList header{QStringLiteral("Platz"), QStringLiteral("Name"), QStringLiteral("Gesamt")};
    for (const int year : data.years)
        header << seasonCaption(year);
    Grid grid = MakeAllTimeGrid(traits.grid, std::move(widths), 2, 16, header);
    grid.rows.reserve(data.players.size() + 1);

    for (std::size_t p = 0; p < data.players.size(); ++p) {
        QStringList texts{QString(), data.players[p].name, QString()};
        texts.reserve(static_cast<qsizetype>(seasons) + 3);
        // Summed in 64 bits, so that a total too large for 32 bits reaches the check below instead
        // of wrapping.
        qint64 total = 0;
        for (std::size_t s = 0; s < seasons; ++s) {
            const qint32 value = counts[p][s];
            // A player without a row did not play that season.
            if (value < 0) {
                texts << QStringLiteral(" - ");
            } else {
                texts << QStringLiteral("%1").arg(value, 3);
                total += value;
            }
        }
        texts[2] = QString::number(checkedNarrow<qint32>(total, "Summe"));
        AppendAllTimeRow(grid, texts);
    }

    // Sorting and cutting both work on the total in column 2; the cut starts at the second row,
    // which keeps the header.
    SortGridRows(grid, 2, true);
    // Players who never counted, or never played, are cut.
    grid.rows.erase(std::remove_if(grid.rows.begin() + 1, grid.rows.end(),
                                   [](const std::vector<GridCell> &row) {
                                       return row[2].text == QLatin1String("0");
                                   }),
                    grid.rows.end());
    // Places are filled in last, because the cell stayed empty until the final order and the
    // remaining rows were known.
    SetRankTexts(grid, 0, 2);

    View view;
    view.grids.push_back(std::move(grid));
    return view;
}

} // namespace orbisk
