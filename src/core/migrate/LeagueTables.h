#pragma once

#include <QString>

#include <optional>

namespace orbisk {

// The tables a league database is made of, as an Access file names them (without regard to
// case): the fixed tables and, per season, its table and its three statistic tables.
enum class LeagueTable {
    Spieler,
    StatistikPlatz,
    StatistikPunkte,
    Sieger,
    Weltherrschaft,
    letzteBerechnung,
    Season,      // "2004"
    DayWinners,  // "2004Tagessieger"
    DayLosers,   // "2004Tagesletzter"
    PlayerStats, // "2004Siege_Letzter"
};

struct LeagueTableName {
    LeagueTable table;
    int year = 0;      // the season of a per-season table
    QString canonical; // the name as this program writes it
};

// The league table that `name` names, or nullopt for a table outside the league's layout.
std::optional<LeagueTableName> leagueTableName(const QString &name);

} // namespace orbisk
