/*
 * Turns a view's labels, grids, charts and pictures into the HTML body of a page. ViewBody chooses
 * by the descriptor's layout: player page and rulebook are arranged here, the match-day report
 * goes to ReportBodyHtml, and any other view is put together from labels, colour key, grids,
 * charts and pictures. GridTable writes the tables for these, and the report code calls it as
 * well. Cell, label and hint texts are escaped where the markup is built, so callers pass them
 * raw. The SiteLinks callbacks supply player pages and picture files; an empty answer drops the
 * link or the image.
 */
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
    // The two kinds of cell have different default colours, so each leaves out only its own: a th
    // in the fixed colour and a td in clWindow get no attribute, while a th in clWindow gets the
    // class "c-clWindow". Fixed colours must be handled first, because ColourClass returns nothing
    // for them and they would end up with an inline style.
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

// Looks at every column, the fixed ones included, so a row holding nothing but a name already
// counts as data. Header rows do not count.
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

// The last column with a text in a data row: a season table's newest match day.
int newestColumn(const Grid &grid)
{
    // Searches from the right and stops at the first column with any text. Fixed columns are left
    // out, since names there would otherwise pass for a match day; -1 means that no match day is
    // filled.
    for (int c = grid.columnCount() - 1; c >= grid.fixedColumns; --c) {
        for (int r = grid.fixedRows; r < grid.rowCount(); ++r) {
            if (!grid.text(c, r).isEmpty())
                return c;
        }
    }
    return -1;
}

// The pointer refers into view.pictures and is valid only as long as that vector is unchanged;
// null when no picture has the name.
const ViewPicture *pictureOf(const View &view, const QString &name)
{
    for (const ViewPicture &p : view.pictures) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

// Gives an empty string when there is no picture, no path or no copy on the site, so callers can
// append the result without testing. It escapes the file, alt text and hint itself; cssClass goes
// in as it is and must be a plain class name.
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
    // The arg() with several arguments replaces all markers in one pass, so a "%1" inside a hint
    // or a name stays ordinary text.
    return QStringLiteral("<img class=\"%1\" src=\"%2\" alt=\"%3\"%4>")
        .arg(cssClass, HtmlEscape(file), HtmlEscape(alt), title);
}

// The label's name doubles as the element's id, so a label may be written only once per page. Name
// and element are not escaped and have to be plain literals.
QString labelSpan(const View &view, const char *name, const char *element)
{
    return QStringLiteral("<%1 id=\"%2\">%3</%1>")
        .arg(QLatin1String(element), QLatin1String(name),
             HtmlEscape(view.label(QLatin1String(name))));
}

// Expects the season lines as the view's first grid; the later grids follow the counters in the
// view's order, each under a heading chosen by its name.
QString playerBody(const View &view, const SiteLinks &links)
{
    const QString name = view.label(QStringLiteral("lb_spielername"));
    QString body = QStringLiteral("<div class=\"player\">");
    body += image(pictureOf(view, QStringLiteral("bild_spieler")), links, QStringLiteral("photo"),
                  name);
    body += QStringLiteral("<div class=\"facts\"><p><span class=\"cap\">Platz:</span> ");
    body += labelSpan(view, "lbPlatz", "b") + QLatin1Char(' ');
    const ViewPicture *arrow = pictureOf(view, QStringLiteral("img_platz"));
    // The alt argument is evaluated before image() can test for null, so reading the hint needs
    // its own check.
    body += image(arrow, links, QStringLiteral("arrow"), arrow ? arrow->hint : QString());
    body += QLatin1Char(' ') + labelSpan(view, "lbPlatzvon", "span");
    body += QStringLiteral("</p><p><span class=\"cap\">Gesamtpunktzahl:</span> ");
    body += labelSpan(view, "lbPunktzahl", "b") + QStringLiteral("</p></div></div>\n");
    body += QStringLiteral("<h2>Saisons</h2>\n");
    if (!view.grids.empty())
        body += GridTable(view.grids.front(), links, {QStringLiteral("lines")});
    body += QStringLiteral("<h2>Zähler</h2>\n<table class=\"counters\">");
    for (const PlayerCounter &counter : kPlayerCounters) {
        body += QStringLiteral("<tr><th>%1</th>").arg(QString::fromUtf8(counter.caption));
        body += labelSpan(view, counter.value, "td");
        // A counter without a companion still gets an empty cell, which keeps every row at three
        // columns.
        body += counter.companion ? labelSpan(view, counter.companion, "td")
                                  : QStringLiteral("<td></td>");
        body += QStringLiteral("</tr>");
    }
    body += QStringLiteral("</table>\n");
    // After the season lines: his lifetime figures, his record against each opponent and his
    // final standings.
    for (std::size_t i = 1; i < view.grids.size(); ++i) {
        const Grid &grid = view.grids[i];
        const bool balance = grid.name == QLatin1String("Grid_Bilanz");
        const bool standings = grid.name == QLatin1String("Grid_Endstaende_Spieler");
        // Without data, the final standings disappear together with their heading, while
        // Grid_Bilanz keeps its heading and loses only the table. Any other grid is written even
        // when empty.
        if (standings && !hasData(grid))
            continue;
        body += balance     ? QStringLiteral("<h2>Bilanz</h2>\n")
                : standings ? QStringLiteral("<h2>Endstände</h2>\n")
                            : QStringLiteral("<h2>Historie</h2>\n");
        if (!balance || hasData(grid))
            body += GridTable(grid, links);
    }
    return body;
}

