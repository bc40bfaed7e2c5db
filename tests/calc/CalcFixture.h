#pragma once

#include "TestLeague.h"
#include "calc/Calculation.h"
#include "season/LoadSeason.h"
#include "store/Datenmodul.h"
#include "store/Statement.h"

#include <vector>

namespace orbisk::test {

// Rows "Spieler 1" … "Spieler n"; in a fresh league Spieler k gets SpielerNr k.
inline std::vector<Row> numberedRows(const std::vector<std::vector<int>> &points)
{
    std::vector<Row> rows;
    for (std::size_t i = 0; i < points.size(); ++i)
        rows.push_back({QStringLiteral("Spieler %1").arg(i + 1), points[i]});
    return rows;
}

// Loads the season and runs the whole calculation on it.
inline CalculationResult calculate(TestLeague &league, int year)
{
    const SeasonModel model = LoadSeason(league.store(), year);
    return RunCalculation(league.store(), model);
}

// The stored day winners (or losers) of a match day, up to the first empty entry.
inline std::vector<int> storedDayList(TDatenmodul1 &store, int matchday, bool winners,
                                      int *points = nullptr)
{
    TArrayOfInteger list(5, 0);
    int stored = -1;
    if (winners)
        store.ReadDayWinners(matchday, stored, list);
    else
        store.ReadDayLosers(matchday, stored, list);
    if (points)
        *points = stored;
    std::vector<int> players;
    for (qint32 nr : list) {
        if (nr == 0)
            break;
        players.push_back(nr);
    }
    return players;
}

// One Siege_Letzter column of the current season for players 1 … n.
inline std::vector<int> storedStats(TDatenmodul1 &store, PlayerStat stat, int players)
{
    std::vector<int> values;
    for (int nr = 1; nr <= players; ++nr)
        values.push_back(store.ReadPlayerStat(nr, stat));
    return values;
}

// Every table as text, with the calculation date fixed, so two runs compare equal whatever the
// day.
inline QString dumpWithoutDate(TDatenmodul1 &store)
{
    const SqlDialect &d = store.dialect();
    execSql(store.database(), QStringLiteral("UPDATE %1 SET %2 = '2000-01-01' WHERE %2 IS NOT NULL")
                                  .arg(d.quote(QStringLiteral("letzteBerechnung")),
                                       d.quote(QStringLiteral("Datum"))));
    return dumpDatabase(store);
}

} // namespace orbisk::test
