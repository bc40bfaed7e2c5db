// The main window's league: loading it at the start, opening another, remembering the last.
#include "MainWindow.h"

#include "Error.h"
#include "LeagueHistory.h"
#include "SeasonYear.h"
#include "demofolder/DemoFolder.h"
#include "import/ImportSettings.h"
#include "menus/PlayerMenu.h"
#include "menus/SeasonMenu.h"
#include "pages/StartPage.h"
#include "pages/ViewPage.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>

namespace orbisk::app {

// Switches the window from one league to another and fills it at the start. The folder dialog and
// the recent entries both end in openLeague, which makes an empty folder into a league, tears the
// old one down with closeLeague and then calls loadLeague. That opens the store, rebuilds the
// menus from it and loads the first season, or leaves the start page up when there is none.
// createDemoLeague writes a folder first and then takes the same path. Store, model, names and
// filled pages belong together, so closeLeague drops them together before another store is opened.
void MainWindow::loadLeague()
{
    guarded([this] {
        openStore();
        if (!m_options.database.contains(QLatin1String("://")))
            LeagueHistory::remember(m_options.leagueDir);
        buildRecentMenu();
        m_startPage->setLeagueActionsShown(false);
        m_startPage->setNoSeasonShown(false);

        buildPlayerMenu();
        QStringList tables;
        m_store->ListTables(tables);
        m_seasonMenu->build(tables);

        // The first table in catalogue order is the lowest season. A new league has none yet:
        // the start page says how one comes in.
        if (tables.isEmpty() || !isSeasonYear(tables.first())) {
            m_pages->setCurrentWidget(m_startPage);
            m_startPage->setNoSeasonShown(true);
            m_startPage->setLeagueActionsShown(true);
            return;
        }
        m_progress->show(2, 100);
        loadSeason(tables.first().toInt());

        m_lbinfo->clear();
        // loadSeason either fills m_model or throws, so the model can be read here without a test.
        seasonCaptions(m_model->year);
        m_progress->finish();
    });
}

// Drops what was read from the old league but leaves m_options alone; openLeague sets those
// afterwards. The empty m_store it leaves behind is what openLeague tests before it loads.
void MainWindow::closeLeague()
{
    start1Click();
    m_lbSaison->hide();
    m_menus.statistik1->setTitle(QStringLiteral("&Statistik"));
    m_seasonMenu->clear();
    m_playerMenu->clear();
    m_selection.selectedRow = 0;
    m_selection.selectedPlayerName.clear();
    // The pages showed the old league: they go, and are made again when picked.
    for (auto &[slug, page] : m_viewPages) {
        m_pages->removeWidget(page);
        page->deleteLater();
    }
    // The pages are only scheduled for deletion, so the map must let go of its pointers now.
    // m_filled goes too, since its records describe those pages.
    m_viewPages.clear();
    m_filled.clear();
    m_lastPick = {};
    m_model.reset();
    m_names.clear();
    m_store.reset();
    m_playerCount = 0;
    m_playerSlotCount = 0;
}

void MainWindow::openLeague(const QString &folder)
{
    guarded([&] {
        const QString database = LeagueHistory::databaseOf(folder);
        if (!LeagueHistory::isLeagueFolder(folder)) {
            const QDir dir(folder);
            // entryList is also empty for a folder that does not exist, so existence is tested on
            // its own.
            if (!dir.exists() ||
                !dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
                throw Error(Error::Kind::File,
                            QStringLiteral("Im Ordner %1 liegt keine Liga (database/orbisk.db "
                                           "fehlt). Eine neue Liga braucht einen leeren Ordner.")
                                .arg(QDir::toNativeSeparators(folder)));
            // An empty folder becomes a new league: the fixed tables, an import folder.
            TDatenmodul1::open(database, TDatenmodul1::OpenMode::Create)->CreateFixedTables();
            WriteNewLeagueImportSettings(folder);
        }
        // Reached only with a usable folder: an error above leaves the current league open and its
        // options unchanged.
        closeLeague();
        m_options.leagueDir = QDir(folder).absolutePath();
        m_options.database = database;
    });
    // Tells a switch that went through from one that threw: after an error above, the store that
    // was open is still there and nothing is loaded. The call stands outside the block because
    // loadLeague has its own guarded.
    if (m_options.database == LeagueHistory::databaseOf(folder) && !m_store)
        loadLeague();
}

void MainWindow::chooseLeague()
{
    const QString title = QStringLiteral("Liga öffnen: Ordner der Liga oder ein leerer Ordner");
    const QString folder =
        m_chooseFolder ? m_chooseFolder(title)
                       : QFileDialog::getExistingDirectory(this, title, m_options.leagueDir);
    if (!folder.isEmpty())
        openLeague(folder);
}

void MainWindow::createDemoLeague()
{
    const QString title = QStringLiteral("Demo-Liga anlegen: ein leerer Ordner");
    const QString folder = m_chooseFolder
                               ? m_chooseFolder(title)
                               : QFileDialog::getExistingDirectory(this, title, QDir::homePath());
    if (folder.isEmpty())
        return;
    // Set as the last step of the block, so a refused folder or a failed write does not go on to
    // openLeague.
    bool made = false;
    guarded([&] {
        const QDir dir(folder);
        if (!dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
            throw Error(Error::Kind::File,
                        QStringLiteral("Der Ordner %1 ist nicht leer; eine Demo-Liga braucht "
                                       "einen leeren Ordner.")
                            .arg(QDir::toNativeSeparators(folder)));
        m_progress->show(0, 1);
        WriteDemoLeagueFolder(folder, LeagueHistory::databaseOf(folder), DemoOptions(),
                              m_progress.get());
        m_progress->finish();
        made = true;
    });
    if (made)
        openLeague(folder);
}

void MainWindow::buildRecentMenu()
{
    // An entry may be the one being triggered: its action goes once the event is over.
    for (QAction *old : m_menus.zuletzt->actions()) {
        m_menus.zuletzt->removeAction(old);
        old->deleteLater();
    }
    const QStringList recent = LeagueHistory::recent();
    for (const QString &folder : recent) {
        QAction *entry = m_menus.zuletzt->addAction(QDir::toNativeSeparators(folder));
        // The folder is captured by value, because the list it comes from is gone by the time the
        // entry is clicked.
        connect(entry, &QAction::triggered, this, [this, folder] { openLeague(folder); });
    }
    m_menus.zuletzt->setEnabled(!recent.isEmpty());
}

} // namespace orbisk::app
