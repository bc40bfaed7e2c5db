#pragma once

#include "store/Datenmodul.h"
#include "store/SeasonTables.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace orbisk {

// What the views read of a league. Every read of a season names it, so a view neither depends
// on nor moves the store's CurrentSeasonTable, and there is no writer here: a view that only
// has a reader cannot change the league.
class LeagueReader {
public:
    // Not explicit: whoever holds the store may hand it where a reader is asked for.
    LeagueReader(TDatenmodul1 &store) : m_store(store) {} // NOLINT(google-explicit-constructor)

    // --- The league's players and seasons ---
    std::vector<int> SeasonYears() const { return m_store.SeasonYears(); }
    std::vector<QString> PlayerDisplayNames() const { return m_store.PlayerDisplayNames(); }
    QString PlayerDisplayName(int spielerNr) const { return m_store.PlayerDisplayName(spielerNr); }
    void ListPlayersByName(QStringList &list) const { m_store.ListPlayersByName(list); }
    std::vector<PlayerListEntry> ListPlayersWithNumbers() const
    {
        return m_store.ListPlayersWithNumbers();
    }
    void ListTables(QStringList &list) const { m_store.ListTables(list); }
    bool TableExists(const QString &table) const { return m_store.TableExists(table); }

    // --- One season, by its name (a year) ---
    int SeasonRowCount(const QString &season) const { return m_store.SeasonRowCount(season); }
    std::vector<SeasonTableRow> ReadSeasonTable(const QString &season) const
    {
        return m_store.ReadSeasonTable(season);
    }
    TDatenmodul1::LastCalculation ReadLastCalculation(const QString &season) const
    {
        return m_store.ReadLastCalculation(season);
    }
    int ReadLastMatchday(const QString &season) const { return m_store.ReadLastMatchday(season); }
    void ReadDayWinners(const QString &season, int matchday, int &points,
                        TArrayOfInteger &players) const
    {
        m_store.ReadDayWinners(season, matchday, points, players);
    }
    void ReadDayLosers(const QString &season, int matchday, int &points,
                       TArrayOfInteger &players) const
    {
        m_store.ReadDayLosers(season, matchday, points, players);
    }
    int ReadPlayerStat(const QString &season, int spielerNr, PlayerStat stat) const
    {
        return m_store.ReadPlayerStat(season, spielerNr, stat);
    }
    PlayerStatRow ReadPlayerStatRow(int spielerNr, const QString &season) const
    {
        return m_store.ReadPlayerStatRow(spielerNr, season);
    }
    std::vector<SiegeLetzterRow> ReadPlayerStatsTable(const QString &season) const
    {
        return m_store.ReadPlayerStatsTable(season);
    }
    int ReadSeasonWinner(const QString &season, int &points) const
    {
        return m_store.ReadSeasonWinner(season, points);
    }
    int ReadWeltherrschaft(const QString &season) const
    {
        return m_store.ReadWeltherrschaft(season);
    }

    // --- Every season at once ---
    // The tables of these seasons, each as ReadSeasonTable reads it, in few statements.
    std::vector<std::vector<SeasonTableRow>> ReadSeasonTables(const std::vector<int> &years) const
    {
        return orbisk::ReadSeasonTables(m_store, years);
    }
    std::map<int, int> ReadLastMatchdays() const { return m_store.ReadLastMatchdays(); }
    std::map<int, std::map<qint64, qint64>> ReadSeasonColumns(const QString &table) const
    {
        return m_store.ReadSeasonColumns(table);
    }
    std::map<int, qint64> ReadPlayerSeasonColumns(const QString &table, int spielerNr) const
    {
        return m_store.ReadPlayerSeasonColumns(table, spielerNr);
    }

private:
    TDatenmodul1 &m_store;
};

} // namespace orbisk
