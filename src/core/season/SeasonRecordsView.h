#pragma once

#include "grid/Grid.h"
#include "rules/SeasonModel.h"
#include "season/SeasonViews.h"

#include <array>

namespace orbisk {

// One day score of the records view.
struct RecordEntry {
    qint32 points = 0;
    qint32 spielerNr = 0;
    qint32 matchday = 0;
};

// The league's best day scores (falling) and worst day scores (rising), 30 entries each.
struct SeasonTopLists {
    std::array<RecordEntry, 30> best;
    std::array<RecordEntry, 30> worst;
};

// Every row's score of every imported match day goes in front of the entries with the same
// points, so among equal scores later rows and later days come first. Days not yet imported
// have no score.
SeasonTopLists ComputeSeasonTopLists(const SeasonModel &model);

// The view "Zahlenwerte": Grid_Bestmarke, Grid_Negativ (the first 20 entries and those tied
// with the 20th), Grid_BM_persoenlich (by falling personal best) and Grid_NM_persoenlich (by
// rising personal worst). Advances `progress` by SeasonRecordsViewSteps(model); the caller
// starts and finishes the phase.
View BuildSeasonRecordsView(const SeasonModel &model, const PlayerNames &names,
                            Progress *progress = nullptr);
// The view's grids in the order of its content (and of its page, left to right).
const QStringList &SeasonRecordsGrids();
// Two per match day and season row: the league's lists, then the personal records.
int SeasonRecordsViewSteps(const SeasonModel &model);

} // namespace orbisk
