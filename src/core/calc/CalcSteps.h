// Shared by the steps of the calculation run; not for use outside src/core/calc.
#pragma once

#include "Progress.h"
#include "Types.h"
#include "store/Datenmodul.h"

#include <QString>

#include <vector>

namespace orbisk {

struct FreshStatistics;
struct SeasonModel;

namespace calc {

// The league's player figures, the same for every season of a run.
struct PlayerFigures {
    int playerSlots = 1; // HighestPlayerNumber + 1: the length of every per-player list
    int playerCount = 0; // P, the number of players in Spieler (8 bits, as the window counts it)
    std::vector<qint64> numbers; // every SpielerNr in Spieler
};
PlayerFigures readPlayerFigures(TDatenmodul1 &store);

// The all-time sums that a run of every season carries from one season to the next, so each
// season adds its own points instead of every earlier season being read again.
struct RunningSums {
    std::vector<qint64> byPlayer = std::vector<qint64>(1, 0); // indexed by SpielerNr
    int seasons = 0;                                          // how many seasons they hold
};

class PlayerValues;

// The day lists of step 1 and the counters that steps 1 to 3 give each season player,
// gathered in a whole run so that the season's statistic tables are written once, the
// Siege_Letzter rows with every column instead of added and then updated twice (on PostgreSQL
// each write is a statement the server plans and runs), and a table that holds its rows
// already is not written at all.
struct GatheredPlayerStats {
    std::vector<DayListEntry> winners;
    std::vector<DayListEntry> losers;
    std::vector<std::pair<PlayerStat, TArrayOfSmallint>> lists;
    // The season's Tagessieger, Tagesletzter and Siege_Letzter tables with what was gathered.
    void write(TDatenmodul1 &store) const;
};

// What every step reads, gathered once per run.
struct StepInput {
    TDatenmodul1 &store;
    const SeasonModel &model;
    Progress *progress;
    int lastMatchday; // D, checked to be at most 34
    int playerSlots;
    int playerCount;
    const std::vector<qint64> &playerNumbers;
    RunningSums *running; // the earlier seasons' sums in a run of every season, else nullptr
    GatheredPlayerStats *gathered = nullptr; // in a whole run; a step run alone writes at once
    FreshStatistics *fresh = nullptr;        // a run that stores nothing but fills this in

    void advance(int steps = 1) const
    {
        if (progress && steps > 0)
            progress->advance(steps);
    }
    // Starts the season's statistic tables: anew for a step run alone; in a whole run only the
    // calculation date is stored, the tables being written together at its end.
    void startStatistics() const;
    // Stores step 1's day lists in Tagessieger and Tagesletzter: gathered in a whole run, else
    // added at once.
    void storeDayLists(std::vector<DayListEntry> winners, std::vector<DayListEntry> losers) const;
    // Stores a step's counters in the season's Siege_Letzter rows: gathered in a whole run,
    // else written at once (step 1 adds the rows, the later steps fill them in).
    void storePlayerStats(std::initializer_list<std::pair<PlayerStat, const PlayerValues *>> values,
                          bool addsRows) const;
};

// Makes the model's season current and checks it.
StepInput prepareSteps(TDatenmodul1 &store, const SeasonModel &model, Progress *progress,
                       const PlayerFigures &players, RunningSums *running = nullptr);

// A per-player list of 16-bit values indexed by SpielerNr. A number outside the list or a value
// beyond 16 bits is a range error, never a silent wrap.
class PlayerValues {
public:
    PlayerValues(int slotCount, const char *what);
    int get(int spielerNr) const;
    void set(int spielerNr, qint64 value);
    void add(int spielerNr, int amount = 1) { set(spielerNr, qint64{get(spielerNr)} + amount); }
    const TArrayOfSmallint &list() const { return m_values; }

private:
    TArrayOfSmallint m_values;
    const char *m_what;
};

// Sets CurrentSeasonTable back to what it named when the guard was made, also when the work
// in between fails. A store without a current season keeps the last one set.
class CurrentSeasonGuard {
public:
    explicit CurrentSeasonGuard(TDatenmodul1 &store);
    ~CurrentSeasonGuard();
    CurrentSeasonGuard(const CurrentSeasonGuard &) = delete;
    CurrentSeasonGuard &operator=(const CurrentSeasonGuard &) = delete;

private:
    TDatenmodul1 &m_store;
    QString m_season;
};

void dayWinners(const StepInput &in);
void standingCounts(const StepInput &in);
void seasonRecords(const StepInput &in);
void placesAfterSeason(const StepInput &in);
void seasonWinner(const StepInput &in);

} // namespace calc
} // namespace orbisk
