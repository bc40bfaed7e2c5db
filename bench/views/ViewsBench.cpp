// Building each season view, ordering its rows and writing it, for 40 and 127 players.
#include "BenchLeague.h"
#include "grid/GridSort.h"
#include "grid/ViewWriters.h"
#include "season/LoadSeason.h"
#include "season/SeasonViews.h"
#include "views/ViewRegistry.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace orbisk;

namespace {

// One generated season per league size, loaded once.
struct Season {
    // Null until season() has filled the entry, which is how a new entry is recognised.
    std::unique_ptr<bench::BenchLeague> league;
    SeasonModel model;
    PlayerNames names;
};

// The map's operator[] adds an empty entry for a new size, which is then filled once. References
// into a std::map stay valid when other sizes are added, so a benchmark can hold on to its season.
const Season &season(int players)
{
    static std::map<int, Season> seasons;
    Season &s = seasons[players];
    if (!s.league) {
        s.league = std::make_unique<bench::BenchLeague>(1, players);
        s.model = LoadSeason(s.league->store(), s.league->league().years.front());
        ComputeSeasonExtremes(s.model);
        s.names = s.league->store().PlayerDisplayNames();
    }
    return s;
}

const QLocale german(QLocale::German, QLocale::Germany);

// The view as its descriptor builds it.
View build(SeasonView view, const Season &s)
{
    // The context gets no store, so the view is built from the loaded model and the names, with no
    // database read through it in the time.
    ViewContext context{std::nullopt, s.names};
    context.season = &s.model;
    context.locale = german;
    return SeasonTableView(view).buildContent(context);
}

// The first argument is the view's enum value, the second the number of players, in the order
// viewsAndSizes passes them.
void BM_BuildSeasonView(benchmark::State &state)
{
    const auto view = static_cast<SeasonView>(state.range(0));
    const Season &s = season(static_cast<int>(state.range(1)));
    state.SetLabel(SeasonTableView(view).slug.toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(build(view, s));
    state.counters["rows"] = s.model.SeasonRows;
}

// What a menu pick costs in all: the build and the ordering by name.
void BM_BuildAndSortForMenuPick(benchmark::State &state)
{
    const auto view = static_cast<SeasonView>(state.range(0));
    const Season &s = season(static_cast<int>(state.range(1)));
    const ViewDescriptor &descriptor = SeasonTableView(view);
    state.SetLabel(descriptor.slug.toStdString());
    for (auto _ : state) {
        // Built anew in each iteration because pickOrder works on the view in place; a kept one
        // would already be in order the second time.
        View content = build(view, s);
        // pickOrder can be empty; the rows then stay as the build left them.
        if (descriptor.pickOrder)
            descriptor.pickOrder(content);
        benchmark::DoNotOptimize(content);
    }
}

// A header click: ordering by a match-day column.
void BM_SortByMatchday(benchmark::State &state)
{
    const Season &s = season(static_cast<int>(state.range(0)));
    const View content = build(SeasonView::Punkte, s);
    for (auto _ : state) {
        // Sorting changes the grid, so each iteration takes a fresh copy in the original order.
        // The copy is part of the measured time.
        Grid grid = content.grids.front();
        SortGridRows(grid, 17, true);
        benchmark::DoNotOptimize(grid);
    }
}

void BM_WriteJson(benchmark::State &state)
{
    const Season &s = season(static_cast<int>(state.range(0)));
    // Built once ahead of the loop, so only the writing is timed.
    const View content = build(SeasonView::Punkte, s);
    for (auto _ : state)
        benchmark::DoNotOptimize(ViewToJson(content));
}

void viewsAndSizes(benchmark::internal::Benchmark *b)
{
    // Runs through the enum by number, from 0 to RuckrundePlatz, so a view added after that one
    // would not be measured. View 0 gives the pairs 0, 40 and 0, 127.
    for (int view = 0; view <= static_cast<int>(SeasonView::RuckrundePlatz); ++view)
        for (int players : {40, 127})
            b->Args({view, players});
}

} // namespace

BENCHMARK(BM_BuildSeasonView)->Apply(viewsAndSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildAndSortForMenuPick)->Apply(viewsAndSizes)->Unit(benchmark::kMicrosecond);
// Here the single argument is the number of players, as the view is fixed to Punkte.
BENCHMARK(BM_SortByMatchday)->Arg(40)->Arg(127)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteJson)->Arg(40)->Arg(127)->Unit(benchmark::kMicrosecond);
