#pragma once

#include "print/PrintJobs.h"
#include "views/ViewRegistry.h"

#include <vector>

namespace orbisk {

// What "Drucken" prints for a view, as its descriptor says (the all-time tables with their own
// titles, orientations and scales; the gap grids joined into one table; the four grids of
// "bestwerte" as four jobs), or else each of its grids under the view's title, portrait,
// fitted. Empty for a view without a grid. Throws when the content lacks a grid the descriptor
// prints.
std::vector<PrintJob> PrintJobsFor(const ViewDescriptor &view, const View &content);

} // namespace orbisk
