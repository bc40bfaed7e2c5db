#include "season/SeasonRecordsView.h"

#include "grid/GridSort.h"

#include <algorithm>

namespace orbisk {

namespace {

constexpr std::size_t kListLength = 30;
constexpr std::size_t kShown = 20;

template <typename Before>
void insertEntry(std::array<RecordEntry, kListLength> &list, const RecordEntry &entry,
                 Before before)
{
    const auto at = std::find_if(list.begin(), list.end(), [&](const RecordEntry &e) {
        return before(entry.points, e.points);
    });
    if (at == list.end())
        return;
    std::move_backward(at, list.end() - 1, list.end());
    *at = entry;
}

QString matchdayLabel(int matchday)
{
    return QStringLiteral("%1. Spieltag").arg(matchday);
}

// A grid with one fixed header row whose rows are highlighted by the name in `nameColumn`.
Grid recordsGrid(const QString &name, std::vector<int> widths, const QStringList &header,
                 int nameColumn)
{
    Grid grid = MakeNamedRowsGrid("", std::move(widths), 1, nameColumn);
    grid.name = name;
    AppendHeaderRow(grid, header);
    return grid;
}

// A list shows its first 20 entries and after them those tied with the one before.
bool hasRowToShow(const std::array<RecordEntry, kListLength> &list, std::size_t p)
{
    return p < kShown || (p < kListLength && list[p].points == list[p - 1].points);
}

void appendTopListRow(Grid &grid, const std::array<RecordEntry, kListLength> &list, std::size_t p,
                      const PlayerNames &names)
{
    const RecordEntry &e = list[p];
    // A start entry no score replaced (a season without imported match days) is no score.
    if (e.matchday == 0) {
        AppendNamedRow(grid, {QString(), QString(), QString(), QString()});
        return;
    }
    const bool newRank = p == 0 || e.points != list[p - 1].points;
    AppendNamedRow(grid,
                   {newRank ? QString::number(p + 1) : QString(), PlayerNameOf(names, e.spielerNr),
                    QString::number(e.points), matchdayLabel(e.matchday)});
}

} // namespace

SeasonTopLists ComputeSeasonTopLists(const SeasonModel &model)
{
    SeasonTopLists lists;
    for (std::size_t i = 0; i < kShown; ++i)
        lists.worst[i].points = 100;
    for (int row = 0; row < model.SeasonRows; ++row) {
        for (int day = 1; day <= model.playedMatchdays(); ++day) {
            const RecordEntry entry{model.dayPoints(row, day), model.playerNumber(row), day};
            insertEntry(lists.best, entry, [](int v, int p) { return p <= v; });
            insertEntry(lists.worst, entry, [](int v, int p) { return p >= v; });
        }
    }
    return lists;
}

const QStringList &SeasonRecordsGrids()
{
    static const QStringList names{QStringLiteral("Grid_Bestmarke"), QStringLiteral("Grid_Negativ"),
                                   QStringLiteral("Grid_BM_persoenlich"),
                                   QStringLiteral("Grid_NM_persoenlich")};
    return names;
}

int SeasonRecordsViewSteps(const SeasonModel &model)
{
    return 2 * kMatchdays * model.SeasonRows;
}

View BuildSeasonRecordsView(const SeasonModel &model, const PlayerNames &names, Progress *progress)
{
    View view;
    view.season = model.season;

    const SeasonTopLists lists = ComputeSeasonTopLists(model);
    if (progress)
        progress->advance(kMatchdays * model.SeasonRows);
    const QStringList topHeader{QStringLiteral("Pl."), QStringLiteral("Name"),
                                QStringLiteral("Pkt"), QString()};
    const QStringList &grids = SeasonRecordsGrids();
    Grid best = recordsGrid(grids[0], {20, 110, 25, 62}, topHeader, 1);
    Grid worst = recordsGrid(grids[1], {20, 110, 25, 62}, topHeader, 1);
    std::size_t b = 0;
    std::size_t n = 0;
    while (b < kListLength && n < kListLength &&
           (hasRowToShow(lists.best, b) || hasRowToShow(lists.worst, n))) {
        if (hasRowToShow(lists.best, b))
            appendTopListRow(best, lists.best, b++, names);
        if (hasRowToShow(lists.worst, n))
            appendTopListRow(worst, lists.worst, n++, names);
    }

    const QStringList personalHeader{QStringLiteral("Name"), QStringLiteral("Pkt"), QString()};
    Grid personalBest = recordsGrid(grids[2], {120, 27, 70}, personalHeader, 0);
    Grid personalWorst = recordsGrid(grids[3], {120, 27, 70}, personalHeader, 0);
    for (int row = 0; row < model.SeasonRows; ++row) {
        const int nr = model.playerNumber(row);
        // A start value never beaten has no match day to show.
        RecordEntry high{0, nr, 0};
        RecordEntry low{100, nr, 0};
        for (int day = 1; day <= model.playedMatchdays(); ++day) {
            const int v = model.dayPoints(row, day);
            if (v > high.points)
                high = {v, nr, day};
            if (v < low.points)
                low = {v, nr, day};
        }
        if (progress)
            progress->advance(kMatchdays);
        const auto label = [](const RecordEntry &e) {
            return e.matchday > 0 ? matchdayLabel(e.matchday) : QString();
        };
        // Before the first imported match day a player has no score to show.
        const auto points = [&](const RecordEntry &e) {
            return model.playedMatchdays() > 0 ? QString::number(e.points) : QString();
        };
        AppendNamedRow(personalBest, {PlayerNameOf(names, nr), points(high), label(high)});
        AppendNamedRow(personalWorst, {PlayerNameOf(names, nr), points(low), label(low)});
    }
    SortGridRows(personalBest, 1, true);
    SortGridRows(personalWorst, 1, false);

    view.grids = {std::move(best), std::move(worst), std::move(personalBest),
                  std::move(personalWorst)};
    return view;
}

} // namespace orbisk
