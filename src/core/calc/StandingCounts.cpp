// Step 2: match days leading, last, on a paying place and with a repdigit total.
#include "calc/CalcSteps.h"

#include "calc/Repdigit.h"
#include "season/SeasonModel.h"
#include "store/Datenmodul.h"

#include <algorithm>
#include <optional>

namespace orbisk::calc {

namespace {

// The first row in season order that holds `place`.
std::optional<int> firstRowWithPlace(const std::vector<int> &places, int place)
{
    const auto found = std::find(places.begin(), places.end(), place);
    if (found == places.end())
        return std::nullopt;
    return static_cast<int>(found - places.begin());
}

// The row whose total marks the paying places: the first holder of the first paying rank or,
// when a tie leaves that place empty, of the nearest better place down to place 2. When none
// of those is held the previous match day's row stays.
int thresholdRow(const std::vector<int> &places, int firstPayingRank, int previous)
{
    if (const auto row = firstRowWithPlace(places, firstPayingRank))
        return *row;
    for (int place = firstPayingRank - 1; place >= 2; --place) {
        if (const auto row = firstRowWithPlace(places, place))
            return *row;
    }
    return previous;
}

} // namespace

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
        const int firstPaying = FirstPayingRank(rows);
        int threshold = 0;
        for (int j = 1; j <= in.lastMatchday; ++j) {
            in.advance();
            const auto day = static_cast<std::size_t>(j);
            threshold = thresholdRow(places[day], firstPaying, threshold);
            const int limit = totals[day][static_cast<std::size_t>(threshold)];
            for (int m = 0; m < rows; ++m) {
                if (totals[day][static_cast<std::size_t>(m)] <= limit)
                    paying.add(model.playerNumber(m));
            }
            in.advance(rows);
        }
    }
    in.store.UpdatePlayerStandingCounts(leading.list(), last.list(), paying.list(),
                                        repdigits.list());
}

} // namespace orbisk::calc
