#include "site/HtmlView.h"

#include "grid/ViewWriters.h"
#include "player/PlayerPageView.h"
#include "season/SeasonCharts.h"
#include "site/HtmlText.h"
#include "site/ReportHtml.h"
#include "site/SvgChart.h"

#include <algorithm>

namespace orbisk {

namespace {

// The attributes that give a cell its colour.
QString colourAttributes(const Colour &colour, bool header)
{
    if (colour.isFixed())
        return header ? QString() : QStringLiteral(" class=\"fx\"");
    if (!header && colour.name() == QLatin1String("clWindow"))
        return {};
    const QString name = ColourClass(colour);
    if (!name.isEmpty())
        return QStringLiteral(" class=\"%1\"").arg(name);
    const Rgb rgb = colour.value();
    return QStringLiteral(" style=\"background:%1%2\"")
        .arg(CssColour(rgb), IsDarkColour(rgb) ? QStringLiteral(";color:#fff") : QString());
}

bool hasData(const Grid &grid)
{
    for (int r = grid.fixedRows; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.columnCount(); ++c) {
            if (!grid.text(c, r).isEmpty())
                return true;
        }
    }
    return false;
}

const ViewPicture *pictureOf(const View &view, const QString &name)
{
    for (const ViewPicture &p : view.pictures) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

QString image(const ViewPicture *picture, const SiteLinks &links, const QString &cssClass,
              const QString &alt)
{
    if (!picture || picture->path.isEmpty())
        return {};
    const QString file = links.picture(picture->path);
    if (file.isEmpty())
        return {};
    const QString title = picture->hint.isEmpty()
                              ? QString()
                              : QStringLiteral(" title=\"%1\"").arg(HtmlEscape(picture->hint));
    return QStringLiteral("<img class=\"%1\" src=\"%2\" alt=\"%3\"%4>")
        .arg(cssClass, HtmlEscape(file), HtmlEscape(alt), title);
}

QString labelSpan(const View &view, const char *name, const char *element)
{
    return QStringLiteral("<%1 id=\"%2\">%3</%1>")
        .arg(QLatin1String(element), QLatin1String(name),
             HtmlEscape(view.label(QLatin1String(name))));
}

QString playerBody(const View &view, const SiteLinks &links)
{
    const QString name = view.label(QStringLiteral("lb_spielername"));
    QString body = QStringLiteral("<div class=\"player\">");
    body += image(pictureOf(view, QStringLiteral("bild_spieler")), links, QStringLiteral("photo"),
                  name);
    body += QStringLiteral("<div class=\"facts\"><p><span class=\"cap\">Platz:</span> ");
    body += labelSpan(view, "lbPlatz", "b") + QLatin1Char(' ');
    const ViewPicture *arrow = pictureOf(view, QStringLiteral("img_platz"));
    body += image(arrow, links, QStringLiteral("arrow"), arrow ? arrow->hint : QString());
    body += QLatin1Char(' ') + labelSpan(view, "lbPlatzvon", "span");
    body += QStringLiteral("</p><p><span class=\"cap\">Gesamtpunktzahl:</span> ");
    body += labelSpan(view, "lbPunktzahl", "b") + QStringLiteral("</p></div></div>\n");
    body += QStringLiteral("<h2>Saisons</h2>\n");
    for (const Grid &grid : view.grids)
        body += GridTable(grid, links, QStringLiteral("lines"));
    body += QStringLiteral("<h2>Zähler</h2>\n<table class=\"counters\">");
    for (const PlayerCounter &counter : kPlayerCounters) {
        body += QStringLiteral("<tr><th>%1</th>").arg(QString::fromUtf8(counter.caption));
        body += labelSpan(view, counter.value, "td");
        body += counter.companion ? labelSpan(view, counter.companion, "td")
                                  : QStringLiteral("<td></td>");
        body += QStringLiteral("</tr>");
    }
    body += QStringLiteral("</table>\n");
    return body;
}

QString rulebookBody(const View &view, const SiteLinks &links)
{
    QString toc = QStringLiteral("<nav class=\"toc\">");
    QString body;
    for (std::size_t i = 0; i < view.grids.size(); ++i) {
        const QString heading = i < view.labels.size() ? view.labels[i].text : QString();
        const QString anchor = HtmlEscape(view.grids[i].name) + QStringLiteral("-h");
        toc += QStringLiteral("<a href=\"#%1\">%2</a> ").arg(anchor, HtmlEscape(heading));
        body += QStringLiteral("<h2 id=\"%1\">%2</h2>\n").arg(anchor, HtmlEscape(heading));
        body += GridTable(view.grids[i], links, QStringLiteral("rules"));
    }
    return toc + QStringLiteral("</nav>\n") + body;
}

QString chartsOf(const ViewDescriptor &descriptor, const View &view)
{
    QString out;
    for (const Chart &chart : view.charts) {
        out += ChartFigure(chart, HtmlEscape(chart.name), chart.axisMin, chart.axisMax,
                           QStringLiteral("Grafik"));
        // The desktop flips this chart to the players on paying places with its button; the
        // page shows both ranges.
        if (descriptor.hasButton(AbstandButton)) {
            const AxisRange deficit = AbstandAxis::fromChart(chart).deficitRange();
            out +=
                ChartFigure(chart, HtmlEscape(chart.name) + QStringLiteral("-r"), deficit.min,
                            deficit.max, QStringLiteral("Grafik – %1").arg(AbstandButtonCaption()));
        }
    }
    return out;
}

QString picturesOf(const View &view, const SiteLinks &links)
{
    QString out;
    for (const ViewPicture &picture : view.pictures) {
        const QString img = image(&picture, links, QStringLiteral("pic"), picture.hint);
        if (img.isEmpty())
            continue;
        out += QStringLiteral("<figure id=\"%1\">%2").arg(HtmlEscape(picture.name), img);
        if (!picture.hint.isEmpty())
            out += QStringLiteral("<figcaption>%1</figcaption>").arg(HtmlEscape(picture.hint));
        out += QStringLiteral("</figure>");
    }
    return out.isEmpty() ? out : QStringLiteral("<div class=\"pictures\">%1</div>\n").arg(out);
}

} // namespace

QString GridTable(const Grid &grid, const SiteLinks &links, const QString &extraClass)
{
    QString out;
    out.reserve(grid.rowCount() * grid.columnCount() * 24);
    out += QStringLiteral("<div class=\"grid-wrap\"><table class=\"grid%1\" id=\"%2\">")
               .arg(extraClass.isEmpty() ? QString() : QLatin1Char(' ') + extraClass,
                    HtmlEscape(grid.name));
    for (int r = 0; r < grid.rowCount(); ++r) {
        const bool headerRow = r < grid.fixedRows;
        if (r == 0 && headerRow)
            out += QStringLiteral("<thead>");
        if (r == grid.fixedRows)
            out += QStringLiteral("<tbody>");
        out += QStringLiteral("<tr>");
        for (int c = 0; c < grid.columnCount(); ++c) {
            const GridCell &cell = grid.cell(c, r);
            const bool name = c == grid.nameColumn;
            const bool header = headerRow || name || c < grid.fixedColumns;
            const QString tag = header ? QStringLiteral("th") : QStringLiteral("td");
            out += QLatin1Char('<') + tag;
            if (name)
                out +=
                    headerRow ? QStringLiteral(" data-n") : QStringLiteral(" data-n scope=\"row\"");
            out += colourAttributes(PaintedColour(grid, c, r, 0), header);
            out += QLatin1Char('>');
            const QString text = HtmlEscape(cell.text);
            const QString page =
                name && !headerRow && !cell.text.isEmpty() ? links.player(cell.text) : QString();
            if (page.isEmpty())
                out += text;
            else
                out += QStringLiteral("<a href=\"%1\">%2</a>").arg(HtmlEscape(page), text);
            out += QStringLiteral("</") + tag + QLatin1Char('>');
        }
        out += QStringLiteral("</tr>");
        if (r + 1 == grid.fixedRows)
            out += QStringLiteral("</thead>");
    }
    if (grid.rowCount() > grid.fixedRows)
        out += QStringLiteral("</tbody>");
    out += QStringLiteral("</table></div>\n");
    return out;
}

QString ViewBody(const ViewDescriptor &descriptor, const View &view, const QString &heading,
                 const SiteLinks &links)
{
    if (descriptor.layout == ViewLayout::PlayerPage)
        return playerBody(view, links);
    if (descriptor.layout == ViewLayout::Rulebook)
        return rulebookBody(view, links);
    if (descriptor.layout == ViewLayout::MatchdayReport)
        return ReportBodyHtml(view, links);
    QString body;
    for (const ViewLabel &label : view.labels) {
        if (!label.text.trimmed().isEmpty() && label.text != heading)
            body += QStringLiteral("<p class=\"label\" id=\"%1\">%2</p>\n")
                        .arg(HtmlEscape(label.name), HtmlEscape(label.text));
    }
    for (const Grid &grid : view.grids) {
        if (hasData(grid))
            body += GridTable(grid, links);
    }
    body += chartsOf(descriptor, view);
    body += picturesOf(view, links);
    return body;
}

} // namespace orbisk
