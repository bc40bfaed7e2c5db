#include "store/Schema.h"

#include "store/SqlDialect.h"

#include <QStringList>

namespace orbisk::schema {

QString matchdayColumn(int matchday)
{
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

QString createSeasonTable(const SqlDialect &d, const QString &season)
{
    QStringList columns{d.autoIncrementKey(lftNr), d.quote(Spielernr) + QLatin1String(" INTEGER")};
    for (int day = 1; day <= 34; ++day)
        columns << d.quote(matchdayColumn(day)) + QLatin1String(" INTEGER");
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(d.quote(season), columns.join(QLatin1String(", ")));
}

QString createDayListTable(const SqlDialect &d, const QString &table)
{
    return QStringLiteral("CREATE TABLE %1 (%2 INTEGER, %3 INTEGER, %4 INTEGER)")
        .arg(d.quote(table), d.quote(Spieltag), d.quote(Spielernr), d.quote(Punkte));
}

QString createPlayerStatsTable(const SqlDialect &d, const QString &season)
{
    QStringList columns{d.quote(Spielernr) + QLatin1String(" INTEGER PRIMARY KEY")};
    for (const char *name : {"Tagessieg", "Tagesletzter", "Gesamtfuehrend", "Gesamtletzter",
                             "Zahlender", "Bestwert", "Badwert", "Platz", "Schnapszahl"})
        columns << d.quote(QLatin1String(name)) + QLatin1String(" INTEGER");
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(d.quote(playerStatsTable(season)), columns.join(QLatin1String(", ")));
}

QString createSpielernrIndex(const SqlDialect &d, const QString &table)
{
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
        .arg(d.quote(table + QLatin1String("_Spielernr")), d.quote(table), d.quote(Spielernr));
}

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
