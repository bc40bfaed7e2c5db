#pragma once

#include "print/PrintJobs.h"

#include <QString>

#include <functional>
#include <vector>

class QGraphicsView;
class QWidget;

namespace orbisk::app {

// "Drucken", "Druckvorschau" and "Als PDF speichern…" for the print jobs of the view shown.
// A failure is shown as a clear message and the program goes on.
class PrintActions {
public:
    // How the actions talk to the user; message boxes and a file dialog unless replaced (the
    // tests answer them).
    struct Dialogs {
        std::function<void(const QString &message)> failure;
        std::function<bool(const QString &question)> ask;
        // The PDF file the user chooses, starting from `suggested`; empty when cancelled.
        std::function<QString(const QString &suggested)> pdfPath;
    };

    explicit PrintActions(QWidget *parent);
    void setDialogs(Dialogs dialogs) { m_dialogs = std::move(dialogs); }

    // The default printer without a dialog; without a printer, offers to save the pages as a
    // PDF instead.
    void print(const std::vector<PrintJob> &jobs);
    // A print preview of the same pages; printing from it is possible.
    void preview(const std::vector<PrintJob> &jobs);
    // The pages as a PDF file the user chooses. False when cancelled or failed.
    bool saveAsPdf(const std::vector<PrintJob> &jobs);
    // The chart's print preview on a landscape page; the chart is repainted afterwards.
    void previewChart(QGraphicsView *chart, const QString &title);

private:
    QWidget *m_parent;
    Dialogs m_dialogs;
};

} // namespace orbisk::app
