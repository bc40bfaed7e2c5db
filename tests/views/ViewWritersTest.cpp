/*
 * Builds small seasons in memory, renders them through the season views and checks what the JSON,
 * CSV and text writers return. Each test takes the same path: rows of match day points become a
 * MemorySeason, build() turns that into a View, and a writer turns the View into one string. JSON
 * is mostly parsed back before it is compared, while CSV and text are compared as written, down to
 * spaces and line ends. The expected cells depend on the view: Punkte shows running totals,
 * Tagespunkte a day's own points, Durchschnitt the average so far and PunktePlatz the place by
 * running total.
 */
#include "ViewFixtures.h"

#include "grid/ViewWriters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::test;

namespace {

// Malformed JSON fails the test here but does not stop it, because a gtest ASSERT cannot be used
// in a function that returns a value. The caller then gets an empty object, whose lookups yield
// empty strings, zeros and empty arrays instead of crashing.
QJsonObject parse(const QString &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// Holds a character for each quoting rule: the comma forces CSV quotes, the quotation marks must
// be doubled there, and JSON has to escape marks, backslash and tab. The umlaut shows that the
// text survives the trip through UTF-8.
const QString awkward = QStringLiteral("Jo \"Kalle\" Back\\slash, Öz\tTab");

} // namespace

TEST(ViewWriters, JsonHoldsCellsColoursAndCharts)
{
    // Running totals are 5 and 7 against 3 and 6, so Anna Berg stays second on day 2 although she
    // scores more that day. The cell, colour and chart checks below rest on this.
    const MemorySeason season({{awkward, {5, 2}}, {QStringLiteral("Anna Berg"), {3, 3}}});
    const QJsonObject json = parse(ViewToJson(season.build(SeasonView::PunktePlatz)));
    EXPECT_EQ(json.value(QStringLiteral("view")).toString(), QStringLiteral("punkte-platzierung"));
    EXPECT_EQ(json.value(QStringLiteral("season")).toString(), QStringLiteral("2004"));
    EXPECT_EQ(json.value(QStringLiteral("title")).toString(), QStringLiteral("Punkte Platzierung"));

    const QJsonObject grid = json.value(QStringLiteral("grids")).toArray().at(0).toObject();
    EXPECT_EQ(grid.value(QStringLiteral("name")).toString(), QStringLiteral("Grid_Punkte_Platz"));
    const QJsonArray cells = grid.value(QStringLiteral("cells")).toArray();
    const QJsonArray colours = grid.value(QStringLiteral("colours")).toArray();
    // A header row and two players; each row has a name cell and 34 match days, hence the 35
    // below.
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ(cells.at(0).toArray().size(), 35);
    EXPECT_EQ(cells.at(0).toArray().at(0).toString(), QStringLiteral("Name   \\   Spieltag"));
    EXPECT_EQ(cells.at(1).toArray().at(0).toString(), awkward);
    EXPECT_EQ(cells.at(2).toArray().at(2).toString(), QStringLiteral("2"));
    // A cell without a colour must be a literal null in the array: isNull() is false for an entry
    // that is absent, so a shortened colour row would fail too.
    EXPECT_TRUE(colours.at(0).toArray().at(3).isNull());
    EXPECT_TRUE(colours.at(1).toArray().at(0).isNull());
    EXPECT_EQ(colours.at(1).toArray().at(1).toString(), QStringLiteral("clLime"));
    EXPECT_EQ(colours.at(2).toArray().at(2).toString(), QStringLiteral("clRed"));

    const QJsonObject chart = json.value(QStringLiteral("charts")).toArray().at(0).toObject();
    EXPECT_EQ(chart.value(QStringLiteral("name")).toString(), QStringLiteral("Chart_Punkte_Platz"));
    const QJsonObject axis = chart.value(QStringLiteral("axis")).toObject();
    // Places 1 to 2 with a margin of 0.1 at either end; the axis is inverted so that place 1 is at
    // the top.
    EXPECT_DOUBLE_EQ(axis.value(QStringLiteral("min")).toDouble(), 0.9);
    EXPECT_DOUBLE_EQ(axis.value(QStringLiteral("max")).toDouble(), 2.1);
    EXPECT_TRUE(axis.value(QStringLiteral("inverted")).toBool());
    const QJsonObject series = chart.value(QStringLiteral("series")).toArray().at(1).toObject();
    EXPECT_EQ(series.value(QStringLiteral("title")).toString(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(series.value(QStringLiteral("spielernr")).toInt(), 2);
    EXPECT_EQ(series.value(QStringLiteral("colour")).toString(), QStringLiteral("clGreen"));
    EXPECT_EQ(series.value(QStringLiteral("pointer")).toString(), QStringLiteral("psRectangle"));
    const QJsonArray points = series.value(QStringLiteral("points")).toArray();
    ASSERT_EQ(points.size(), 34);
    // A point is the pair of match day and value: day 2, place 2.
    EXPECT_EQ(points.at(1).toArray(), QJsonArray({2, 2}));
}

TEST(ViewWriters, JsonNumbersAndTheSelectedPlayer)
{
    const MemorySeason season({{QStringLiteral("A"), {3, 4}}, {QStringLiteral("B"), {9}}});
    const View view = season.build(SeasonView::Durchschnitt);
    // Compared as raw text because parsing would lose the spacing and number format. A's average
    // after day 2 is (3 + 4) / 2 = 3.5, written with a point whatever the view's locale.
    const QString text = ViewToJson(view, {QStringLiteral("B"), 0, false});
    EXPECT_TRUE(text.contains(QStringLiteral("[2, 3.5]")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"min\": 0, \"max\": 10")));
    const QJsonArray colours = parse(text)
                                   .value(QStringLiteral("grids"))
                                   .toArray()
                                   .at(0)
                                   .toObject()
                                   .value(QStringLiteral("colours"))
                                   .toArray();
    // Same column, two rows: A keeps its normal colour while the selected B gets the selection
    // colour.
    EXPECT_EQ(colours.at(1).toArray().at(1).toString(), QStringLiteral("clWindow"));
    EXPECT_EQ(colours.at(2).toArray().at(1).toString(), QStringLiteral("clAqua"));
    EXPECT_EQ(SelectedRowOf(view.grids.front(), QStringLiteral("B")), 2);
    // Row 0 is the header, so 0 can stand for "no selection". The header's own text and an empty
    // name must both give it.
    EXPECT_EQ(SelectedRowOf(view.grids.front(), QStringLiteral("Name   \\   Spieltag")), 0);
    EXPECT_EQ(SelectedRowOf(view.grids.front(), QString()), 0);
}

TEST(ViewWriters, JsonOfAnEmptySeason)
{
    // With no players the header row remains and the chart has no series, yet the axis still ends
    // at 1.1, as if there were one place.
    const QJsonObject json = parse(ViewToJson(MemorySeason({}).build(SeasonView::PunktePlatz)));
    const QJsonObject grid = json.value(QStringLiteral("grids")).toArray().at(0).toObject();
    EXPECT_EQ(grid.value(QStringLiteral("cells")).toArray().size(), 1);
    const QJsonObject chart = json.value(QStringLiteral("charts")).toArray().at(0).toObject();
    EXPECT_TRUE(chart.value(QStringLiteral("series")).toArray().isEmpty());
    EXPECT_DOUBLE_EQ(
        chart.value(QStringLiteral("axis")).toObject().value(QStringLiteral("max")).toDouble(),
        1.1);
}

TEST(ViewWriters, CsvQuotesWhatNeedsIt)
{
    const MemorySeason season({{awkward, {7, 0}}});
    const QStringList lines =
        ViewToCsv(season.build(SeasonView::Durchschnitt)).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("# Grid_Durchschnitt"));
    // Day numbers are padded to two characters, and the leading space is what gets \" 1\" its
    // quotes; 34 needs none. Spaces inside a cell do not cause quoting.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Name   \\   Spieltag,\" 1\",\" 2\",")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(",34")));
    // The German decimal comma makes the averages 7,0 and 3,5 need quotes as well.
    EXPECT_TRUE(lines[2].startsWith(
        QStringLiteral("\"Jo \"\"Kalle\"\" Back\\slash, Öz\tTab\",\"7,0\",\"3,5\",")));
    EXPECT_EQ(lines[3], QString());
}

TEST(ViewWriters, TextCutsWideGridsIntoBlocks)
{
    const MemorySeason season({{QStringLiteral("Anna Berg"), {333, 5}},
                               {QStringLiteral("Carla Neu"), {100, 100}},
                               {QStringLiteral("Łukasz Żółć"), {1, 2}}});
    const View view = season.build(SeasonView::Punkte);
    const QString whole = ViewToText(view);
    EXPECT_TRUE(whole.startsWith(QStringLiteral("Punkte · Saison 2004/05\n\n")));
    // The final newline leaves an empty seventh piece after the split.
    const QStringList lines = whole.split(QLatin1Char('\n'));
    // Title, blank, header and three rows, each on one line.
    EXPECT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Name   \\   Spieltag    1    2")));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Anna Berg            333  338")));
    // Padding counts characters, not UTF-8 bytes, so the five two-byte letters must not shift the
    // numbers.
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("Łukasz Żółć            1    3")));

    const QString narrow = ViewToText(view, {QString(), 60, false});
    int blocks = 0;
    for (const QString &line : narrow.split(QLatin1Char('\n'))) {
        EXPECT_LE(line.size(), 60) << line.toStdString();
        EXPECT_FALSE(line.endsWith(QLatin1Char(' ')));
        blocks += line.startsWith(QStringLiteral("Name   \\   Spieltag"));
    }
    // The name column takes 19 characters, so eight day columns give 19 + 8 * 5 = 59 and a ninth
    // would pass 60. The 34 days fill four blocks and leave two for a fifth, and each block
    // repeats the name column.
    EXPECT_EQ(blocks, 5); // 34 columns of 5 characters, 8 to a block

    const QString coloured = ViewToText(view, {QStringLiteral("Carla Neu"), 0, true});
    // The escape codes enclose the digits alone, leaving the padding uncoloured. Carla Neu's row
    // shows the selection colour instead of its own.
    EXPECT_TRUE(coloured.contains(QStringLiteral("\x1b[30;48;2;255;255;0m333\x1b[0m")));
    EXPECT_TRUE(coloured.contains(QStringLiteral("\x1b[30;48;2;0;255;255m100\x1b[0m")));
    EXPECT_FALSE(ViewToText(view).contains(QLatin1Char('\x1b')));

    EXPECT_TRUE(ViewToText(MemorySeason({}).build(SeasonView::Abstand))
                    .endsWith(QStringLiteral("(keine Spieler)\n")));
}

