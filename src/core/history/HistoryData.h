#pragma once

#include "Progress.h"
#include "grid/NamedRows.h"
#include "rules/SeasonModel.h"
#include "store/LeagueReader.h"

#include <QString>

#include <optional>
#include <vector>

namespace orbisk {

// Every season of the league in memory, ascending, as the history views read it: the season
// tables' points and each season's last imported match day.
struct HistoryData {
    // LastMatchday of each model is its last imported match day (0 … 34).
    std::vector<SeasonModel> seasons;
};

// A few queries for the season tables and one for the last match days: every season, or those
// up to `lastYear`. Advances `progress` by one a season.
HistoryData LoadHistory(const LeagueReader &league, Progress *progress = nullptr,
                        std::optional<int> lastYear = std::nullopt);
int HistoryLoadSteps(const LeagueReader &league);

// Whether a SpielerNr names a player of Spieler: only those are listed, though every row of a
// season counts in its rules.
bool IsListedPlayer(const PlayerNames &names, int spielerNr);

// The season row of each listed player by SpielerNr (-1: no row); of two rows the first.
std::vector<int> ListedRows(const SeasonModel &model, const PlayerNames &names);

// "2004/05 12.": a match day of a season.
QString MatchdayCaption(int year, int matchday);

} // namespace orbisk
