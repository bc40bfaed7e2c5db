#pragma once

#include "Types.h"
#include "grid/Grid.h"
#include "import/SeasonImport.h"

#include <QString>

#include <algorithm>
#include <array>
#include <vector>

namespace orbisk {

class TDatenmodul1;

// A match day whose points the import changes for a player of the stored season.
struct PointsCorrection {
    int matchday = 0;
    int stored = 0;
    int imported = 0;
};

// How a row of the season after the import relates to the stored season.
enum class PreviewRowKind {
    Kept,    // a workbook row of a player the stored season has
    New,     // a workbook row of a player the stored season lacks
    Missing, // a stored row the workbook lacks: the import drops it
};

// One player row of the season before or after the import. Points are as the season views read
// them: match days 1 … the season's last match day, 0 where a cell is empty.
struct PreviewRow {
    PreviewRowKind kind = PreviewRowKind::Kept;
    QString name;        // as the workbook has it; the stored display name of a missing row
    int spielerNr = 0;   // 0 for a name the league does not know yet (the import adds him)
    int storedRow = 0;   // the row in the stored season (1 …); 0 for a new row
    int importedRow = 0; // the row after the import (1 …); 0 for a missing row
    bool moved = false;  // a kept row whose order among the kept rows changes
    std::array<int, kMatchdays> stored{};      // index d - 1: match day d
    std::array<int, kMatchdays> imported{};    // likewise
    std::vector<PointsCorrection> corrections; // stored days whose points differ
};

enum class ImportWarningKind {
    CalculatedDaysChanged, // the statistics need the calculation again
    PlayerMissing,         // a stored player the workbook lacks
    LastMatchdayDown,      // the season's last match day goes down
    NameLikeStored,        // a new name that differs from a known one only in case or blanks
};

struct ImportWarning {
    ImportWarningKind kind;
    QString text;
};

// What an import of a workbook would change in the stored season.
struct ImportPreview {
    int year = 0;
    QString season;
    QString workbook;
    bool seasonExists = false;  // the season has a table now
    int lastMatchdayBefore = 0; // letzteBerechnung's Spieltag now; 0 without a table
    int lastMatchdayAfter = 0;
    int calculatedMatchday = 0; // the last match day the statistics cover; 0 for none
    // The workbook's rows in worksheet order, then the stored rows it lacks in stored order.
    std::vector<PreviewRow> rows;
    std::vector<ImportWarning> warnings;
    // Points of calculated match days change: "Berechnung" is due after the import.
    bool needsCalculation = false;

    int newMatchdays() const { return std::max(0, lastMatchdayAfter - lastMatchdayBefore); }
    int correctionCount() const;
    int count(PreviewRowKind kind) const;
    int movedCount() const;
    // Whether the import leaves the season as it is.
    bool changesNothing() const;
};

// Compares the plan with the season as stored, reading the store and writing nothing.
ImportPreview previewSeasonImport(TDatenmodul1 &store, const SeasonImportPlan &plan);

// One line for the top of the preview: "3 Spieltage neu, 2 Korrekturen, 1 neuer Spieler", then
// what else changes (missing players, the last match day going down, moved rows).
QString ImportPreviewSummary(const ImportPreview &preview);

// The season after the import, rows as the preview lists them, one column per match day up to
// the later of both last match days. New cells are lime, changed ones yellow ("alt→neu"),
// dropped ones red with their stored points; a new row's name is lime, a missing one's red, a
// moved one's aqua. No player is highlighted.
Grid ImportPreviewGrid(const ImportPreview &preview);

// What the grid's colours mean.
QString ImportPreviewLegend();

// The change list as one JSON object, and as lines for a terminal.
QString ImportPreviewToJson(const ImportPreview &preview);
QString ImportPreviewToText(const ImportPreview &preview);

} // namespace orbisk
