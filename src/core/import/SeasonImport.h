#pragma once

#include "Progress.h"
#include "import/ReaderProcess.h"

#include <QString>

namespace orbisk {

class TDatenmodul1;

struct SeasonImportResult {
    QString season;       // the validated season name, e.g. "2005"
    int rows = 0;         // player rows stored
    int newPlayers = 0;   // players added to Spieler
    int lastMatchday = 0; // the match-day count of the last row, stored in letzteBerechnung
};

// The longest player name the import takes (UTF-16 units).
inline constexpr int kMaxPlayerName = 200;

// Reads the worksheet "Tagespunkte" of the workbook (in orbisk-reader, see ReaderProcess.h) and
// stores it as the season's table, adding players the database does not know yet. `yearText` is
// the season as typed; anything but a season year is rejected before the workbook is opened.
// Every row is checked before the database is touched: a name with a control character, of
// blanks only or longer than kMaxPlayerName, points outside 16 bits, more rows or more players
// than kMaxPlayers allows are errors naming the cell. The whole import is one transaction: on
// any failure (Error) the database is exactly as before.
SeasonImportResult importSeason(TDatenmodul1 &store, const QString &yearText,
                                const QString &workbookPath, Progress &progress,
                                const ReaderProcessOptions &reader = {});

} // namespace orbisk
