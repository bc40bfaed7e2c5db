/*
 * Takes the print commands of a view, hands the pages to the printing functions and tells the user
 * what went wrong. Questions, the PDF path and failure messages go through the callbacks in
 * m_dialogs, while the preview windows are opened directly. An Error thrown during printing is
 * caught here and becomes a message. When there is no printer and the user agrees, print() goes on
 * to saveAsPdf().
 */
#include "printing/PrintActions.h"

#include "Error.h"
#include "paint/GridPainter.h"
#include "printing/PrinterOutput.h"

#include <QDir>
#include <QFileDialog>
#include <QGraphicsView>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace orbisk::app {

namespace {

const QString &dialogTitle()
{
    static const QString title = QStringLiteral("Drucken");
    return title;
}

} // namespace

PrintActions::PrintActions(QWidget *parent) : m_parent(parent)
{
    // The default callbacks capture this object and read m_parent when called, so they work only
    // while it lives; a copy would carry callbacks bound to the original.
    m_dialogs.failure = [this](const QString &message) {
        QMessageBox::warning(m_parent, dialogTitle(), message);
    };
    m_dialogs.ask = [this](const QString &question) {
        return QMessageBox::question(m_parent, dialogTitle(), question) == QMessageBox::Yes;
    };
    m_dialogs.pdfPath = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(m_parent, QStringLiteral("Als PDF speichern"),
                                            suggested, QStringLiteral("PDF-Dateien (*.pdf)"));
    };
}

void PrintActions::print(const std::vector<PrintJob> &jobs)
{
    if (jobs.empty())
        return;
    try {
        // Only NoPrinter leads on to the PDF offer below. A printer that fails ends the command
        // with a message, as earlier jobs may already be printed by then.
        if (PrintToDefaultPrinter(jobs) == PrintOutcome::Printed)
            return;
    } catch (const Error &e) {
        m_dialogs.failure(e.message());
        return;
    }
    if (m_dialogs.ask(QStringLiteral("Es ist kein Drucker eingerichtet.\nSollen die Seiten "
                                     "stattdessen als PDF-Datei gespeichert werden?")))
        saveAsPdf(jobs);
}

void PrintActions::preview(const std::vector<PrintJob> &jobs)
{
    if (jobs.empty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobs.front().title);
    QPrintPreviewDialog dialog(&printer, m_parent);
    dialog.setWindowTitle(QStringLiteral("Druckvorschau"));
    // Qt calls the lambda from inside dialog.exec(), and no exception may pass through Qt's event
    // handling. The message is therefore kept here and shown once the window has closed; an empty
    // string counts as no failure.
    QString failure;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&jobs, &failure](QPrinter *target) {
                         try {
                             PrintOn(*target, jobs);
                         } catch (const Error &e) {
                             failure = e.message();
                         }
                     });
    dialog.exec();
    if (!failure.isEmpty())
        m_dialogs.failure(failure);
}

bool PrintActions::saveAsPdf(const std::vector<PrintJob> &jobs)
{
    if (jobs.empty())
        return false;
    // front() relies on the check for an empty list above. A first title of "Plan" suggests
    // Plan.pdf in the home directory.
    QString path = m_dialogs.pdfPath(QDir::home().filePath(jobs.front().title + u".pdf"));
    if (path.isEmpty())
        return false;
    // A chosen name "plan" becomes "plan.pdf", while "PLAN.PDF" stays as it is.
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QLatin1String(".pdf");
    try {
        print::WritePdf(path, jobs);
        return true;
    } catch (const Error &e) {
        m_dialogs.failure(e.message());
        return false;
    }
}

void PrintActions::previewChart(QGraphicsView *chart, const QString &title)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    // Set before the dialog is built on this printer, so that the preview starts out in landscape.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog dialog(&printer, m_parent);
    dialog.setWindowTitle(QStringLiteral("Druckvorschau"));
    QString failure;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [chart, &failure](QPrinter *target) {
                         try {
                             PaintChart(*target, *chart);
                         } catch (const Error &e) {
                             failure = e.message();
                         }
                     });
    dialog.exec();
    chart->viewport()->update();
    if (!failure.isEmpty())
        m_dialogs.failure(failure);
}

} // namespace orbisk::app
