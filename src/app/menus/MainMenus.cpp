/*
 * Builds the menu bar in one pass: first the fixed menus and entries from left to right, then the
 * entries of ViewRegistry(), sorted into those menus by object name, then the closing entries. The
 * result is a set of plain pointers to objects that the Qt menus own, so it may be copied but must
 * not be used after the bar is gone. Nothing is connected here; entries get their names, texts,
 * shortcuts and data, and entriesOf() looks up what build() stored per view.
 */
#include "menus/MainMenus.h"

#include "views/ViewRegistry.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace orbisk::app {

namespace {

QMenu *addMenu(QMenuBar *bar, const QString &name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(name);
    // The menu and its entry in the bar are two objects, so the second gets its own name: "Datei1"
    // and "Datei1Action".
    menu->menuAction()->setObjectName(name + QStringLiteral("Action"));
    return menu;
}

QAction *addEntry(QMenu *menu, const QString &name, const QString &caption, bool checkable = false)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(checkable);
    return action;
}

} // namespace

const std::vector<QAction *> &MainMenus::entriesOf(const QString &slug) const
{
    // Static, so that the reference returned for an unknown slug stays valid. Looking up with
    // find() also adds no empty entry to the map.
    static const std::vector<QAction *> none;
    const auto found = viewEntries.find(slug);
    return found == viewEntries.end() ? none : found->second;
}

MainMenus MainMenus::build(QMenuBar *bar)
{
    MainMenus m;
    m.datei = addMenu(bar, QStringLiteral("Datei1"), QStringLiteral("&Datei"));
    m.start = addEntry(m.datei, QStringLiteral("Start1"), QStringLiteral("&Startseite"));
    m.datei->addSeparator();
    m.ligaOeffnen =
        addEntry(m.datei, QStringLiteral("LigaOeffnen"), QStringLiteral("Liga &öffnen…"));
    m.ligaOeffnen->setShortcut(QKeySequence::Open);
    m.zuletzt = m.datei->addMenu(QStringLiteral("&Zuletzt geöffnet"));
    m.zuletzt->setObjectName(QStringLiteral("Zuletzt"));
    m.webseite =
        addEntry(m.datei, QStringLiteral("Webseite"), QStringLiteral("Als &Webseite exportieren…"));
    m.alteDatenbank = addEntry(m.datei, QStringLiteral("AlteDatenbank"),
                               QStringLiteral("&Alte Datenbank übernehmen…"));
    m.datei->addSeparator();
    m.beenden = addEntry(m.datei, QStringLiteral("Beenden"), QStringLiteral("&Beenden"));
    m.beenden->setShortcut(QKeySequence::Quit);

    // The order of these calls is the order on the bar. The accelerators D, P, A, S, T, G, E, O, M
    // and H are all different; a new menu needs another letter, or Alt with that letter becomes
    // ambiguous. The two menus captioned "Statistik" differ only in accelerator and object name.
    m.spieler = addMenu(bar, QStringLiteral("Spieler1"), QStringLiteral("S&pieler"));
    m.saison = addMenu(bar, QStringLiteral("Saison1"), QStringLiteral("S&aison"));
    m.statistik1 = addMenu(bar, QStringLiteral("Statistik1"), QStringLiteral("&Statistik"));
    m.statistik2 = addMenu(bar, QStringLiteral("Statistik2"), QStringLiteral("S&tatistik"));
    m.sieger = addMenu(bar, QStringLiteral("Sieger2"), QStringLiteral("Sie&ger"));
    m.extras = addMenu(bar, QStringLiteral("Extras1"), QStringLiteral("&Extras"));
    m.berechnung = addEntry(m.extras, QStringLiteral("Berechnung1"), QStringLiteral("Berechnung"));
    m.pokal = addMenu(bar, QStringLiteral("Pokal1"), QStringLiteral("P&okal"));
    m.mstgb = addMenu(bar, QStringLiteral("MSTGB"), QStringLiteral("&MSTGB"));
    m.hilfe = addMenu(bar, QStringLiteral("Hilfe1"), QStringLiteral("&Hilfe"));
    m.ueber = addEntry(m.hilfe, QStringLiteral("ber1"), QStringLiteral("Ü&ber"));

    // Only these six menus take views. A descriptor naming any other menu is passed over without a
    // message, so a misspelt name makes its entries disappear.
    const std::map<QString, QMenu *> menus = {
        {m.saison->objectName(), m.saison},         {m.statistik1->objectName(), m.statistik1},
        {m.statistik2->objectName(), m.statistik2}, {m.sieger->objectName(), m.sieger},
        {m.pokal->objectName(), m.pokal},           {m.mstgb->objectName(), m.mstgb},
    };
    for (const ViewDescriptor &view : ViewRegistry()) {
        const auto menu = menus.find(view.menu);
        if (menu == menus.end())
            continue; // the Spieler menu's entries come from the player list
        // Entries are appended in descriptor order, which is the order entriesOf() returns.
        std::vector<QAction *> &actions = m.viewEntries[view.slug];
        for (const ViewMenuEntry &entry : view.entries) {
            if (entry.separatorBefore)
                menu->second->addSeparator();
            QAction *action = addEntry(menu->second, entry.name, entry.caption, view.checkable);
            if (!entry.shortcut.isEmpty())
                action->setShortcut(QKeySequence(entry.shortcut));
            // Carries the descriptor's argument on the action, so that entries of one view can be
            // told apart when triggered.
            action->setData(entry.argument);
            actions.push_back(action);
        }
    }
    // The season entries follow the Saison menu's views.
    if (!m.saison->isEmpty())
        m.saison->addSeparator();
    // Added after the registry loop, so that the note stays below the views of this menu.
    m.statistik2->addSeparator();
    // Inert: a note that more views are to come.
    m.weitere = addEntry(m.statistik2, QStringLiteral("weiterefolgennoch1"),
                         QStringLiteral("weitere folgen noch"));
    m.weitere->setEnabled(false);
    return m;
}

} // namespace orbisk::app
