// orbisk-cli site --out DIR: the whole league as a static web site.
#include "Command.h"
#include "TerminalProgress.h"

#include "Error.h"
#include "site/SiteWriter.h"

#include <QDir>

namespace orbisk::cli {

static int runSite(Context &context)
{
    const QString out = context.takeOption(QStringLiteral("--out"));
    context.expectNoMoreArgs();
    if (out.isEmpty())
        throw Error(Error::Kind::Input, QStringLiteral("site braucht --out ORDNER."));

    auto store = context.openStore();
    TerminalProgress progress;
    const SiteResult result = WriteSite(*store, context.leaguePath(QString()), out, &progress);
    // What was left out is told, not failed: the rest of the league is on the web.
    for (const QString &note : result.skipped)
        context.err << "Nicht enthalten: " << oneLine(note) << '\n';
    context.out << "Webseite geschrieben: " << result.pages << " Seiten, " << result.pictures
                << " Bilder, in " << QDir::toNativeSeparators(result.folder) << '\n';
    return 0;
}

static Registration site("site",
                         "site --out ORDNER\n"
                         "die ganze Liga als statische Webseite schreiben\n"
                         "Schreibt jede Ansicht jeder Saison, die ewigen Tabellen, die "
                         "Spielerseiten, die Ahnengallerie, die Weltherrschaft und das Regelwerk "
                         "als Seiten mit Bildern in einen neuen Ordner und ersetzt die alte "
                         "Webseite erst, wenn alles geschrieben ist.",
                         runSite);

} // namespace orbisk::cli
