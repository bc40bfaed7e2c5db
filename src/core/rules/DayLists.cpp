#include "rules/DayLists.h"

#include "Error.h"
#include "rules/SeasonModel.h"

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

} // namespace orbisk
