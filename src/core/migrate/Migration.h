#pragma once

#include "Progress.h"
#include "import/ReaderProcess.h"
#include "migrate/AccessTransfer.h"
#include "migrate/LeagueTables.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace orbisk {

class TDatenmodul1;

struct MigrationOptions {
    bool replace = false;    // a league that holds players or seasons is replaced
    bool cleanNames = false; // control characters in names become blanks
    ReaderProcessOptions reader;
};

// One table as it is written: the name and columns as this program writes them, the values
// row by row (an integer, a text, or empty).
struct CopiedTable {
    LeagueTableName name;
    QStringList columns;
    std::vector<QVariant> values;
    qsizetype rowCount() const
    {
        return columns.isEmpty() ? 0 : static_cast<qsizetype>(values.size()) / columns.size();
    }
    const QVariant &value(qsizetype row, int column) const
    {
        return values[static_cast<std::size_t>(row * columns.size() + column)];
    }
};

struct NameChange {
    qint64 spielerNr = 0;
    QString from; // the display name as the file holds it
    QString to;
};

// Whether a calculated season's stored statistics are what a calculation of its season table
// would store.
struct SeasonCheck {
    QString season;
    bool calculated = false;
    bool storedEqualsFresh = false; // only for a calculated season
    QStringList differences;        // in German, the first few
};

struct MigrationReport {
    std::vector<std::pair<QString, qsizetype>> tables; // rows copied, in the order written
    QStringList leftOut; // tables (and columns, "Tabelle.Spalte") not copied
    std::vector<NameChange> namesChanged;
    std::vector<SeasonCheck> seasons;
};

// The league of an Access file, checked and laid out as this program writes it. Every table of
// the league's layout is there, the fixed ones also when the file has none.
struct LeagueCopy {
    std::vector<CopiedTable> tables; // Spieler, the other fixed tables, then seasons ascending
    std::vector<int> placeColumns;   // the season columns of StatistikPlatz
    std::vector<int> pointsColumns;  // the season columns of StatistikPunkte
    std::vector<int> seasons;        // the season tables, ascending
    QStringList leftOut;
    std::vector<NameChange> namesChanged;

    const CopiedTable *find(LeagueTable table, int year = 0) const;
};

// Checks the file's league and lays it out (no database is touched). Throws Error (Input) with
// one line: for a file that holds no league, a value the program cannot hold (naming the table,
// row and column), or a name with control characters without `cleanNames`. `path` names the
// file in messages.
LeagueCopy PrepareLeagueCopy(const AccessFile &file, const QString &path, bool cleanNames);

// Writes the league into the store in one transaction (see MigrateAccessLeague), then checks
// each calculated season's stored statistics.
MigrationReport WriteLeagueCopy(TDatenmodul1 &store, const LeagueCopy &copy, bool replace,
                                Progress *progress = nullptr);

// Per season: whether its stored statistics equal a fresh calculation (in memory; nothing is
// written).
std::vector<SeasonCheck> CheckStoredStatistics(TDatenmodul1 &store, const LeagueCopy &copy);

// Reads the Access file at `mdbPath` in orbisk-reader and copies its league into the store in
// one transaction: on any failure the store is as it was. A store that holds players or seasons
// is refused unless options.replace.
MigrationReport MigrateAccessLeague(TDatenmodul1 &store, const QString &mdbPath,
                                    const MigrationOptions &options, Progress *progress = nullptr);

// The same into the league database `database` (a file path or a postgresql:// URL), which is
// created when missing; a file created here is removed again when the migration fails.
MigrationReport MigrateAccessLeagueInto(const QString &database, const QString &mdbPath,
                                        const MigrationOptions &options,
                                        Progress *progress = nullptr);

// The report as one JSON object, and as text for a terminal or a dialog.
QString MigrationReportToJson(const MigrationReport &report);
QString MigrationReportToText(const MigrationReport &report);

} // namespace orbisk
