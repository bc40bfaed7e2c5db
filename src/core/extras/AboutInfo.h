#pragma once

#include <QString>

namespace orbisk {

// What the about box ("Info") shows.
struct AboutInfo {
    QString productName; // "Orbisk Statistik"
    QString version;     // the build's version, e.g. "0.1.0"
    QString copyright;   // the build's legal notice
    QString webAddress;  // the league's web address (ini/orbisk.ini [Info] Internet)

    QString versionText() const { return QStringLiteral("Version: %1").arg(version); }
    QString copyrightText() const { return QStringLiteral("Copyright: %1").arg(copyright); }
};

// The build's product name, version (the CMake project version) and legal notice (the CMake
// cache setting ORBISK_COPYRIGHT), and the web address from the league's settings.
AboutInfo ReadAboutInfo(const QString &leagueDir);

} // namespace orbisk
