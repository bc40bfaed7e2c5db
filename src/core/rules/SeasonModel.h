#pragma once

#include "Progress.h"
#include "Types.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace orbisk {

// Per-match-day extremes, stored once per season so that colouring compares with a value
// instead of scanning every row. Index d is match day d (entry 0 unused); the second-half
// arrays are indexed by k = match day − 17 (1 … 17).
struct SeasonExtremes {
    std::array<qint16, kMatchdays + 1> DayMax{};
    std::array<qint16, kMatchdays + 1> DayMin{};
    std::array<qint16, kMatchdays + 1> TotalMax{};
    std::array<qint16, kMatchdays + 1> TotalMin{};
    std::array<qint16, 18> SecondHalfMax{};
    std::array<qint16, 18> SecondHalfMin{};
};

// A season's match-day points in memory, as the league's rules and the views read them. Row i is
// the season-table row whose lftNr is i + 1.
struct SeasonModel {
    int year = 0;
    QString season; // the season's name, e.g. "2004"
    int SeasonRows = 0;
    // Entry 0 of each row is the SpielerNr; entry d the points of match day d.
    std::vector<TArrayOfSmallint> SeasonDayPoints;
    // Entry 0 is the SpielerNr; entry d the total after match day d.
    std::vector<TArrayOfInteger> SeasonRunningTotals;
    int LastMatchday = 0;
    // Whether the season table's rows are numbered 1 … SeasonRows, as an import writes them:
    // then row i is the table's row i + 1 and no row of the table is left out.
    bool rowsNumberedInOrder = true;
    // The date of the last calculation as shown ("---" when never calculated).
    QString lastCalculationDate;
    SeasonExtremes extremes;

    int playerNumber(int row) const { return SeasonDayPoints[static_cast<std::size_t>(row)][0]; }
    int dayPoints(int row, int matchday) const
    {
        return SeasonDayPoints[static_cast<std::size_t>(row)][static_cast<std::size_t>(matchday)];
    }
    int runningTotal(int row, int matchday) const
    {
        return SeasonRunningTotals[static_cast<std::size_t>(row)]
                                  [static_cast<std::size_t>(matchday)];
    }
    // The match days imported so far (1 … playedMatchdays()); later days have no scores yet.
    int playedMatchdays() const { return std::clamp(LastMatchday, 0, kMatchdays); }
    // Points from match day 18 up to the given one.
    int secondHalfTotal(int row, int matchday) const
    {
        return runningTotal(row, matchday) - runningTotal(row, kFirstSecondHalfMatchday - 1);
    }
};

// The six extremes of one match day. Their start values are part of the result.
int DayMax(const SeasonModel &model, int matchday);
int DayMin(const SeasonModel &model, int matchday);
int TotalMax(const SeasonModel &model, int matchday);
int TotalMin(const SeasonModel &model, int matchday);
int SecondHalfMax(const SeasonModel &model, int matchday);
int SecondHalfMin(const SeasonModel &model, int matchday);

// Fills model.extremes for match days 1 … 34; a value beyond 16 bits is a range error.
// Advances `progress` by one per match day.
void ComputeSeasonExtremes(SeasonModel &model, Progress *progress = nullptr);

// The columns the ranks are counted on.
std::vector<int> DayPointsColumn(const SeasonModel &model, int matchday);
std::vector<int> RunningTotalsColumn(const SeasonModel &model, int matchday);
std::vector<int> SecondHalfColumn(const SeasonModel &model, int matchday);

} // namespace orbisk
