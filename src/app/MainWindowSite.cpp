// The main window's "Als Webseite exportieren…": the league as a static web site.
#include "MainWindow.h"

#include "site/SiteWriter.h"

#include <QDir>
#include <QFileDialog>

namespace orbisk::app {

void MainWindow::exportSite()
{
    if (!m_store) {
        report(MessageKind::Information,
               QStringLiteral("Es ist keine Liga geöffnet; bitte zuerst eine Liga öffnen."));
        return;
    }
    const QString title =
        QStringLiteral("Als Webseite exportieren: ein leerer Ordner oder eine frühere Webseite");
    const QString folder =
        m_chooseFolder ? m_chooseFolder(title)
                       : QFileDialog::getExistingDirectory(this, title, m_options.leagueDir);
    if (folder.isEmpty())
        return;
    guarded([&] {
        const SiteResult result =
            WriteSite(*m_store, m_options.leagueDir, folder, m_progress.get());
        QString text =
            QStringLiteral("Die Webseite ist geschrieben: %1 Seiten in %2.\nDie Startseite "
                           "ist index.html.")
                .arg(QString::number(result.pages), QDir::toNativeSeparators(result.folder));
        if (!result.skipped.isEmpty())
            text +=
                QStringLiteral("\n\nNicht enthalten:\n") + result.skipped.join(QLatin1Char('\n'));
        report(MessageKind::Information, text);
    });
}

} // namespace orbisk::app
