#pragma once

#include "Progress.h"
#include "Types.h"
#include "import/PlayerNameRule.h"
#include "import/ReaderProcess.h"

#include <QString>

#include <vector>

namespace orbisk {

class TDatenmodul1;

struct SeasonImportResult {
    QString season;       // the validated season name, e.g. "2005"
    int rows = 0;         // player rows stored
    int newPlayers = 0;   // players added to Spieler
    int lastMatchday = 0; // the match-day count of the last row, stored in letzteBerechnung
};

// One player row of the worksheet as the import stores it.
struct ImportRow {
    QString name;
    TArrayOfInteger points; // kMatchdays values, 0 where a cell is no whole number or not read
    int matchdays = 0;      // the cells read: the match-day columns this row fills
};

// A season's workbook read and checked, ready to be written; nothing is stored yet.
struct SeasonImportPlan {
    int year = 0;
    QString season;              // the validated season name, e.g. "2005"
    QString workbook;            // the path read
    std::vector<ImportRow> rows; // at least one, in worksheet order

    // The season's last match day after the import: the match-day count of the last row.
    int lastMatchday() const { return rows.back().matchdays; }
};

// Reads the worksheet "Tagespunkte" of the workbook (in orbisk-reader, see ReaderProcess.h) and
// checks every row, reading the store but writing nothing. `yearText` is the season as typed;
// anything but a season year is rejected before the workbook is opened. A name that
// PlayerNameProblem refuses, points outside 16 bits, no player row, more rows or more players
// than kMaxPlayers allows are errors (Error) naming the cell.
SeasonImportPlan readSeasonImport(TDatenmodul1 &store, const QString &yearText,
                                  const QString &workbookPath,
                                  const ReaderProcessOptions &reader = {});

// Stores the plan as the season's table, replacing one that exists, and adds the players the
// database does not know yet. One transaction: on any failure (Error) the database is exactly
// as before. The player limit is checked again, as the league may have grown since the plan.
SeasonImportResult writeSeasonImport(TDatenmodul1 &store, const SeasonImportPlan &plan,
                                     Progress &progress);

// readSeasonImport, then writeSeasonImport.
SeasonImportResult importSeason(TDatenmodul1 &store, const QString &yearText,
                                const QString &workbookPath, Progress &progress,
                                const ReaderProcessOptions &reader = {});

} // namespace orbisk
