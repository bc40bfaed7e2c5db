// Every view of the registry, built as the window builds it: its progress steps are the ones
// its builder reports, and its content holds the grids its descriptor names.
#include "TestLeague.h"

#include "calc/Calculation.h"
#include "season/LoadSeason.h"
#include "views/ViewRegistry.h"

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::test;

namespace {

// Adds up the steps a builder reports through advance and ignores what start announces, so the sum
// can be held against the descriptor's own count.
class CountingProgress final : public Progress {
public:
    void start(int, const QString &) override {}
    void advance(int steps) override { advanced += steps; }
    void finish() override {}
    int advanced = 0;
};

// Builds every view of `scope` (every view when nullopt) for the season of `year`.
void checkEveryView(TestLeague &league, int year, std::optional<ViewScope> scope)
{
    // Names and model are loaded once and shared by all views in the loop; each context only
    // points to the model, which therefore has to outlive it.
    const PlayerNames names = league.store().PlayerDisplayNames();
    SeasonModel model = ReadSeason(league.store(), year);
    ComputeSeasonExtremes(model);
    for (const ViewDescriptor &view : ViewRegistry()) {
        if (scope && view.scope != *scope)
            continue;
        // The year is part of the trace because season views are checked for more than one season.
        SCOPED_TRACE(view.slug.toStdString() + " " + std::to_string(year));
        // A new counter for each view, or the steps of earlier views would be added to this one's.
        CountingProgress progress;
        ViewContext context{league.store(), names};
        context.season = &model;
        // The pair is fixed, so the league needs at least two players before this runs; the test
        // below adds Anna Berg and Uwe Lange first.
        context.player = 1;
        context.opponent = 2; // the second player of a view comparing two
        context.progress = &progress;
        context.leagueDir = league.path();
        const View content = view.buildContent(context);
        EXPECT_EQ(content.view, view.slug);
        EXPECT_EQ(content.title, view.title);
        // A descriptor without progressSteps promises no progress, so its builder must report
        // none.
        EXPECT_EQ(progress.advanced, view.progressSteps ? view.progressSteps(context) : 0);
        // A builder may deliver more grids than its descriptor names, but the named ones come
        // first and in the same order. ASSERT stops here because the loop indexes by the
        // descriptor's count.
        ASSERT_GE(content.grids.size(), static_cast<std::size_t>(view.grids.size()));
        for (qsizetype g = 0; g < view.grids.size(); ++g)
            EXPECT_EQ(content.grids[static_cast<std::size_t>(g)].name, view.grids[g]);
        ASSERT_GE(content.charts.size(), static_cast<std::size_t>(view.charts.size()));
        for (qsizetype c = 0; c < view.charts.size(); ++c)
            EXPECT_EQ(content.charts[static_cast<std::size_t>(c)].name, view.charts[c]);
    }
}

} // namespace

TEST(Registry, EveryViewReportsTheStepsItsDescriptorCountsAndNamesItsGrids)
{
    TestLeague league;
    // The two seasons differ in length and players: 2003 has three match days, 2004 one, and only
    // Anna Berg plays in both. Views across seasons thus also meet players who are missing from
    // one.
    league.addSeason(2003, {{QStringLiteral("Anna Berg"), {40, 60, 10}},
                            {QStringLiteral("Uwe Lange"), {70, 30, 90}},
                            {QStringLiteral("Jörg Voß"), {55, 55, 55}}});
    league.addSeason(2004,
                     {{QStringLiteral("Anna Berg"), {20}}, {QStringLiteral("Carl Dahl"), {35}}});
    // Has to follow both seasons and precede the check, so that the calculated results cover 2003
    // and 2004.
    RunAllCalculations(league.store());
    checkEveryView(league, 2003, std::nullopt);
    // A season not yet calculated: its day winners are computed in memory.
    league.addSeason(
        2005, {{QStringLiteral("Anna Berg"), {20, 21}}, {QStringLiteral("Uwe Lange"), {5, 9}}});
    // Limited to season views, since the calculation ran before 2005 was added.
    checkEveryView(league, 2005, ViewScope::Season);
}

TEST(Registry, HistoryViewsAreDescribedByTheirDescriptorsAlone)
{
    struct Expected {
        const char *slug;
        const char *menu;
        const char *entry;
        const char *page;
        ViewScope scope;
        ViewLayout layout;
        QStringList grids;
        QStringList charts;
        bool secondPlayer;
        bool onPlayerPages;
    };
    // Bilanz and duell share the Player scope but differ in both flags: only duell takes a second
    // player, only bilanz appears on the player pages. Neither flag can therefore be derived from
    // the scope.
    const Expected expected[] = {
        {"saisonverlauf",
         "Statistik1",
         "Menu_Saisonverlauf",
         "tsSaisonverlauf",
         ViewScope::Season,
         ViewLayout::SeasonCourse,
         {QStringLiteral("Grid_Saisonverlauf")},
         {QStringLiteral("Chart_Saisonverlauf")},
         false,
         false},
        {"serien",
         "Statistik2",
         "Menu_Serien",
         "tsSerien",
         ViewScope::AllTime,
         ViewLayout::History,
         {QStringLiteral("Grid_Serie_Tagessiege"), QStringLiteral("Grid_Serie_NichtLetzter"),
          QStringLiteral("Grid_Serie_ObereHaelfte"), QStringLiteral("Grid_Serie_Fuehrung"),
          QStringLiteral("Grid_Serie_Letzter"), QStringLiteral("Grid_Serie_Zahlender")},
         {},
         false,
         false},
        {"bilanz",
         "Statistik2",
         "Menu_Bilanz",
         "tsBilanz",
         ViewScope::Player,
         ViewLayout::History,
         {QStringLiteral("Grid_Bilanz")},
         {},
         false,
         true},
        {"duell",
         "Statistik2",
         "Menu_Duell",
         "tsDuell",
         ViewScope::Player,
         ViewLayout::History,
         {QStringLiteral("Grid_Duell"), QStringLiteral("Grid_Duell_Rekord")},
         {QStringLiteral("Chart_Duell")},
         true,
         false},
    };
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.slug);
        const ViewDescriptor *view = FindView(QString::fromLatin1(e.slug));
        // FindView returns a pointer, and everything below dereferences it. A failed ASSERT leaves
        // the whole test, so the remaining views are then not checked.
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->menu, QLatin1String(e.menu));
        // Exactly one menu entry is expected, and front() on an empty list would be undefined.
        ASSERT_EQ(view->entries.size(), 1u);
        EXPECT_EQ(view->entries.front().name, QLatin1String(e.entry));
        EXPECT_EQ(view->page, QLatin1String(e.page));
        EXPECT_EQ(view->scope, e.scope);
        EXPECT_EQ(view->layout, e.layout);
        // Compares the whole list including its order, so the six grids of serien must be named in
        // just this sequence.
        EXPECT_EQ(view->grids, e.grids);
        EXPECT_EQ(view->charts, e.charts);
        EXPECT_EQ(view->secondPlayer, e.secondPlayer);
        EXPECT_EQ(view->onPlayerPages, e.onPlayerPages);
        // Checks only that a builder is set; the test above is the one that runs the builders.
        EXPECT_TRUE(view->build);
    }
}
