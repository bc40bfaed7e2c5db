// The window on a league of 100 seasons × 127 players, offscreen: the pick of "Gesamtpunkte"
// in chart mode up to its first paint, and a repaint of the chart as it stands.
#include "BenchLeague.h"
#include "MainWindow.h"
#include "calc/Calculation.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

using namespace orbisk;

namespace {

bench::BenchLeague &league()
{
    // Built and calculated at the first call and then shared by both benchmarks, since making 100
    // seasons for each would dominate the run.
    static std::unique_ptr<bench::BenchLeague> calculated = [] {
        auto made = std::make_unique<bench::BenchLeague>(100, 127);
        RunAllCalculations(made->store());
        return made;
    }();
    return *calculated;
}

// A window on the league, chart mode on.
std::unique_ptr<app::MainWindow> openWindow()
{
    auto window = std::make_unique<app::MainWindow>(app::StartOptions::fromArguments(
        {QStringLiteral("orbisk"), QStringLiteral("--database"), league().databasePath()}));
    // A message from the window becomes an exception, so a failed step does not pass unnoticed
    // into the measurement.
    window->setMessageHandler([](app::MainWindow::MessageKind, const QString &text) {
        throw std::runtime_error(text.toStdString());
    });
    window->resize(1366, 768);
    window->show();
    window->firstShowSetup();
    // A points view is picked before the chart button is clicked, so the later pick of
    // Menu_Gesamtpunkte happens with chart mode already on.
    window->findChild<QAction *>(QStringLiteral("Menu_Punkte"))->trigger();
    window->findChild<QPushButton *>(QStringLiteral("Bt_Grafik"))->click();
    // Works off the events left by opening, which would otherwise fall into the timed part.
    QApplication::processEvents();
    return window;
}

void BM_PickAllTimeChart(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto window = openWindow();
        state.ResumeTiming();
        window->findChild<QAction *>(QStringLiteral("Menu_Gesamtpunkte"))->trigger();
        // grab() renders the window at once, so the paint is timed without waiting for the event
        // loop.
        benchmark::DoNotOptimize(window->grab());
    }
}
// With a free count the library would go by the timed part alone, and the untimed openings would
// stretch the run.
BENCHMARK(BM_PickAllTimeChart)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RepaintAllTimeChart(benchmark::State &state)
{
    auto window = openWindow();
    window->findChild<QAction *>(QStringLiteral("Menu_Gesamtpunkte"))->trigger();
    for (auto _ : state)
        benchmark::DoNotOptimize(window->grab());
}
BENCHMARK(BM_RepaintAllTimeChart)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is constructed, which picks the platform plugin; a value
    // from the environment is overwritten.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
