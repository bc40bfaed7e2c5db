#include "BenchLeague.h"

namespace orbisk::bench {

BenchLeague::BenchLeague(int seasons, int players, int firstYear)
{
    m_store = TDatenmodul1::open(databasePath(), TDatenmodul1::OpenMode::Create);
    DemoOptions options;
    options.seasons = seasons;
    options.players = players;
    options.firstYear = firstYear;
    options.newestSeasonMatchday = 34;
    m_league = CreateDemoLeague(*m_store, options);
}

} // namespace orbisk::bench
