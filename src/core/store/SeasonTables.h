#pragma once

#include "store/Datenmodul.h"

#include <vector>

namespace orbisk {

// The tables of these seasons as TDatenmodul1::ReadSeasonTable reads each, in few statements:
// a look at every earlier season of a league of a hundred seasons. On SQLite the rows come
// straight from its own interface while every value is an integer or empty.
std::vector<std::vector<SeasonTableRow>> ReadSeasonTables(TDatenmodul1 &store,
                                                          const std::vector<int> &years);

} // namespace orbisk
