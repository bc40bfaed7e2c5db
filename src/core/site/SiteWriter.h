#pragma once

#include "store/LeagueReader.h"

#include "Progress.h"

#include <QString>
#include <QStringList>

namespace orbisk {

// What a written site holds.
struct SiteResult {
    QString folder;      // the site's folder, absolute
    int pages = 0;       // HTML pages, the start page included
    int pictures = 0;    // pictures copied
    QStringList skipped; // a line per view or picture left out, and why
};

// Writes the whole league as a static web site into `outDir`: a start page (index.html), every
// season view of every season (those the season has reached), every all-time view, every
// player's page, the winners gallery, the Weltherrschaft page, the trophy page when the league
// has pictures or makers for it, and the rulebook; with the style sheet, the script and the
// pictures the pages show. The pages link to each other by relative names, so the folder works
// from the disk and from any web server.
//
// Built with the German locale and no player selected, as `show` builds each view. A view
// whose build fails (a season not calculated yet) is left out and named on the start page and
// in the result, so that one unfinished season does not keep the others off the web; a
// picture that cannot be copied likewise. Anything else that fails (the target folder, a file
// that cannot be written) throws, and the old site stays as it was (SiteFolder). Reads only.
// Reports one step per page built and one per page written.
SiteResult WriteSite(const LeagueReader &league, const QString &leagueDir, const QString &outDir,
                     Progress *progress = nullptr);

} // namespace orbisk
