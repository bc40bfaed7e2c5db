// The preview's change list written out for orbisk-cli import --dry-run.
#include "import/ImportPreview.h"

#include "SeasonYear.h"
#include "TerminalText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace orbisk {
namespace {

// The names are values of "kind" in the JSON output, so a program that reads it depends on their
// spelling. The switch has no default, which lets a compiler warn about an enumerator without a
// case; a value outside the enumeration ends in the empty string.
QString warningKindName(ImportWarningKind kind)
{
    switch (kind) {
    case ImportWarningKind::CalculatedDaysChanged:
        return QStringLiteral("calculatedDaysChanged");
    case ImportWarningKind::PlayerMissing:
        return QStringLiteral("playerMissing");
    case ImportWarningKind::LastMatchdayDown:
        return QStringLiteral("lastMatchdayDown");
    case ImportWarningKind::NameLikeStored:
        return QStringLiteral("nameLikeStored");
    }
    return {};
}

// Joins one row's corrections into a single line, in their given order: two of them give "Spieltag
// 3: 4 → 6, Spieltag 5: 0 → 2". Without corrections the result is empty, so ImportPreviewToText
// asks for it only when there are some.
QString correctionsText(const PreviewRow &row)
{
    QStringList days;
    for (const PointsCorrection &c : row.corrections)
        days << QStringLiteral("Spieltag %1: %2 → %3")
                    .arg(QString::number(c.matchday), QString::number(c.stored),
                         QString::number(c.imported));
    return days.join(QStringLiteral(", "));
}

} // namespace

