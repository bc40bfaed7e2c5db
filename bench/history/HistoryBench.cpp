// Each history view built as its descriptor builds it, reads included, on a league of 100
// seasons × 127 members; a view should be ready in at most 50 ms ("Time", the wall clock; the
// seasons are worked out on the machine's cores, so "CPU", of the whole process, is more).
#include "BenchLeague.h"
#include "history/HistoryData.h"
#include "season/LoadSeason.h"
#include "views/ViewRegistry.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace orbisk;

namespace {

constexpr int kSeasons = 100;
constexpr int kPlayers = 127;

struct League {
    std::unique_ptr<bench::BenchLeague> league;
    PlayerNames names;
};

League theLeague; // written at its first use

League &league()
{
    League &l = theLeague;
    if (!l.league) {
        l.league = std::make_unique<bench::BenchLeague>(kSeasons, kPlayers);
        l.names = l.league->store().PlayerDisplayNames();
    }
    return l;
}

View build(const char *slug, int season = 0)
{
    League &l = league();
    ViewContext context{l.league->store(), l.names};
    context.locale = QLocale(QLocale::German, QLocale::Germany);
    context.player = 1;
    context.opponent = 2;
    std::optional<SeasonModel> model;
    if (season > 0) {
        model = ReadSeason(l.league->store(), season);
        context.season = &*model;
    }
    return FindView(QString::fromLatin1(slug))->buildForPick(context);
}

void report(benchmark::State &state)
{
    state.counters["limit_ms"] = 50;
    state.counters["seasons"] = kSeasons;
    state.counters["players"] = kPlayers;
}

void BM_Serien(benchmark::State &state)
{
    build("serien"); // the league is written before the clock runs
    for (auto _ : state)
        benchmark::DoNotOptimize(build("serien"));
    report(state);
}

void BM_BilanzOfOneMember(benchmark::State &state)
{
    build("bilanz");
    for (auto _ : state)
        benchmark::DoNotOptimize(build("bilanz"));
    report(state);
}

void BM_DuellOfTwoMembers(benchmark::State &state)
{
    build("duell");
    for (auto _ : state)
        benchmark::DoNotOptimize(build("duell"));
    report(state);
}

// The newest season: its read and its build.
void BM_SaisonverlaufOfOneSeason(benchmark::State &state)
{
    const int year = league().league->league().years.back();
    build("saisonverlauf", year);
    for (auto _ : state)
        benchmark::DoNotOptimize(build("saisonverlauf", year));
    report(state);
}

// The piece every league-wide view starts with: all season tables read.
void BM_HistoryRead(benchmark::State &state)
{
    const LeagueReader reader(league().league->store());
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadHistory(reader));
}

} // namespace

BENCHMARK(BM_HistoryRead)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_Serien)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_BilanzOfOneMember)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_DuellOfTwoMembers)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_SaisonverlaufOfOneSeason)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The league's database is closed before Qt's own statics go at exit.
int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theLeague.league.reset();
    return 0;
}
