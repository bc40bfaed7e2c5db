// Step 1: the winners and losers of every match day.
#include "calc/CalcSteps.h"
#include "calc/Calculation.h"

#include "Error.h"
#include "rules/DayLists.h"
#include "rules/SeasonModel.h"
#include "store/Datenmodul.h"

namespace orbisk {

namespace {

// Copies the whole list, including any zeros at its end, which count() below leaves out.
TArrayOfInteger toPlayerList(const DayList &list)
{
    return TArrayOfInteger(list.begin(), list.end());
}

// The first 0 ends the list: 4, 9, 0, 0 adds one each to players 4 and 9. A number without a slot
// is a range error.
void count(calc::PlayerValues &counts, const DayList &list)
{
    for (qint32 player : list) {
        if (player == 0)
            break;
        counts.add(player);
    }
}

} // namespace

namespace calc {

void dayWinners(const StepInput &in)
{
    // Must come first: in a step run alone it resets the tables that the rows below are added to.
    in.startStatistics();
    PlayerValues wins(in.playerSlots, "Tagessieg");
    PlayerValues losses(in.playerSlots, "Tagesletzter");
    // Every match day's rows, stored together once the days are done.
    std::vector<DayListEntry> winnerRows;
    std::vector<DayListEntry> loserRows;
    for (int d = 1; d <= in.lastMatchday; ++d) {
        in.advance();
        const DayList winners = FindDayWinners(in.model, d);
        winnerRows.push_back({d, toPlayerList(winners), DayMax(in.model, d)});
        count(wins, winners);

        in.advance();
        const DayList losers = FindDayLosers(in.model, d);
        loserRows.push_back({d, toPlayerList(losers), DayMin(in.model, d)});
        count(losses, losers);
    }
    in.storeDayLists(std::move(winnerRows), std::move(loserRows));
    // Passes true because this step creates the Siege_Letzter rows. With no match day played the
    // loop is skipped and the counters are stored as 0.
    in.storePlayerStats({{PlayerStat::Tagessieg, &wins}, {PlayerStat::Tagesletzter, &losses}},
                        true);
}

} // namespace calc
} // namespace orbisk
