#pragma once

#include "Progress.h"
#include "rules/DayLists.h"
#include "store/Datenmodul.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

namespace orbisk {

class TDatenmodul1;
struct SeasonModel;

// The calculation run ("Berechnung"): derives a season's statistics from its match-day points
// and stores them.
//
// Every function here works on the season of `model` (loaded with LoadSeason) and makes it the
// store's CurrentSeasonTable. Each is one transaction: when it fails (orbisk::Error), the
// database is exactly as before; called inside an outer TDatenmodul1::Transaction it joins
// that one. A model whose LastMatchday lies beyond match day 34 is a range error.
//
// Progress: RunCalculation and RunAllCalculations start and finish a phase of their own (also
// on failure). The single steps only advance; a caller that runs one alone starts the phase.

// Step 1: re-creates the season's Tagessieger, Tagesletzter and Siege_Letzter tables, stores
// today's date as the calculation date, the day winners and losers of match days 1 … D, and
// one Siege_Letzter row per season player with his counts of day wins and day last places.
// The day winners view runs this step alone for a season never calculated.
// Advances by 2 per match day.
void CalcDayWinners(TDatenmodul1 &store, const SeasonModel &model, Progress *progress = nullptr);

// Step 2: per player the match days leading the table, last in the table, on a paying place
// and with a repdigit running total (Gesamtfuehrend, Gesamtletzter, Zahlender, Schnapszahl).
// Needs the rows of step 1. Advances by 2 × D × R + 2 × D.
void CalcStandingCounts(TDatenmodul1 &store, const SeasonModel &model,
                        Progress *progress = nullptr);

// Step 3: per player the best and worst day score (Bestwert at least 0, Badwert at most 100;
// both 0 before the first match day) and the place by season total (Platz). Needs the rows of
// step 1. Advances by D × R + R.
void CalcSeasonRecords(TDatenmodul1 &store, const SeasonModel &model, Progress *progress = nullptr);

// Step 4: stores every season player's season total in StatistikPunkte, then his all-time
// place after this season in StatistikPlatz: the points summed over every season table whose
// year is at or below this one (0 for a player without positive points). Earlier seasons count
// with what their own runs stored, so seasons are calculated in ascending order; an earlier
// season with players but without a StatistikPunkte column (never calculated) is an error.
// Advances by P per season summed and by one per player number.
void CalcPlacesAfterSeason(TDatenmodul1 &store, const SeasonModel &model,
                           Progress *progress = nullptr);

// Step 5: stores the season's leader in Sieger: his points after match day D always, his
// number only once match day 34 is in (ties go to the lower running number). No progress.
void CalcSeasonWinner(TDatenmodul1 &store, const SeasonModel &model);

// The length of a run's progress phase for R season rows and P players: 70 R + 2 P + 236.
int CalculationSteps(int seasonRows, int playerCount);

struct CalculationResult {
    int year = 0;
    int rows = 0;         // R
    int lastMatchday = 0; // D
    int leaderPoints = 0; // the points stored in Sieger
    int winner = 0;       // the SpielerNr stored in Sieger; 0 until match day 34 is in
};

// The whole run: the five steps in order, in one transaction.
CalculationResult RunCalculation(TDatenmodul1 &store, const SeasonModel &model,
                                 Progress *progress = nullptr);

// Loads the season `year` and runs the calculation on it, leaving CurrentSeasonTable as it was
// (also on failure): for a season other than the one a window has loaded.
CalculationResult CalculateSeason(TDatenmodul1 &store, int year, Progress *progress = nullptr);

// Loads and calculates every season table in ascending order, all in one transaction, so each
// season's all-time places count what the earlier ones stored. CurrentSeasonTable is set back
// to the season it named before, also on failure.
std::vector<CalculationResult> RunAllCalculations(TDatenmodul1 &store,
                                                  Progress *progress = nullptr);

// What a run would store for one season, computed without storing it.
struct FreshStatistics {
    int year = 0;
    std::vector<DayListEntry> winners; // Tagessieger
    std::vector<DayListEntry> losers;  // Tagesletzter
    // Siege_Letzter: a row per player of `statPlayers`, a value per list indexed by SpielerNr.
    std::vector<qint64> statPlayers;
    std::vector<std::pair<PlayerStat, TArrayOfSmallint>> lists;
    std::vector<std::pair<qint64, qint64>> points; // StatistikPunkte: (SpielerNr, total)
    std::vector<std::pair<qint64, qint64>> places; // StatistikPlatz: (SpielerNr, place)
    // Sieger: the leader's points, and his number once match day 34 is in (winnerNamed).
    int leaderPoints = 0;
    int winner = 0;
    bool winnerNamed = false;
};

// What RunAllCalculations would store for each of these seasons (every season table of the
// store, ascending, loaded or built from its rows), computed in memory: nothing is written.
// The store's Spieler gives the players.
std::vector<FreshStatistics> CalculateWithoutStoring(TDatenmodul1 &store,
                                                     const std::vector<SeasonModel> &models);

} // namespace orbisk
