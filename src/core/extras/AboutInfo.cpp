/*
 * Fills the about box from build constants, which are the same for every league, and one setting
 * looked up through the league folder.
 */
#include "extras/AboutInfo.h"

#include "BuildInfo.h"
#include "league/HonoursSettings.h"

namespace orbisk {

AboutInfo ReadAboutInfo(const QString &leagueDir)
{
    AboutInfo info;
    info.productName = QStringLiteral("Orbisk Statistik");
    info.version = QString::fromUtf8(kBuildVersion);
    info.copyright = QString::fromUtf8(kBuildCopyright);
    info.webAddress = readHonoursSettings(leagueDir).webAddress;
    return info;
}

} // namespace orbisk
