#pragma once

#include "grid/Grid.h"
#include "views/ColourKey.h"
#include "views/ViewRegistry.h"

#include <QString>

#include <functional>

namespace orbisk {

// How a page links to the rest of the site.
struct SiteLinks {
    // The page of the player with this display name; empty for none.
    std::function<QString(const QString &name)> player;
    // The site's copy of a picture given by its path below the league folder; empty for none.
    std::function<QString(const QString &leaguePath)> picture;
    // The Weltherrschaft's contenders, for their pictures' texts.
    QString firstContender;
    QString secondContender;
};

// A grid as a table: its fixed rows in the head, the name column a sticky row header linked to
// the player's page, every text as the grid holds it. A cell's background is its colour with
// no player selected: a data cell (td) is in the window colour unless it has the class
// "c-<colour name>", the class "fx" (the grid's fixed colour) or, for a colour without a name,
// a style; a header cell (th) is in the fixed colour unless it has such a class or style.
//
// A grid without a header row of its own gets one from its column titles (a row of class
// "cols"). A coloured cell whose colour `key` explains has that meaning as its title.
// `newest` marks the header cell of the last column with data (data-newest), so that the page
// can open at the newest match day.
struct TableOptions {
    QString extraClass;
    const std::vector<ColourMeaning> *key = nullptr;
    bool newest = false;
};
QString GridTable(const Grid &grid, const SiteLinks &links, const TableOptions &options = {});

// A view's content as the body of its page, below the page's heading `heading`: its labels
// (but one that only repeats the heading), grids, charts and pictures; the player page and the
// rulebook in their own arrangement.
QString ViewBody(const ViewDescriptor &descriptor, const View &view, const QString &heading,
                 const SiteLinks &links);

} // namespace orbisk
