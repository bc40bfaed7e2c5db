#include "extras/WeltherrschaftContent.h"

#include "SeasonYear.h"
#include "grid/NamedRows.h"
#include "league/HonoursSettings.h"
#include "league/LeagueFiles.h"
#include "store/LeagueReader.h"

namespace orbisk {

WeltherrschaftSide weltherrschaftSide(const QString &caption, const HonoursSettings &settings)
{
    // The league names its contenders by the last letters of their names (five in its use).
    if (caption.endsWith(settings.secondContender))
        return WeltherrschaftSide::Second;
    if (caption.endsWith(settings.firstContender))
        return WeltherrschaftSide::First;
    return WeltherrschaftSide::None;
}

WeltherrschaftContent BuildWeltherrschaftContent(const LeagueReader &league,
                                                 const QString &leagueDir,
                                                 const HonoursSettings &settings)
{
    const std::vector<int> years = league.SeasonYears();
    const PlayerNames names = league.PlayerDisplayNames();
    const QString folder = QStringLiteral("Bilder");
    WeltherrschaftContent content;
    content.firstRestPicture = findLeaguePicture(leagueDir, folder, QStringLiteral("WH_Engel.jpg"));
    content.secondRestPicture =
        findLeaguePicture(leagueDir, folder, QStringLiteral("WH_Teufel.jpg"));
    for (std::size_t k = 0; k < years.size(); ++k) {
        const QString season = seasonName(years[k]);
        const QString holder = PlayerNameOf(names, league.ReadWeltherrschaft(season));
        if (holder.isEmpty())
            continue;
        WeltherrschaftPanel panel;
        panel.year = years[k];
        panel.objectName = QStringLiteral("WH") + season;
        panel.caption = seasonCaption(years[k]) + QStringLiteral("   ") + holder;
        panel.holder = holder;
        panel.top = 60 * static_cast<int>(k) + 50;
        panel.side = weltherrschaftSide(panel.caption, settings);
        panel.picture =
            findLeaguePicture(leagueDir, folder, panel.objectName + QStringLiteral(".jpg"));
        // A season without its own picture yet (a running season whose holder was just named)
        // shows its contender's picture, so pointing at it never leaves both sides empty.
        if (panel.picture.isEmpty())
            panel.picture = panel.side == WeltherrschaftSide::First ? content.firstRestPicture
                                                                    : content.secondRestPicture;
        content.panels.push_back(std::move(panel));
    }
    return content;
}

} // namespace orbisk