QString rulebookBody(const View &view, const SiteLinks &links)
{
    QString toc = QStringLiteral("<nav class=\"toc\">");
    QString body;
    // Grids and labels are paired by position: label i is the heading of grid i, and a grid beyond
    // the last label gets an empty heading.
    for (std::size_t i = 0; i < view.grids.size(); ++i) {
        const QString heading = i < view.labels.size() ? view.labels[i].text : QString();
        // GridTable already uses the grid's name as the table's id, so the heading needs a
        // different one for the links to jump to.
        const QString anchor = HtmlEscape(view.grids[i].name) + QStringLiteral("-h");
        toc += QStringLiteral("<a href=\"#%1\">%2</a> ").arg(anchor, HtmlEscape(heading));
        body += QStringLiteral("<h2 id=\"%1\">%2</h2>\n").arg(anchor, HtmlEscape(heading));
        body += GridTable(view.grids[i], links, {QStringLiteral("rules")});
    }
    return toc + QStringLiteral("</nav>\n") + body;
}

// What a chart shows, in words: its caption and its axes' titles.
ChartText chartText(const Chart &chart)
{
    static const struct {
        const char *chart;
        const char *caption;
        const char *y;
    } texts[] = {
        {"Chart_Punkte", "Punktestand nach jedem Spieltag", "Punkte"},
        {"Chart_Punkte_Platz", "Tabellenplatz nach jedem Spieltag", "Platz"},
        {"Chart_Durchschnitt", "Durchschnittliche Punkte je Spieltag", "Punkte je Spieltag"},
        {"Chart_Abstand", "Abstand zu den zahlenden Plätzen nach jedem Spieltag", "Punkte"},
        {"Chart_Rueckrunde", "Punktestand der Rückrunde nach jedem Spieltag", "Punkte"},
        {"Chart_Rueckrunde_Platz", "Tabellenplatz der Rückrunde nach jedem Spieltag", "Platz"},
        {"Chart_GPunkte", "Gesamtpunkte aller Saisons nach jedem Spieltag", "Punkte"},
    };
    // These values stay for a chart that the table above does not list: it is captioned with its
    // own name and has no title on the y axis.
    ChartText text{chart.name, QStringLiteral("Spieltag"), QString()};
    for (const auto &t : texts) {
        if (chart.name == QLatin1String(t.chart)) {
            text.caption = QString::fromUtf8(t.caption);
            text.yTitle = QString::fromUtf8(t.y);
        }
    }
    // Season spans take precedence, so even Chart_GPunkte gets "Saison" here when it has them.
    if (!chart.xSpans.empty())
        text.xTitle = QStringLiteral("Saison");
    else if (chart.name == QLatin1String("Chart_GPunkte"))
        text.xTitle = QStringLiteral("Spieltage aller Saisons nacheinander");
    return text;
}

QString chartsOf(const ViewDescriptor &descriptor, const View &view)
{
    QString out;
    for (const Chart &chart : view.charts) {
        const ChartText text = chartText(chart);
        out += ChartFigure(chart, HtmlEscape(chart.name), chart.axisMin, chart.axisMax, text);
        // The desktop flips this chart to the players on paying places with its button; the
        // page shows both ranges.
        if (descriptor.hasButton(AbstandButton)) {
            const AxisRange deficit = AbstandAxis::fromChart(chart).deficitRange();
            // The same chart is drawn a second time over the deficit range. Only the caption and
            // the id change, the latter by "-r", so that both figures can stand on one page.
            ChartText flipped = text;
            flipped.caption = QStringLiteral("%1 – %2").arg(text.caption, AbstandButtonCaption());
            out += ChartFigure(chart, HtmlEscape(chart.name) + QStringLiteral("-r"), deficit.min,
                               deficit.max, flipped);
        }
    }
    return out;
}

