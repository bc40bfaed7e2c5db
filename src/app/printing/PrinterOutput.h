#pragma once

#include "print/PrintJobs.h"

#include <vector>

class QGraphicsView;
class QPrinter;

namespace orbisk::app {

enum class PrintOutcome {
    Printed,
    NoPrinter, // the system offers no printer: not an error, the caller offers a PDF instead
};

// Prints the jobs on this printer as one document. Throws orbisk::Error when the printer
// refuses the job or fails during it.
void PrintOn(QPrinter &printer, const std::vector<PrintJob> &jobs);

// The whole chart on one page of the printer, as large as the page allows, in proportion.
void PaintChart(QPrinter &printer, QGraphicsView &chart);

// Prints each job as a print job of its own, named by its title, on the system's default
// printer (else its first), without a dialog.
PrintOutcome PrintToDefaultPrinter(const std::vector<PrintJob> &jobs);

} // namespace orbisk::app