TEST(ViewWriters, TextShowsNoControlSequenceAndCutsLongCells)
{
    // ESC, an OSC that sets the terminal's title, a CSI that clears it, BEL, BS, CR, NUL, DEL,
    // a C1 CSI and a lone surrogate; then 10,000 characters more.
    QString hostile = QStringLiteral("Eve \x1b]0;gekapert\x07\x1b[2J\b\r");
    hostile += QChar(u'\0');
    hostile += QStringLiteral("\x7f") + QChar(0x9B) + QChar(0xD800) + QString(10000, u'x');
    const MemorySeason season({{hostile, {5, -3}}, {QStringLiteral("Anna Berg"), {3, 3}}});
    const QString text = ViewToText(season.build(SeasonView::Punkte));
    // The category covers C0, DEL and C1 controls but not surrogates, which is why U+D800 is
    // checked separately.
    for (const QChar c : text)
        EXPECT_TRUE(c == u'\n' || c.category() != QChar::Other_Control) << int{c.unicode()};
    EXPECT_FALSE(text.contains(QChar(0xD800)));
    // Each control character is replaced one for one, and the printable rest of a sequence stays
    // as plain text.
    EXPECT_TRUE(text.contains(QStringLiteral("Eve �]0;gekapert��[2J")));
    EXPECT_TRUE(text.contains(QStringLiteral("xxx…")));
    EXPECT_LT(text.size(), 3000);
    // Names that fit stay as they are.
    EXPECT_TRUE(text.contains(QStringLiteral("\nAnna Berg ")));
}

