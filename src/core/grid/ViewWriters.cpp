/*
 * Renders a View as JSON, CSV or terminal text, walking each grid row by row. For JSON and text,
 * SelectedRowOf first finds the selected player's row, and PaintedColour then picks each cell's
 * colour from it; CSV has no colours and ignores its options. Each format cleans its texts in its
 * own way, through jsonString, csvField or terminalText. Charts and pictures appear only in the
 * JSON.
 */
#include "grid/ViewWriters.h"

#include "SeasonYear.h"
#include "TerminalText.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace orbisk {

// Returns 0 for "no selection", both without a name and without a match, and PaintedColour tests
// for that. The first match is enough even where a player has several rows, because ByName
// highlights the others by comparing names.
int SelectedRowOf(const Grid &grid, const QString &playerName)
{
    if (playerName.isEmpty())
        return 0;
    for (int r = grid.fixedRows; r < grid.rowCount(); ++r) {
        if (grid.text(grid.nameColumn, r) == playerName)
            return r;
    }
    return 0;
}

// The result refers into the grid, so it is valid only while the grid lives and its cells stay in
// place. Header rows keep their plain colour whatever is selected.
const Colour &PaintedColour(const Grid &grid, int column, int row, int selectedRow)
{
    const GridCell &cell = grid.cell(column, row);
    bool selected = false;
    if (selectedRow > 0 && row >= grid.fixedRows) {
        switch (grid.selection) {
        case Grid::Selection::None:
            break;
        case Grid::Selection::ByRow:
            selected = row == selectedRow;
            break;
        case Grid::Selection::ByName:
            // Compares two cells of the grid, not a cell with the player's name. This still works
            // after ViewToText has shortened the cells, since equal names are shortened alike.
            selected = grid.text(grid.nameColumn, row) == grid.text(grid.nameColumn, selectedRow);
            break;
        }
    }
    return selected ? cell.selectedColour : cell.colour;
}

namespace {

// The widest cell text output shows, in terminal columns.
constexpr int kMaxTextCell = 60;

QString jsonString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += QLatin1String("\\\"");
            break;
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

// Whole numbers without a fraction, others in their shortest exact form.
QString jsonNumber(double value)
{
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value))
        return QStringLiteral("null");
    // The limit keeps the cast within qint64 and the value in the range where a double holds whole
    // numbers exactly. 3.0 is written as 3, and 2.5 goes on to the line below.
    if (value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString jsonColour(const Colour &colour)
{
    return colour.isFixed() ? QStringLiteral("null") : jsonString(colour.name());
}

// Calls `write` once per item, in order, and puts the separator only between items. An empty list
// gives an empty text, which jsonChart and the block helper in ViewToJson test for to write "[]".
template <typename Item, typename Write>
QString jsonList(const std::vector<Item> &items, const QString &separator, Write write)
{
    QString out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += separator;
        out += write(items[i]);
    }
    return out;
}

