// The match-day report of the newest day of a 100-season × 127-member league, as `bericht`
// makes it: the season read and the report's data (the league's marks before the season
// included), and the same drawn as a PNG picture. Not calculated: the report needs no
// calculation.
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
    return BuildMatchdayReport(model, store.PlayerDisplayNames(),
                               LeagueMarksBefore(store, model.year), day);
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

// The pieces: the league's marks before the season (in few statements, and season by season as
// the views read them), and the picture of a report in memory.
void BM_LeagueMarks(benchmark::State &state)
{
    league();
    for (auto _ : state)
        benchmark::DoNotOptimize(LeagueMarksBefore(league().store(), newestYear()));
}

void BM_LeagueMarksSeasonBySeason(benchmark::State &state)
{
    const LeagueReader reader(league().store());
    for (auto _ : state)
        benchmark::DoNotOptimize(LeagueMarksBefore(reader, newestYear()));
}

void BM_SheetOnly(benchmark::State &state)
{
    const MatchdayReport report = newestReport();
    for (auto _ : state)
        benchmark::DoNotOptimize(paint::SheetImage(report));
}

} // namespace

BENCHMARK(BM_ReportData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeagueMarks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeagueMarksSeasonBySeason)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetOnly)->Unit(benchmark::kMillisecond);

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
