#include "print/PrintJobs.h"

#include "Error.h"

#include <algorithm>
#include <iterator>

namespace orbisk {

GridSizes SizesOf(const Grid &grid)
{
    GridSizes sizes;
    sizes.fixedColumns = grid.fixedColumns;
    sizes.fixedRows = grid.fixedRows;
    for (int c = 0; c < grid.columnCount(); ++c)
        sizes.columnWidths.push_back(grid.widthOfColumn(c));
    for (int r = 0; r < grid.rowCount(); ++r)
        sizes.rowHeights.push_back(grid.heightOfRow(r));
    return sizes;
}

PagePlan PlanJob(const PrintJob &job, const PrinterMetrics &printer, const TextHeight &textHeight)
{
    PlanRequest request;
    request.orientation = job.orientation;
    request.scale = job.scale;
    request.leftMargin = job.leftMargin;
    request.topMargin = job.topMargin;
    return PlanPages(SizesOf(job.grid), request, printer, textHeight);
}

Grid JoinGrids(const std::vector<Grid> &grids)
{
    if (grids.empty())
        return {};
    Grid joined = grids.front();
    for (auto grid = std::next(grids.begin()); grid != grids.end(); ++grid) {
        const auto skip = static_cast<std::ptrdiff_t>(std::min(grid->fixedRows, grid->rowCount()));
        joined.rows.insert(joined.rows.end(), grid->rows.begin() + skip, grid->rows.end());
    }
    return joined;
}

namespace {

struct AllTimeJob {
    const char *grid; // empty: every grid of the view joined into one table
    const char *title;
    Orientation orientation;
    double scale;
};

struct AllTimePrint {
    const char *view;
    std::vector<AllTimeJob> jobs;
};

const std::vector<AllTimePrint> &allTimePrints()
{
    constexpr auto portrait = Orientation::Portrait;
    static const std::vector<AllTimePrint> prints = {
        {"gesamtpunkte", {{"Grid_Statistik_GPunkte", "Gesamtpunkte", Orientation::Landscape, 0}}},
        {"gesamtabstand", {{"", "Abstand", portrait, 0}}},
        {"tagessiege", {{"Grid_Statistik_Tagesiege", "Tagessiege", portrait, 0}}},
        {"tagesletzte", {{"Grid_Statistik_Tageletzte", "Tagesletzter", portrait, 0}}},
        {"tabellenfuehrer", {{"Grid_Statistik_Fuehrender", "Orbisk Führender", portrait, 0}}},
        {"tabellenletzter", {{"Grid_Statistik_Letzter", "Orbisk Letzter", portrait, 0}}},
        {"zahlemann", {{"Grid_Statistik_Zahlemann", "Zahlemann", portrait, 0}}},
        {"schnapszahlen", {{"Grid_Statistik_Schnapszahl", "Schnapszahl", portrait, 0}}},
        // The season totals are many rows of four narrow columns: always 0.6, never fitted.
        {"endstaende", {{"Grid_Statistik_Endstaende", "Endstände", portrait, 0.6}}},
        {"bestwerte",
         {{"Grid_Statistik_PersBestwert", "Persönliche Bestwerte", portrait, 0},
          {"Grid_Statistik_PersBadwert", "Persönliche Negativewerte", portrait, 0},
          {"Grid_Statistik_Bestwert", "Orbisk Bestwerte", portrait, 0},
          {"Grid_Statistik_Badwert", "Orbisk Negativewerte", portrait, 0}}},
    };
    return prints;
}

const Grid &gridNamed(const View &view, const QString &viewName, const QString &name)
{
    for (const Grid &grid : view.grids) {
        if (grid.name == name)
            return grid;
    }
    throw Error(
        Error::Kind::Input,
        QStringLiteral("Die Ansicht %1 hat keine Tabelle %2 zum Drucken.").arg(viewName, name));
}

} // namespace

std::vector<PrintJob> PrintJobsFor(const QString &viewName, const View &view)
{
    std::vector<PrintJob> jobs;
    const auto &prints = allTimePrints();
    const auto print = std::find_if(prints.begin(), prints.end(), [&](const AllTimePrint &p) {
        return viewName == QLatin1String(p.view);
    });
    if (print == prints.end()) {
        for (const Grid &grid : view.grids)
            jobs.push_back({view.title, grid, Orientation::Portrait, 0});
        return jobs;
    }
    if (view.grids.empty())
        throw Error(Error::Kind::Input,
                    QStringLiteral("Die Ansicht %1 hat keine Tabelle zum Drucken.").arg(viewName));
    for (const AllTimeJob &job : print->jobs) {
        const QString gridName = QString::fromLatin1(job.grid);
        Grid grid =
            gridName.isEmpty() ? JoinGrids(view.grids) : gridNamed(view, viewName, gridName);
        jobs.push_back({QString::fromUtf8(job.title), std::move(grid), job.orientation, job.scale});
    }
    return jobs;
}

} // namespace orbisk
