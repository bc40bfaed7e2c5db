/*
 * Builds the navigation bar and the start page from a finished plan. Both walk plan.pages and sort
 * each page by its year, its descriptor's scope or its player number, so the order of the plan is
 * the order within the lists. A page with a year needs a descriptor, because its caption is read
 * from there; a player page can do without one and is listed by its title. SiteIndexHtml()
 * collects its own link lists and hands them, with the menus, to SitePageHtml().
 */
#include "site/SitePlan.h"

#include "SeasonYear.h"
#include "site/HtmlText.h"
#include "site/ReportHtml.h"
#include "site/SiteNames.h"

#include <algorithm>

namespace orbisk {

namespace {

bool isPageOf(const BuiltPage &page, ViewScope scope)
{
    return page.descriptor && page.descriptor->scope == scope;
}

// The season whose views the menu lists: the page's, else the newest with a page.
int menuSeason(const SitePlan &plan, const BuiltPage *page)
{
    if (page && page->year > 0)
        return page->year;
    int newest = 0;
    for (const BuiltPage &p : plan.pages)
        newest = std::max(newest, p.year);
    // Stays 0 when no page has a season; the views menu is then captioned "Statistik" and remains
    // empty.
    return newest;
}

SiteLink linkTo(const BuiltPage &target, const QString &caption, const BuiltPage *page)
{
    // Pages are told apart by file name, so every page needs a name of its own. On the start page
    // `page` is null and nothing is marked.
    return {caption, target.file, page && page->file == target.file};
}

// The newest season's report of its newest match day, with a heading; empty without one.
QString newestReport(const SitePlan &plan)
{
    const BuiltPage *newest = nullptr;
    for (const BuiltPage &p : plan.pages) {
        // The strict comparison keeps the first report when several share the newest year.
        if (p.descriptor && p.descriptor->layout == ViewLayout::MatchdayReport &&
            (!newest || p.year > newest->year))
            newest = &p;
    }
    if (!newest)
        return {};
    // The start page lists the players below; the report's names stay plain text.
    SiteLinks links;
    links.player = [](const QString &) { return QString(); };
    links.picture = [](const QString &) { return QString(); };
    return NewestReportHtml(newest->view, links, newest->file);
}

} // namespace

QString MenuCaption(const ViewDescriptor &view)
{
    return view.entries.empty() ? view.title : plainCaption(view.entries.front().caption);
}

std::vector<SiteMenu> SiteMenus(const SitePlan &plan, const BuiltPage *page)
{
    const int season = menuSeason(plan, page);
    SiteMenu seasons{QStringLiteral("Saison"), {}};
    SiteMenu views{season > 0 ? QStringLiteral("Statistik %1").arg(seasonCaption(season))
                              : QStringLiteral("Statistik"),
                   {}};
    SiteMenu allTime{QStringLiteral("Gesamt"), {}};
    SiteMenu players{QStringLiteral("Spieler"), {}};
    SiteMenu honours{QStringLiteral("Sieger"), {}};
    SiteMenu rulebook{QStringLiteral("MSTGB"), {}, true};

    // The season listed last. Comparing with that one alone works because a season's pages stand
    // together: years 2004, 2004, 2005 give two entries, whereas 2004, 2005, 2004 would give
    // three.
    int listed = 0;
    for (const BuiltPage &p : plan.pages) {
        if (p.year > 0 && p.year != listed) {
            // A season's entry leads to the same view when the season has it.
            const BuiltPage *target = &p;
            // `target` starts as the season's first page, the fallback. From a 2005 page, the 2004
            // entry leads to the 2004 page with the same descriptor. The pointers are compared, so
            // all seasons have to share one descriptor object per view.
            if (page && page->year > 0) {
                for (const BuiltPage &same : plan.pages) {
                    if (same.year == p.year && same.descriptor == page->descriptor)
                        target = &same;
                }
            }
            // Marked by season and not by file, so the season stays highlighted on each of its
            // views.
            seasons.links.push_back(
                {seasonCaption(p.year), target->file, page && page->year == p.year});
            listed = p.year;
        }
        // Just the chosen season's views go in here; other seasons are reached through the
        // "Saison" menu.
        if (p.year > 0 && p.year == season)
            views.links.push_back(linkTo(p, MenuCaption(*p.descriptor), page));
        else if (isPageOf(p, ViewScope::AllTime))
            allTime.links.push_back(linkTo(p, MenuCaption(*p.descriptor), page));
        else if (p.player > 0)
            players.links.push_back(linkTo(p, p.title, page));
        else if (isPageOf(p, ViewScope::FixedPage)) {
            // The rulebook menu is a single link, so only the first page with that layout can be
            // reached from the bar.
            SiteMenu &menu = p.descriptor->layout == ViewLayout::Rulebook ? rulebook : honours;
            menu.links.push_back(linkTo(p, MenuCaption(*p.descriptor), page));
        }
    }
    // All six are returned even when empty; SitePageHtml() leaves the empty ones out.
    return {seasons, views, allTime, players, honours, rulebook};
}

QString SiteIndexHtml(const SitePlan &plan, const QStringList &skipped, const QString &generated)
{
    const auto link = [](const BuiltPage &p, const QString &caption) -> QString {
        return QStringLiteral("<a href=\"%1\">%2</a>").arg(HtmlEscape(p.file), HtmlEscape(caption));
    };
    QString seasons;
    // The years ascend, so walking backwards puts the newest season on top.
    for (auto year = plan.years.rbegin(); year != plan.years.rend(); ++year) {
        QString links;
        for (const BuiltPage &p : plan.pages) {
            if (p.year == *year)
                links += link(p, MenuCaption(*p.descriptor)) + QLatin1Char(' ');
        }
        // A season without pages gets no line, yet it still counts in the subtitle, which takes
        // the size of plan.years.
        if (!links.isEmpty())
            seasons += QStringLiteral("<li><b>%1</b> <span class=\"links\">%2</span></li>")
                           .arg(seasonCaption(*year), links);
    }
    QString allTime;
    QString players;
    QString honours;
    int playerCount = 0;
    for (const BuiltPage &p : plan.pages) {
        if (isPageOf(p, ViewScope::AllTime))
            allTime += link(p, MenuCaption(*p.descriptor)) + QLatin1Char(' ');
        else if (p.player > 0) {
            players += QStringLiteral("<li>") + link(p, p.title) + QStringLiteral("</li>");
            ++playerCount;
        } else if (isPageOf(p, ViewScope::FixedPage))
            honours += link(p, MenuCaption(*p.descriptor)) + QLatin1Char(' ');
    }
    QString body = newestReport(plan);
    if (!seasons.isEmpty())
        body += QStringLiteral("<h2>Saisons</h2>\n<ul class=\"seasons\">%1</ul>\n").arg(seasons);
    if (!allTime.isEmpty())
        body += QStringLiteral("<h2>Alle Saisons</h2>\n<p class=\"links\">%1</p>\n").arg(allTime);
    if (!players.isEmpty())
        body += QStringLiteral("<h2>Spieler</h2>\n<ul class=\"columns\">%1</ul>\n").arg(players);
    // Unlike the menus, the start page keeps the rulebook in one list with the other fixed pages,
    // hence the double heading.
    if (!honours.isEmpty())
        body +=
            QStringLiteral("<h2>Sieger und MSTGB</h2>\n<p class=\"links\">%1</p>\n").arg(honours);
    if (!skipped.isEmpty()) {
        QString notes;
        for (const QString &note : skipped)
            notes += QStringLiteral("<li>") + HtmlEscape(note) + QStringLiteral("</li>");
        body +=
            QStringLiteral("<h2>Nicht enthalten</h2>\n<ul class=\"notes\">%1</ul>\n").arg(notes);
    }
    const QString subtitle =
        QStringLiteral("%1 Saisons · %2 Spieler").arg(plan.years.size()).arg(playerCount);
    // Empty title and heading make SitePageHtml() use the site's name for both, and the null page
    // selects the newest season's views for the menu.
    return SitePageHtml(QString(), QString(), subtitle, SiteMenus(plan, nullptr), body, generated);
}

} // namespace orbisk
