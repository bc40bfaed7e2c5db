/*
 * Builds the names and CREATE statements of the league's tables as text; nothing is executed here.
 * Each season has its own tables, whose names start with the season, while a fixed set is shared
 * by the whole league. The SqlDialect supplies quoting and the auto-increment key, and the column
 * lists feed the table builders.
 */
#include "store/Schema.h"

#include "store/SqlDialect.h"

#include <QStringList>

namespace orbisk::schema {

QString matchdayColumn(int matchday)
{
    // Pads to two digits, so 7 gives Spieltag07 and 12 gives Spieltag12, and the names sort in
    // matchday order.
    return QStringLiteral("Spieltag%1").arg(matchday, 2, 10, QLatin1Char('0'));
}

QString dayWinnersTable(const QString &season)
{
    return season + QLatin1String("Tagessieger");
}

QString dayLosersTable(const QString &season)
{
    return season + QLatin1String("Tagesletzter");
}

QString playerStatsTable(const QString &season)
{
    return season + QLatin1String("Siege_Letzter");
}

// One row holds a player's whole season, with one column for each of the 34 matchdays beside the
// key and the player number.
QString createSeasonTable(const SqlDialect &d, const QString &season)
{
    QStringList columns{d.autoIncrementKey(lftNr), d.quote(Spielernr) + QLatin1String(" INTEGER")};
    for (int day = 1; day <= 34; ++day)
        columns << d.quote(matchdayColumn(day)) + QLatin1String(" INTEGER");
    // Passing both texts to one arg() call fills the places in a single pass, so a percent sign in
    // a name is not taken for a placeholder.
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(d.quote(season), columns.join(QLatin1String(", ")));
}

QStringList dayListColumns()
{
    return {Spieltag, Spielernr, Punkte};
}

QStringList playerStatsColumns()
{
    QStringList columns{Spielernr};
    for (const char *name : {"Tagessieg", "Tagesletzter", "Gesamtfuehrend", "Gesamtletzter",
                             "Zahlender", "Bestwert", "Badwert", "Platz", "Schnapszahl"})
        columns << QLatin1String(name);
    return columns;
}

QString createIntegerTable(const SqlDialect &d, const QString &table, const QStringList &columns,
                           bool firstIsKey)
{
    QStringList defined;
    // The list is still empty only while the first column is being built, so at most that column
    // becomes the primary key.
    for (const QString &column : columns)
        defined << d.quote(column) + (defined.isEmpty() && firstIsKey
                                          ? QLatin1String(" INTEGER PRIMARY KEY")
                                          : QLatin1String(" INTEGER"));
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(d.quote(table), defined.join(QLatin1String(", ")));
}

QString createDayListTable(const SqlDialect &d, const QString &table)
{
    // No key here: Spieltag comes first and may repeat, so several players can share a matchday.
    return createIntegerTable(d, table, dayListColumns(), false);
}

QString createPlayerStatsTable(const SqlDialect &d, const QString &season)
{
    // Spielernr comes first in the list and becomes the key, which limits the table to one row per
    // player.
    return createIntegerTable(d, playerStatsTable(season), playerStatsColumns(), true);
}

QString createSpielernrIndex(const SqlDialect &d, const QString &table)
{
    // The index name includes the table name, so indexes of different tables don't collide. Unlike
    // the CREATE TABLE statements, this one can be repeated without failing.
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
        .arg(d.quote(table + QLatin1String("_Spielernr")), d.quote(table), d.quote(Spielernr));
}

// One statement per list entry; they fail on tables that already exist, so they suit a database
// that has none of them yet.
QStringList createFixedTables(const SqlDialect &d)
{
    const QString integer = QStringLiteral(" INTEGER");
    const QString text = QStringLiteral(" TEXT");
    return {
        QStringLiteral("CREATE TABLE %1 (%2, %3, %4)")
            .arg(d.quote(Spieler), d.autoIncrementKey(SpielerNr), d.quote(Spielername) + text,
                 d.quote(Spielervorname) + text),
        QStringLiteral("CREATE TABLE %1 (%2)")
            .arg(d.quote(StatistikPlatz), d.quote(Spielernr) + integer),
        QStringLiteral("CREATE TABLE %1 (%2)")
            .arg(d.quote(StatistikPunkte), d.quote(Spielernr) + integer),
        QStringLiteral("CREATE TABLE %1 (%2, %3, %4)")
            .arg(d.quote(Sieger), d.quote(saison) + text, d.quote(Spielernr) + integer,
                 d.quote(punkte) + integer),
        QStringLiteral("CREATE TABLE %1 (%2, %3)")
            .arg(d.quote(Weltherrschaft), d.quote(saison) + text,
                 d.quote(WeltherrschaftSpielerNr) + integer),
        QStringLiteral("CREATE TABLE %1 (%2, %3, %4)")
            .arg(d.quote(letzteBerechnung), d.quote(saison) + text, d.quote(Spieltag) + integer,
                 d.quote(Datum) + text),
    };
}

} // namespace orbisk::schema
