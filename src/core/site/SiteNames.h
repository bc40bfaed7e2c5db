#pragma once

#include <QHash>
#include <QString>

namespace orbisk {

// The web site's file names. Every name made from the league's data (a player's name, a
// picture's path) is plain lower-case ASCII, so it works on any web server and file system and
// can never be a path of its own.

// The stem of a file name for a name: its PlayerMenuKey, capital umlauts written as "Ae" "Oe"
// "Ue", accents dropped, every character but ASCII letters, digits and "-" left out, in lower
// case, at most 60 characters. Empty when nothing is left.
QString AsciiFileStem(const QString &name);

// "index.html": the start page.
QString SiteIndexFile();
// "2004-punkte.html": a season view.
QString SeasonPageFile(int year, const QString &slug);
// "gesamtpunkte.html": an all-time view or a fixed page.
QString ViewPageFile(const QString &slug);

// Hands out the names of player pages and copied pictures, each once: two names with the same
// stem are told apart by the player's number ("spieler-annaberg-12.html") or a counter.
class SiteNames {
public:
    // "spieler-<stem>.html"; "spieler-<number>.html" when the name leaves no stem. The same
    // player always gets the same name.
    QString playerFile(int spielerNr, const QString &name);
    // "bilder/<stem>.<suffix>" for a picture's path below the league folder (its leading
    // "bilder" folder left out: "bilder/spieler/Anna Möller.jpg" →
    // "bilder/spieler-annamoeller.jpg"). The same path always gets the same name.
    QString pictureFile(const QString &leaguePath);

private:
    QString unique(QString candidate, const QString &suffix, const QString &tieBreak);
    QHash<int, QString> m_players;
    QHash<QString, QString> m_pictures;
    QHash<QString, bool> m_taken; // every name handed out, in lower case
};

} // namespace orbisk
