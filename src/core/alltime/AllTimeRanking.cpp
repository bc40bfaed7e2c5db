/*
 * Holds two fixed lists: one to walk through the rankings, one to look up a ranking's grid name
 * and summed column. Each is built on its first use and lives until the program ends, so the
 * returned references stay valid.
 */
#include "alltime/AllTimeRanking.h"

namespace orbisk {

const std::array<AllTimeRanking, kAllTimeRankingCount> &allTimeRankings()
{
    static const std::array<AllTimeRanking, kAllTimeRankingCount> rankings = {
        AllTimeRanking::Tagessiege,      AllTimeRanking::Tagesletzte,
        AllTimeRanking::Tabellenfuehrer, AllTimeRanking::Tabellenletzter,
        AllTimeRanking::Zahlemann,       AllTimeRanking::Schnapszahlen,
    };
    return rankings;
}

const AllTimeRankingTraits &allTimeRankingTraits(AllTimeRanking ranking)
{
    // In the order of the enum.
    static const std::array<AllTimeRankingTraits, kAllTimeRankingCount> table = {{
        {QStringLiteral("Grid_Statistik_Tagesiege"), PlayerStat::Tagessieg},
        {QStringLiteral("Grid_Statistik_Tageletzte"), PlayerStat::Tagesletzter},
        {QStringLiteral("Grid_Statistik_Fuehrender"), PlayerStat::Gesamtfuehrend},
        {QStringLiteral("Grid_Statistik_Letzter"), PlayerStat::Gesamtletzter},
        {QStringLiteral("Grid_Statistik_Zahlemann"), PlayerStat::Zahlender},
        {QStringLiteral("Grid_Statistik_Schnapszahl"), PlayerStat::Schnapszahl},
    }};
    // The enum value is the index: Zahlemann, the fifth, has the value 4. A ranking added or moved
    // in the enum needs the same change in this table.
    return table[static_cast<std::size_t>(ranking)];
}

} // namespace orbisk
