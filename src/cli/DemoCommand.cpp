/*
 * Creates an invented league in the league folder and reports its size. Options that are given
 * replace single fields of DemoOptions, the leftovers are rejected, and only then does
 * WriteDemoLeagueFolder do the work.
 */
#include "Command.h"

#include "TerminalProgress.h"
#include "demofolder/DemoFolder.h"

#include <QDir>

namespace orbisk::cli {

static int runDemo(Context &context)
{
    DemoOptions options;
    // An absent option leaves the field at the default set in DemoOptions. The variable lives only
    // within its if, so the four blocks can share one name.
    if (const QString v = context.takeOption(QStringLiteral("--seasons")); !v.isEmpty())
        options.seasons = Context::toInt(QStringLiteral("--seasons"), v);
    if (const QString v = context.takeOption(QStringLiteral("--players")); !v.isEmpty())
        options.players = Context::toInt(QStringLiteral("--players"), v);
    if (const QString v = context.takeOption(QStringLiteral("--first-year")); !v.isEmpty())
        options.firstYear = Context::toInt(QStringLiteral("--first-year"), v);
    // The value is read as an int and then made unsigned, so a negative seed is accepted and
    // wraps: -1 becomes 4294967295.
    if (const QString v = context.takeOption(QStringLiteral("--seed")); !v.isEmpty())
        options.seed = static_cast<quint32>(Context::toInt(QStringLiteral("--seed"), v));
    context.expectNoMoreArgs();

    TerminalProgress progress;
    // The empty path yields the league folder itself. The database path is passed separately
    // because --database may point outside that folder.
    const QString leagueDir = context.leaguePath(QString());
    const DemoLeague league =
        WriteDemoLeagueFolder(leagueDir, context.databasePath(), options, &progress);
    context.out << "Demo-Liga angelegt: " << league.years.size() << " Saisons, "
                << league.members.size() << " Mitglieder, in " << QDir(leagueDir).absolutePath()
                << '\n';
    return 0;
}

static Registration demo("demo",
                         "demo [--seasons N] [--players M] [--first-year Y] [--seed S]\n"
                         "eine Demo-Liga anlegen\n"
                         "Legt im Liga-Ordner eine erfundene Liga an (Vorgabe: 6 Saisons ab 2019, "
                         "30 Plätze), berechnet sie und legt die neueste Saison sechs Spieltage "
                         "weiter als Arbeitsmappe in den Import-Ordner. Eine bestehende Liga "
                         "bleibt unberührt.",
                         runDemo, true);

} // namespace orbisk::cli
