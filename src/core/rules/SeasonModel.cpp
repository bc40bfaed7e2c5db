/*
 * Finds the highest and lowest scores of a match day and extracts its columns by season row. Both
 * jobs take a small function that reads one value per row, so day points, running totals and
 * second-half totals share the same two loops. ComputeSeasonExtremes stores its results in the
 * model, so it has to run after the points and totals are filled, and again when they change.
 */
#include "rules/SeasonModel.h"

#include "Checked.h"

#include <functional>

namespace orbisk {

namespace {

// Walks all rows with a running value that starts at `start` and moves only on a strict
// improvement.
template <typename Value, typename Better>
int extreme(const SeasonModel &model, int start, Value value, Better better)
{
    // The start value stays when no row beats it: with no rows, or with every day score at 300 or
    // more, DayMin gives 300.
    int m = start;
    for (int row = 0; row < model.SeasonRows; ++row) {
        const int v = value(row);
        if (better(v, m))
            m = v;
    }
    return m;
}

const auto greater = [](int v, int m) { return v > m; };
const auto less = [](int v, int m) { return v < m; };

} // namespace

int DayMax(const SeasonModel &model, int d)
{
    return extreme(
        model, 0, [&](int r) { return model.dayPoints(r, d); }, greater);
}

int DayMin(const SeasonModel &model, int d)
{
    return extreme(
        model, 300, [&](int r) { return model.dayPoints(r, d); }, less);
}

int TotalMax(const SeasonModel &model, int d)
{
    return extreme(
        model, 0, [&](int r) { return model.runningTotal(r, d); }, greater);
}

int TotalMin(const SeasonModel &model, int d)
{
    return extreme(
        model, 3000, [&](int r) { return model.runningTotal(r, d); }, less);
}

// The second-half total subtracts the total after day 17, so this value and SecondHalfMin have a
// meaning only from day 18 on.
int SecondHalfMax(const SeasonModel &model, int d)
{
    return extreme(
        model, 0, [&](int r) { return model.secondHalfTotal(r, d); }, greater);
}

int SecondHalfMin(const SeasonModel &model, int d)
{
    return extreme(
        model, 3000, [&](int r) { return model.secondHalfTotal(r, d); }, less);
}

void ComputeSeasonExtremes(SeasonModel &model, Progress *progress)
{
    SeasonExtremes &e = model.extremes;
    for (int d = 1; d <= kMatchdays; ++d) {
        if (progress)
            progress->advance();
        const auto i = static_cast<std::size_t>(d);
        // Results go straight into the model, so a range error on a later day leaves the earlier
        // days already stored.
        e.DayMax[i] = checkedNarrow<qint16>(DayMax(model, d), "DayMax");
        e.DayMin[i] = checkedNarrow<qint16>(DayMin(model, d), "DayMin");
        e.TotalMax[i] = checkedNarrow<qint16>(TotalMax(model, d), "TotalMax");
        e.TotalMin[i] = checkedNarrow<qint16>(TotalMin(model, d), "TotalMin");
        if (d >= kFirstSecondHalfMatchday) {
            // Day 18 goes to entry 1 and day 34 to entry 17.
            const auto k = static_cast<std::size_t>(d - 17);
            e.SecondHalfMax[k] = checkedNarrow<qint16>(SecondHalfMax(model, d), "SecondHalfMax");
            e.SecondHalfMin[k] = checkedNarrow<qint16>(SecondHalfMin(model, d), "SecondHalfMin");
        }
    }
}

template <typename Value> static std::vector<int> column(const SeasonModel &model, Value value)
{
    // The position in the result is the season row, which lets callers match a value or its rank
    // back to the player.
    std::vector<int> values(static_cast<std::size_t>(model.SeasonRows));
    for (int row = 0; row < model.SeasonRows; ++row)
        values[static_cast<std::size_t>(row)] = value(row);
    return values;
}

std::vector<int> DayPointsColumn(const SeasonModel &model, int d)
{
    return column(model, [&](int r) { return model.dayPoints(r, d); });
}

std::vector<int> RunningTotalsColumn(const SeasonModel &model, int d)
{
    return column(model, [&](int r) { return model.runningTotal(r, d); });
}

std::vector<int> SecondHalfColumn(const SeasonModel &model, int d)
{
    return column(model, [&](int r) { return model.secondHalfTotal(r, d); });
}

} // namespace orbisk