TEST(ViewWriters, TextTurnsNoTextAroundWhileJsonKeepsTheName)
{
    // A stored name with a right-to-left override, a left-to-right mark, a line separator and a
    // byte-order mark; the joiner inside a word stays.
    const QString name =
        QStringLiteral("Eve \u202Ekcilk\u200E\u2028Ha\uFEFFx \u0915\u094D\u200D\u0937");
    // The joiner U+200D belongs to the same Unicode format category as the override, the mark and
    // the byte-order mark, so a filter on that category alone would break the word. The line
    // separator is in another category and must be replaced too.
    const MemorySeason season({{name, {5}}});
    const View view = season.build(SeasonView::Tagespunkte);
    EXPECT_TRUE(ViewToText(view).contains(
        QStringLiteral("Eve \uFFFDkcilk\uFFFD\uFFFDHa\uFFFDx \u0915\u094D\u200D\u0937")));
    EXPECT_TRUE(ViewToJson(view).contains(name));
    EXPECT_TRUE(ViewToCsv(view).contains(name));
}

TEST(ViewWriters, CsvKeepsFormulasTextAndNumbersNumbers)
{
    // Spreadsheets may evaluate a cell that starts with =, +, - or @, so such names get a leading
    // apostrophe. Negative points also start with a minus but must stay numbers, as -5 and -1
    // show.
    const MemorySeason season({{QStringLiteral("=HYPERLINK(\"http://x\";\"klick\")"), {-5, 3}},
                               {QStringLiteral("+49 Anruf"), {2}},
                               {QStringLiteral("-Strich"), {1}},
                               {QStringLiteral("@SUMME"), {1}},
                               {QStringLiteral("Anna Berg"), {-1}}});
    const QString csv = ViewToCsv(season.build(SeasonView::Tagespunkte));
    // The apostrophe goes inside the quotes, before the name's first character; the quotes
    // themselves are there because the name contains quotation marks. The names below have none
    // and stay unquoted.
    EXPECT_TRUE(
        csv.contains(QStringLiteral("\n\"'=HYPERLINK(\"\"http://x\"\";\"\"klick\"\")\",-5,3")))
        << csv.toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral("\n'+49 Anruf,2")));
    EXPECT_TRUE(csv.contains(QStringLiteral("\n'-Strich,1")));
    EXPECT_TRUE(csv.contains(QStringLiteral("\n'@SUMME,1")));
    EXPECT_TRUE(csv.contains(QStringLiteral("\nAnna Berg,-1")));
}
