#pragma once

#include <QString>

#include <array>

namespace orbisk {

// One role on the trophy page's list of the people who made the trophy: the caption the page
// shows, the key of ini/orbisk.ini [Pokal] holding the person's name, and whether pointing at
// the name shows the person's picture.
struct TrophyRole {
    const char *caption; // UTF-8
    const char *key;
    bool pointable;
};

inline constexpr std::array<TrophyRole, 6> kTrophyRoles{{
    {"Design:", "Design", true},
    {"Techn. Umsetzung:", "Umsetzung", true},
    {"Fertigung:", "Fertigung", false},
    {"Farbgebung:", "Farbgebung", true},
    {"Beschilderung:", "Beschilderung", true},
    {"jährliche Wartung:", "Wartung", true},
}};

// The league's own data on the honours pages, from ini/orbisk.ini:
//   [Weltherrschaft] Endung1=Morek, Endung2=Tanil  the two contenders' name endings
//   [Pokal] Design=…, Umsetzung=…, Fertigung=…, Farbgebung=…, Beschilderung=…, Wartung=…
//   [Info] Internet=…                              the league's web address (about box)
// A missing or empty entry keeps the default below.
struct HonoursSettings {
    QString firstContender = QStringLiteral("Morek");      // the left picture's side
    QString secondContender = QStringLiteral("Tanil");     // the right picture's side
    std::array<QString, kTrophyRoles.size()> trophyPeople; // by kTrophyRoles
    QString webAddress;
};

HonoursSettings readHonoursSettings(const QString &leagueDir);

// Writes the settings into the league's ini/orbisk.ini, keeping its other entries.
void writeHonoursSettings(const QString &leagueDir, const HonoursSettings &settings);

} // namespace orbisk
