// The main window's import of a season workbook and the calculation run (with the import
// switch only).
#include "MainWindow.h"

#include "Error.h"
#include "calc/Calculation.h"
#include "import/ImportSettings.h"
#include "import/SeasonImport.h"
#include "store/SeasonYear.h"

#include <QDir>
#include <QLineEdit>

namespace orbisk::app {

void MainWindow::btImportClick()
{
    guarded([this] {
        if (!m_store)
            throw Error(Error::Kind::Database, QStringLiteral("Die Datenbank ist nicht geöffnet."));
        // The year is checked by the core before it names a table or a file.
        const QString typed = m_edSaisonImport->text();
        const int year = parseSeasonYear(typed);
        const QString workbook = findSeasonWorkbook(m_options.leagueDir, year);
        const SeasonImportResult result = importSeason(*m_store, typed, workbook, *m_progress);
        m_progress->finish();
        report(MessageKind::Information,
               QStringLiteral("Saison %1 importiert aus %2:\n"
                              "%3 Spielerzeilen, %4 neue Spieler, letzter Spieltag %5.\n\n"
                              "Neue Saisons und Spieler erscheinen in den Menüs nach dem "
                              "nächsten Start des Programms.")
                   .arg(seasonCaption(year), QDir::toNativeSeparators(workbook),
                        QString::number(result.rows), QString::number(result.newPlayers),
                        QString::number(result.lastMatchday)));
    });
}

void MainWindow::berechnung1Click()
{
    guarded([this] {
        if (!m_store || !m_model)
            throw Error(Error::Kind::Database,
                        QStringLiteral("Es ist keine Saison geladen; bitte eine Saison wählen."));
        const CalculationResult result = RunCalculation(*m_store, *m_model, m_progress.get());
        m_progress->finish();
        report(MessageKind::Information,
               QStringLiteral("Saison %1 berechnet: %2 Spielerzeilen, bis Spieltag %3.")
                   .arg(seasonCaption(result.year), QString::number(result.rows),
                        QString::number(result.lastMatchday)));
    });
}

} // namespace orbisk::app
