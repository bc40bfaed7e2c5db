// The match-day report of the newest day of a 100-season × 127-member league, as `bericht`
// makes it: the season read and the report's data (the league's marks before the season and
// the runs of "Serien" included), and the same drawn as a PNG picture; at most 50 ms and 300 ms
// on the wall clock ("Time"; the seasons are worked out on the machine's cores, so "CPU", of the
// whole process, is more). Not calculated: the report needs no calculation.
#include "BenchLeague.h"
#include "paint/ReportSheet.h"
#include "report/MatchdayReport.h"
#include "season/LoadSeason.h"

#include <QBuffer>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace orbisk;

namespace {

constexpr int kSeasons = 100;
constexpr int kPlayers = 127;

bench::BenchLeague &league()
{
    static std::unique_ptr<bench::BenchLeague> made =
        std::make_unique<bench::BenchLeague>(kSeasons, kPlayers);
    return *made;
}

int newestYear()
{
    return league().store().SeasonYears().back();
}

MatchdayReport newestReport()
{
    TDatenmodul1 &store = league().store();
    const SeasonModel model = ReadSeason(store, newestYear());
    const int day = ReportMatchday(model, std::nullopt);
    return ReadMatchdayReport(store, model, store.PlayerDisplayNames(), day);
}

void BM_ReportData(benchmark::State &state)
{
    league();
    for (auto _ : state)
        benchmark::DoNotOptimize(newestReport());
}

void BM_ReportPng(benchmark::State &state)
{
    league();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QImage image = paint::SheetImage(newestReport());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        bytes = buffer.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The pieces: what the league's earlier match days tell the report, and the picture of a report
// in memory.
void BM_Background(benchmark::State &state)
{
    TDatenmodul1 &store = league().store();
    const PlayerNames names = store.PlayerDisplayNames();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadReportBackground(store, names, newestYear()));
}

void BM_SheetOnly(benchmark::State &state)
{
    const MatchdayReport report = newestReport();
    for (auto _ : state)
        benchmark::DoNotOptimize(paint::SheetImage(report));
}

} // namespace

BENCHMARK(BM_ReportData)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ReportPng)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_Background)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_SheetOnly)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

int main(int argc, char **argv)
{
    // The picture needs Qt Gui's fonts; no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
