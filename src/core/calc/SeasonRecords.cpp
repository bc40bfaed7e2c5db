// Step 3: best and worst day score and place of every season player.
#include "calc/CalcSteps.h"

#include "rules/Ranking.h"
#include "rules/SeasonModel.h"
#include "store/Datenmodul.h"

namespace orbisk::calc {

void seasonRecords(const StepInput &in)
{
    const SeasonModel &model = in.model;
    const int rows = model.SeasonRows;
    PlayerValues best(in.playerSlots, "Bestwert");
    PlayerValues worst(in.playerSlots, "Badwert");
    PlayerValues place(in.playerSlots, "Platz");

    // The marks start at 0 and 100 on match day 1, so Bestwert is never below 0 and Badwert
    // never above 100; without a match day both stay 0.
    for (int d = 1; d <= in.lastMatchday; ++d) {
        for (int row = 0; row < rows; ++row) {
            const int nr = model.playerNumber(row);
            const int v = model.dayPoints(row, d);
            if (d == 1) {
                best.set(nr, 0);
                worst.set(nr, 100);
            }
            if (v > best.get(nr))
                best.set(nr, v);
            if (v < worst.get(nr))
                worst.set(nr, v);
        }
        in.advance(rows);
    }

    // Match days without a score add 0, so the total after match day 34 is the current one.
    const std::vector<int> ranks = SeasonRanks(RunningTotalsColumn(model, kMatchdays));
    for (int row = 0; row < rows; ++row)
        place.set(model.playerNumber(row), ranks[static_cast<std::size_t>(row)]);
    in.advance(rows);

    in.storePlayerStats(
        {{PlayerStat::Bestwert, &best}, {PlayerStat::Badwert, &worst}, {PlayerStat::Platz, &place}},
        false);
}

} // namespace orbisk::calc
