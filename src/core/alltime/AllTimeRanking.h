#pragma once

#include "store/Datenmodul.h"

#include <QString>

#include <array>

namespace orbisk {

// The six rankings of the second "Statistik" menu: each sums one column of the seasons'
// Siege_Letzter tables. In menu order.
enum class AllTimeRanking {
    Tagessiege,
    Tagesletzte,
    Tabellenfuehrer,
    Tabellenletzter,
    Zahlemann,
    Schnapszahlen,
};
inline constexpr std::size_t kAllTimeRankingCount = 6;

struct AllTimeRankingTraits {
    QString grid;      // e.g. "Grid_Statistik_Tagesiege"
    PlayerStat column; // the Siege_Letzter column summed
};

const AllTimeRankingTraits &allTimeRankingTraits(AllTimeRanking ranking);
// The six in menu order.
const std::array<AllTimeRanking, kAllTimeRankingCount> &allTimeRankings();

} // namespace orbisk
