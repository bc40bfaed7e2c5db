/*
 * Takes a league over from an Access database and prints a report about it. runMigrate gathers the
 * switches in MigrationOptions, checks the arguments and leaves the copying to
 * MigrateAccessLeagueInto. The report it returns is printed as JSON or text.
 */
#include "Command.h"
#include "TerminalProgress.h"

#include "Error.h"
#include "migrate/Migration.h"

namespace orbisk::cli {

static int runMigrate(Context &context)
{
    const QString from = context.takeOption(QStringLiteral("--from"));
    MigrationOptions options;
    options.replace = context.takeFlag(QStringLiteral("--replace"));
    options.cleanNames = context.takeFlag(QStringLiteral("--clean-names"));
    const QString format = context.takeOption(QStringLiteral("--format"));
    context.expectNoMoreArgs();
    // This and the format check come before the migration starts, so a wrong argument cannot
    // surface after the league has been replaced.
    if (from.isEmpty())
        throw Error(Error::Kind::Input, QStringLiteral("migrate braucht --from DATEI.mdb."));
    if (!format.isEmpty() && format != QLatin1String("json") && format != QLatin1String("text"))
        throw Error(
            Error::Kind::Input,
            QStringLiteral("Unbekanntes Format „%1“; möglich sind json und text.").arg(format));
    TerminalProgress progress;
    // Gets the path of the target and not an open store, unlike the commands that call openStore
    // themselves.
    const MigrationReport report =
        MigrateAccessLeagueInto(context.databasePath(), from, options, &progress);
    // Without --format the comparison fails on the empty string and the text report is printed.
    context.out << (format == QLatin1String("json") ? MigrationReportToJson(report)
                                                    : MigrationReportToText(report));
    return 0;
}

static Registration migrate(
    "migrate",
    "migrate --from DATEI.mdb [--replace] [--clean-names] [--format text|json]\n"
    "die Liga aus ihrer alten Access-Datenbank übernehmen\n"
    "Kopiert Spieler, alle Saisontabellen mit ihren Statistiktabellen, StatistikPlatz, "
    "StatistikPunkte, Sieger, Weltherrschaft und letzteBerechnung in einem Schritt in die Liga "
    "(eine neue Datenbank wird angelegt). Eine Liga mit Spielern oder Saisons wird nur mit "
    "--replace ersetzt. Mit --clean-names werden Steuerzeichen in Namen zu Leerzeichen. Der "
    "Bericht nennt die Zeilen je Tabelle, die nicht übernommenen Tabellen, geänderte Namen und "
    "je berechneter Saison, ob ihre gespeicherte Statistik einer neuen Berechnung gleicht; "
    "geändert wird dabei nichts (das tut calc --all).",
    runMigrate);

} // namespace orbisk::cli
