#pragma once

#include "store/LeagueReader.h"

#include <QString>

#include <vector>

namespace orbisk {

// One season of the winners gallery ("Ahnengallerie").
struct GalleryEntry {
    int row = 0;    // the row r: seasons 2r (left) and 2r + 1 (right) of the season list
    int column = 0; // 0 left, 1 right
    int year = 0;
    QString caption;    // "2004/05"
    QString winner;     // the winner's display name
    QString points;     // "Punkte: 1234"
    int pointCount = 0; // the winner's points
    QString picture;    // bilder/Sieger<year>.jpg as found below the league folder; empty if none
};

// The gallery as the page builds it once: two seasons a row, oldest first. A season is shown
// when its Sieger row names a player with a display name (a running season has none); a
// season without one leaves its place empty.
struct WinnersGallery {
    std::vector<GalleryEntry> entries; // left before right, row by row
    // Rows with a separator line below them: those whose left season is shown.
    std::vector<int> separatorRows;
    // Pn_Sieger is this many rows high: up to the last row that shows a season, so a right
    // season beside an empty left place is never cut off.
    int panelRows = 0;
};

// Reads the gallery; the winner pictures are looked up below `leagueDir`. A missing picture
// only leaves GalleryEntry::picture empty.
WinnersGallery BuildWinnersGallery(const LeagueReader &league, const QString &leagueDir);

} // namespace orbisk
