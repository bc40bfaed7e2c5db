/*
 * Brings a season's day points from its workbook into the database, or shows what would change.
 * runImport checks the options, finds the workbook and has readSeasonImport make a plan from store
 * and workbook. The same plan then goes either to previewSeasonImport or to writeSeasonImport, so
 * a dry run describes what a real run would be given.
 */
#include "Command.h"
#include "TerminalProgress.h"

#include "Error.h"
#include "SeasonYear.h"
#include "import/ImportPreview.h"
#include "import/ImportSettings.h"
#include "import/SeasonImport.h"

namespace orbisk::cli {

static int runImport(Context &context)
{
    const QString season = context.takeOption(QStringLiteral("--season"));
    QString workbook = context.takeOption(QStringLiteral("--workbook"));
    const bool dryRun = context.takeFlag(QStringLiteral("--dry-run"));
    const QString format = context.takeOption(QStringLiteral("--format"));
    context.expectNoMoreArgs();
    if (season.isEmpty())
        throw Error(Error::Kind::Input, QStringLiteral("import braucht --season JAHR."));
    // A format chooses how the preview is printed; a real import has one fixed closing line, so
    // the option is refused there instead of being ignored.
    if (!format.isEmpty() && !dryRun)
        throw Error(Error::Kind::Input, QStringLiteral("--format gilt nur mit --dry-run."));
    if (!format.isEmpty() && format != QLatin1String("json") && format != QLatin1String("text"))
        throw Error(
            Error::Kind::Input,
            QStringLiteral("Unbekanntes Format „%1“; möglich sind json und text.").arg(format));
    // The year names a table and a file: checked before either is looked at.
    const int year = parseSeasonYear(season);
    // A path from --workbook is used as given; the search in the league folder happens only
    // without one.
    if (workbook.isEmpty())
        workbook = findSeasonWorkbook(context.leaguePath(QString()), year);

    auto store = context.openStore();
    const SeasonImportPlan plan = readSeasonImport(*store, season, workbook);
    // The dry run returns from inside this block, before writeSeasonImport can be reached.
    if (dryRun) {
        const ImportPreview preview = previewSeasonImport(*store, plan);
        // An absent --format is an empty string here and so falls to the text form.
        context.out << (format == QLatin1String("json") ? ImportPreviewToJson(preview)
                                                        : ImportPreviewToText(preview));
        return 0;
    }
    TerminalProgress progress;
    const SeasonImportResult result = writeSeasonImport(*store, plan, progress);
    // workbook names the file actually used, which matters when it was found by the search and not
    // typed.
    context.out << "Saison " << result.season << " importiert aus " << workbook << ": "
                << result.rows << " Spielerzeilen, " << result.newPlayers
                << " neue Spieler, letzter Spieltag " << result.lastMatchday << '\n';
    return 0;
}

static Registration import(
    "import",
    "import --season JAHR [--workbook DATEI] [--dry-run [--format json|text]]\n"
    "die Tagespunkte einer Saison aus ihrer Arbeitsmappe übernehmen\n"
    "Liest die Arbeitsmappe (Vorgabe: kicker<JAHR> im Import-Ordner) und ersetzt die Saison in "
    "einem Schritt. Mit --dry-run zeigt es nur, was sich ändern würde (neue und fehlende "
    "Spieler, geänderte Punkte, letzter Spieltag, verschobene Zeilen, Warnungen), und schreibt "
    "nichts.",
    runImport);

} // namespace orbisk::cli
