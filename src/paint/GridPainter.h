#pragma once

#include "print/PrintJobs.h"

#include <QFont>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace orbisk::print {

// The print font at `points` size on a device of `resolution` pixels per inch.
QFont PrintFont(int points, int resolution);

// The height of a line of print text on the device, by the font's size in points.
TextHeight TextHeightOn(const QPaintDevice &device);

// The device's page in both orientations; leaves its orientation as it was.
PrinterMetrics MetricsOf(QPagedPaintDevice &device);

// Paints one page of a plan: the title, every cell filled with the grid's fixed or normal
// colour and outlined in dark grey with its text, and the white strip under each column.
void PaintPage(QPainter &painter, const PagePlan &plan, const PrintedPage &page, const Grid &grid,
               const QString &title);

// Paints every job onto the device as one document, each job from a new page in its plan's
// orientation. Throws orbisk::Error when the device refuses to print.
void PaintJobs(QPagedPaintDevice &device, const std::vector<PrintJob> &jobs);

// The pages as a PDF file (A4, 1200 pixels per inch, no unprintable border). The file appears
// whole or not at all: a failure leaves no file and any earlier file of that name as it was.
void WritePdf(const QString &path, const std::vector<PrintJob> &jobs);

} // namespace orbisk::print
