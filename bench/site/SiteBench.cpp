// The whole web site: a demo-sized league (6 seasons, 32 members) and a big one (25 seasons,
// 60 members), every page built, written and swapped in.
#include "BenchLeague.h"
#include "calc/Calculation.h"
#include "site/SiteWriter.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace orbisk;

namespace {

bench::BenchLeague &league(int seasons, int players)
{
    static std::map<std::pair<int, int>, std::unique_ptr<bench::BenchLeague>> leagues;
    auto &made = leagues[{seasons, players}];
    if (!made) {
        made = std::make_unique<bench::BenchLeague>(seasons, players);
        RunAllCalculations(made->store()); // the statistics the pages show
    }
    return *made;
}

void BM_WriteSite(benchmark::State &state)
{
    bench::BenchLeague &l =
        league(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QTemporaryDir out;
    const QString site = out.filePath(QStringLiteral("web"));
    const QString leagueDir = QFileInfo(l.databasePath()).absolutePath();
    SiteResult result;
    for (auto _ : state)
        result = WriteSite(l.store(), leagueDir, site);
    state.counters["pages"] = result.pages;
    state.counters["skipped"] = static_cast<double>(result.skipped.size());
}

} // namespace

BENCHMARK(BM_WriteSite)
    ->Args({6, 32})
    ->Args({25, 60})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
