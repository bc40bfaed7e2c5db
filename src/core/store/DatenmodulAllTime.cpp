// Reads of the all-time views: each reads a whole table in one query and names its season,
// so a view across every season costs a few queries instead of one per player and season.
#include "store/Datenmodul.h"

#include "Checked.h"
#include "Error.h"
#include "SeasonYear.h"
#include "store/Schema.h"
#include "store/Statement.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace orbisk {

using namespace schema;

// Builds the player list with names ready for display. The reading order by SpielerNr is only the
// starting point: names are sorted in memory, because the comparison needs the collator and not
// the database's own text order.
std::vector<PlayerListEntry> TDatenmodul1::ListPlayersWithNumbers()
{
    struct Player {
        int spielerNr;
        QString first;
        QString surname;
    };
    std::vector<Player> players;
    Statement query =
        statement(QStringLiteral("SELECT %1, %2, %3 FROM %4 ORDER BY %1")
                      .arg(q(SpielerNr), q(Spielervorname), q(Spielername), q(Spieler)));
    query.exec();
    while (query.next())
        players.push_back({checkedNarrow<qint32>(query.intValue(0), "SpielerNr"),
                           query.textValue(1), query.textValue(2)});
    // German collation, as the members read names: umlauts beside their base letters.
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // First names decide, surnames break ties. The sort is stable, so players whose two names
    // compare equal keep the query's order: numbers 9 and 4 with the same name come out as 4, then
    // 9.
    std::stable_sort(players.begin(), players.end(), [&](const Player &a, const Player &b) {
        const int byFirst = collator.compare(a.first, b.first);
        return byFirst != 0 ? byFirst < 0 : collator.compare(a.surname, b.surname) < 0;
    });
    std::vector<PlayerListEntry> list;
    list.reserve(players.size());
    for (const Player &p : players)
        list.push_back({p.spielerNr, PlayerDisplayNameOf(p.first, p.surname)});
    return list;
}

// Returns values by season year, then by Spielernr. The table name becomes part of the query text,
// so a name other than the two tables with season columns is refused before a statement is built.
// A season whose column has no rows still appears, with an empty inner map.
std::map<int, std::map<qint64, qint64>> TDatenmodul1::ReadSeasonColumns(const QString &table)
{
    if (table != StatistikPunkte && table != StatistikPlatz)
        throw Error(Error::Kind::Input,
                    QStringLiteral("%1 ist keine Tabelle mit Saisonspalten.").arg(table));
    // The season columns first, so a column without any row is still known.
    std::map<int, std::map<qint64, qint64>> values;
    std::vector<int> years;
    {
        Statement columns = statement(m_dialect.listColumnsQuery());
        columns.bind("name", table).exec();
        while (columns.next()) {
            const QString name = columns.textValue(0);
            if (isSeasonYear(name))
                years.push_back(name.toInt());
        }
    }
    if (years.empty())
        return values;
    QStringList selected{q(Spielernr)};
    std::vector<std::map<qint64, qint64> *> columns;
    for (int year : years) {
        selected << q(QString::number(year));
        // Pointers to map entries stay valid while further years are inserted, so they can be
        // collected here and filled later. Entry i belongs to result column i + 1, since column 0
        // is Spielernr: with 2003 and 2004 selected, column 2 goes to 2004.
        columns.push_back(&values[year]);
    }
    Statement query = statement(
        QStringLiteral("SELECT %1 FROM %2").arg(selected.join(QLatin1String(", ")), q(table)));
    query.exec();
    while (query.next()) {
        const qint64 player = query.intValue(0);
        for (std::size_t i = 0; i < columns.size(); ++i)
            (*columns[i])[player] = query.intValue(static_cast<int>(i) + 1);
    }
    return values;
}

// Reads one season's counters for all its players. The result of parseSeasonYear is dropped; the
// call checks the season before it becomes part of a table name. Columns are selected in the
// numeric order of PlayerStat, so values[i] holds the counter whose enum value is i.
std::vector<SiegeLetzterRow> TDatenmodul1::ReadPlayerStatsTable(const QString &season)
{
    parseSeasonYear(season);
    const std::size_t stats = SiegeLetzterRow().values.size();
    QStringList selected{q(Spielernr)};
    for (std::size_t i = 0; i < stats; ++i)
        selected << q(playerStatColumn(static_cast<PlayerStat>(i)));
    Statement query =
        statement(QStringLiteral("SELECT %1 FROM %2")
                      .arg(selected.join(QLatin1String(", ")), q(playerStatsTable(season))));
    query.exec();
    std::vector<SiegeLetzterRow> rows;
    while (query.next()) {
        SiegeLetzterRow row;
        row.spielerNr = query.intValue(0);
        for (std::size_t i = 0; i < stats; ++i)
            row.values[i] = query.intValue(static_cast<int>(i) + 1);
        rows.push_back(row);
    }
    return rows;
}

// Returns the stored match day by season year. If a season has several rows, the one read last
// wins.
std::map<int, int> TDatenmodul1::ReadLastMatchdays()
{
    std::map<int, int> matchdays;
    Statement query = statement(
        QStringLiteral("SELECT %1, %2 FROM %3").arg(q(saison), q(Spieltag), q(letzteBerechnung)));
    query.exec();
    while (query.next()) {
        const QString season = query.textValue(0);
        // A row that names no season belongs to no season table.
        if (isSeasonYear(season))
            matchdays[season.toInt()] = checkedNarrow<qint32>(query.intValue(1), "Spieltag");
    }
    return matchdays;
}

} // namespace orbisk
