// Writes the benchmark league into a new SQLite file, for measuring outside Google Benchmark
// (bench/floor-ratio.sh): write-bench-league FILE SEASONS PLAYERS
#include "BenchLeague.h"

#include "Error.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool seasonsOk = false;
    bool playersOk = false;
    // The program's own name counts, so three arguments make four. With another number of them, or
    // text such as "abc", a flag stays false and the usage is printed.
    const int seasons = args.size() == 4 ? args[2].toInt(&seasonsOk) : 0;
    const int players = args.size() == 4 ? args[3].toInt(&playersOk) : 0;
    if (!seasonsOk || !playersOk) {
        std::fputs("usage: write-bench-league FILE SEASONS PLAYERS\n", stderr);
        return 2;
    }
    // An existing file is refused before anything is opened, so a league is never written over.
    // This ends with 1, wrong usage with 2.
    if (QFileInfo::exists(args[1])) {
        std::fprintf(stderr, "%s exists\n", qPrintable(args[1]));
        return 1;
    }
    try {
        auto store = orbisk::TDatenmodul1::open(args[1], orbisk::TDatenmodul1::OpenMode::Create);
        orbisk::bench::CreateBenchLeague(*store, seasons, players);
    } catch (const orbisk::Error &e) {
        // Errors from opening the file as well as from writing the league arrive here.
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
