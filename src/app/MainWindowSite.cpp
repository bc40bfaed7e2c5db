// The main window's "Als Webseite exportieren…": the league as a static web site.
#include "MainWindow.h"

#include "site/SiteWriter.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QUrl>

namespace orbisk::app {

// Writes the open league as a web site into a chosen folder and then offers to open its start
// page. Without an open league, or when the folder dialog is cancelled, it ends before anything is
// written. Writing runs inside guarded with its own progress display, and the closing question
// lists what was left out.
void MainWindow::exportSite()
{
    if (!m_store) {
        report(MessageKind::Information,
               QStringLiteral("Es ist keine Liga geöffnet; bitte zuerst eine Liga öffnen."));
        return;
    }
    const QString title = QStringLiteral("Ordner für die Webseite wählen");
    const QString folder =
        m_chooseFolder ? m_chooseFolder(title)
                       : QFileDialog::getExistingDirectory(this, title, m_options.leagueDir);
    if (folder.isEmpty())
        return;
    // The export blocks the event loop: let the closed dialog's place be painted over first.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Paints at once, where update() would wait for the event loop that the export is about to
    // block.
    repaint();
    guarded([&] {
        SiteResult result;
        try {
            result = WriteSite(*m_store, m_options.leagueDir, folder, m_siteProgress.get());
        } catch (...) {
            // The progress display is closed on this path too, before the error travels on to
            // guarded.
            m_siteProgress->finish();
            throw;
        }
        m_siteProgress->finish();
        // Both values go into one arg call, so a percent sign with a digit in the folder's path is
        // not taken for a placeholder.
        QString text =
            QStringLiteral("Die Webseite ist geschrieben: %1 Seiten in %2.\nDie Startseite "
                           "ist index.html.")
                .arg(QString::number(result.pages), QDir::toNativeSeparators(result.folder));
        if (!result.skipped.isEmpty())
            text +=
                QStringLiteral("\n\nNicht enthalten:\n") + result.skipped.join(QLatin1Char('\n'));
        text += QStringLiteral("\n\nDie Webseite jetzt im Browser öffnen?");
        // The site is already written at this point; a "no" just leaves the browser closed.
        if (!ask(text))
            return;
        const QUrl start =
            QUrl::fromLocalFile(QDir(result.folder).filePath(QStringLiteral("index.html")));
        // When m_openUrl is set it replaces the desktop's browser, and the error message below
        // does not apply.
        if (m_openUrl)
            m_openUrl(start);
        else if (!QDesktopServices::openUrl(start))
            report(MessageKind::Error,
                   QStringLiteral("Kein Browser hat die Webseite geöffnet; die Startseite ist %1.")
                       .arg(QDir::toNativeSeparators(start.toLocalFile())));
    });
}

} // namespace orbisk::app
