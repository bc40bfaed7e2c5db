// Step 5: the season's leader in Sieger.
#include "calc/CalcSteps.h"

#include "Checked.h"
#include "calc/Calculation.h"
#include "rules/SeasonModel.h"
#include "store/Datenmodul.h"

#include <map>

namespace orbisk::calc {

void seasonWinner(const StepInput &in)
{
    const SeasonModel &model = in.model;
    const int lastDay = in.lastMatchday;
    // A player's points up to match day D over every row he has in the season table.
    std::map<int, qint64> totals;
    if (lastDay > 0) {
        for (int row = 0; row < model.SeasonRows; ++row)
            totals[model.playerNumber(row)] += model.runningTotal(row, lastDay);
    }

    int best = 0;
    int winner = 0;
    for (int row = 0; row < model.SeasonRows; ++row) {
        const int nr = model.playerNumber(row);
        const int points = lastDay > 0 ? checkedNarrow<qint32>(totals[nr], "Punktesumme") : 0;
        // Strictly greater: of tied leaders the lowest running number wins.
        if (points > best) {
            best = points;
            winner = nr;
        }
    }
    if (in.fresh) {
        in.fresh->leaderPoints = best;
        in.fresh->winner = winner;
        in.fresh->winnerNamed = lastDay == kMatchdays;
        return;
    }
    in.store.StoreSeasonWinner(best, lastDay, winner);
}

} // namespace orbisk::calc
