#pragma once

#include "Progress.h"

#include <QString>

namespace orbisk {

class TDatenmodul1;

struct SeasonImportResult {
    QString season;       // the validated season name, e.g. "2005"
    int rows = 0;         // player rows stored
    int newPlayers = 0;   // players added to Spieler
    int lastMatchday = 0; // the match-day count of the last row, stored in letzteBerechnung
};

// Reads the worksheet "Tagespunkte" of the workbook and stores it as the season's table,
// adding players the database does not know yet. `yearText` is the season as typed; anything
// but a season year is rejected before the workbook is opened. The whole import is one
// transaction: on any failure (Error) the database is exactly as before.
SeasonImportResult importSeason(TDatenmodul1 &store, const QString &yearText,
                                const QString &workbookPath, Progress &progress);

} // namespace orbisk
