#pragma once

#include "store/LeagueReader.h"

#include <QString>

#include <vector>

namespace orbisk {

struct HonoursSettings;

// Which contender's side a Weltherrschaft panel belongs to.
enum class WeltherrschaftSide {
    None = 0,   // the holder is neither contender
    First = 1,  // the left picture (Image_Jorvo)
    Second = 2, // the right picture (Image_Brenn)
};

// One season's panel in the middle column of the Weltherrschaft page.
struct WeltherrschaftPanel {
    int year = 0;
    QString objectName; // "WH2004"
    QString caption;    // "2004/05   Anna Morek": the season, three blanks, the holder
    QString holder;     // "Anna Morek"
    int top = 0;        // 60 k + 50 for the k-th season of the list, so gaps keep their place
    WeltherrschaftSide side = WeltherrschaftSide::None;
    // Bilder/WH<year>.jpg as found below the league folder; without it the contender's own
    // picture (WH_Engel.jpg or WH_Teufel.jpg); empty if none of them is there.
    QString picture;
};

// Panel geometry in the middle column: left, width and height (the top is per season).
inline constexpr int kWeltherrschaftPanelLeft = 17;
inline constexpr int kWeltherrschaftPanelWidth = 300;
inline constexpr int kWeltherrschaftPanelHeight = 35;

struct WeltherrschaftContent {
    std::vector<WeltherrschaftPanel> panels; // one per season with a holder, oldest first
    QString firstRestPicture;  // Bilder/WH_Engel.jpg: the left side after a first's panel
    QString secondRestPicture; // Bilder/WH_Teufel.jpg: the right side otherwise, and at start
};

// The side of a panel caption: First when it ends with the first contender's name ending,
// Second when it ends with the second's (which wins if both match), else None.
WeltherrschaftSide weltherrschaftSide(const QString &caption, const HonoursSettings &settings);

// Reads the holder of every season; pictures are looked up below `leagueDir`, a missing one
// stays empty.
WeltherrschaftContent BuildWeltherrschaftContent(const LeagueReader &league,
                                                 const QString &leagueDir,
                                                 const HonoursSettings &settings);

} // namespace orbisk
