#include "Command.h"

#include "DemoPictures.h"
#include "Error.h"
#include "TerminalProgress.h"
#include "calc/Calculation.h"
#include "demo/DemoLeague.h"
#include "league/HonoursSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace orbisk::cli {

static int runDemo(Context &context)
{
    DemoOptions options;
    if (const QString v = context.takeOption(QStringLiteral("--seasons")); !v.isEmpty())
        options.seasons = Context::toInt(QStringLiteral("--seasons"), v);
    if (const QString v = context.takeOption(QStringLiteral("--players")); !v.isEmpty())
        options.players = Context::toInt(QStringLiteral("--players"), v);
    if (const QString v = context.takeOption(QStringLiteral("--first-year")); !v.isEmpty())
        options.firstYear = Context::toInt(QStringLiteral("--first-year"), v);
    if (const QString v = context.takeOption(QStringLiteral("--seed")); !v.isEmpty())
        options.seed = static_cast<quint32>(Context::toInt(QStringLiteral("--seed"), v));
    context.expectNoMoreArgs();

    // Never write a demo over a league that exists.
    if (QFileInfo::exists(context.databasePath()) && QFileInfo(context.databasePath()).size() > 0)
        throw Error(Error::Kind::Input,
                    QStringLiteral("%1 gibt es schon; eine Demo-Liga braucht einen leeren Ort.")
                        .arg(context.databasePath()));

    TerminalProgress progress;
    DemoLeague league;
    QString workbook;
    {
        auto store = context.openStore(TDatenmodul1::OpenMode::Create);
        try {
            league = CreateDemoLeague(*store, options, &progress);
            // So the demo shows statistics from the start.
            RunAllCalculations(*store, &progress);
            // The newest season, six match days further, waiting in the import folder.
            const int newest = league.years.back();
            if (options.newestSeasonMatchday < 34)
                workbook = DemoWorkbookCsv(
                    *store, newest, std::min(34, options.newestSeasonMatchday + 6), options.seed);
        } catch (...) {
            store.reset();
            QFile::remove(context.databasePath());
            throw;
        }
    }

    const QString leagueDir = context.leaguePath(QString());
    QDir(leagueDir).mkpath(QStringLiteral("ini"));
    QDir(leagueDir).mkpath(QStringLiteral("import"));
    {
        QSettings ini(context.leaguePath(QStringLiteral("ini/orbisk.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Import/Verzeichnis"),
                     QDir(leagueDir).absoluteFilePath(QStringLiteral("import")));
        ini.setValue(QStringLiteral("Datenbank/Verbindung"), QStringLiteral("database/orbisk.db"));
        ini.sync();
    }
    writeHonoursSettings(leagueDir, DemoHonoursSettings(league));
    WriteDemoPictures(leagueDir, league.members, league.years, league.weltherrschaft);
    if (!workbook.isEmpty()) {
        QFile file(
            context.leaguePath(QStringLiteral("import/kicker%1.csv").arg(league.years.back())));
        if (!file.open(QIODevice::WriteOnly) || file.write(workbook.toUtf8()) < 0)
            throw Error(Error::Kind::File,
                        QStringLiteral("%1 lässt sich nicht schreiben.").arg(file.fileName()));
    }

    context.out << "Demo-Liga angelegt: " << league.years.size() << " Saisons, "
                << league.members.size() << " Mitglieder, in " << QDir(leagueDir).absolutePath()
                << '\n';
    return 0;
}

static Registration demo("demo",
                         "demo [--seasons N] [--players M] [--first-year Y] [--seed S]\n"
                         "                                        eine Demo-Liga anlegen\n"
                         "Legt im Liga-Ordner eine erfundene Liga an (Vorgabe: 6 Saisons ab 2019, "
                         "30 Plätze), berechnet sie und legt die neueste Saison sechs Spieltage "
                         "weiter als Arbeitsmappe in den Import-Ordner. Eine bestehende Liga "
                         "bleibt unberührt.",
                         runDemo, true);

} // namespace orbisk::cli
