/*
 * Gathers the trophy page from pictures in the league folder, fixed technical data and the makers
 * named in the settings. A picture that is not found keeps its entry with an empty path, so the
 * strip has three entries and the drawings two, in numbered order. trophyPicture later searches
 * both by the object names given here.
 */
#include "extras/TrophyContent.h"

#include "league/HonoursSettings.h"
#include "league/LeagueFiles.h"

namespace orbisk {

QString TrophyContent::trophyPicture(const QString &objectName) const
{
    for (const auto *list : {&strip, &drawings}) {
        for (const TrophyPicture &p : *list) {
            if (p.objectName == objectName)
                return p.picture;
        }
    }
    return {};
}

TrophyContent BuildTrophyContent(const QString &leagueDir, const HonoursSettings &settings)
{
    TrophyContent content;
    const QString trophies = QStringLiteral("Bilder/Pokal");
    const auto trophy = [&](const QString &objectName) -> TrophyPicture {
        return {objectName,
                findLeaguePicture(leagueDir, trophies, objectName + QStringLiteral(".jpg"))};
    };
    for (int i = 1; i <= 3; ++i)
        content.strip.push_back(trophy(QStringLiteral("Pokal%1").arg(i)));
    for (int i = 1; i <= 2; ++i)
        content.drawings.push_back(trophy(QStringLiteral("PokalZeichnung%1").arg(i)));
    content.technical = {
        {QStringLiteral("Dimensionen:"), QStringLiteral("390 x 280 x 100 mm")},
        {QStringLiteral("Gewicht:"), QStringLiteral("9,8 kg")},
        {QStringLiteral("Material:"), QStringLiteral("Stahl St37  4mm")},
    };
    // One index serves both lists, so trophyPeople must follow the order of kTrophyRoles and be at
    // least as long.
    for (std::size_t i = 0; i < kTrophyRoles.size(); ++i) {
        const QString &name = settings.trophyPeople[i];
        // Without this test an empty name would be looked up as the file ".jpg".
        const QString picture = name.isEmpty()
                                    ? QString()
                                    : findLeaguePicture(leagueDir, QStringLiteral("Bilder/Spieler"),
                                                        name + QStringLiteral(".jpg"));
        content.people.push_back(
            {QString::fromUtf8(kTrophyRoles[i].caption), name, kTrophyRoles[i].pointable, picture});
    }
    return content;
}

} // namespace orbisk
