// The main window's import of a season workbook and the calculation run (with the import
// switch only).
#include "MainWindow.h"

#include "Error.h"
#include "SeasonYear.h"
#include "calc/Calculation.h"
#include "dialogs/ImportPreviewDialog.h"
#include "import/ImportPreview.h"
#include "import/ImportSettings.h"
#include "import/SeasonImport.h"
#include "menus/PlayerMenu.h"
#include "menus/SeasonMenu.h"
#include "pages/StartPage.h"
#include "pages/ViewPage.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QStackedWidget>

namespace orbisk::app {

void MainWindow::btImportClick()
{
    guarded([this] {
        if (!m_store)
            throw Error(Error::Kind::Database, QStringLiteral("Es ist keine Liga geöffnet."));
        // The year is checked by the core before it names a table or a file.
        const QString typed = m_edSaisonImport->text();
        const int year = parseSeasonYear(typed);
        const QString workbook = findSeasonWorkbook(m_options.leagueDir, year);
        const SeasonImportPlan plan = readSeasonImport(*m_store, typed, workbook);
        // The user sees what the workbook changes before it replaces the season.
        const ImportPreview preview = previewSeasonImport(*m_store, plan);
        {
            ImportPreviewDialog dialog(preview, this);
            if ((m_runDialog ? m_runDialog(dialog) : dialog.exec()) != QDialog::Accepted)
                return;
        }
        const SeasonImportResult result = writeSeasonImport(*m_store, plan, *m_progress);
        m_progress->finish();
        dataChanged(year);
        const QString done =
            QStringLiteral("Saison %1 importiert aus %2:\n"
                           "%3 Spielerzeilen, %4 neue Spieler, letzter "
                           "Spieltag %5.")
                .arg(seasonCaption(year), QDir::toNativeSeparators(workbook),
                     QString::number(result.rows), QString::number(result.newPlayers),
                     QString::number(result.lastMatchday));
        if (!preview.needsCalculation) {
            report(MessageKind::Information, done);
            return;
        }
        const QString question =
            done + QStringLiteral("\n\nDie Punkte bereits berechneter Spieltage haben sich "
                                  "geändert; die Statistik stimmt erst nach einer neuen "
                                  "Berechnung wieder. Die Saison %1 jetzt berechnen?")
                       .arg(seasonCaption(year));
        if (ask(question))
            calculateSeason(year);
    });
}

void MainWindow::dataChanged(int year)
{
    // Views filled before this change are filled again when next shown.
    ++m_dataVersion;
    m_names = m_store->PlayerDisplayNames();
    buildPlayerMenu();

    QStringList tables;
    m_store->ListTables(tables);
    m_seasonMenu->clear();
    m_seasonMenu->build(tables);
    // The tick stays on the selected season; a first season becomes the selected one.
    const int selected = m_model ? m_model->year : year;
    m_seasonMenu->uncheckAll();
    if (QAction *entry = m_seasonMenu->entryOf(selected))
        entry->setChecked(true);
    if (!m_model || m_model->year == year) {
        // The league's first season: the start page's guidance has done its work.
        m_startPage->setNoSeasonShown(false);
        m_startPage->setLeagueActionsShown(false);
        m_progress->show(2, 100);
        loadSeason(year);
        seasonCaptions(year);
        m_progress->finish();
    }

    // The view shown follows; a season view of another season needs nothing.
    if (m_lastPick.view && m_pages->currentWidget() == &pageOf(*m_lastPick.view))
        pickView(*m_lastPick.view, m_lastPick.argument, m_lastPick.player);
}

void MainWindow::berechnung1Click()
{
    guarded([this] {
        if (!m_store)
            throw Error(Error::Kind::Database, QStringLiteral("Es ist keine Liga geöffnet."));
        if (!m_model)
            throw Error(Error::Kind::Database, noSeasonText());
        calculateSeason(m_model->year);
    });
}

void MainWindow::calculateSeason(int year)
{
    m_progress->show(2, 100);
    CalculationResult result;
    if (!m_model || m_model->year == year) {
        // What the database holds now, whatever was imported since the season was loaded.
        loadSeason(year);
        result = RunCalculation(*m_store, *m_model, m_progress.get());
    } else {
        result = CalculateSeason(*m_store, year, m_progress.get());
    }
    m_progress->finish();
    dataChanged(result.year);
    const QString done = QStringLiteral("Saison %1 berechnet: %2 Spielerzeilen, bis Spieltag %3.")
                             .arg(seasonCaption(result.year), QString::number(result.rows),
                                  QString::number(result.lastMatchday));
    // The shown season's newest match day is news for the league: its report is offered.
    if (!m_model || m_model->year != result.year || m_model->playedMatchdays() == 0) {
        report(MessageKind::Information, done);
        return;
    }
    if (ask(done + QStringLiteral("\n\nDen Spieltagsbericht des %1. Spieltags zeigen?")
                       .arg(m_model->playedMatchdays())))
        pickView(ViewWithLayout(ViewLayout::MatchdayReport));
}

} // namespace orbisk::app
