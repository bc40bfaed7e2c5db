// "Drucken", "Druckvorschau" and "Als PDF speichern…" without a real printer.
#include "printing/PrintActions.h"
#include "paint/GridPainter.h"
#include "printing/PrinterOutput.h"
#include "widgets/ChartWidget.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::app;

namespace {

// A table of `rows` rows and `columns` columns of 50 pixels, two fixed columns.
PrintJob tableJob(const char *title, int rows, int columns = 6)
{
    PrintJob job;
    job.title = QString::fromUtf8(title);
    job.grid.fixedColumns = 2;
    job.grid.rowHeight = 16;
    // Widths add up to the shape that decides the page: 14 columns make 700 pixels and the default
    // 6 make 300, against 80 for five rows of 16.
    job.grid.columnWidths.assign(static_cast<std::size_t>(columns), 50);
    for (int r = 0; r < rows; ++r) {
        std::vector<GridCell> row(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c)
            row[static_cast<std::size_t>(c)].text = QStringLiteral("%1/%2").arg(c).arg(r);
        job.grid.rows.push_back(row);
    }
    return job;
}

// A file that is missing or cannot be opened gives false, so callers need no check of their own
// that it exists.
bool isPdf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

// Records what the actions ask and report; answers the question with `answer`.
struct Recorder {
    QStringList failures;
    QStringList questions;
    bool answer = false;
    QString chosenPdf;

    // The functions hold a pointer to this Recorder, which must stay in place as long as the
    // actions may call them. They read answer and chosenPdf when called, so a test can change both
    // after setDialogs.
    PrintActions::Dialogs dialogs()
    {
        return {[this](const QString &m) { failures << m; },
                [this](const QString &q) {
                    questions << q;
                    return answer;
                },
                [this](const QString &) { return chosenPdf; }};
    }
};

// What the print preview dialog showed; read once it is open, then it is closed.
struct PreviewSeen {
    // Stays at -1 if the dialog was never looked at, which fails both the check for one page and
    // the check for at least two.
    int pages = -1;
    bool landscape = false;
};

// Must be called before the preview is opened, because that call blocks until the dialog closes.
// The timer fires inside the dialog's own event loop and fills seen, which has to live until then.
void lookAtPreviewOnceOpen(PreviewSeen &seen)
{
    QTimer::singleShot(0, [&seen] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        // A failed ASSERT leaves just this lambda, not the test around it.
        ASSERT_NE(dialog, nullptr);
        auto *preview = dialog->findChild<QPrintPreviewWidget *>();
        ASSERT_NE(preview, nullptr);
        // Has the preview lay out its pages now, so that pageCount below does not read an
        // unfinished state.
        preview->updatePreview();
        seen.pages = preview->pageCount();
        seen.landscape = dialog->printer()->pageLayout().orientation() == QPageLayout::Landscape;
        // Closes the dialog so that the blocked preview call returns; without it the test would
        // hang.
        dialog->reject();
    });
}

} // namespace

// Both ways to a file, the printer's and the PDF writer's: every job in one document, each in
// its own orientation (a wide, short table turns the page; a narrow one does not).
TEST(PrintActions, JobsOfMixedOrientationInOneDocument)
{
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        GTEST_SKIP() << "poppler-utils (pdfinfo) are not installed";
    // The first table is 700 pixels wide and should turn its page, the second is 300 wide and
    // should not.
    const std::vector<PrintJob> jobs = {tableJob("Gesamtpunkte", 5, 14), tableJob("Tagessiege", 5)};
    QTemporaryDir dir;
    const QString viaPrinter = dir.filePath(QStringLiteral("drucker.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(viaPrinter);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The file is read below while the printer object still exists, so PrintOn has to finish the
    // document before it returns.
    PrintOn(printer, jobs);
    const QString viaWriter = dir.filePath(QStringLiteral("writer.pdf"));
    print::WritePdf(viaWriter, jobs);

    for (const QString &path : {viaPrinter, viaWriter}) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(isPdf(path));
        QProcess info;
        // With a page range pdfinfo prints the size of each page. The range reaches to 9, beyond
        // the two expected, so that a third page would be listed.
        info.start(pdfinfo, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                             QStringLiteral("9"), path});
        info.waitForFinished();
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        // A4 is 595 by 842 points and the width comes first: 842 means landscape, 595 on the
        // second page means portrait.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral(R"(Page\s+1 size:\s+842)"))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral(R"(Page\s+2 size:\s+595)"))))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Page    3")));
    }
}

