// Match days after the season's last imported one: empty cells, lines that end, and records
// that count only the days played.
#include "ViewFixtures.h"

#include "season/SeasonCharts.h"
#include "season/SeasonRecordsView.h"

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::test;

namespace {

// Three players with scores on every day up to `days` (0 after, as a running season stores).
std::vector<Row> runningSeason(int days)
{
    std::vector<Row> rows;
    const int base[] = {40, 55, 70};
    for (int p = 0; p < 3; ++p) {
        std::vector<int> points;
        for (int d = 1; d <= days; ++d)
            points.push_back(base[p] + (d * 7 + p * 11) % 23);
        rows.push_back({QStringLiteral("Spieler %1").arg(p + 1), points});
    }
    return rows;
}

// The data column of a match day: 1 … 34, or 1 … 17 for the second-half views.
int columnOf(SeasonView view, int matchday)
{
    const bool half = view == SeasonView::Ruckrunde || view == SeasonView::RuckrundePlatz;
    return half ? matchday - kFirstSecondHalfMatchday + 1 : matchday;
}

struct PlayedCase {
    int played;
    const char *label;
};

const PlayedCase playedCases[] = {{10, "day 10"}, {0, "day 0"}, {20, "day 20"}, {34, "day 34"}};

} // namespace

TEST(UnplayedDays, SeasonViewsLeaveLaterDaysEmptyAndEndTheirLines)
{
    for (const PlayedCase &c : playedCases) {
        const MemorySeason season(runningSeason(c.played), {}, c.played);
        for (const SeasonView view : SeasonTables()) {
            SCOPED_TRACE(std::string(c.label) + " " + SeasonTableView(view).slug.toStdString());
            const View content = season.build(view);
            const Grid &grid = content.grids.front();
            ASSERT_EQ(grid.rowCount(), 4);
            const int columns = grid.columnCount() - 1;
            const int firstDay = view == SeasonView::Ruckrunde || view == SeasonView::RuckrundePlatz
                                     ? kFirstSecondHalfMatchday
                                     : 1;
            int playedColumns = 0;
            for (int day = firstDay; day <= kMatchdays; ++day) {
                const int column = columnOf(view, day);
                for (int r = 1; r < grid.rowCount(); ++r) {
                    const GridCell &cell = grid.cell(column, r);
                    EXPECT_FALSE(grid.text(0, r).isEmpty());
                    if (day <= c.played) {
                        EXPECT_FALSE(cell.text.isEmpty()) << "day " << day;
                    } else {
                        EXPECT_TRUE(cell.text.isEmpty()) << "day " << day;
                        EXPECT_EQ(cell.colour, colours::clWindow()) << "day " << day;
                        EXPECT_EQ(cell.selectedColour, colours::clAqua()) << "day " << day;
                    }
                }
                if (day <= c.played)
                    ++playedColumns;
            }
            for (const Chart &chart : content.charts) {
                ASSERT_EQ(chart.series.size(), 3u);
                for (const ChartSeries &series : chart.series) {
                    ASSERT_EQ(series.points.size(), static_cast<std::size_t>(playedColumns));
                    if (!series.points.empty()) {
                        EXPECT_EQ(series.points.back().x(), playedColumns);
                    }
                }
                // The axis still spans the season's match days.
                EXPECT_EQ(chart.xRange(), std::make_pair(1.0, double(columns)));
            }
        }
    }
}

TEST(UnplayedDays, ColoursLookOnlyAtPlayedDays)
{
    // After day 2 the stored table holds zeros; counted as scores, they would make everyone
    // day winner on day 3 and repeat the leader's lime to day 34.
    const MemorySeason running({{QStringLiteral("A"), {30, 40}}, {QStringLiteral("B"), {10, -27}}},
                               {}, 2);
    const Grid daily = running.build(SeasonView::Tagespunkte).grids.front();
    EXPECT_EQ(daily.cell(2, 1).colour, colours::clLime());
    EXPECT_EQ(daily.cell(2, 2).colour, colours::clRed());
    const Grid totals = running.build(SeasonView::Punkte).grids.front();
    EXPECT_EQ(totals.cell(2, 1).colour, colours::clLime());
    const Grid ranks = running.build(SeasonView::PunktePlatz).grids.front();
    EXPECT_EQ(ranks.text(2, 2), QStringLiteral("2"));
    for (const Grid &grid : {daily, totals, ranks}) {
        SCOPED_TRACE(grid.name.toStdString());
        for (int r = 1; r <= 2; ++r)
            EXPECT_EQ(grid.cell(3, r).colour, colours::clWindow());
    }
    const View average = running.build(SeasonView::Durchschnitt);
    EXPECT_EQ(average.grids.front().text(2, 1), QStringLiteral("35,0"));
    EXPECT_TRUE(average.grids.front().text(3, 1).isEmpty());
    // The averages' axis comes from the days played: 35.0 is the highest.
    EXPECT_EQ(average.charts.front().axisMax, DurchschnittAxisMax(350));
}

TEST(UnplayedDays, RecordsCountOnlyPlayedDays)
{
    const MemorySeason atTen(runningSeason(10), {}, 10);
    const View tenth = BuildSeasonRecordsView(atTen.model, atTen.names);
    const Grid &worst = tenth.grids[1];
    for (int r = 1; r < worst.rowCount(); ++r) {
        SCOPED_TRACE(r);
        // Every score played is 40 or more: no 0-point entry of a day not yet played.
        EXPECT_GE(worst.text(2, r).toInt(), 40);
        const int day = worst.text(3, r).section(QLatin1Char('.'), 0, 0).toInt();
        EXPECT_TRUE(day >= 1 && day <= 10) << worst.text(3, r).toStdString();
    }
    const Grid &personalWorst = tenth.grids[3];
    for (int r = 1; r < personalWorst.rowCount(); ++r)
        EXPECT_GE(personalWorst.text(1, r).toInt(), 40);

    // Before the first match day there is no score: names only, no start values.
    const MemorySeason atZero(runningSeason(0), {}, 0);
    const View none = BuildSeasonRecordsView(atZero.model, atZero.names);
    for (const Grid &grid : none.grids) {
        SCOPED_TRACE(grid.name.toStdString());
        const int nameColumn = grid.nameColumn;
        for (int r = 1; r < grid.rowCount(); ++r) {
            for (int c = 0; c < grid.columnCount(); ++c) {
                if (c == nameColumn && (grid.name == QLatin1String("Grid_BM_persoenlich") ||
                                        grid.name == QLatin1String("Grid_NM_persoenlich")))
                    EXPECT_FALSE(grid.text(c, r).isEmpty());
                else
                    EXPECT_TRUE(grid.text(c, r).isEmpty()) << c << "/" << r;
            }
        }
    }
}
