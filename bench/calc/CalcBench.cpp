// calc --all on generated leagues of 25 seasons × 60 players and 100 seasons × 127 players,
// and one season's run on its own.
#include "BenchLeague.h"
#include "calc/Calculation.h"
#include "season/SeasonModel.h"

#include <benchmark/benchmark.h>

using namespace orbisk;

static void BM_RunAllCalculations(benchmark::State &state)
{
    bench::BenchLeague league(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(RunAllCalculations(league.store()));
}
BENCHMARK(BM_RunAllCalculations)
    ->Args({25, 60})
    ->Args({100, 127})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The newest season of the league, with every earlier season's points to sum.
static void BM_RunCalculation(benchmark::State &state)
{
    bench::BenchLeague league(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    RunAllCalculations(league.store());
    const SeasonModel model = LoadSeason(league.store(), league.league().years.back());
    for (auto _ : state)
        benchmark::DoNotOptimize(RunCalculation(league.store(), model));
}
BENCHMARK(BM_RunCalculation)->Args({25, 60})->Args({100, 127})->Unit(benchmark::kMillisecond);
