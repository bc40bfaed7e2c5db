#pragma once

#include <QString>
#include <QStringList>

namespace orbisk {

class SqlDialect;

// The league's table and column names, spelled once. SQLite compares names without regard to
// case; PostgreSQL keeps the case of these quoted names, so every statement uses these spellings.
namespace schema {
inline const QString Spieler = QStringLiteral("Spieler");
inline const QString SpielerNr = QStringLiteral("SpielerNr");
inline const QString Spielername = QStringLiteral("Spielername");
inline const QString Spielervorname = QStringLiteral("Spielervorname");
inline const QString Spielernr = QStringLiteral("Spielernr");
inline const QString lftNr = QStringLiteral("lftNr");
inline const QString StatistikPlatz = QStringLiteral("StatistikPlatz");
inline const QString StatistikPunkte = QStringLiteral("StatistikPunkte");
inline const QString Sieger = QStringLiteral("Sieger");
inline const QString Weltherrschaft = QStringLiteral("Weltherrschaft");
inline const QString WeltherrschaftSpielerNr = QStringLiteral("spielerNr");
inline const QString letzteBerechnung = QStringLiteral("letzteBerechnung");
inline const QString saison = QStringLiteral("saison");
inline const QString punkte = QStringLiteral("punkte");
inline const QString Spieltag = QStringLiteral("Spieltag");
inline const QString Punkte = QStringLiteral("Punkte");
inline const QString Datum = QStringLiteral("Datum");

// "Spieltag01" … "Spieltag34".
QString matchdayColumn(int matchday);
QString dayWinnersTable(const QString &season);  // "2004Tagessieger"
QString dayLosersTable(const QString &season);   // "2004Tagesletzter"
QString playerStatsTable(const QString &season); // "2004Siege_Letzter"

// The columns of a season's Tagessieger/Tagesletzter tables and of its Siege_Letzter table,
// whose first column is its key.
QStringList dayListColumns();
QStringList playerStatsColumns();

// CREATE TABLE statements.
QString createSeasonTable(const SqlDialect &dialect, const QString &season);
// A table of INTEGER columns, the first of them its primary key when `firstIsKey`.
QString createIntegerTable(const SqlDialect &dialect, const QString &table,
                           const QStringList &columns, bool firstIsKey);
QString createDayListTable(const SqlDialect &dialect, const QString &table);
QString createPlayerStatsTable(const SqlDialect &dialect, const QString &season);
// The index on Spielernr of StatistikPunkte or StatistikPlatz, created when missing: each season's
// column is written player by player.
QString createSpielernrIndex(const SqlDialect &dialect, const QString &table);
// The fixed tables a new league database needs, one statement each.
QStringList createFixedTables(const SqlDialect &dialect);
} // namespace schema

} // namespace orbisk
