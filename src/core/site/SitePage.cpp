/*
 * Wraps a finished body in the frame shared by the site's pages: head, navigation bar, heading and
 * footer. menuHtml() renders one menu, and SitePageHtml() joins the menus and appends all parts in
 * document order. The links to the stylesheet, the script and the start page are relative, so a
 * page has to lie in the same folder as these.
 */
#include "site/SitePage.h"

#include "site/HtmlText.h"
#include "site/SiteNames.h"

namespace orbisk {

namespace {

QString menuHtml(const SiteMenu &menu)
{
    // The link shows the menu's caption, not the link's own, and any further links are ignored.
    if (menu.single && !menu.links.empty()) {
        const SiteLink &link = menu.links.front();
        return QStringLiteral("<a class=\"menu-link\" href=\"%1\"%2>%3</a>")
            .arg(HtmlEscape(link.file),
                 link.current ? QStringLiteral(" aria-current=\"page\"") : QString(),
                 HtmlEscape(menu.caption));
    }
    QString items;
    for (const SiteLink &link : menu.links) {
        items += QStringLiteral("<li><a href=\"%1\"%2>%3</a></li>")
                     .arg(HtmlEscape(link.file),
                          link.current ? QStringLiteral(" aria-current=\"page\"") : QString(),
                          HtmlEscape(link.caption));
    }
    // Caption and items are filled in by one arg() call, so a percent sign followed by a digit in
    // a caption is not read as a placeholder.
    return QStringLiteral("<details class=\"menu\"><summary>%1</summary><ul>%2</ul></details>")
        .arg(HtmlEscape(menu.caption), items);
}

} // namespace

QString SitePageHtml(const QString &documentTitle, const QString &heading, const QString &subtitle,
                     const std::vector<SiteMenu> &menus, const QString &body,
                     const QString &generated)
{
    QString nav;
    for (const SiteMenu &menu : menus) {
        // Empty menus are dropped here, so callers may pass them.
        if (!menu.links.empty())
            nav += menuHtml(menu);
    }
    const QString site = QStringLiteral("Orbisk Statistik");
    // A title "Spieler" gives "Spieler – Orbisk Statistik"; without a title the site's name stands
    // alone.
    const QString pageTitle =
        documentTitle.isEmpty() ? site : QStringLiteral("%1 – %2").arg(documentTitle, site);
    QString html;
    html.reserve(body.size() + nav.size() + 1024);
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
                           "<meta name=\"viewport\" content=\"width=device-width, "
                           "initial-scale=1\">\n<title>");
    html += HtmlEscape(pageTitle);
    html += QStringLiteral("</title>\n<link rel=\"stylesheet\" href=\"site.css\">\n"
                           "<script src=\"site.js\" defer></script>\n</head>\n<body>\n"
                           "<header class=\"top\"><a class=\"home\" href=\"");
    html += SiteIndexFile();
    html += QStringLiteral("\">Orbisk Statistik</a><nav class=\"menus\">");
    html += nav;
    html += QStringLiteral("</nav></header>\n<main>\n<h1>");
    html += HtmlEscape(heading.isEmpty() ? site : heading);
    html += QStringLiteral("</h1>\n");
    if (!subtitle.isEmpty())
        html +=
            QStringLiteral("<p class=\"sub\">") + HtmlEscape(subtitle) + QStringLiteral("</p>\n");
    // Goes in as it is, so whoever builds the body has to escape its texts.
    html += body;
    html += QStringLiteral("</main>\n<footer>");
    html += HtmlEscape(generated);
    html += QStringLiteral("</footer>\n</body>\n</html>\n");
    return html;
}

} // namespace orbisk
