#pragma once

#include "store/Datenmodul.h"

#include <map>
#include <vector>

namespace orbisk {

// The tables of these seasons as TDatenmodul1::ReadSeasonTable reads each, in few statements:
// a look at every earlier season of a league of a hundred seasons. On SQLite the rows come
// straight from its own interface while every value is an integer or empty.
std::vector<std::vector<SeasonTableRow>> ReadSeasonTables(TDatenmodul1 &store,
                                                          const std::vector<int> &years);

// Season `year`'s last imported match day in ReadLastMatchdays' answer (0 without an entry);
// one outside 0 … 34 is an Error (Range) naming the season.
int LastMatchdayOf(const std::map<int, int> &lastMatchdays, int year);

} // namespace orbisk
