// calc --all on generated leagues of 25, 50 and 100 seasons (the cost per season shows whether it
// grows linearly), on a league never calculated and on a recalculation, and one season's run on
// its own.
#include "BenchLeague.h"
#include "calc/Calculation.h"
#include "season/LoadSeason.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace orbisk;

namespace {

void countPerSeason(benchmark::State &state, int seasons)
{
    state.counters["seasons"] = seasons;
    // Google Benchmark divides a rate by the time per iteration: seconds per season.
    state.counters["per_season"] = benchmark::Counter(
        seasons, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

// Every season again, as after an import of the newest one.
static void BM_RecalculateAll(benchmark::State &state)
{
    const int seasons = static_cast<int>(state.range(0));
    bench::BenchLeague league(seasons, static_cast<int>(state.range(1)));
    RunAllCalculations(league.store());
    for (auto _ : state)
        benchmark::DoNotOptimize(RunAllCalculations(league.store()));
    countPerSeason(state, seasons);
}
BENCHMARK(BM_RecalculateAll)
    ->Args({25, 127})
    ->Args({50, 127})
    ->Args({100, 127})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// A league never calculated: every season adds its columns to StatistikPunkte and
// StatistikPlatz. Each iteration calculates a fresh copy of the league.
static void BM_CalculateAllFresh(benchmark::State &state)
{
    const int seasons = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString pristine = dir.filePath(QStringLiteral("pristine.db"));
    const QString copy = dir.filePath(QStringLiteral("copy.db"));
    {
        auto store = TDatenmodul1::open(pristine, TDatenmodul1::OpenMode::Create);
        bench::CreateBenchLeague(*store, seasons, static_cast<int>(state.range(1)));
    }
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::copy(pristine, copy);
        auto store = TDatenmodul1::open(copy);
        state.ResumeTiming();
        benchmark::DoNotOptimize(RunAllCalculations(*store));
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    countPerSeason(state, seasons);
}
BENCHMARK(BM_CalculateAllFresh)
    ->Args({25, 127})
    ->Args({50, 127})
    ->Args({100, 127})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(5);

// One season's run on its own: the only season of a league, and the newest of 100, whose
// all-time places read every earlier season's stored points.
static void BM_RunCalculation(benchmark::State &state)
{
    bench::BenchLeague league(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    RunAllCalculations(league.store());
    const SeasonModel model = LoadSeason(league.store(), league.league().years.back());
    for (auto _ : state)
        benchmark::DoNotOptimize(RunCalculation(league.store(), model));
}
BENCHMARK(BM_RunCalculation)
    ->Args({1, 127})
    ->Args({100, 127})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
