#pragma once

#include "Progress.h"
#include "Types.h"
#include "alltime/AllTimeRanking.h"
#include "grid/NamedRows.h"
#include "store/LeagueReader.h"

#include <QString>

#include <array>
#include <vector>

namespace orbisk {

// A player of the player list (the "Spieler" menu).
struct AllTimePlayer {
    int spielerNr = 0;
    QString name; // display name: first name, one blank, surname
};

// One season-table row: the row's SpielerNr and its points of match days 1 … 34.
struct AllTimeSeasonRow {
    qint16 spielerNr = 0;
    std::array<qint16, kMatchdays> points{}; // index 0 is match day 1
};

struct AllTimeSeason {
    int year = 0;
    int lastMatchday = 0;               // 0 … 34; 0 without a letzteBerechnung row
    std::vector<AllTimeSeasonRow> rows; // every row, by lftNr
};

// A value per player of the list and season: [player][season], in the order of `players` and
// `years`.
using PlayerSeasonValues = std::vector<std::vector<qint32>>;

// Which tables a load reads. The season tables are the expensive part; a view reads only what
// it shows.
struct AllTimeReads {
    bool totals = false;       // StatistikPunkte and StatistikPlatz
    bool counts = false;       // every season's Siege_Letzter
    bool seasonTables = false; // every season table and its last match day

    static constexpr AllTimeReads all() { return {true, true, true}; }
};

// What the all-time views show, read from the store in a few queries.
struct AllTimeData {
    AllTimeReads reads;
    std::vector<int> years;             // every season with a season table, ascending
    std::vector<AllTimePlayer> players; // the player list, by first name and surname
    PlayerNames names;                  // display names by SpielerNr

    // reads.totals: the season's points and the all-time place after it; 0 where nothing is
    // stored (no row, an empty cell, or a season without rows and so without a column).
    PlayerSeasonValues points;
    PlayerSeasonValues places;
    // reads.counts: per ranking the season's count; -1 where the player has no row.
    std::array<PlayerSeasonValues, kAllTimeRankingCount> counts;
    // reads.seasonTables: every season in `years` order.
    std::vector<AllTimeSeason> seasons;
};

// Reads what `reads` asks for. Never writes and never changes CurrentSeasonTable.
// A season with players (a row whose SpielerNr is above 0) but without its StatistikPunkte or
// StatistikPlatz column, or without its Siege_Letzter table, has not been calculated: that is
// an Error(Database) naming the season and asking for "Berechnung". A last match day outside
// 0 … 34 or a value beyond its storage is a range error.
// Advances `progress` by one step per season and table read (AllTimeLoadSteps in all); the
// caller starts and finishes the phase.
AllTimeData LoadAllTimeData(const LeagueReader &league, AllTimeReads reads = AllTimeReads::all(),
                            Progress *progress = nullptr);
// The steps a load of `seasons` seasons reports; with a store, of the seasons it holds.
int AllTimeLoadSteps(int seasons, AllTimeReads reads);
int AllTimeLoadSteps(const LeagueReader &league, AllTimeReads reads);

// The message for a season that has players but no statistics yet; `what` names the missing
// table or column.
QString UncalculatedSeasonMessage(int year, const QString &what);

} // namespace orbisk
