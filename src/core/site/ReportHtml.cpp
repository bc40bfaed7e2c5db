/*
 * Writes the match-day reports of a view as HTML sections. The view holds them flat, one grid and
 * one run of labels per report, so both are addressed by the report's index, the newest having the
 * highest. ReportBodyHtml writes them all, and NewestReportHtml only the last one with a link to
 * the rest.
 */
#include "site/ReportHtml.h"

#include "report/ReportView.h"
#include "site/HtmlText.h"

namespace orbisk {

namespace {

// The reports in a view: each its labels (ReportLabelNames, in that order) and its grid.
int reportCount(const View &view)
{
    const auto labels = static_cast<std::size_t>(ReportLabelNames().size());
    // A report counts only with its grid and a full set of labels: with six label names, 3 grids
    // and 13 labels give min(3, 13 / 6) = 2. This keeps the indexes in reportHtml within both
    // vectors.
    return static_cast<int>(std::min(view.grids.size(), view.labels.size() / labels));
}

QString reportHtml(const View &view, int index, const SiteLinks &links, bool open)
{
    const auto labels = static_cast<std::size_t>(ReportLabelNames().size());
    const auto first = static_cast<std::size_t>(index) * labels;
    const auto text = [&](std::size_t k) { return view.labels[first + k].text; };
    const Grid &grid = view.grids[static_cast<std::size_t>(index)];
    QString out = QStringLiteral("<section class=\"report\" id=\"%1\">\n<h2>%2</h2>\n")
                      .arg(HtmlEscape(grid.name), HtmlEscape(text(0)));
    // Winners, losers, payers; the repdigits only when there are any.
    for (std::size_t k = 1; k <= 4; ++k) {
        if (k == 4 && view.labels[first + k].text.endsWith(QLatin1String("keiner")))
            continue;
        out += QStringLiteral("<p class=\"label\">%1</p>\n").arg(HtmlEscape(text(k)));
    }
    // The sixth label holds all the news in one text, one item per line; without news the list is
    // left out.
    const QString news = text(5);
    if (!news.isEmpty()) {
        out += QStringLiteral("<ul class=\"news\">");
        for (const QString &item : news.split(QLatin1Char('\n')))
            out += QStringLiteral("<li>%1</li>").arg(HtmlEscape(item));
        out += QStringLiteral("</ul>\n");
    }
    out += QStringLiteral("<details%1><summary>Tabelle</summary>\n%2</details>\n</section>\n")
               .arg(open ? QStringLiteral(" open") : QString(), GridTable(grid, links));
    return out;
}

} // namespace

QString ReportBodyHtml(const View &view, const SiteLinks &links)
{
    const int count = reportCount(view);
    QString toc;
    QString body;
    // Runs backwards because the newest report is the last in the view; it alone starts with its
    // table open.
    for (int i = count - 1; i >= 0; --i) {
        const QString anchor = HtmlEscape(view.grids[static_cast<std::size_t>(i)].name);
        toc += QStringLiteral("<a href=\"#%1\">%2.</a> ").arg(anchor).arg(i + 1);
        body += reportHtml(view, i, links, i == count - 1);
    }
    if (count > 1)
        body = QStringLiteral("<nav class=\"toc\">Spieltag: %1</nav>\n").arg(toc) + body;
    return body;
}

QString NewestReportHtml(const View &view, const SiteLinks &links, const QString &page)
{
    const int count = reportCount(view);
    if (count == 0)
        return {};
    // Here even the newest report's table starts closed.
    return reportHtml(view, count - 1, links, false) +
           QStringLiteral("<p class=\"links\"><a href=\"%1\">Alle Spieltagsberichte der "
                          "Saison</a></p>\n")
               .arg(HtmlEscape(page));
}

} // namespace orbisk