// Sorts the rows into four arrays in one pass and then assembles the object. A row can stand in
// several arrays, as the tests for corrections and for moved are independent of its kind: a kept
// player with new points in another row appears under both "changedPoints" and "movedRows".
QString ImportPreviewToJson(const ImportPreview &preview)
{
    QJsonArray added;
    QJsonArray missing;
    QJsonArray changed;
    QJsonArray moved;
    int workbookRows = 0;
    for (const PreviewRow &row : preview.rows) {
        // Missing players stand only in the stored season, so "rows" counts just what the workbook
        // holds: 20 preview rows with 2 missing give 18.
        workbookRows += row.kind == PreviewRowKind::Missing ? 0 : 1;
        if (row.kind == PreviewRowKind::New) {
            // A new row may belong to a player the league already knows; only number 0 marks one
            // who is new to the league as well.
            added.append(QJsonObject{{QStringLiteral("name"), row.name},
                                     {QStringLiteral("row"), row.importedRow},
                                     {QStringLiteral("newToLeague"), row.spielerNr == 0}});
        } else if (row.kind == PreviewRowKind::Missing) {
            // A missing player has no place in the workbook, so "row" is the stored row here,
            // while it is the imported row for new and changed players.
            missing.append(QJsonObject{{QStringLiteral("name"), row.name},
                                       {QStringLiteral("spielernr"), row.spielerNr},
                                       {QStringLiteral("row"), row.storedRow}});
        }
        if (!row.corrections.empty()) {
            QJsonArray days;
            for (const PointsCorrection &c : row.corrections)
                days.append(QJsonObject{{QStringLiteral("matchday"), c.matchday},
                                        {QStringLiteral("stored"), c.stored},
                                        {QStringLiteral("new"), c.imported}});
            changed.append(QJsonObject{{QStringLiteral("name"), row.name},
                                       {QStringLiteral("spielernr"), row.spielerNr},
                                       {QStringLiteral("row"), row.importedRow},
                                       {QStringLiteral("matchdays"), days}});
        }
        if (row.moved)
            moved.append(QJsonObject{{QStringLiteral("name"), row.name},
                                     {QStringLiteral("spielernr"), row.spielerNr},
                                     {QStringLiteral("from"), row.storedRow},
                                     {QStringLiteral("to"), row.importedRow}});
    }
    QJsonArray warnings;
    for (const ImportWarning &warning : preview.warnings)
        warnings.append(QJsonObject{{QStringLiteral("kind"), warningKindName(warning.kind)},
                                    {QStringLiteral("text"), warning.text}});

    // QJsonObject keeps its keys sorted, so the order written here does not decide the order in
    // the output.
    const QJsonObject object{
        {QStringLiteral("season"), preview.season},
        {QStringLiteral("workbook"), preview.workbook},
        {QStringLiteral("seasonExists"), preview.seasonExists},
        {QStringLiteral("summary"), ImportPreviewSummary(preview)},
        {QStringLiteral("rows"), workbookRows},
        {QStringLiteral("lastMatchday"),
         QJsonObject{{QStringLiteral("before"), preview.lastMatchdayBefore},
                     {QStringLiteral("after"), preview.lastMatchdayAfter}}},
        {QStringLiteral("calculatedMatchday"), preview.calculatedMatchday},
        {QStringLiteral("needsCalculation"), preview.needsCalculation},
        {QStringLiteral("newPlayers"), added},
        {QStringLiteral("missingPlayers"), missing},
        {QStringLiteral("changedPoints"), changed},
        {QStringLiteral("movedRows"), moved},
        {QStringLiteral("warnings"), warnings},
    };
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// Writes the heading, the summary and the last match day first, then one block per kind of change
// and the warnings last. The lines are collected before anything is printed, because one row can
// add to several blocks.
QString ImportPreviewToText(const ImportPreview &preview)
{
    // Stored names come from the database unchecked: nothing of them acts on the terminal.
    QString text = QStringLiteral("Vorschau: Import der Saison %1 aus %2 (nichts geschrieben)\n")
                       .arg(seasonCaption(preview.year), TerminalSafeText(preview.workbook));
    text += ImportPreviewSummary(preview) + QLatin1Char('\n');
    text += QStringLiteral("Letzter Spieltag: %1 → %2")
                .arg(QString::number(preview.lastMatchdayBefore),
                     QString::number(preview.lastMatchdayAfter));
    // A calculated match day of 0 adds nothing to the line; the line break follows in either case.
    if (preview.calculatedMatchday > 0)
        text += QStringLiteral(" (berechnet bis Spieltag %1)")
                    .arg(QString::number(preview.calculatedMatchday));
    text += QLatin1Char('\n');

    // One section per kind of change, listed only when it has entries.
    const auto section = [&text](const QString &title, const QStringList &lines) {
        // Without this test a kind of change that did not occur would still print its title.
        if (lines.isEmpty())
            return;
        text += title + QStringLiteral(":\n");
        for (const QString &line : lines)
            text += QStringLiteral("  ") + line + QLatin1Char('\n');
    };
    QStringList added;
    QStringList missing;
    QStringList changed;
    QStringList moved;
    for (const PreviewRow &row : preview.rows) {
        // The name is filtered once here, and the four lists below use only this copy. It is
        // passed to arg() together with the numbers as strings, which replaces all places in one
        // pass: a name that contains "%2" is left as it is.
        const QString name = TerminalSafeText(row.name);
        if (row.kind == PreviewRowKind::New)
            added << (row.spielerNr == 0 ? QStringLiteral("%1 (Zeile %2, neu in der Liga)")
                                               .arg(name, QString::number(row.importedRow))
                                         : QStringLiteral("%1 (Zeile %2)")
                                               .arg(name, QString::number(row.importedRow)));
        else if (row.kind == PreviewRowKind::Missing)
            missing << QStringLiteral("%1 (Zeile %2)").arg(name, QString::number(row.storedRow));
        // As in the JSON, this test and the one for moved stand apart from the kind, so a row may
        // be listed twice.
        if (!row.corrections.empty())
            changed << QStringLiteral("%1: %2").arg(name, correctionsText(row));
        if (row.moved)
            moved << QStringLiteral("%1: Zeile %2 → %3")
                         .arg(name, QString::number(row.storedRow),
                              QString::number(row.importedRow));
    }
    section(QStringLiteral("Neue Spieler"), added);
    section(QStringLiteral("Fehlende Spieler"), missing);
    section(QStringLiteral("Geänderte Punkte"), changed);
    section(QStringLiteral("Verschobene Zeilen"), moved);
    QStringList warnings;
    // The warning texts pass through the same filter as the names before they reach the terminal.
    for (const ImportWarning &warning : preview.warnings)
        warnings << TerminalSafeText(warning.text);
    section(QStringLiteral("Warnungen"), warnings);
    return text;
}

} // namespace orbisk
