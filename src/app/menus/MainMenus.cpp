#include "menus/MainMenus.h"

#include "pages/SeasonViewPage.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace orbisk::app {

namespace {

QMenu *addMenu(QMenuBar *bar, const QString &name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(name);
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

PageEntry addPageEntry(QMenu *menu, const QString &name, const QString &caption,
                       const QString &page, const QString &title, bool checkable = false)
{
    return {addEntry(menu, name, caption, checkable), page, title};
}

} // namespace

QString plainCaption(const QString &caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

MainMenus MainMenus::build(QMenuBar *bar)
{
    MainMenus m;
    m.datei = addMenu(bar, QStringLiteral("Datei1"), QStringLiteral("&Datei"));
    m.start = addEntry(m.datei, QStringLiteral("Start1"), QStringLiteral("&Startseite"));
    m.datei->addSeparator();
    m.beenden = addEntry(m.datei, QStringLiteral("Beenden"), QStringLiteral("&Beenden"));
    m.beenden->setShortcut(QKeySequence::Quit);

    m.spieler = addMenu(bar, QStringLiteral("Spieler1"), QStringLiteral("S&pieler"));
    m.saison = addMenu(bar, QStringLiteral("Saison1"), QStringLiteral("S&aison"));

    m.statistik1 = addMenu(bar, QStringLiteral("Statistik1"), QStringLiteral("&Statistik"));
    int shortcut = 1;
    for (const SeasonViewPlace &place : seasonViewPlaces()) {
        QAction *action = addEntry(m.statistik1, place.menu, place.menuCaption, true);
        // Ctrl+1 … Ctrl+8 for the season views, in menu order.
        action->setShortcut(QKeySequence(QStringLiteral("Ctrl+%1").arg(shortcut++)));
        m.seasonViews[place.view] = action;
    }
    m.tagessieger = addPageEntry(
        m.statistik1, QStringLiteral("Menu_Tagessieger"), QStringLiteral("Tagessieger / letzter"),
        QStringLiteral("tsTages_SL"), QStringLiteral("Tagessieger / Tagesletzter"), true);
    m.tagessieger.action->setShortcut(QKeySequence(QStringLiteral("Ctrl+9")));
    m.zahlenwerte = addPageEntry(m.statistik1, QStringLiteral("Menu_Zahlenwerte"),
                                 QStringLiteral("Zahlenwerte"), QStringLiteral("tsZahlenwerte"),
                                 QStringLiteral("Zahlenwerte"), true);
    m.zahlenwerte.action->setShortcut(QKeySequence(QStringLiteral("Ctrl+0")));

    m.statistik2 = addMenu(bar, QStringLiteral("Statistik2"), QStringLiteral("S&tatistik"));
    const auto allTime = [&](const char *name, const char *caption, const char *page,
                             const char *title) {
        m.allTimeViews.push_back(addPageEntry(m.statistik2, QString::fromLatin1(name),
                                              QString::fromUtf8(caption), QString::fromLatin1(page),
                                              QString::fromUtf8(title), true));
    };
    allTime("Menu_Gesamtpunkte", "Gesamtpunkte", "tsStatistikGesamtpunkte", "Gesamtpunkte");
    allTime("Menu_Gesamtabstand", "Abstand", "tsStAbstand", "Abstand");
    m.statistik2->addSeparator();
    allTime("Menu_Tagessiege", "Tagessiege", "tsStatistikTagessiege", "Tagessiege");
    allTime("Menu_Tagesletzte", "Tagesletzte", "tsStatistikTagesletzte", "Tagesletzte");
    allTime("Menu_Fuehrender", "Tabellenführer", "tsStatistikFuehrender", "Orbisk Tabellenführer");
    allTime("Menu_Letzter", "Tabellenletzter", "tsStatistikLetzter", "Orbisk Tabellenletzter");
    allTime("Menu_Zahlemann", "Zahlemann", "tsStatistikZahlemann", "Orbisk Zahlemann");
    m.statistik2->addSeparator();
    allTime("Menu_PersBestwerte", "Zahlenwerte", "tsStatistikPersBestwerte", "Zahlenwerte");
    allTime("Menu_Schnapszahl", "Schnapszahlen", "tsSchnapszahl", "Schnapsnasen");
    allTime("Menu_Endstaende", "Endstände", "tsStatistikEndstaende", "Endstände");
    m.statistik2->addSeparator();
    // Inert: a note that more views are to come.
    m.weitere = addEntry(m.statistik2, QStringLiteral("weiterefolgennoch1"),
                         QStringLiteral("weitere folgen noch"));
    m.weitere->setEnabled(false);

    m.sieger = addMenu(bar, QStringLiteral("Sieger2"), QStringLiteral("Sie&ger"));
    m.ahnengallerie =
        addPageEntry(m.sieger, QStringLiteral("Sieger1"), QStringLiteral("&Ahnengallerie"),
                     QStringLiteral("tsSieger"), QStringLiteral("Sieger"));
    m.weltherrschaft =
        addPageEntry(m.sieger, QStringLiteral("Weltherrschaft1"), QStringLiteral("&Weltherrschaft"),
                     QStringLiteral("tsWeltherrschaft"), QStringLiteral("Weltherrschaft"));

    m.extras = addMenu(bar, QStringLiteral("Extras1"), QStringLiteral("&Extras"));
    m.berechnung = addEntry(m.extras, QStringLiteral("Berechnung1"), QStringLiteral("Berechnung"));

    m.pokal = addMenu(bar, QStringLiteral("Pokal1"), QStringLiteral("P&okal"));
    m.pokalEntry = addPageEntry(m.pokal, QStringLiteral("Pokal2"), QStringLiteral("&Pokal"),
                                QStringLiteral("tsPokal"), QString());

    m.mstgb = addMenu(bar, QStringLiteral("MSTGB"), QStringLiteral("&MSTGB"));
    const QStringList mstgbNames = {
        QStringLiteral("MSTGB1"), QStringLiteral("MSTGB2"),   QStringLiteral("MSTGB3"),
        QStringLiteral("MSTGB4"), QStringLiteral("MSTGB5"),   QStringLiteral("MSTGB6"),
        QStringLiteral("MSTGB7"), QStringLiteral("N8MSTGB1"), QStringLiteral("N8MSTGB2")};
    for (qsizetype i = 0; i < mstgbNames.size(); ++i) {
        PageEntry entry =
            addPageEntry(m.mstgb, mstgbNames[i], QStringLiteral("§ %1 MSTGB").arg(i + 1),
                         QStringLiteral("tsMSTGB"), QStringLiteral("Der Bibeltext der Orbisk"));
        entry.action->setData(static_cast<int>(i + 1));
        m.mstgbEntries.push_back(entry);
    }

    m.hilfe = addMenu(bar, QStringLiteral("Hilfe1"), QStringLiteral("&Hilfe"));
    m.ueber = addEntry(m.hilfe, QStringLiteral("ber1"), QStringLiteral("Ü&ber"));
    return m;
}

} // namespace orbisk::app
