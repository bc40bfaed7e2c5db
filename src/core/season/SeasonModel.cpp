#include "season/SeasonModel.h"

#include "Checked.h"
#include "store/Datenmodul.h"
#include "store/SeasonYear.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace orbisk {

SeasonModel LoadSeason(TDatenmodul1 &store, int year, Progress *progress)
{
    SeasonModel model;
    model.year = year;
    model.season = seasonName(year);
    store.setCurrentSeasonTable(model.season);

    const std::vector<SeasonTableRow> rows = store.ReadSeasonTable();
    model.SeasonRows = checkedNarrow<qint32>(static_cast<qint64>(rows.size()), "Zeilenzahl");
    const auto n = rows.size();
    model.SeasonDayPoints.assign(n, TArrayOfSmallint(kMatchdays + 1, 0));
    model.SeasonRunningTotals.assign(n, TArrayOfInteger(kMatchdays + 1, 0));
    for (std::size_t position = 0; position < n; ++position) {
        const SeasonTableRow &row = rows[position];
        if (progress)
            progress->advance();
        if (row.lftNr != static_cast<qint64>(position) + 1)
            model.rowsNumberedInOrder = false;
        // Rows are numbered 1 … N; a row outside that range has no model row.
        if (row.lftNr < 1 || row.lftNr > static_cast<qint64>(n))
            continue;
        const auto i = static_cast<std::size_t>(row.lftNr - 1);
        TArrayOfSmallint &points = model.SeasonDayPoints[i];
        TArrayOfInteger &totals = model.SeasonRunningTotals[i];
        points[0] = checkedNarrow<qint16>(row.spielerNr, "Spielernr");
        totals[0] = points[0];
        qint64 total = 0;
        for (int day = 1; day <= kMatchdays; ++day) {
            const qint64 value = row.points[static_cast<std::size_t>(day - 1)];
            points[static_cast<std::size_t>(day)] = checkedNarrow<qint16>(value, "Spieltagspunkte");
            total += value;
            totals[static_cast<std::size_t>(day)] = checkedNarrow<qint32>(total, "Punktesumme");
        }
    }
    const TDatenmodul1::LastCalculation last = store.ReadLastCalculation(model.season);
    model.lastCalculationDate = last.date;
    model.LastMatchday = checkedNarrow<qint32>(last.matchday, "Spieltag");
    return model;
}

QString SeasonLabel(int year)
{
    return QStringLiteral("Saison ") + seasonCaption(year);
}

QString CalculationCaption(const SeasonModel &model)
{
    return QStringLiteral("Berechnung (%1)").arg(model.lastCalculationDate);
}

namespace {

// Walks all rows with a running value that starts at `start` and moves only on a strict
// improvement.
template <typename Value, typename Better>
int extreme(const SeasonModel &model, int start, Value value, Better better)
{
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
        e.DayMax[i] = checkedNarrow<qint16>(DayMax(model, d), "DayMax");
        e.DayMin[i] = checkedNarrow<qint16>(DayMin(model, d), "DayMin");
        e.TotalMax[i] = checkedNarrow<qint16>(TotalMax(model, d), "TotalMax");
        e.TotalMin[i] = checkedNarrow<qint16>(TotalMin(model, d), "TotalMin");
        if (d >= kFirstSecondHalfMatchday) {
            const auto k = static_cast<std::size_t>(d - 17);
            e.SecondHalfMax[k] = checkedNarrow<qint16>(SecondHalfMax(model, d), "SecondHalfMax");
            e.SecondHalfMin[k] = checkedNarrow<qint16>(SecondHalfMin(model, d), "SecondHalfMin");
        }
    }
}

template <typename Value> static int rankOf(const std::vector<Value> &values, std::size_t row)
{
    const Value own = values.at(row);
    int rank = 1;
    for (Value v : values) {
        if (v > own)
            ++rank;
    }
    return rank;
}

int SeasonRank(const std::vector<int> &values, std::size_t row)
{
    return rankOf(values, row);
}

int SeasonRank(const std::vector<qint64> &values, std::size_t row)
{
    return rankOf(values, row);
}

std::vector<int> SeasonRanks(const std::vector<int> &values)
{
    // The same rank as SeasonRank's for every row, counted in a sorted copy: the values
    // strictly greater than a row's stand before the first one that is not.
    std::vector<int> sorted(values);
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    std::vector<int> ranks(values.size());
    for (std::size_t row = 0; row < values.size(); ++row) {
        const auto greater =
            std::lower_bound(sorted.begin(), sorted.end(), values[row], std::greater<>());
        ranks[row] = 1 + static_cast<int>(greater - sorted.begin());
    }
    return ranks;
}

template <typename Value> static std::vector<int> column(const SeasonModel &model, Value value)
{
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

int PayingPlaces(int rows)
{
    // N / 5 + 0.49 rounded half to even: N / 5 rounded up.
    return static_cast<int>(std::nearbyint(rows / 5.0 + 0.49));
}

int FirstPayingRank(int rows)
{
    return rows + 1 - PayingPlaces(rows);
}

std::optional<std::size_t> FirstRowWithNearestRank(const std::vector<int> &ranks, int from,
                                                   int lowest)
{
    for (int rank = from; rank >= lowest; --rank) {
        const auto found = std::find(ranks.begin(), ranks.end(), rank);
        if (found != ranks.end())
            return static_cast<std::size_t>(found - ranks.begin());
    }
    return std::nullopt;
}

} // namespace orbisk
