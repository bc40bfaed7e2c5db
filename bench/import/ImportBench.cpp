// Importing a season workbook of 127 players, in each format, into a SQLite league.
#include "import/ImportPreview.h"
#include "import/SeasonImport.h"
#include "import/WorkbookReader.h"
#include "store/Datenmodul.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

using namespace orbisk;

namespace {

QString workbook(const char *extension)
{
    return QDir(QStringLiteral(ORBISK_BENCH_WORKBOOKS))
        .filePath(QStringLiteral("kicker-127.") + QLatin1String(extension));
}

const char *const kFormats[] = {"xls", "xlsx", "ods"};

// Reading the worksheet alone.
void BM_ReadWorkbook(benchmark::State &state)
{
    const QString path = workbook(kFormats[state.range(0)]);
    for (auto _ : state) {
        const Worksheet sheet = openWorkbook(path)->worksheet(QStringLiteral("Tagespunkte"));
        benchmark::DoNotOptimize(sheet.rowCount());
    }
    state.SetLabel(kFormats[state.range(0)]);
}
BENCHMARK(BM_ReadWorkbook)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The whole import: reading, the season table, 127 rows, the players, one transaction.
// Every iteration re-imports the season, as a league does after each match day.
void BM_ImportSeason(benchmark::State &state)
{
    QTemporaryDir dir;
    auto store = TDatenmodul1::open(dir.filePath(QStringLiteral("orbisk.db")),
                                    TDatenmodul1::OpenMode::Create);
    store->CreateFixedTables();
    const QString path = workbook(kFormats[state.range(0)]);
    NoProgress progress;
    for (auto _ : state) {
        const SeasonImportResult result =
            importSeason(*store, QStringLiteral("2005"), path, progress);
        if (result.rows != 127)
            state.SkipWithError("expected 127 rows");
    }
    state.SetItemsProcessed(state.iterations() * 127);
    state.SetLabel(kFormats[state.range(0)]);
}
BENCHMARK(BM_ImportSeason)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The preview after the reading: a re-import of the 127-player season with a few corrections,
// compared with the stored season, summed up and drawn as the marked grid. It should take at
// most 50 ms.
void BM_PreviewSeason(benchmark::State &state)
{
    QTemporaryDir dir;
    auto store = TDatenmodul1::open(dir.filePath(QStringLiteral("orbisk.db")),
                                    TDatenmodul1::OpenMode::Create);
    store->CreateFixedTables();
    NoProgress progress;
    const QString path = workbook("xls");
    importSeason(*store, QStringLiteral("2005"), path, progress);
    SeasonImportPlan plan = readSeasonImport(*store, QStringLiteral("2005"), path);
    for (std::size_t r = 0; r < plan.rows.size(); r += 10)
        plan.rows[r].points[r % 20] += 3;
    for (auto _ : state) {
        const ImportPreview preview = previewSeasonImport(*store, plan);
        const Grid grid = ImportPreviewGrid(preview);
        const QString summary = ImportPreviewSummary(preview);
        benchmark::DoNotOptimize(grid.rowCount());
        benchmark::DoNotOptimize(summary.size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<qint64>(plan.rows.size()));
}
BENCHMARK(BM_PreviewSeason)->Unit(benchmark::kMillisecond);

} // namespace