// Builds the cells and their colours side by side in one pass, so both arrays have the same shape
// and the colour at [row][column] belongs to the text at the same place. Rows must be as long as
// the first one, which sets the column count.
QString jsonGrid(const Grid &grid, int selectedRow)
{
    const QString rowSeparator = QStringLiteral(",\n        ");
    QString cells;
    QString colours;
    for (int r = 0; r < grid.rowCount(); ++r) {
        if (r > 0) {
            cells += rowSeparator;
            colours += rowSeparator;
        }
        QStringList texts;
        QStringList paints;
        for (int c = 0; c < grid.columnCount(); ++c) {
            texts << jsonString(grid.text(c, r));
            paints << jsonColour(PaintedColour(grid, c, r, selectedRow));
        }
        cells += QLatin1Char('[') + texts.join(QStringLiteral(", ")) + QLatin1Char(']');
        colours += QLatin1Char('[') + paints.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    // The texts go into a single arg call, which fills all places in one pass. With chained calls
    // a player name containing "%2" would be taken for a placeholder and swallow the next
    // argument.
    return QStringLiteral("    {\n      \"name\": %1,\n      \"cells\": [\n        %2\n      ],\n"
                          "      \"colours\": [\n        %3\n      ]\n    }")
        .arg(jsonString(grid.name), cells, colours);
}

QString jsonSeries(const ChartSeries &series)
{
    const QString points = jsonList(series.points, QStringLiteral(", "), [](const QPointF &point) {
        return QStringLiteral("[%1, %2]").arg(jsonNumber(point.x()), jsonNumber(point.y()));
    });
    return QStringLiteral("{\"title\": %1, \"spielernr\": %2, \"colour\": %3, \"pointer\": %4, "
                          "\"points\": [%5]}")
        .arg(jsonString(series.title), QString::number(series.spielerNr), jsonColour(series.colour),
             jsonString(series.pointer), points);
}

// Writes the value axis and the lines, but none of the horizontal axis settings (xTickInterval,
// xAxisMin, xAxisMax, xSpans). Without series the brackets close at once as "[]".
QString jsonChart(const Chart &chart)
{
    const QString series = jsonList(chart.series, QStringLiteral(",\n        "), jsonSeries);
    return QStringLiteral("    {\n      \"name\": %1,\n      \"axis\": {\"min\": %2, \"max\": %3, "
                          "\"inverted\": %4},\n      \"series\": [%5]\n    }")
        .arg(jsonString(chart.name), jsonNumber(chart.axisMin), jsonNumber(chart.axisMax),
             chart.inverted ? QStringLiteral("true") : QStringLiteral("false"),
             series.isEmpty() ? QString()
                              : QStringLiteral("\n        ") + series + QStringLiteral("\n      "));
}

// A number as the grids write them ("-3", " 12", "3,5"): a spreadsheet takes it as a value.
bool isNumberText(const QString &text)
{
    // Takes one decimal mark at most, comma or point: "-3" and "3,5" match, while a lone "-" and
    // "1.234,5" do not. Static, so the pattern is compiled once and not for every field.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?[0-9]+([.,][0-9]+)?\\s*$"));
    return number.match(text).hasMatch();
}

QString csvField(QString text)
{
    // A spreadsheet opening the file would run a text that starts like a formula; the usual
    // leading apostrophe keeps it text. Numbers stay as they are.
    const QString start = text.trimmed().left(1);
    // Looking behind leading blanks matters: " =A1" becomes "' =A1", while " -3" is a number and
    // stays. The test for an empty start is needed because contains() is true for an empty text,
    // which would put an apostrophe into every blank field.
    if (!start.isEmpty() && QStringLiteral("=+-@").contains(start) && !isNumberText(text))
        text.prepend(QLatin1Char('\''));
    else if (text.startsWith(QLatin1Char('\t')) || text.startsWith(QLatin1Char('\r')))
        text.prepend(QLatin1Char('\''));
    // Decided after the apostrophe is added, so that it ends up inside the quotes. A decimal such
    // as 3,5 is quoted as well, because its comma would otherwise start a new field. Blanks at
    // either end are quoted so that a reader does not trim them.
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                       text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
                       text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' '));
    if (!quote)
        return text;
    // Quotes within the text are doubled: say "hi" becomes "say ""hi""".
    return QLatin1Char('"') + QString(text).replace(QLatin1String("\""), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

// Terminal columns a text takes: code points without combining marks.
int displayWidth(const QString &text)
{
    int width = 0;
    // toUcs4 joins a surrogate pair into one code point, so such a character counts once. An "e"
    // followed by a combining accent also takes one column.
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_Enclosing)
            ++width;
    }
    return width;
}

// A text as a terminal shows it safely: what a terminal acts on (TerminalActsOn) and lone
// surrogates become "�", and a text wider than `width` columns is cut to width - 1 columns
// and "…".
QString terminalText(const QString &text, int width)
{
    // `width` must be at least 1, otherwise `cut` is never set.
    QString safe;
    int columns = 0;
    qsizetype cut = -1; // where the text ends when it has to be cut
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // The pair is joined before TerminalActsOn sees it, so the test works on whole characters,
        // and the extra step of i keeps the second half from being read again as a lone surrogate.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        } else if (QChar::isSurrogate(c)) {
            c = QChar::ReplacementCharacter;
        }
        if (TerminalActsOn(c))
            c = QChar::ReplacementCharacter;
        const QChar::Category category = QChar::category(c);
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_Enclosing) {
            // The cut is noted just before the last column that fits is filled, but used only if
            // another column follows. With width 5, "Sabin" stays whole, while "Sabine" notes the
            // cut after "Sabi" and becomes "Sabi…". Combining marks add no column, so those on the
            // last character never cause a cut.
            if (++columns == width)
                cut = safe.size();
            if (columns > width)
                return safe.left(cut) + QStringLiteral("…");
        }
        safe += QString::fromUcs4(&c, 1);
    }
    return safe;
}

// Counts terminal columns through displayWidth, where QString's own justifying would count UTF-16
// units and misalign names with combining marks. A text already wider than `width` is left as it
// is.
QString padded(const QString &text, int width, bool right)
{
    const QString fill(std::max(0, width - displayWidth(text)), QLatin1Char(' '));
    return right ? fill + text : text + fill;
}

