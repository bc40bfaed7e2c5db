// Reads of the player page and writers of the honours tables; each takes its season as an
// argument and leaves CurrentSeasonTable alone.
#include "store/Datenmodul.h"

#include "Error.h"
#include "SeasonYear.h"
#include "store/Schema.h"
#include "store/Statement.h"

namespace orbisk {

using namespace schema;

// Reads a player's counters with gaps kept visible: an empty cell, or one that is not a number,
// becomes an empty optional. ReadPlayerStat instead puts a fixed number in place of a missing row.
// A player without a row gets the PlayerStatRow as it is built by default.
PlayerStatRow TDatenmodul1::ReadPlayerStatRow(int spielerNr, const QString &season)
{
    parseSeasonYear(season);
    QStringList columns;
    for (int i = 0; i < kPlayerStatCount; ++i)
        columns << q(playerStatColumn(static_cast<PlayerStat>(i)));
    Statement query = statement(
        QStringLiteral("SELECT %1 FROM %2 WHERE (%3 = :parSpielernr)")
            .arg(columns.join(QLatin1String(", ")), q(playerStatsTable(season)), q(Spielernr)));
    query.bind("parSpielernr", spielerNr).exec();
    PlayerStatRow row;
    while (query.next()) {
        for (int i = 0; i < kPlayerStatCount; ++i) {
            const QVariant value = query.value(i);
            // The conversion also yields 0 when it fails, so ok is needed to tell a stored 0 from
            // a value that could not be read.
            bool ok = false;
            const qint64 number = value.toLongLong(&ok);
            row[static_cast<std::size_t>(i)] =
                value.isNull() || !ok ? std::nullopt : std::optional<qint64>(number);
        }
    }
    return row;
}

// Returns one player's value for each season column of the table, keyed by year. The query filters
// on one Spielernr; ReadSeasonColumns is the counterpart that reads all players at once.
std::map<int, qint64> TDatenmodul1::ReadPlayerSeasonColumns(const QString &table, int spielerNr)
{
    if (table != StatistikPunkte && table != StatistikPlatz)
        throw Error(Error::Kind::Database,
                    QStringLiteral("%1 ist keine Tabelle mit Saisonspalten.").arg(table));
    std::map<int, qint64> values;
    std::vector<int> years; // in the order they are selected
    QStringList selected;
    {
        Statement columns = statement(m_dialect.listColumnsQuery());
        columns.bind("name", table).exec();
        while (columns.next()) {
            const QString name = columns.textValue(0);
            if (isSeasonYear(name)) {
                years.push_back(name.toInt());
                selected << q(name);
            }
        }
    }
    // The zeros go in before the row is read, so a player without a row still gets an entry for
    // each season.
    for (int year : years)
        values[year] = 0;
    if (years.empty())
        return values;
    Statement query =
        statement(QStringLiteral("SELECT %1 FROM %2 WHERE (%3 = :parSpielernr)")
                      .arg(selected.join(QLatin1String(", ")), q(table), q(Spielernr)));
    query.bind("parSpielernr", spielerNr).exec();
    while (query.next()) {
        // Spielernr is not among the selected columns here, so result column i belongs directly to
        // years[i], without the shift by one that ReadSeasonColumns needs.
        for (std::size_t i = 0; i < years.size(); ++i)
            values[years[i]] = query.intValue(static_cast<int>(i));
    }
    return values;
}

// Replaces the season's holder by deleting and then inserting. The outer transaction joins the two
// steps, so a failed insert does not leave the season without its former holder.
// ClearWeltherrschaft opens its own transaction inside this one.
void TDatenmodul1::StoreWeltherrschaft(const QString &season, int spielerNr)
{
    parseSeasonYear(season);
    Transaction transaction(*this);
    ClearWeltherrschaft(season);
    statement(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (:parsaison, :parspielernr)")
                  .arg(q(Weltherrschaft), q(saison), q(WeltherrschaftSpielerNr)))
        .bind("parsaison", season)
        .bind("parspielernr", spielerNr)
        .exec();
    transaction.commit();
}

// Removes all rows of the season. A season without a holder is no error, which lets
// StoreWeltherrschaft call this without asking first.
void TDatenmodul1::ClearWeltherrschaft(const QString &season)
{
    parseSeasonYear(season);
    Transaction transaction(*this);
    statement(
        QStringLiteral("DELETE FROM %1 WHERE (%2 = :parsaison)").arg(q(Weltherrschaft), q(saison)))
        .bind("parsaison", season)
        .exec();
    transaction.commit();
}

} // namespace orbisk
