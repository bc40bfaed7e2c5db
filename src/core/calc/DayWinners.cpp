// Step 1: the winners and losers of every match day.
#include "calc/CalcSteps.h"
#include "calc/Calculation.h"

#include "Error.h"
#include "season/SeasonModel.h"
#include "store/Datenmodul.h"

namespace orbisk {

namespace {

void checkMatchday(int matchday)
{
    if (matchday < 1 || matchday > kMatchdays)
        throw Error::range(QStringLiteral("Spieltag %1 (1 bis %2)")
                               .arg(QString::number(matchday), QString::number(kMatchdays)));
}

// Walks the rows with a mark that a strictly better score replaces (emptying the list) and
// that an equal score joins while the mark is `open`. A sixth tied player finds no slot.
template <typename Better, typename Open>
DayList findDayList(const SeasonModel &model, int matchday, int start, Better better, Open open)
{
    checkMatchday(matchday);
    DayList list{};
    int mark = start;
    std::size_t k = 0;
    for (int row = 0; row < model.SeasonRows; ++row) {
        const int v = model.dayPoints(row, matchday);
        if (better(v, mark)) {
            list.fill(0);
            mark = v;
            list[0] = model.playerNumber(row);
            k = 0;
        } else if (v == mark && open(mark)) {
            ++k;
            if (k < list.size())
                list[k] = model.playerNumber(row);
        }
    }
    return list;
}

TArrayOfInteger toPlayerList(const DayList &list)
{
    return TArrayOfInteger(list.begin(), list.end());
}

void count(calc::PlayerValues &counts, const DayList &list)
{
    for (qint32 player : list) {
        if (player == 0)
            break;
        counts.add(player);
    }
}

} // namespace

DayList FindDayWinners(const SeasonModel &model, int matchday)
{
    // A best score of 1 or less makes no day winner.
    return findDayList(
        model, matchday, 1, [](int v, int mark) { return v > mark; },
        [](int mark) { return mark > 1; });
}

DayList FindDayLosers(const SeasonModel &model, int matchday)
{
    return findDayList(
        model, matchday, 300, [](int v, int mark) { return v < mark; },
        [](int mark) { return mark < 300; });
}

namespace calc {

void dayWinners(const StepInput &in)
{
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
    in.storePlayerStats({{PlayerStat::Tagessieg, &wins}, {PlayerStat::Tagesletzter, &losses}},
                        true);
}

} // namespace calc
} // namespace orbisk