TEST(PrintActions, WithoutPrinterOffersAPdfInsteadOfAnError)
{
    // With a printer installed, print would not come to the PDF offer that this test is about.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    QTemporaryDir dir;
    QWidget parent;
    PrintActions actions(&parent);
    const std::vector<PrintJob> jobs = {tableJob("Tagessiege", 5)};

    // Keeps the default answer, no: the question is asked once and the missing printer is not
    // reported as a failure.
    Recorder declined;
    actions.setDialogs(declined.dialogs());
    actions.print(jobs);
    EXPECT_TRUE(declined.failures.isEmpty());
    ASSERT_EQ(declined.questions.size(), 1);
    EXPECT_TRUE(declined.questions.front().contains(QStringLiteral("kein Drucker")));

    Recorder accepted;
    accepted.answer = true;
    accepted.chosenPdf = dir.filePath(QStringLiteral("tagessiege")); // ".pdf" is added
    // Replaces the first set of functions, so from here on the questions go to the second
    // recorder.
    actions.setDialogs(accepted.dialogs());
    actions.print(jobs);
    EXPECT_TRUE(accepted.failures.isEmpty());
    EXPECT_TRUE(isPdf(dir.filePath(QStringLiteral("tagessiege.pdf"))));
}

TEST(PrintActions, SavingToAFolderThatIsNotThereSaysSo)
{
    QTemporaryDir dir;
    QWidget parent;
    PrintActions actions(&parent);
    Recorder recorder;
    // The folder "fehlt" is never created inside dir, so the file cannot be opened for writing.
    recorder.chosenPdf = dir.filePath(QStringLiteral("fehlt/abstand.pdf"));
    actions.setDialogs(recorder.dialogs());
    EXPECT_FALSE(actions.saveAsPdf({tableJob("Abstand", 5)}));
    ASSERT_EQ(recorder.failures.size(), 1);
    EXPECT_TRUE(recorder.failures.front().contains(QStringLiteral("lässt sich nicht anlegen")));

    recorder.chosenPdf.clear(); // cancelled: nothing happens
    EXPECT_FALSE(actions.saveAsPdf({tableJob("Abstand", 5)}));
    // Still the one failure from before: an empty path means cancelled, which returns false but
    // reports nothing.
    EXPECT_EQ(recorder.failures.size(), 1);
}

TEST(PrintActions, PreviewShowsEveryPage)
{
    QWidget parent;
    PrintActions actions(&parent);
    Recorder recorder;
    actions.setDialogs(recorder.dialogs());
    PreviewSeen seen;
    lookAtPreviewOnceOpen(seen);
    // Too long for one page and too narrow to shrink: a band of rows per page.
    actions.preview({tableJob("Endstände", 150, 4)});
    // 150 rows of 16 pixels are 2400 high, but the four columns are just 200 wide.
    EXPECT_GE(seen.pages, 2);
    EXPECT_TRUE(recorder.failures.isEmpty());
}

TEST(PrintActions, ChartPreviewIsOneLandscapePage)
{
    QWidget parent;
    PrintActions actions(&parent);
    // The scene is twice as wide as it is high.
    QGraphicsScene scene(0, 0, 600, 300);
    scene.addLine(0, 300, 600, 0);
    QGraphicsView chart(&scene);
    chart.resize(620, 320);
    PreviewSeen seen;
    lookAtPreviewOnceOpen(seen);
    actions.previewChart(&chart, QStringLiteral("Gesamtpunkte"));
    EXPECT_EQ(seen.pages, 1);
    EXPECT_TRUE(seen.landscape);
}

// The shown chart, labels and legend, drawn onto a landscape page.
TEST(PrintActions, ChartOnAPrinterPage)
{
    Chart content;
    content.name = QStringLiteral("Chart_GPunkte");
    content.axisMax = 1000;
    for (int nr = 1; nr <= 3; ++nr) {
        ChartSeries series;
        series.title = QStringLiteral("Spieler %1").arg(nr);
        series.colour = PaletteColour(nr);
        series.pointer = QStringLiteral("psRectangle");
        // Each series rises by 20 + 5 * nr per step, so the first ends at 34 * 25 = 850 and the
        // third at 34 * 35 = 1190, which keeps the lines apart.
        for (int x = 1; x <= 34; ++x)
            series.points.emplace_back(x, x * (20 + 5 * nr));
        content.series.push_back(series);
    }
    ChartWidget chart;
    chart.resize(900, 500);
    chart.setChart(content);
    // Showing the widget and handling its events lets the chart lay itself out before it is
    // painted.
    chart.show();
    QApplication::processEvents();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // The orientation has to be set before painting begins, since the first page starts with it.
    printer.setPageOrientation(QPageLayout::Landscape);
    PaintChart(printer, chart);
    EXPECT_TRUE(isPdf(path));
}
