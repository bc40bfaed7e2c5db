/*
 * Sends print jobs or a chart to a QPrinter. PrintToDefaultPrinter() picks the printer and passes
 * the jobs one by one to PrintOn(), which turns a printer's error state into an Error. A missing
 * printer is a return value instead, so that callers can tell it from a failed print.
 */
#include "printing/PrinterOutput.h"

#include "Error.h"
#include "paint/GridPainter.h"

#include <QGraphicsView>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace orbisk::app {

void PrintOn(QPrinter &printer, const std::vector<PrintJob> &jobs)
{
    print::PaintJobs(printer, jobs);
    if (printer.printerState() == QPrinter::Error)
        throw Error(
            Error::Kind::File,
            QStringLiteral("Der Drucker %1 hat den Druck abgebrochen.").arg(printer.printerName()));
}

void PaintChart(QPrinter &printer, QGraphicsView &chart)
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(Error::Kind::File, QStringLiteral("Der Drucker nimmt den Druck nicht an."));
    // The painter's origin is the corner of the printable area, so the target starts at 0,0 and
    // takes only the size from this rectangle. A viewport of 800 x 400 on 4000 x 3000 pixels is
    // scaled by 5, the smaller ratio, to 4000 x 2000.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    chart.render(&painter, QRectF(0, 0, page.width(), page.height()), chart.viewport()->rect(),
                 Qt::KeepAspectRatio);
}

PrintOutcome PrintToDefaultPrinter(const std::vector<PrintJob> &jobs)
{
    QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) {
        const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
        if (printers.isEmpty())
            return PrintOutcome::NoPrinter;
        target = printers.front();
    }
    for (const PrintJob &job : jobs) {
        // A fresh printer for each job makes it a document of its own, and the name must be set
        // before painting starts. If a later job throws, the earlier ones have already been sent.
        QPrinter printer(target, QPrinter::HighResolution);
        printer.setDocName(job.title);
        PrintOn(printer, {job});
    }
    return PrintOutcome::Printed;
}

} // namespace orbisk::app