// A picture's alternative text: its hint, else what the page shows with it.
QString altOf(const ViewPicture &picture, const View &view, const SiteLinks &links)
{
    if (!picture.hint.isEmpty())
        return picture.hint;
    const QString &name = picture.name;
    if (name == QLatin1String("Image_Jorvo") || name == QLatin1String("Image_Brenn")) {
        const QString contender =
            name == QLatin1String("Image_Jorvo") ? links.firstContender : links.secondContender;
        return contender.isEmpty()
                   ? QStringLiteral("Anwärter auf die Weltherrschaft")
                   : QStringLiteral("Anwärter auf die Weltherrschaft: %1").arg(contender);
    }
    // simplified() turns line breaks and runs of blanks in the label into single blanks, as the
    // text goes into one attribute.
    QString trophy = view.label(QStringLiteral("lbPokal")).simplified();
    if (trophy.isEmpty())
        trophy = QStringLiteral("Pokal");
    // The longer prefix has to be tested first, because "PokalZeichnung2" also starts with "Pokal"
    // and would become "Bild Zeichnung2". The numbers 14 and 5 are the lengths of the prefixes:
    // mid(14) leaves "2".
    if (name.startsWith(QLatin1String("PokalZeichnung")))
        return QStringLiteral("%1: Zeichnung %2").arg(trophy, name.mid(14));
    if (name.startsWith(QLatin1String("Pokal")))
        return QStringLiteral("%1: Bild %2").arg(trophy, name.mid(5));
    return {};
}

QString picturesOf(const View &view, const SiteLinks &links)
{
    QString out;
    for (const ViewPicture &picture : view.pictures) {
        const QString img =
            image(&picture, links, QStringLiteral("pic"), altOf(picture, view, links));
        // Skips the whole figure when the site has no file for the picture, so that no caption
        // stands without its image.
        if (img.isEmpty())
            continue;
        out += QStringLiteral("<figure id=\"%1\">%2").arg(HtmlEscape(picture.name), img);
        if (!picture.hint.isEmpty())
            out += QStringLiteral("<figcaption>%1</figcaption>").arg(HtmlEscape(picture.hint));
        out += QStringLiteral("</figure>");
    }
    return out.isEmpty() ? out : QStringLiteral("<div class=\"pictures\">%1</div>\n").arg(out);
}

// The key of the colours that the view's grids show, as a list of swatches.
QString colourKeyOf(const std::vector<ColourMeaning> &key, const View &view)
{
    QString items;
    for (const ColourMeaning &entry : key) {
        // An entry is listed once a non-empty cell below the header rows is painted in its colour;
        // coloured but empty cells do not count. The flag also ends the inner loops at the first
        // hit.
        bool shown = false;
        for (const Grid &grid : view.grids) {
            for (int r = grid.fixedRows; r < grid.rowCount() && !shown; ++r) {
                for (int c = 0; c < grid.columnCount() && !shown; ++c)
                    shown =
                        !grid.text(c, r).isEmpty() && PaintedColour(grid, c, r, 0) == entry.colour;
            }
        }
        if (shown)
            items += QStringLiteral("<li><span class=\"sw\" style=\"background:%1\"></span>%2</li>")
                         .arg(CssColour(entry.colour.value()), HtmlEscape(entry.meaning));
    }
    return items.isEmpty()
               ? items
               : QStringLiteral("<ul class=\"key\" aria-label=\"Farben\">%1</ul>\n").arg(items);
}

// The view's grids with data; those under a heading of the view grouped below it, side by
// side where there is room, each with its print title where the heading covers more than it.
QString gridsOf(const ViewDescriptor &descriptor, const View &view, const SiteLinks &links,
                const TableOptions &options)
{
    QString out;
    // The heading whose range is being collected, and the tables gathered for it so far. While it
    // is set, tables go to the group instead of the output.
    const GridHeading *open = nullptr;
    QString group;
    for (const Grid &grid : view.grids) {
        // Headings count positions in the descriptor's list, not in the view. A grid that the
        // descriptor does not list gets -1 and can neither open nor close a heading.
        const auto at = descriptor.grids.indexOf(grid.name);
        for (const GridHeading &heading : descriptor.headings) {
            if (at >= 0 && heading.firstGrid == at)
                open = &heading;
        }
        if (hasData(grid)) {
            QString table = GridTable(grid, links, options);
            // With firstGrid 2 and lastGrid 4 each table gets its print title as a subheading;
            // with both at 2 the heading already names the only table.
            if (open && open->lastGrid > open->firstGrid) {
                for (const PrintSpec &job : descriptor.printing) {
                    if (job.grid == grid.name)
                        table = QStringLiteral("<h3>%1</h3>\n").arg(HtmlEscape(job.title)) + table;
                }
                table = QStringLiteral("<div>%1</div>").arg(table);
            }
            (open ? group : out) += table;
        }
        // Tested even for a grid without data, so that an empty last grid still closes its
        // heading. If none of the heading's grids had data, the group is empty and the heading is
        // left out.
        if (open && at >= open->lastGrid) {
            if (!group.isEmpty()) {
                const QString text =
                    QString(open->text).replace(QLatin1Char('\n'), QLatin1Char(' '));
                out += QStringLiteral("<section class=\"part\"><h2>%1</h2>\n<div "
                                      "class=\"side\">%2</div></section>\n")
                           .arg(HtmlEscape(text), group);
            }
            group.clear();
            open = nullptr;
        }
    }
    // If the view ends before a heading's last grid, the tables collected so far are still
    // written, without the heading.
    return out + group;
}

} // namespace

