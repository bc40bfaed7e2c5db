/*
 * Turns the league's season tables into one SeasonModel a year and provides the lookups the
 * history views share. LoadHistory reads the rows first, builds the models in parallel and then
 * sets each one's last match day. ListedRows relies on IsListedPlayer to leave out rows whose
 * number names no player.
 */
#include "history/HistoryData.h"

#include "Error.h"
#include "Parallel.h"
#include "SeasonYear.h"
#include "Types.h"
#include "season/LoadSeason.h"

namespace orbisk {

HistoryData LoadHistory(const LeagueReader &league, Progress *progress, std::optional<int> lastYear)
{
    HistoryData data;
    const std::map<int, int> lastMatchdays = league.ReadLastMatchdays();
    std::vector<int> years = league.SeasonYears();
    if (lastYear)
        std::erase_if(years, [&](int year) { return year > *lastYear; });
    const std::vector<std::vector<SeasonTableRow>> tables = league.ReadSeasonTables(years);
    // Sized before the parallel loop, so each task writes to its own slot and the vector does not
    // grow meanwhile.
    data.seasons.resize(years.size());
    ForEachInParallel(years.size(), [&](std::size_t i) {
        data.seasons[i] = SeasonFromRows(years[i], tables[i]);
    });
    for (SeasonModel &model : data.seasons) {
        model.LastMatchday = LastMatchdayOf(lastMatchdays, model.year);
        if (progress)
            progress->advance();
    }
    return data;
}

int HistoryLoadSteps(const LeagueReader &league)
{
    return static_cast<int>(league.SeasonYears().size());
}

bool IsListedPlayer(const PlayerNames &names, int spielerNr)
{
    return spielerNr > 0 && !PlayerNameOf(names, spielerNr).isEmpty();
}

std::vector<int> ListedRows(const SeasonModel &model, const PlayerNames &names)
{
    std::vector<int> rows(names.size(), -1);
    for (int row = 0; row < model.SeasonRows; ++row) {
        const int nr = model.playerNumber(row);
        // Only a slot still at -1 is filled, so the first row wins if a number occurs twice.
        if (IsListedPlayer(names, nr) && rows[static_cast<std::size_t>(nr)] < 0)
            rows[static_cast<std::size_t>(nr)] = row;
    }
    return rows;
}

QString MatchdayCaption(int year, int matchday)
{
    return QStringLiteral("%1 %2.").arg(seasonCaption(year)).arg(matchday);
}

} // namespace orbisk
