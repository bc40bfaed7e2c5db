/*
 * Turns the league's list of seasons into gallery entries, two to a row, and passes over a season
 * whose winner has no display name. An entry's place comes from the season's index in the whole
 * list, not from the number of entries made so far.
 */
#include "extras/WinnersGallery.h"

#include "SeasonYear.h"
#include "grid/NamedRows.h"
#include "league/LeagueFiles.h"
#include "store/LeagueReader.h"

namespace orbisk {

WinnersGallery BuildWinnersGallery(const LeagueReader &league, const QString &leagueDir)
{
    const std::vector<int> years = league.SeasonYears();
    const PlayerNames names = league.PlayerDisplayNames();
    WinnersGallery gallery;
    for (std::size_t i = 0; i < years.size(); ++i) {
        const int year = years[i];
        const QString season = seasonName(year);
        int points = 0;
        const QString winner = PlayerNameOf(names, league.ReadSeasonWinner(season, points));
        if (winner.isEmpty())
            continue;
        GalleryEntry entry;
        // If the third season (i = 2) is skipped, the fourth (i = 3) still lands in row 1, column
        // 1.
        entry.row = static_cast<int>(i / 2);
        entry.column = static_cast<int>(i % 2);
        entry.year = year;
        entry.caption = seasonCaption(year);
        entry.winner = winner;
        entry.points = QStringLiteral("Punkte: %1").arg(points);
        entry.pointCount = points;
        entry.picture = findLeaguePicture(leagueDir, QStringLiteral("Bilder"),
                                          QStringLiteral("Sieger%1.jpg").arg(season));
        if (entry.column == 0)
            gallery.separatorRows.push_back(entry.row);
        // The row never falls as i grows, so the last shown season sets the height.
        gallery.panelRows = entry.row + 1;
        gallery.entries.push_back(std::move(entry));
    }
    return gallery;
}

} // namespace orbisk
