/*
 * Turns a built view into print jobs: one per PrintSpec of its descriptor, in that order, or one
 * per grid when the descriptor has none.
 */
#include "views/ViewPrintJobs.h"

#include "Error.h"

namespace orbisk {

namespace {

const Grid &gridNamed(const View &content, const QString &viewName, const QString &name)
{
    // The first grid of that name counts.
    for (const Grid &grid : content.grids) {
        if (grid.name == name)
            return grid;
    }
    throw Error(
        Error::Kind::Input,
        QStringLiteral("Die Ansicht %1 hat keine Tabelle %2 zum Drucken.").arg(viewName, name));
}

} // namespace

std::vector<PrintJob> PrintJobsFor(const ViewDescriptor &view, const View &content)
{
    std::vector<PrintJob> jobs;
    if (view.printing.empty()) {
        for (const Grid &grid : content.grids)
            jobs.push_back({content.title, grid, Orientation::Portrait, 0});
        return jobs;
    }
    if (content.grids.empty())
        throw Error(Error::Kind::Input,
                    QStringLiteral("Die Ansicht %1 hat keine Tabelle zum Drucken.").arg(view.slug));
    for (const PrintSpec &job : view.printing) {
        // An empty grid name asks for the grids joined into one. `grid` is a copy, so moving it
        // into the job leaves the view's content intact.
        Grid grid =
            job.grid.isEmpty() ? JoinGrids(content.grids) : gridNamed(content, view.slug, job.grid);
        jobs.push_back({job.title, std::move(grid), job.orientation, job.scale});
    }
    return jobs;
}

} // namespace orbisk
