#pragma once

#include "grid/Grid.h"
#include "site/SitePage.h"
#include "views/ViewRegistry.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orbisk {

// One page of the site, built and waiting to be written.
struct BuiltPage {
    const ViewDescriptor *descriptor = nullptr;
    int year = 0;   // a season view's season; 0 otherwise
    int player = 0; // a player page's SpielerNr; 0 otherwise
    QString file;
    QString title; // the heading
    QString subtitle;
    View view;
};

// Every page the site has, in menu order: the season views season by season, the all-time
// views, the players, the honours and the rulebook.
struct SitePlan {
    std::vector<int> years; // every season, ascending
    std::vector<BuiltPage> pages;
};

// A view's caption in the menus: its first menu entry's, else its title.
QString MenuCaption(const ViewDescriptor &view);

// The navigation bar of `page` (null for the start page): the seasons (leading to the same
// view where the season has it), the views of the page's season (the newest for pages of no
// season), the all-time views, the players, the honours and the rulebook.
std::vector<SiteMenu> SiteMenus(const SitePlan &plan, const BuiltPage *page);

// The start page: every page by season, kind and player, and what was left out.
QString SiteIndexHtml(const SitePlan &plan, const QStringList &skipped, const QString &generated);

} // namespace orbisk