QString terminalPaint(const Colour &colour, const QString &text, bool header)
{
    if (header)
        return QStringLiteral("\x1b[1m") + text + QStringLiteral("\x1b[0m");
    // These cells keep the terminal's own background. The window colour is known by its name, not
    // its value, so clWhite, which has the same RGB, is painted.
    if (colour.isFixed() || colour.name() == QLatin1String("clWindow"))
        return text;
    const Rgb rgb = colour.value();
    // Black text on a 24-bit background, reset after the cell so that the colour does not run on;
    // clLime gives 48;2;0;255;0.
    return QStringLiteral("\x1b[30;48;2;%1;%2;%3m")
               .arg(QString::number(redOf(rgb)), QString::number(greenOf(rgb)),
                    QString::number(blueOf(rgb))) +
           text + QStringLiteral("\x1b[0m");
}

// Measures each column over all rows, splits the data columns into blocks that fit options.width,
// then prints every row once per block. Since the widths are shared by the whole grid, the fixed
// columns line up from block to block.
QString textGrid(const Grid &grid, const WriteOptions &options, int selectedRow)
{
    const int columns = grid.columnCount();
    std::vector<int> widths(static_cast<std::size_t>(columns), 0);
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            int &w = widths[static_cast<std::size_t>(c)];
            w = std::max(w, displayWidth(grid.text(c, r)));
        }
    }
    // Blocks of data columns that fit the width, each led by the fixed columns.
    const int fixed = std::min(grid.fixedColumns, columns);
    int fixedWidth = 0;
    // Counts one blank between fixed columns, and the loop below counts two before each data
    // column. Both must match the separators used for printing, or lines outgrow the width. Fixed
    // columns of 3 and 10 take 14.
    for (int c = 0; c < fixed; ++c)
        fixedWidth += (c > 0 ? 1 : 0) + widths[static_cast<std::size_t>(c)];
    std::vector<std::pair<int, int>> blocks; // [first, last) data columns
    // The test for no blocks gives a grid that has only fixed columns one block with an empty
    // range, so that its rows are still printed.
    for (int first = fixed; first < columns || blocks.empty();) {
        int last = first;
        int used = fixedWidth;
        while (last < columns) {
            const int next = used + 2 + widths[static_cast<std::size_t>(last)];
            // A block takes its first column even when that is too wide; otherwise `first` would
            // never advance and the loop would not end. With width 40, 14 fixed columns and data
            // columns of 10, the sums are 26, 38 and 50, so two columns fit. A width of 0 sets no
            // limit.
            if (options.width > 0 && last > first && next > options.width)
                break;
            used = next;
            ++last;
        }
        blocks.emplace_back(first, last);
        first = last;
        if (first >= columns)
            break;
    }

    QString out;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (b > 0)
            out += QLatin1Char('\n');
        for (int r = 0; r < grid.rowCount(); ++r) {
            QString line;
            const auto cell = [&](int c, QString separator) {
                const bool header = r < grid.fixedRows;
                // Padding comes before painting: the background then fills the whole cell, and
                // displayWidth does not count the characters of the escape sequences. Fixed
                // columns are set left, data columns right.
                const QString text =
                    padded(grid.text(c, r), widths[static_cast<std::size_t>(c)], c >= fixed);
                line += separator;
                line += options.terminalColours
                            ? terminalPaint(PaintedColour(grid, c, r, selectedRow), text, header)
                            : text;
            };
            for (int c = 0; c < fixed; ++c)
                cell(c, c > 0 ? QStringLiteral(" ") : QString());
            for (int c = blocks[b].first; c < blocks[b].second; ++c)
                cell(c, QStringLiteral("  "));
            // Keep trailing blanks off plain lines.
            if (!options.terminalColours) {
                while (line.endsWith(QLatin1Char(' ')))
                    line.chop(1);
            }
            out += line;
            out += QLatin1Char('\n');
        }
    }
    return out;
}

} // namespace

