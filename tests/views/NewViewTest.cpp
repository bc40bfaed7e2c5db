// A view that exists only here, "Tagessiege je Saison": what a new view takes. A descriptor and
// a builder; `show`, "Drucken" and the pages take it from there. In the program it would be one
// more push_back in the registry.
#include "TestLeague.h"

#include "alltime/AllTimeGrid.h"
#include "alltime/AllTimeViews.h"
#include "calc/Calculation.h"
#include "grid/GridSort.h"
#include "grid/ViewWriters.h"
#include "views/ViewPrintJobs.h"
#include "views/ViewRegistry.h"

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::test;

namespace {

// The builder: every player's day wins per season played, highest first.
View BuildTagessiegeJeSaison(const AllTimeData &data)
{
    const PlayerSeasonValues &wins =
        data.counts[static_cast<std::size_t>(AllTimeRanking::Tagessiege)];
    Grid grid = MakeAllTimeGrid(QStringLiteral("Grid_TagessiegeJeSaison"), {150, 60, 60, 80}, 0, 16,
                                {QStringLiteral("Name"), QStringLiteral("Saisons"),
                                 QStringLiteral("Siege"), QStringLiteral("je Saison")});
    for (std::size_t p = 0; p < data.players.size(); ++p) {
        int seasons = 0;
        int total = 0;
        for (const qint32 value : wins[p]) {
            if (value < 0) // no row: he did not play that season
                continue;
            ++seasons;
            total += value;
        }
        if (seasons == 0)
            continue;
        AppendAllTimeRow(grid,
                         {data.players[p].name, QString::number(seasons), QString::number(total),
                          QString::number(double(total) / seasons, 'f', 1)});
    }
    SortGridRows(grid, 3, false); // texts: "2.0" before "1.0"
    View view;
    view.grids.push_back(std::move(grid));
    return view;
}

// The descriptor: its menu entry, page, caption, buttons, print job and builder.
ViewDescriptor tagessiegeJeSaison()
{
    ViewDescriptor d;
    d.slug = QStringLiteral("tagessiege-je-saison");
    d.menu = QStringLiteral("Statistik2");
    ViewMenuEntry entry;
    entry.name = QStringLiteral("Menu_TagessiegeJeSaison");
    entry.caption = QStringLiteral("Tagessiege je Saison");
    d.entries = {entry};
    d.checkable = true;
    d.page = QStringLiteral("tsTagessiegeJeSaison");
    d.title = QStringLiteral("Tagessiege je Saison");
    d.scope = ViewScope::AllTime;
    d.layout = ViewLayout::AllTimeGrid;
    d.buttons = DruckenButton;
    d.grids = {QStringLiteral("Grid_TagessiegeJeSaison")};
    d.printing = {{d.grids.front(), d.title}};
    d.build = [](const ViewContext &context) {
        return BuildTagessiegeJeSaison(
            LoadAllTimeData(context.reader(), kRankingReads, context.progress));
    };
    d.progressSteps = [](const ViewContext &context) {
        return AllTimeLoadSteps(context.reader(), kRankingReads);
    };
    return d;
}

} // namespace

TEST(NewView, ADescriptorAndABuilderAreShownWrittenAndPrinted)
{
    TestLeague league;
    // Anna wins 2 of 3 days in 2003 and both in 2004; Uwe wins one day; Carl plays 2004 only.
    league.addSeason(2003, {{QStringLiteral("Anna Berg"), {90, 80, 10}},
                            {QStringLiteral("Uwe Lange"), {20, 30, 70}}});
    league.addSeason(
        2004, {{QStringLiteral("Anna Berg"), {60, 70}}, {QStringLiteral("Carl Dahl"), {50, 20}}});
    RunAllCalculations(league.store());

    const ViewDescriptor view = tagessiegeJeSaison();
    const PlayerNames names = league.store().PlayerDisplayNames();
    ViewContext context{league.store(), names};
    const View content = view.buildForPick(context);
    EXPECT_EQ(content.view, QStringLiteral("tagessiege-je-saison"));
    EXPECT_EQ(content.title, QStringLiteral("Tagessiege je Saison"));
    const Grid &grid = content.grids.front();
    ASSERT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.text(0, 1), QStringLiteral("Anna Berg"));
    EXPECT_EQ(grid.text(3, 1), QStringLiteral("2.0"));
    EXPECT_EQ(grid.text(3, 3), QStringLiteral("0.0"));

    // `show`: its writers need nothing of the view but its content.
    EXPECT_TRUE(ViewToJson(content).contains(QStringLiteral("\"view\": \"tagessiege-je-saison\"")));
    EXPECT_TRUE(ViewToText(content).contains(QStringLiteral("Carl Dahl")));
    // "Drucken": the descriptor's print job.
    const std::vector<PrintJob> jobs = PrintJobsFor(view, content);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs.front().title, QStringLiteral("Tagessiege je Saison"));
    EXPECT_EQ(jobs.front().grid.name, QStringLiteral("Grid_TagessiegeJeSaison"));
}
