#pragma once

#include "grid/Grid.h"
#include "grid/NamedRows.h"
#include "history/HistoryData.h"

#include <QLocale>

namespace orbisk {

// "duell": players `a` and `b` across every season both played (a season with imported match
// days in which both have a row). Grid_Duell: per season both final places and totals, the
// difference and the match-day duels won, drawn and lost, then "Gesamt"; Grid_Duell_Rekord:
// each player's biggest winning margin, its season and match day (the earliest of equal ones);
// Chart_Duell: the running difference over the common match days. Both must be listed players
// and differ (Error Input otherwise).
View BuildDuelView(const HistoryData &history, const PlayerNames &names, int a, int b);

// "bilanz": player `a` against every listed player he shared a season with, one row each:
// seasons together, seasons finished ahead and behind, duels won, drawn and lost, and the duel
// percentage 100 × (won + drawn / 2) / duels with one decimal; ordered by the percentage
// falling, then by name.
View BuildBalanceView(const HistoryData &history, const PlayerNames &names, int a,
                      const QLocale &locale);

} // namespace orbisk
