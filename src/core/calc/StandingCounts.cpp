// Step 2: match days leading, last, on a paying place and with a repdigit total.
#include "calc/CalcSteps.h"

#include "rules/DayStandings.h"
#include "rules/Repdigit.h"
#include "rules/SeasonModel.h"
#include "store/Datenmodul.h"

namespace orbisk::calc {

void standingCounts(const StepInput &in)
{
    const SeasonModel &model = in.model;
    const int rows = model.SeasonRows;
    PlayerValues leading(in.playerSlots, "Gesamtfuehrend");
    PlayerValues last(in.playerSlots, "Gesamtletzter");
    PlayerValues paying(in.playerSlots, "Zahlender");
    PlayerValues repdigits(in.playerSlots, "Schnapszahl");

    // With no rows there is nothing to count.
    const std::vector<DayStanding> days = SeasonStandings(model, in.lastMatchday);
    for (const DayStanding &day : days) {
        for (int i = 0; i < rows; ++i) {
            const auto row = static_cast<std::size_t>(i);
            const int nr = model.playerNumber(i);
            if (day.leading[row])
                leading.add(nr);
            if (day.last[row])
                last.add(nr);
            if (IsRepdigit(day.totals[row]))
                repdigits.add(nr);
            if (day.paying[row])
                paying.add(nr);
        }
        // The steps of the totals, their places and the paying boundary.
        in.advance(2 * rows + 2);
    }
    in.storePlayerStats({{PlayerStat::Gesamtfuehrend, &leading},
                         {PlayerStat::Gesamtletzter, &last},
                         {PlayerStat::Zahlender, &paying},
                         {PlayerStat::Schnapszahl, &repdigits}},
                        false);
}

} // namespace orbisk::calc
