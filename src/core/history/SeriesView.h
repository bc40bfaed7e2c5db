#pragma once

#include "grid/Grid.h"
#include "grid/NamedRows.h"
#include "history/HistoryData.h"

#include <QStringList>

#include <array>
#include <compare>
#include <vector>

namespace orbisk {

// The kinds of runs of consecutive match days, in the order of their grids.
enum class RunKind {
    Tagessiege,   // among the day's winners
    NichtLetzter, // not among the day's losers
    ObereHaelfte, // fewer than half the day's players scored more
    Fuehrung,     // leading the table after the day
    Letzter,      // last in the table after the day
    Zahlender,    // on a paying place after the day
};
inline constexpr std::size_t kRunKinds = 6;

struct RunKindTraits {
    RunKind kind;
    const char *grid;    // e.g. "Grid_Serie_Tagessiege"
    const char *caption; // UTF-8, the header of the name column
};
const std::array<RunKindTraits, kRunKinds> &RunKinds();

// Ordered as the match days pass: by season, then by day.
struct MatchdayRef {
    int year = 0;
    int day = 0;
    auto operator<=>(const MatchdayRef &) const = default;
};

// One run: a stretch of consecutive match days, across season ends, that the player played
// with the kind's mark on each.
struct DayRun {
    int spielerNr = 0;
    int length = 0;
    MatchdayRef first;
    MatchdayRef last;
    bool running = false; // it reaches the newest season's last imported match day
};

// The runs by kind (in RunKinds order), in no particular order: every run of `spielerNr`, or
// with 0 the runs of every listed player that can be among a kind's 25 longest (every run at
// least as long as the 25th longest, and perhaps some shorter ones). A season with no imported
// match day breaks nothing; a season with match days that a player has no row in ends his runs.
std::array<std::vector<DayRun>, kRunKinds> FindRuns(const HistoryData &history,
                                                    const PlayerNames &names, int spielerNr = 0);

// What a match day did to the league's longest runs of a kind: runs of at least two match
// days that entered its 25 longest that day (fewer than 25 other runs as long), or ended there
// (broken that day). Runs as long are one event.
struct RunEvent {
    RunKind kind = RunKind::Tagessiege;
    bool ended = false;
    int length = 0;
    int rank = 0;             // among every run of the kind after the day; equal lengths share
    std::vector<int> players; // SpielerNr, by display name
};

// The events of each imported match day of season `year` (entry d − 1 for day d), from that
// season and those before it; by kind, entered before ended, longer first. Empty for a season
// the history does not hold.
std::vector<std::vector<RunEvent>> RunEventsOfSeason(const HistoryData &history,
                                                     const PlayerNames &names, int year);

// "serien": one grid per kind, the 25 longest runs (more where the 25th length is tied),
// longest first, equal lengths by first day and then name; equal lengths share a rank.
View BuildSeriesView(const HistoryData &history, const PlayerNames &names);
QStringList SeriesGrids();

} // namespace orbisk
