/*
 * Renders a finished migration's report in two forms: one line of compact JSON and a German text.
 * Both go through the same parts in the same order: rows per table, what was left out, changed
 * names, and the check of the stored statistics. The JSON keeps its four top-level keys even when
 * a part is empty, while the text drops the section on names and the closing hint when there is
 * nothing to tell. Both read the report and leave it unchanged.
 */
#include "migrate/Migration.h"

#include "SeasonYear.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace orbisk {

QString MigrationReportToJson(const MigrationReport &report)
{
    QJsonObject tables;
    // QJsonObject sorts its keys, so the report's table order is lost here; the text form keeps
    // it.
    for (const auto &[name, rows] : report.tables)
        tables.insert(name, static_cast<qint64>(rows));
    QJsonArray names;
    for (const NameChange &change : report.namesChanged)
        names.append(QJsonObject{{QStringLiteral("spielernr"), change.spielerNr},
                                 {QStringLiteral("from"), change.from},
                                 {QStringLiteral("to"), change.to}});
    QJsonArray seasons;
    // A season that was not calculated gets null for "stored_equals_fresh", which keeps "nothing
    // to compare" apart from a false that means "differs".
    for (const SeasonCheck &check : report.seasons)
        seasons.append(QJsonObject{
            {QStringLiteral("season"), check.season},
            {QStringLiteral("calculated"), check.calculated},
            {QStringLiteral("stored_equals_fresh"),
             check.calculated ? QJsonValue(check.storedEqualsFresh) : QJsonValue()},
            {QStringLiteral("differences"), QJsonArray::fromStringList(check.differences)}});
    const QJsonObject root{{QStringLiteral("tables"), tables},
                           {QStringLiteral("left_out"), QJsonArray::fromStringList(report.leftOut)},
                           {QStringLiteral("names_changed"), names},
                           {QStringLiteral("seasons"), seasons}};
    // Compact output has no line breaks of its own, so the newline ends the single line that holds
    // the whole report.
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact)) +
           QLatin1Char('\n');
}

QString MigrationReportToText(const MigrationReport &report)
{
    QString text = QStringLiteral("Übernommene Zeilen je Tabelle:\n");
    for (const auto &[name, rows] : report.tables)
        text += QStringLiteral("  %1: %2\n").arg(name, QString::number(rows));
    text += report.leftOut.isEmpty() ? QStringLiteral("Nicht übernommen: nichts\n")
                                     : QStringLiteral("Nicht übernommen: %1\n")
                                           .arg(report.leftOut.join(QLatin1String(", ")));
    if (!report.namesChanged.empty()) {
        text += QStringLiteral("Geänderte Namen (Steuerzeichen zu Leerzeichen):\n");
        // One arg call fills all three places at once. With chained calls a "%2" inside a player's
        // old name would be taken for a placeholder.
        for (const NameChange &change : report.namesChanged)
            text += QStringLiteral("  Spieler %1: „%2“ → „%3“\n")
                        .arg(QString::number(change.spielerNr), change.from, change.to);
    }
    // Counts the seasons that were calculated and differ; at 0 the advice to recalculate is left
    // out.
    int differing = 0;
    text += QStringLiteral("Gespeicherte Statistik je Saison:\n");
    for (const SeasonCheck &check : report.seasons) {
        const QString caption = seasonCaption(check.season.toInt());
        if (!check.calculated) {
            text += QStringLiteral("  %1: nicht berechnet\n").arg(caption);
            continue;
        }
        if (check.storedEqualsFresh) {
            text += QStringLiteral("  %1: wie neu berechnet\n").arg(caption);
            continue;
        }
        ++differing;
        text += QStringLiteral("  %1: weicht von einer neuen Berechnung ab\n").arg(caption);
        for (const QString &difference : check.differences)
            text += QStringLiteral("    %1\n").arg(difference);
    }
    if (differing > 0)
        text += QStringLiteral("%1 Saison(s) weichen ab; „orbisk-cli calc --all“ (im Fenster "
                               "„Berechnung für alle Saisons“) berechnet alle neu.\n")
                    .arg(differing);
    return text;
}

} // namespace orbisk
