/*
 * Fills a store with a generated demo league whose newest season stands at match day 34, either in
 * a given store or in a temporary database.
 */
#include "BenchLeague.h"

namespace orbisk::bench {

DemoLeague CreateBenchLeague(TDatenmodul1 &store, int seasons, int players, int firstYear)
{
    DemoOptions options;
    options.seasons = seasons;
    options.players = players;
    options.firstYear = firstYear;
    options.newestSeasonMatchday = 34;
    return CreateDemoLeague(store, options);
}

BenchLeague::BenchLeague(int seasons, int players, int firstYear)
{
    // m_dir is declared before m_store, so the folder exists here and is removed only after the
    // store is closed.
    m_store = TDatenmodul1::open(databasePath(), TDatenmodul1::OpenMode::Create);
    m_league = CreateBenchLeague(*m_store, seasons, players, firstYear);
}

} // namespace orbisk::bench
