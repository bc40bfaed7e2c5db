#pragma once

#include "season/SeasonViews.h"

#include <QString>

#include <map>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace orbisk::app {

// An entry of a menu whose view is a page of the window.
struct PageEntry {
    QAction *action;
    QString page;  // the page it leads to, e.g. "tsStatistikTagessiege"
    QString title; // the caption of lbinfo it sets; empty for none
};

// The menu bar in its order, with the entries the window connects. Object names are the
// entries' names (Start1, Menu_Punkte, Statistik1, Berechnung1, …).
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

    QAction *start = nullptr;      // Start1 "Startseite"
    QAction *beenden = nullptr;    // Beenden "Beenden"
    QAction *berechnung = nullptr; // Berechnung1
    QAction *ueber = nullptr;      // ber1 "Über"

    std::map<SeasonView, QAction *> seasonViews; // the eight season-table views
    PageEntry tagessieger;                       // Menu_Tagessieger
    PageEntry zahlenwerte;                       // Menu_Zahlenwerte
    std::vector<PageEntry> allTimeViews;         // the entries of Statistik2
    QAction *weitere = nullptr;                  // "weitere folgen noch", inert
    PageEntry ahnengallerie;                     // Sieger1
    PageEntry weltherrschaft;                    // Weltherrschaft1
    PageEntry pokalEntry;                        // Pokal2
    std::vector<PageEntry> mstgbEntries;         // MSTGB1 … MSTGB7, N8MSTGB1, N8MSTGB2

    static MainMenus build(QMenuBar *bar);
};

// A caption without its accelerator marks ("&Datei" → "Datei").
QString plainCaption(const QString &caption);

} // namespace orbisk::app
