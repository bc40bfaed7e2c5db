// Writing a prepared league into the store: one transaction, or nothing at all.
#include "migrate/Migration.h"

#include "Error.h"
#include "SeasonYear.h"
#include "store/Datenmodul.h"
#include "store/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orbisk {

// Replaces the store's content with the copy inside one transaction and returns what was done. An
// exception at any step before the commit leaves the function with the transaction uncommitted and
// is passed on to the caller.
MigrationReport WriteLeagueCopy(TDatenmodul1 &store, const LeagueCopy &copy, bool replace,
                                Progress *progress)
{
    // One step more than its rows for each table, so an empty table still moves the progress.
    // Tables of 0 and 10 rows make 1 + 11 = 12 steps, the same amounts the copy loop advances by.
    qsizetype total = 0;
    for (const CopiedTable &table : copy.tables)
        total += table.rowCount() + 1;
    // The count is capped at 1 << 30 so that it fits the int that start is given.
    if (progress)
        progress->start(static_cast<int>(std::min<qsizetype>(total, 1 << 30)),
                        QStringLiteral("Alte Datenbank übernehmen"));
    MigrationReport report;
    try {
        TDatenmodul1::Transaction transaction(store);
        // Asked before anything is cleared, so a refusal without `replace` happens while the
        // league is still whole.
        if (!replace && store.HoldsLeague())
            throw Error(Error::Kind::Input,
                        QStringLiteral("Die Liga enthält schon Spieler oder Saisons; sie bleibt "
                                       "unverändert. --replace ersetzt ihren ganzen Inhalt."));
        store.ClearLeague();
        // Season columns and season tables come before the row copy, which needs them in place to
        // write into.
        for (const int year : copy.placeColumns)
            store.AddSeasonColumn(schema::StatistikPlatz, seasonName(year));
        for (const int year : copy.pointsColumns)
            store.AddSeasonColumn(schema::StatistikPunkte, seasonName(year));
        for (const int year : copy.seasons)
            store.CreateSeasonTables(seasonName(year), copy.find(LeagueTable::DayWinners, year),
                                     copy.find(LeagueTable::DayLosers, year),
                                     copy.find(LeagueTable::PlayerStats, year));
        for (const CopiedTable &table : copy.tables) {
            store.CopyRows(table.name.canonical, table.columns, table.values);
            report.tables.emplace_back(table.name.canonical, table.rowCount());
            if (progress)
                progress->advance(static_cast<int>(table.rowCount() + 1));
        }
        // Needs the rows in place, so it follows the copy loop.
        store.RestartKeys(copy.seasons);
        // Checked before the commit: differences go into the report and do not stop the migration,
        // but an exception from here undoes the copy.
        report.seasons = CheckStoredStatistics(store, copy);
        transaction.commit();
    } catch (...) {
        // The failure's line is not to land on a half-drawn progress line.
        if (progress)
            progress->finish();
        throw;
    }
    if (progress)
        progress->finish();
    report.leftOut = copy.leftOut;
    report.namesChanged = copy.namesChanged;
    return report;
}

MigrationReport MigrateAccessLeague(TDatenmodul1 &store, const QString &mdbPath,
                                    const MigrationOptions &options, Progress *progress)
{
    const LeagueCopy copy =
        PrepareLeagueCopy(readAccessDatabase(mdbPath, options.reader), mdbPath, options.cleanNames);
    return WriteLeagueCopy(store, copy, options.replace, progress);
}

MigrationReport MigrateAccessLeagueInto(const QString &database, const QString &mdbPath,
                                        const MigrationOptions &options, Progress *progress)
{
    // The file is read and checked before the target is touched.
    const LeagueCopy copy =
        PrepareLeagueCopy(readAccessDatabase(mdbPath, options.reader), mdbPath, options.cleanNames);
    // Whatever lacks one of these two prefixes is taken for a file path; the comparison is
    // case-sensitive.
    const bool postgres = database.startsWith(QLatin1String("postgresql://")) ||
                          database.startsWith(QLatin1String("postgres://"));
    const QFileInfo file(database);
    // Must be settled before the open below, which may create the file. Afterwards a new file
    // could not be told from one that was there before, and the cleanup must not delete the
    // latter.
    const bool createsFile = !postgres && !file.exists();
    const bool createsFolder = createsFile && !file.absoluteDir().exists();
    try {
        auto store = TDatenmodul1::open(database, TDatenmodul1::OpenMode::Create);
        return WriteLeagueCopy(*store, copy, options.replace, progress);
    } catch (...) {
        // The store is closed by now; a database this migration created goes again.
        if (createsFile) {
            QFile::remove(file.absoluteFilePath());
            // SQLite keeps its rollback journal beside the database under this suffix; one left
            // behind could be applied to a later database of the same name.
            QFile::remove(file.absoluteFilePath() + QLatin1String("-journal"));
            // rmdir takes away the last folder of the path, and only if it is empty; parent
            // folders stay.
            if (createsFolder)
                QDir().rmdir(file.absolutePath());
        }
        throw;
    }
}

} // namespace orbisk
