/*
 * Matches a table name, without regard to case, first against the fixed tables and then as a
 * season year alone or with a statistic ending. The result carries the canonical spelling, so code
 * further on no longer depends on how the file wrote the name. A name that fits neither gives
 * nullopt.
 */
#include "migrate/LeagueTables.h"

#include "SeasonYear.h"
#include "store/Schema.h"

namespace orbisk {

std::optional<LeagueTableName> leagueTableName(const QString &name)
{
    const std::pair<LeagueTable, const QString &> fixed[] = {
        {LeagueTable::Spieler, schema::Spieler},
        {LeagueTable::StatistikPlatz, schema::StatistikPlatz},
        {LeagueTable::StatistikPunkte, schema::StatistikPunkte},
        {LeagueTable::Sieger, schema::Sieger},
        {LeagueTable::Weltherrschaft, schema::Weltherrschaft},
        {LeagueTable::letzteBerechnung, schema::letzteBerechnung},
    };
    for (const auto &[table, canonical] : fixed) {
        if (name.compare(canonical, Qt::CaseInsensitive) == 0)
            return LeagueTableName{table, 0, canonical};
    }
    // A season's tables: its year, then nothing or a statistic table's ending.
    qsizetype digits = 0;
    // Only ASCII digits count: "2004Tagessieger" splits into the year "2004" and the rest
    // "Tagessieger".
    while (digits < name.size() && name[digits] >= u'0' && name[digits] <= u'9')
        ++digits;
    const QString year = name.left(digits);
    if (!isSeasonYear(year))
        return std::nullopt;
    const QStringView rest = QStringView(name).mid(digits);
    const int y = year.toInt();
    if (rest.isEmpty())
        return LeagueTableName{LeagueTable::Season, y, year};
    const std::pair<LeagueTable, QString> statistics[] = {
        {LeagueTable::DayWinners, schema::dayWinnersTable(year)},
        {LeagueTable::DayLosers, schema::dayLosersTable(year)},
        {LeagueTable::PlayerStats, schema::playerStatsTable(year)},
    };
    for (const auto &[table, canonical] : statistics) {
        // The whole name is compared, so a year followed by an unknown ending falls through to
        // nullopt.
        if (name.compare(canonical, Qt::CaseInsensitive) == 0)
            return LeagueTableName{table, y, canonical};
    }
    return std::nullopt;
}

} // namespace orbisk
