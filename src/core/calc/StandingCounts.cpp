// Step 2: match days leading, last, on a paying place and with a repdigit total.
#include "calc/CalcSteps.h"

#include "rules/PayingPlaces.h"
#include "rules/Ranking.h"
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
    if (rows > 0) {
        std::vector<std::vector<int>> totals(static_cast<std::size_t>(in.lastMatchday) + 1);
        for (int j = 1; j <= in.lastMatchday; ++j) {
            const std::vector<int> &day = totals[static_cast<std::size_t>(j)] =
                RunningTotalsColumn(model, j);
            const auto [lowest, highest] = std::minmax_element(day.begin(), day.end());
            for (int i = 0; i < rows; ++i) {
                const int total = day[static_cast<std::size_t>(i)];
                const int nr = model.playerNumber(i);
                // Every player tied for the lead (or for last) counts.
                if (total == *highest)
                    leading.add(nr);
                if (total == *lowest)
                    last.add(nr);
                if (IsRepdigit(total))
                    repdigits.add(nr);
            }
            in.advance(rows);
        }

        std::vector<std::vector<int>> places(totals.size());
        for (int j = 1; j <= in.lastMatchday; ++j) {
            in.advance();
            places[static_cast<std::size_t>(j)] = SeasonRanks(totals[static_cast<std::size_t>(j)]);
        }

        // Players tied across the boundary all pay, so there may be more payers than places.
        PayingBoundary boundary;
        for (int j = 1; j <= in.lastMatchday; ++j) {
            in.advance();
            const auto day = static_cast<std::size_t>(j);
            const int limit = boundary.next(totals[day], places[day]);
            for (int m = 0; m < rows; ++m) {
                if (Pays(totals[day][static_cast<std::size_t>(m)], limit))
                    paying.add(model.playerNumber(m));
            }
            in.advance(rows);
        }
    }
    in.storePlayerStats({{PlayerStat::Gesamtfuehrend, &leading},
                         {PlayerStat::Gesamtletzter, &last},
                         {PlayerStat::Zahlender, &paying},
                         {PlayerStat::Schnapszahl, &repdigits}},
                        false);
}

} // namespace orbisk::calc
