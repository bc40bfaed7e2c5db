#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace orbisk {

struct HonoursSettings;

// A picture of the trophy, shown small and, when pointed at, large.
struct TrophyPicture {
    QString objectName; // "Pokal1" … "Pokal3" (the strip), "PokalZeichnung1", "PokalZeichnung2"
    QString picture;    // Bilder/Pokal/<objectName>.jpg as found; empty if none
};

// One of the people who made the trophy.
struct TrophyPerson {
    QString role;    // "Design:" …
    QString name;    // from the settings; may be empty
    bool pointable;  // pointing at the name shows the person's picture
    QString picture; // Bilder/Spieler/<name>.jpg as found; empty if none or no plain file name
};

// The trophy page ("Pokal") as data.
struct TrophyContent {
    QString title = QStringLiteral("Pokal");
    std::vector<TrophyPicture> strip;    // Pokal1 … Pokal3, below the large picture
    std::vector<TrophyPicture> drawings; // PokalZeichnung1, 2, in "Technische Angaben"
    std::vector<std::pair<QString, QString>> technical; // "Dimensionen:" "390 x 280 x 100 mm" …
    std::vector<TrophyPerson> people;                   // in the order of kTrophyRoles
    QString firstTrophy = QStringLiteral("Pokal1");     // shown large when the page opens

    // The picture of the trophy named `objectName`; empty if unknown or missing.
    QString trophyPicture(const QString &objectName) const;
};

// Looks the pictures up below `leagueDir`; the people come from the settings.
TrophyContent BuildTrophyContent(const QString &leagueDir, const HonoursSettings &settings);

} // namespace orbisk
