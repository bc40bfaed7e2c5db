#pragma once

#include "views/ViewRegistry.h"

#include <QString>

#include <map>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace orbisk::app {

// The menu bar in its order. Object names are the entries' names (Start1, Menu_Punkte,
// Statistik1, Berechnung1, …). The entries that lead to views come from the registry of views.
struct MainMenus {
    QMenu *datei = nullptr;
    QMenu *spieler = nullptr; // Spieler1
    QMenu *saison = nullptr;  // Saison1
    QMenu *statistik1 = nullptr;
    QMenu *statistik2 = nullptr;
    QMenu *sieger = nullptr;
    QMenu *extras = nullptr; // Extras1, shown only with the import switch
    QMenu *pokal = nullptr;
    QMenu *mstgb = nullptr;
    QMenu *hilfe = nullptr;

    QAction *start = nullptr;         // Start1 "Startseite"
    QAction *ligaOeffnen = nullptr;   // LigaOeffnen "Liga öffnen…"
    QMenu *zuletzt = nullptr;         // Zuletzt "Zuletzt geöffnet": the leagues opened last
    QAction *webseite = nullptr;      // Webseite "Als Webseite exportieren…"
    QAction *alteDatenbank = nullptr; // AlteDatenbank "Alte Datenbank übernehmen…"
    QAction *beenden = nullptr;       // Beenden "Beenden"
    QAction *berechnung = nullptr;    // Berechnung1
    QAction *ueber = nullptr;         // ber1 "Über"
    QAction *weitere = nullptr;       // "weitere folgen noch", inert

    // Each view's entries (slug -> entries in the order of its descriptor).
    std::map<QString, std::vector<QAction *>> viewEntries;

    // The entries of a view; empty for a view without entries.
    const std::vector<QAction *> &entriesOf(const QString &slug) const;

    static MainMenus build(QMenuBar *bar);
};

// A caption without its accelerator marks ("&Datei" → "Datei").
using orbisk::plainCaption;

} // namespace orbisk::app
