// The all-time views on a league of 100 seasons × 127 players: each view as a menu pick builds
// it (its reads and its build), the reads alone and the builds alone.
#include "BenchLeague.h"
#include "alltime/AllTimeData.h"
#include "alltime/AllTimeViews.h"
#include "calc/Calculation.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

using namespace orbisk;

namespace {

constexpr int kSeasons = 100;
constexpr int kPlayers = 127;

// The league, calculated once per run.
bench::BenchLeague &league()
{
    static std::unique_ptr<bench::BenchLeague> calculated = [] {
        auto made = std::make_unique<bench::BenchLeague>(kSeasons, kPlayers);
        RunAllCalculations(made->store());
        return made;
    }();
    return *calculated;
}

const AllTimeData &loaded()
{
    static const AllTimeData data = LoadAllTimeData(league().store());
    return data;
}

struct ViewCase {
    const char *slug;
    AllTimeReads reads;
    std::function<View(const AllTimeData &)> build;
};

const std::vector<ViewCase> &views()
{
    static const std::vector<ViewCase> cases = [] {
        std::vector<ViewCase> list{
            {"gesamtpunkte", kGesamtpunkteReads, BuildGesamtpunkteView},
            {"bestwerte", kBestwerteReads, BuildBestwerteView},
            {"endstaende", kEndstaendeReads,
             [](const AllTimeData &data) { return BuildEndstaendeView(data, 1); }},
            {"gesamtabstand", kGesamtabstandReads,
             [](const AllTimeData &data) { return BuildGesamtabstandView(data); }},
        };
        static const char *const slugs[] = {"tagessiege",      "tagesletzte", "tabellenfuehrer",
                                            "tabellenletzter", "zahlemann",   "schnapszahlen"};
        for (const AllTimeRanking ranking : allTimeRankings())
            list.push_back(
                {slugs[static_cast<std::size_t>(ranking)], kRankingReads,
                 [ranking](const AllTimeData &data) { return BuildRankingView(ranking, data); }});
        return list;
    }();
    return cases;
}

void setUp(benchmark::State &state, const ViewCase &view)
{
    state.SetLabel(view.slug);
    league();
}

// A menu pick: the view's reads and its build.
void BM_PickAllTimeView(benchmark::State &state)
{
    const ViewCase &view = views()[static_cast<std::size_t>(state.range(0))];
    setUp(state, view);
    for (auto _ : state)
        benchmark::DoNotOptimize(view.build(LoadAllTimeData(league().store(), view.reads)));
}

// The build alone, from data already read.
void BM_BuildAllTimeView(benchmark::State &state)
{
    const ViewCase &view = views()[static_cast<std::size_t>(state.range(0))];
    setUp(state, view);
    const AllTimeData &data = loaded();
    for (auto _ : state)
        benchmark::DoNotOptimize(view.build(data));
}

// The all-time table without the chart: StatistikPunkte and StatistikPlatz read, the grid built.
void BM_AllTimePointsTable(benchmark::State &state)
{
    league();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            BuildAllTimePointsTable(LoadAllTimeData(league().store(), kEndstaendeReads)));
}

// The chart's data: every season table read and the lines built (the order from the table).
void BM_AllTimeChartData(benchmark::State &state)
{
    const std::vector<std::size_t> order = BuildAllTimePointsTable(loaded()).order;
    std::size_t points = 0;
    for (auto _ : state) {
        const Chart chart =
            BuildAllTimeChart(LoadAllTimeData(league().store(), kBestwerteReads), order);
        points = 0;
        for (const ChartSeries &series : chart.series)
            points += series.points.size();
        benchmark::DoNotOptimize(chart);
    }
    state.counters["points"] = static_cast<double>(points);
}

// Each read alone.
void BM_LoadAllTimeData(benchmark::State &state)
{
    const AllTimeReads reads[] = {{.totals = true}, {.counts = true}, {.seasonTables = true}};
    const char *const labels[] = {"totals", "counts", "season tables"};
    const auto i = static_cast<std::size_t>(state.range(0));
    state.SetLabel(labels[i]);
    league();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadAllTimeData(league().store(), reads[i]));
}

void everyView(benchmark::internal::Benchmark *b)
{
    for (int i = 0; i < 10; ++i)
        b->Arg(i);
}

} // namespace

BENCHMARK(BM_PickAllTimeView)->Apply(everyView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAllTimeView)->Apply(everyView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllTimePointsTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllTimeChartData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAllTimeData)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