QString GridTable(const Grid &grid, const SiteLinks &links, const TableOptions &options)
{
    const QString &extraClass = options.extraClass;
    QString out;
    // Only a guess of 24 characters per cell to save reallocations; the string grows beyond it
    // when needed.
    out.reserve(grid.rowCount() * grid.columnCount() * 24);
    out += QStringLiteral("<div class=\"grid-wrap%1\"><table class=\"grid%1\" id=\"%2\">")
               .arg(extraClass.isEmpty() ? QString() : QLatin1Char(' ') + extraClass,
                    HtmlEscape(grid.name));
    // -1 matches no column in the loops below, so nothing is marked when the option is off or the
    // grid has no data.
    const int newest = options.newest ? newestColumn(grid) : -1;
    const bool titled = grid.fixedRows == 0 && !grid.columnTitles.empty();
    if (titled) {
        out += QStringLiteral("<thead><tr class=\"cols\">");
        for (int c = 0; c < grid.columnCount(); ++c) {
            // There may be fewer titles than columns; the rest get empty header cells, so that the
            // head is as wide as the body.
            const auto title = static_cast<std::size_t>(c) < grid.columnTitles.size()
                                   ? grid.columnTitles[static_cast<std::size_t>(c)]
                                   : QString();
            out += QStringLiteral("<th scope=\"col\"%1>%2</th>")
                       .arg(c == grid.nameColumn ? QStringLiteral(" data-n") : QString(),
                            HtmlEscape(title));
        }
        out += QStringLiteral("</tr></thead>");
    }
    for (int r = 0; r < grid.rowCount(); ++r) {
        const bool headerRow = r < grid.fixedRows;
        if (r == 0 && headerRow)
            out += QStringLiteral("<thead>");
        // With one fixed row out of three, row 0 opens and closes the head, row 1 opens the body,
        // and the body is closed after row 2. With no fixed rows the body opens at row 0, below
        // the head made from the column titles, if there is one.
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
            // With several header rows only the lowest carries the mark, so it appears at most
            // once in a table.
            if (headerRow && c == newest && r + 1 == grid.fixedRows)
                out += QStringLiteral(" data-newest");
            // The 0 asks for the colours with no player selected; colourKeyOf passes the same, so
            // the key and the cells agree.
            const Colour colour = PaintedColour(grid, c, r, 0);
            out += colourAttributes(colour, header);
            if (options.key && !cell.text.isEmpty()) {
                const QString meaning = MeaningOf(*options.key, colour);
                if (!meaning.isEmpty())
                    out += QStringLiteral(" title=\"%1\"").arg(HtmlEscape(meaning));
            }
            out += QLatin1Char('>');
            const QString text = HtmlEscape(cell.text);
            // Asks for a player's page only for a filled name cell below the header rows. Without
            // a page the name is written as plain text.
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
    // These three layouts return early and write their own headings, so `heading` plays no part in
    // them, and their tables have neither colour titles nor a newest mark.
    if (descriptor.layout == ViewLayout::PlayerPage)
        return playerBody(view, links);
    if (descriptor.layout == ViewLayout::Rulebook)
        return rulebookBody(view, links);
    if (descriptor.layout == ViewLayout::MatchdayReport)
        return ReportBodyHtml(view, links);
    QString body;
    for (const ViewLabel &label : view.labels) {
        // The comparison with the heading is exact, so a label that differs only in blanks is
        // still written.
        if (!label.text.trimmed().isEmpty() && label.text != heading)
            body += QStringLiteral("<p class=\"label\" id=\"%1\">%2</p>\n")
                        .arg(HtmlEscape(label.name), HtmlEscape(label.text));
    }
    const std::vector<ColourMeaning> key = ColourKey(descriptor);
    body += colourKeyOf(key, view);
    TableOptions options;
    // The options hold only a pointer, so `key` has to live until gridsOf has returned.
    options.key = &key;
    // Only in a season's view is the last filled column taken for the newest match day.
    options.newest = descriptor.scope == ViewScope::Season;
    body += gridsOf(descriptor, view, links, options);
    body += chartsOf(descriptor, view);
    body += picturesOf(view, links);
    return body;
}

} // namespace orbisk
