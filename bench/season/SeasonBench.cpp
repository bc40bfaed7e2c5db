// Loading a season and computing its extremes, for league sizes from 40 to 127 players.
#include "BenchLeague.h"
#include "season/LoadSeason.h"

#include <benchmark/benchmark.h>

using namespace orbisk;

// One generated season is written before the clock runs, so the loop times nothing but LoadSeason
// on a store that is already open.
static void BM_LoadSeason(benchmark::State &state)
{
    bench::BenchLeague league(1, static_cast<int>(state.range(0)));
    const int year = league.league().years.front();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadSeason(league.store(), year));
}
BENCHMARK(BM_LoadSeason)->Arg(40)->Arg(127)->Unit(benchmark::kMicrosecond);

// The per-row reads the model could also be loaded with, for comparison.
static void BM_LoadSeasonRowByRow(benchmark::State &state)
{
    bench::BenchLeague league(1, static_cast<int>(state.range(0)));
    TDatenmodul1 &store = league.store();
    // The row reads below take no season, so the store must be pointed at the season's table
    // first.
    store.setCurrentSeasonTable(QString::number(league.league().years.front()));
    for (auto _ : state) {
        const int rows = store.SeasonRowCount();
        for (int i = 0; i < rows; ++i) {
            // Both arrays are made anew for each row, so their allocation counts in the measured
            // time.
            TArrayOfSmallint points;
            TArrayOfInteger totals;
            // Row numbers start at 1: with 127 rows, i runs from 0 to 126 and rows 1 to 127 are
            // read.
            store.ReadDayPoints(i + 1, points);
            store.ReadRunningTotals(i + 1, totals);
            benchmark::DoNotOptimize(points.data());
            benchmark::DoNotOptimize(totals.data());
        }
    }
}
BENCHMARK(BM_LoadSeasonRowByRow)->Arg(40)->Arg(127)->Unit(benchmark::kMicrosecond);

static void BM_ComputeSeasonExtremes(benchmark::State &state)
{
    bench::BenchLeague league(1, static_cast<int>(state.range(0)));
    SeasonModel model = LoadSeason(league.store(), league.league().years.front());
    for (auto _ : state) {
        // Works in place on the one model loaded above, so from the second iteration on it starts
        // with the extremes the previous one left.
        ComputeSeasonExtremes(model);
        benchmark::DoNotOptimize(model.extremes);
    }
}
BENCHMARK(BM_ComputeSeasonExtremes)->Arg(40)->Arg(127)->Unit(benchmark::kMicrosecond);
