#include "Command.h"
#include "TerminalProgress.h"

#include "Error.h"
#include "import/ImportSettings.h"
#include "import/SeasonImport.h"
#include "store/SeasonYear.h"

namespace orbisk::cli {

static int runImport(Context &context)
{
    const QString season = context.takeOption(QStringLiteral("--season"));
    QString workbook = context.takeOption(QStringLiteral("--workbook"));
    context.expectNoMoreArgs();
    if (season.isEmpty())
        throw Error(Error::Kind::Input, QStringLiteral("import braucht --season JAHR."));
    // The year names a table and a file: checked before either is looked at.
    const int year = parseSeasonYear(season);
    if (workbook.isEmpty())
        workbook = findSeasonWorkbook(context.leaguePath(QString()), year);

    auto store = context.openStore();
    TerminalProgress progress;
    const SeasonImportResult result = importSeason(*store, season, workbook, progress);
    context.out << "Saison " << result.season << " importiert aus " << workbook << ": "
                << result.rows << " Spielerzeilen, " << result.newPlayers
                << " neue Spieler, letzter Spieltag " << result.lastMatchday << '\n';
    return 0;
}

static Registration import(
    "import",
    "import --season JAHR [--workbook DATEI]\n"
    "                                        die Tagespunkte einer Saison aus ihrer Arbeitsmappe "
    "übernehmen",
    runImport);

} // namespace orbisk::cli