QString ViewToJson(const View &view, const WriteOptions &options)
{
    const QString grids = jsonList(view.grids, QStringLiteral(",\n"), [&](const Grid &grid) {
        // Looked up for each grid, as the same player can stand in a different row of each.
        return jsonGrid(grid, SelectedRowOf(grid, options.selectedPlayer));
    });
    const QString charts = jsonList(view.charts, QStringLiteral(",\n"), jsonChart);
    const auto block = [](const QString &items) {
        return items.isEmpty() ? QStringLiteral("[]")
                               : QStringLiteral("[\n") + items + QStringLiteral("\n  ]");
    };
    // Labels and pictures only where a view has them, so grid views keep their form.
    QString extra;
    if (!view.labels.empty()) {
        // Starts with its own comma because `extra` follows straight after the charts in the
        // template. Labels form one object keyed by name, whereas pictures form a list of objects.
        extra += QStringLiteral(",\n  \"labels\": {\n") +
                 jsonList(view.labels, QStringLiteral(",\n"),
                          [](const ViewLabel &label) -> QString {
                              return QStringLiteral("    ") + jsonString(label.name) +
                                     QStringLiteral(": ") + jsonString(label.text);
                          }) +
                 QStringLiteral("\n  }");
    }
    if (!view.pictures.empty()) {
        extra += QStringLiteral(",\n  \"pictures\": ") +
                 block(jsonList(view.pictures, QStringLiteral(",\n"),
                                [](const ViewPicture &picture) -> QString {
                                    return QStringLiteral("    {\"name\": %1, \"path\": %2, "
                                                          "\"hint\": %3}")
                                        .arg(jsonString(picture.name), jsonString(picture.path),
                                             jsonString(picture.hint));
                                }));
    }
    return QStringLiteral("{\n  \"view\": %1,\n  \"season\": %2,\n  \"title\": %3,\n"
                          "  \"grids\": %4,\n  \"charts\": %5%6\n}\n")
        .arg(jsonString(view.view),
             view.season.isEmpty() ? QStringLiteral("null") : jsonString(view.season),
             jsonString(view.title), block(grids), block(charts), extra);
}

// A "# " line with its name opens each grid, with no blank line between grids. Texts keep their
// full length here, unlike in ViewToText.
QString ViewToCsv(const View &view, const WriteOptions &)
{
    QString out;
    for (const Grid &grid : view.grids) {
        out += QStringLiteral("# ") + grid.name + QLatin1Char('\n');
        for (int r = 0; r < grid.rowCount(); ++r) {
            for (int c = 0; c < grid.columnCount(); ++c) {
                if (c > 0)
                    out += QLatin1Char(',');
                out += csvField(grid.text(c, r));
            }
            out += QLatin1Char('\n');
        }
    }
    if (!view.labels.empty()) {
        out += QStringLiteral("# labels\n");
        for (const ViewLabel &label : view.labels)
            out +=
                csvField(label.name) + QLatin1Char(',') + csvField(label.text) + QLatin1Char('\n');
    }
    return out;
}

QString ViewToText(const View &view, const WriteOptions &options)
{
    // Texts come from outside (player names): nothing of them reaches the terminal as a control
    // sequence, and no cell grows past kMaxTextCell columns.
    const auto safe = [](const QString &text) { return terminalText(text, kMaxTextCell); };
    QString out = safe(view.title);
    // The check guards toInt: an all-time view has an empty season and shows its title alone,
    // while "2004" adds the caption 2004/05.
    if (isSeasonYear(view.season))
        out += QStringLiteral(" · Saison ") + seasonCaption(view.season.toInt());
    out += QStringLiteral("\n\n");
    for (std::size_t g = 0; g < view.grids.size(); ++g) {
        if (g > 0)
            out += QLatin1Char('\n');
        // Works on a copy, as the cells are overwritten below. The selected row is found first, on
        // the raw names, because a name cut to 60 columns would no longer equal the selected
        // player's.
        Grid grid = view.grids[g];
        const int selectedRow = SelectedRowOf(grid, options.selectedPlayer);
        for (auto &row : grid.rows)
            for (GridCell &cell : row)
                cell.text = safe(cell.text);
        out += textGrid(grid, options, selectedRow);
        // A grid with nothing below its header rows says so in place of data.
        if (grid.rowCount() <= grid.fixedRows)
            out += QStringLiteral("(keine Spieler)\n");
    }
    if (!view.labels.empty()) {
        if (!view.grids.empty())
            out += QLatin1Char('\n');
        // Measured on the cleaned names, the same texts that are padded below.
        int width = 0;
        for (const ViewLabel &label : view.labels)
            width = std::max(width, displayWidth(safe(label.name)));
        // A label's text may take 240 columns, since it ends the line and nothing has to align
        // after it.
        for (const ViewLabel &label : view.labels)
            out += padded(safe(label.name), width, false) + QStringLiteral("  ") +
                   terminalText(label.text, 4 * kMaxTextCell) + QLatin1Char('\n');
    }
    return out;
}

} // namespace orbisk
