// The main window's printing: "Drucken", its preview and the PDF file, for the view shown.
#include "MainWindow.h"

#include "pages/ViewPage.h"
#include "printing/PrintActions.h"
#include "views/ViewPrintJobs.h"

#include <QStackedWidget>

namespace orbisk::app {

void MainWindow::printShown(PrintKind kind)
{
    auto *page = qobject_cast<ViewPage *>(m_pages->currentWidget());
    if (!page || !page->descriptor().hasButton(DruckenButton) || !page->hasContent())
        return; // nothing prints on any other page
    // In chart mode "Gesamtpunkte" prints its chart, through the chart's preview.
    if (page->chartShown() && kind != PrintKind::Pdf) {
        m_print->previewChart(page->chartView(), page->descriptor().title);
        return;
    }
    const std::vector<PrintJob> jobs = PrintJobsFor(page->descriptor(), page->content());
    switch (kind) {
    case PrintKind::Printer:
        m_print->print(jobs);
        break;
    case PrintKind::Preview:
        m_print->preview(jobs);
        break;
    case PrintKind::Pdf:
        m_print->saveAsPdf(jobs);
        break;
    }
}

} // namespace orbisk::app
