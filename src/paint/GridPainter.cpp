/*
 * Draws planned grid pages onto a paged Qt device and wraps the same drawing for PDF files. The
 * device is first measured in both orientations. PlanJob then turns each job and those metrics
 * into pages of rectangles and text positions, and PaintPage draws them without further layout.
 * Measuring and painting take their fonts from PrintFont, so the heights used for planning fit the
 * painted text. Failures leave as exceptions, which is how WritePdf drops a half-written file
 * before its commit.
 */
#include "paint/GridPainter.h"

#include "Error.h"
#include "grid/Colour.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>

#include <cmath>

namespace orbisk::print {

namespace {

// What a PDF printer offers: the whole sheet at a printer's resolution.
constexpr int kPdfResolution = 1200;

QColor qColour(Rgb rgb)
{
    return QColor(redOf(rgb), greenOf(rgb), blueOf(rgb));
}

QColor colourOf(const Colour &colour)
{
    return qColour(colour.value());
}

} // namespace

// A point is 1/72 inch, so 10 points at 1200 pixels per inch give 10 * 1200 / 72.0 = 166.67,
// rounded to 167 pixels. The floor of 1 matters because Qt refuses a pixel size of zero or less.
QFont PrintFont(int points, int resolution)
{
    // The screen grids' faces, then their nearest free look-alikes.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    // No ligatures: a name stays the letters it was typed with, so a PDF's text search and
    // copy find it ("Pfeiffer", not "Pfei\uFB00er").
    font.setStyleStrategy(QFont::PreferNoShaping);
    // In pixels of the device, so that no screen resolution comes between.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * resolution / 72.0))));
    return font;
}

// The returned function keeps a bare pointer to the device, so the device must outlive it. The
// resolution is read once here and stays fixed for later calls.
TextHeight TextHeightOn(const QPaintDevice &device)
{
    const int resolution = device.logicalDpiY();
    const QPaintDevice *measured = &device;
    return [resolution, measured](int points) {
        return QFontMetrics(PrintFont(points, resolution), measured).height();
    };
}

// Call this before painting begins, because it turns the device's page to portrait and landscape
// in order to measure them.
PrinterMetrics MetricsOf(QPagedPaintDevice &device)
{
    const QPageLayout::Orientation before = device.pageLayout().orientation();
    const auto metricsIn = [&device](QPageLayout::Orientation orientation) {
        // The layout must be fetched after the turn, since its rectangles follow the current
        // orientation.
        device.setPageOrientation(orientation);
        const QPageLayout layout = device.pageLayout();
        const int resolution = device.logicalDpiX();
        const QRect full = layout.fullRectPixels(resolution);
        const QRect paint = layout.paintRectPixels(resolution);
        PageMetrics page;
        page.resolutionX = resolution;
        page.resolutionY = device.logicalDpiY();
        // The offsets are the unprintable border at the left and top; with zero margins, as
        // WritePdf sets them, both rectangles coincide and the offsets are 0.
        page.offsetLeft = paint.left() - full.left();
        page.offsetTop = paint.top() - full.top();
        page.width = paint.width();
        page.height = paint.height();
        return page;
    };
    PrinterMetrics metrics;
    metrics.portrait = metricsIn(QPageLayout::Portrait);
    metrics.landscape = metricsIn(QPageLayout::Landscape);
    device.setPageOrientation(before);
    return metrics;
}

void PaintPage(QPainter &painter, const PagePlan &plan, const PrintedPage &page, const Grid &grid,
               const QString &title)
{
    painter.save();
    // This is the vertical resolution, the same axis TextHeightOn uses, so the font size here
    // matches the measured one.
    const int resolution = plan.page.resolutionY;
    if (page.hasTitle) {
        painter.setFont(PrintFont(plan.titleFontPoints, resolution));
        painter.setPen(Qt::black);
        painter.drawText(page.titleRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title);
    }

    const QFont font = PrintFont(plan.cellFontPoints, resolution);
    painter.setFont(font);
    // drawText with a point places the baseline there, while textAt is the top of the text; adding
    // the ascent moves from one to the other.
    const int ascent = QFontMetrics(font, painter.device()).ascent();
    const QPen gridPen(QColor(0x33, 0x33, 0x33), 1);
    const QColor fixedColour = colourOf(colours::clBtnFace());
    const QColor normalColour = colourOf(colours::clWindow());
    const QColor fixedText = qColour(TextColourOn(colours::clBtnFace().value()));
    const QColor normalText = qColour(TextColourOn(colours::clWindow().value()));
    for (const PrintedCell &cell : page.cells) {
        // The previous cell's text clip is still set at this point and would cut off this cell's
        // fill and outline.
        painter.setClipping(false);
        painter.setPen(gridPen);
        painter.setBrush(cell.fixed ? fixedColour : normalColour);
        // The outline inside the cell's rectangle, as wide as the fill.
        painter.drawRect(cell.rect.adjusted(0, 0, -1, -1));
        // A cell without text, or without room for it, is finished here with its fill and outline
        // already drawn.
        const QString &text = grid.text(cell.column, cell.row);
        if (text.isEmpty() || cell.textClip.isEmpty())
            continue;
        painter.setClipRect(cell.textClip);
        painter.setPen(cell.fixed ? fixedText : normalText);
        painter.drawText(QPoint(cell.textAt.x(), cell.textAt.y() + ascent), text);
    }
    // The strips come last because they paint over what the cells left there, and they need the
    // last text clip removed.
    painter.setClipping(false);
    for (const QRect &strip : page.strips)
        painter.fillRect(strip, Qt::white);
    painter.restore();
}

void PaintJobs(QPagedPaintDevice &device, const std::vector<PrintJob> &jobs)
{
    if (jobs.empty())
        throw Error(Error::Kind::Input, QStringLiteral("Diese Ansicht hat nichts zu drucken."));
    // Both orientations are measured once, up front, while no painter is active on the device.
    const PrinterMetrics metrics = MetricsOf(device);
    const TextHeight textHeight = TextHeightOn(device);
    QPainter painter;
    for (const PrintJob &job : jobs) {
        const PagePlan plan = PlanJob(job, metrics, textHeight);
        // The orientation has to be set before the page starts: begin() and newPage() open a page
        // with the layout in force at that moment.
        device.setPageOrientation(plan.orientation == Orientation::Landscape
                                      ? QPageLayout::Landscape
                                      : QPageLayout::Portrait);
        for (const PrintedPage &page : plan.pages) {
            // The painter starts with the first page instead of before the loop, so the first
            // job's orientation already applies to it. Later pages, also those of later jobs, come
            // from newPage().
            if (!painter.isActive()) {
                if (!painter.begin(&device))
                    throw Error(Error::Kind::File,
                                QStringLiteral("Der Drucker nimmt den Druck nicht an."));
            } else if (!device.newPage()) {
                throw Error(Error::Kind::File,
                            QStringLiteral("Der Drucker nimmt keine weitere Seite an."));
            }
            PaintPage(painter, plan, page, job.grid, job.title);
        }
    }
    if (!painter.end())
        throw Error(Error::Kind::File, QStringLiteral("Der Druck ließ sich nicht abschließen."));
}

void WritePdf(const QString &path, const std::vector<PrintJob> &jobs)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(Error::Kind::File,
                    QStringLiteral("Die PDF-Datei %1 lässt sich nicht anlegen: %2")
                        .arg(path, file.errorString()));
    {
        // The writer has its own block so that it is destroyed, and done with the file, before the
        // commit. If PaintJobs throws, the commit is skipped and QSaveFile discards its temporary
        // file.
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(QStringLiteral("Orbisk Statistik"));
        // One document has one title, so the first job names it. An empty list skips this line and
        // is then rejected by PaintJobs.
        if (!jobs.empty())
            writer.setTitle(jobs.front().title);
        PaintJobs(writer, jobs);
    }
    if (!file.commit())
        throw Error(Error::Kind::File,
                    QStringLiteral("Die PDF-Datei %1 ließ sich nicht schreiben: %2")
                        .arg(path, file.errorString()));
}

} // namespace orbisk::print
