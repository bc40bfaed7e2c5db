#pragma once

#include <QString>

#include <vector>

namespace orbisk {

// One entry of a page's menu.
struct SiteLink {
    QString caption;
    QString file;
    bool current = false; // the page itself, or the season it shows
};

// A menu of the navigation bar: a drop-down list, or with one entry and no list a plain link.
struct SiteMenu {
    QString caption;
    std::vector<SiteLink> links;
    bool single = false; // a plain link to links.front()
};

// A whole page: the document's title (the window's, the bookmark's), the navigation bar with
// `menus`, the heading, a line below it and the body. Every text is escaped here except
// `body`, which is HTML already. `generated` is the footer's line.
QString SitePageHtml(const QString &documentTitle, const QString &heading, const QString &subtitle,
                     const std::vector<SiteMenu> &menus, const QString &body,
                     const QString &generated);

} // namespace orbisk
