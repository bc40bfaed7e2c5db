/*
 * Builds a demo league in two stages: the database first, then the files around it. The store
 * lives only in the inner block, so it is closed before anything else is written. What the later
 * steps need leaves that block in two values: the DemoLeague with its years, members and title
 * holders, and the text of the workbook.
 */
#include "demofolder/DemoFolder.h"

#include "Error.h"
#include "calc/Calculation.h"
#include "demofolder/DemoPictures.h"
#include "league/HonoursSettings.h"
#include "store/Datenmodul.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace orbisk {

DemoLeague WriteDemoLeagueFolder(const QString &leagueDir, const QString &database,
                                 const DemoOptions &options, Progress *progress)
{
    // Never write a demo over a league that exists.
    if (QFileInfo::exists(database) && QFileInfo(database).size() > 0)
        throw Error(Error::Kind::Input,
                    QStringLiteral("%1 gibt es schon; eine Demo-Liga braucht einen leeren Ort.")
                        .arg(database));

    DemoLeague league;
    QString workbook;
    {
        auto store = TDatenmodul1::open(database, TDatenmodul1::OpenMode::Create);
        try {
            league = CreateDemoLeague(*store, options, progress);
            // So the demo shows statistics from the start.
            RunAllCalculations(*store, progress);
            // The newest season, six match days further, waiting in the import folder.
            const int newest = league.years.back();
            // From match day 20 the workbook reaches day 26, from day 30 it stops at 34. At 34 the
            // text stays empty, and the last step then writes no file.
            if (options.newestSeasonMatchday < 34)
                workbook = DemoWorkbookCsv(
                    *store, newest, std::min(34, options.newestSeasonMatchday + 6), options.seed);
        } catch (...) {
            // The store has to let go of the file first, because some platforms refuse to delete
            // an open one.
            store.reset();
            QFile::remove(database);
            throw;
        }
    }

    // Both folders are made up front, since QFile creates the workbook but not the folder it goes
    // into.
    const QDir dir(leagueDir);
    dir.mkpath(QStringLiteral("ini"));
    dir.mkpath(QStringLiteral("import"));
    {
        QSettings ini(dir.filePath(QStringLiteral("ini/orbisk.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Import/Verzeichnis"),
                     dir.absoluteFilePath(QStringLiteral("import")));
        ini.setValue(QStringLiteral("Datenbank/Verbindung"), QStringLiteral("database/orbisk.db"));
        ini.sync();
    }
    writeHonoursSettings(leagueDir, DemoHonoursSettings(league));
    WriteDemoPictures(leagueDir, league.members, league.years, league.weltherrschaft);
    if (!workbook.isEmpty()) {
        QFile file(dir.filePath(QStringLiteral("import/kicker%1.csv").arg(league.years.back())));
        if (!file.open(QIODevice::WriteOnly) || file.write(workbook.toUtf8()) < 0)
            throw Error(Error::Kind::File,
                        QStringLiteral("%1 lässt sich nicht schreiben.").arg(file.fileName()));
    }
    return league;
}

} // namespace orbisk
