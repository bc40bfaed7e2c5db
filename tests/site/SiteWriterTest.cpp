// The web site from a small league: each kind of page shows its view's cells and colours,
// names from the database are escaped, file names are plain, and the old site is replaced only
// by a complete new one.
#include "HtmlTables.h"
#include "TestLeague.h"

#include "Error.h"
#include "calc/Calculation.h"
#include "grid/ViewWriters.h"
#include "season/LoadSeason.h"
#include "site/HtmlText.h"
#include "site/SiteFolder.h"
#include "site/SiteNames.h"
#include "site/SiteWriter.h"
#include "store/Statement.h"
#include "views/ColourKey.h"
#include "views/ViewRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

using namespace orbisk;
using namespace orbisk::test;

namespace {

// The three names together hold the five characters HtmlEscape replaces (&, ", <, > and the
// apostrophe) and an umlaut. Tests below spell out what becomes of them, for instance
// spieler-annaotto.html, spieler-maxmaximuster.html and spieler-juergenoneil.html, so changing a
// name means changing those literals too.
const QString kAnna = QStringLiteral("Anna & Otto");
const QString kMax = QStringLiteral("Max \"Maxi\" <Muster>");
const QString kJuergen = QStringLiteral("Jürgen O'Neil");

// A file that cannot be opened reads as an empty string, just like an empty file. A check that
// some text is absent therefore says something only where the same page is also known to exist.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Opening a QFile for writing creates the file but not its folders, hence the mkpath first. The
// ASSERT leaves just this helper when it fails; the calling test runs on. The default content "x"
// is read back by the test on replacing the old site.
void makeFile(const QString &path, const QByteArray &content = QByteArrayLiteral("x"))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// 34 match days of points that vary by `step`.
std::vector<int> days(int first, int step)
{
    // Values run from first - 20 up to at most first + 39, because the remainder stays within 0 to
    // 59. With days(50, 7), day 0 gives 30, day 8 gives 50 + 56 - 20 = 86, and day 9 wraps (63 %
    // 60 = 3) to 33.
    std::vector<int> points;
    for (int d = 0; d < 34; ++d)
        points.push_back(first + (d * step) % 60 - 20);
    return points;
}

// Each test gets a fresh league and output folder. A test may add seasons or pictures before it
// calls writeSite(), then reads the written files with page() and compares them with views built
// directly by viewOf() from the same store.
class SiteTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A whole season (it has a winner for the gallery) and a running one.
        league.addSeason(2003,
                         {{kAnna, days(50, 7)}, {kMax, days(40, 11)}, {kJuergen, days(30, 5)}});
        league.addSeason(2004, {{kAnna, {11, 22, 33}}, {kMax, {44, 5, 6}}});
        // Runs after both seasons are in the store, so 2003 and 2004 have their statistics. A
        // season that a test adds later has none unless the test calculates again; the 2005 tests
        // rely on that.
        RunAllCalculations(league.store());
        league.store().StoreWeltherrschaft(QStringLiteral("2003"), nr(kMax));
        // The name has a space and an ampersand, and the two pictures lie under differently cased
        // folders, bilder and Bilder. In the site both are expected under a lower-case bilder
        // folder with plain names.
        makeFile(league.path() + QStringLiteral("/bilder/spieler/Anna & Otto.jpg"));
        makeFile(league.path() + QStringLiteral("/Bilder/Sieger2003.jpg"));
        // Just a path: the folder is not created here, so the first writeSite() starts without an
        // old site. It lies in a temporary folder of its own, apart from the league, so that
        // leftovers beside it can be listed.
        out = tmp.path() + QStringLiteral("/web");
    }

    int nr(const QString &name) { return league.store().FindOrAddPlayer(name); }

    SiteResult writeSite() { return WriteSite(league.store(), league.path(), out); }

    // The view as the site builds it.
    View viewOf(const QString &slug, int year = 0, int player = 0)
    {
        // Builds the view straight from the store, without going through WriteSite, which makes it
        // the independent side of the comparisons. The slug must be one FindView knows, since the
        // result is dereferenced at once. Year 0 leaves the season unset and player 0 means that
        // nobody is picked.
        const PlayerNames names = league.store().PlayerDisplayNames();
        // Declared outside the branch because context.season points into it; it has to live until
        // buildForPick has returned.
        std::optional<SeasonModel> model;
        ViewContext context{league.store(), names};
        context.leagueDir = league.path();
        // A fixed locale keeps number texts such as "1.000" the same whatever machine runs the
        // test.
        context.locale = QLocale(QLocale::German, QLocale::Germany);
        context.player = player;
        if (year > 0) {
            model = LoadSeason(league.store(), year);
            // The extremes are filled in before the model is handed to the view, so the view is
            // built from a finished model.
            ComputeSeasonExtremes(*model);
            context.season = &*model;
        }
        return FindView(slug)->buildForPick(context);
    }

    QString page(const QString &file) { return readFile(out + QLatin1Char('/') + file); }

    TestLeague league;
    QTemporaryDir tmp;
    QString out;
};

// Every grid of the view that has data is a table of the page with the same texts and colours.
void expectTablesShow(const QString &html, const View &view)
{
    // Tables are looked up by grid name, and tables of the page that belong to no grid of the view
    // are ignored. That lets a caller check one part of a page with a view that holds just some of
    // its grids.
    const std::map<QString, HtmlTable> tables = ParseTables(html);
    int compared = 0;
    for (const Grid &grid : view.grids) {
        SCOPED_TRACE(grid.name.toStdString());
        const auto table = tables.find(grid.name);
        bool data = false;
        // Starts below the fixed rows: a grid with headings but empty cells counts as having no
        // data, and the page must then not contain its table.
        for (int r = grid.fixedRows; r < grid.rowCount(); ++r) {
            for (int c = 0; c < grid.columnCount(); ++c)
                data = data || !grid.text(c, r).isEmpty();
        }
        if (!data) {
            EXPECT_EQ(table, tables.end()) << "a grid without data is left out";
            continue;
        }
        // An ASSERT, because the iterator is dereferenced on the next line. It ends this helper
        // but not the test that called it.
        ASSERT_NE(table, tables.end());
        // Fixed rows count here as well: the page's table must have the headings as rows, and
        // their texts and colours are compared like the others.
        ASSERT_EQ(table->second.size(), static_cast<std::size_t>(grid.rowCount()));
        for (int r = 0; r < grid.rowCount(); ++r) {
            const std::vector<HtmlCell> &cells = table->second[static_cast<std::size_t>(r)];
            ASSERT_EQ(cells.size(), static_cast<std::size_t>(grid.columnCount())) << "row " << r;
            for (int c = 0; c < grid.columnCount(); ++c) {
                const Colour &colour = PaintedColour(grid, c, r, 0);
                EXPECT_EQ(cells[static_cast<std::size_t>(c)].text, grid.text(c, r))
                    << "cell " << c << "," << r;
                // A fixed colour must leave the cell without a colour in the page; any other must
                // appear under its name.
                EXPECT_EQ(cells[static_cast<std::size_t>(c)].colour,
                          colour.isFixed() ? QString() : colour.name())
                    << "cell " << c << "," << r;
            }
        }
        ++compared;
    }
    // Guards against passing for nothing: if each grid were empty, the loop would have compared no
    // cell.
    EXPECT_GT(compared, 0);
}

TEST(SiteNamesTest, FileNamesArePlainAsciiByTheMenuKeyRule)
{
    // Umlauts become two letters, other accents are dropped, and spaces, quotes, dots and slashes
    // vanish while a hyphen stays. So "../../etc/passwd" shrinks to "etcpasswd" and cannot lead
    // out of the folder. A name without any usable letter gives an empty stem, which playerFile
    // has to cope with.
    const struct {
        const char *name;
        const char *stem;
    } cases[] = {
        {"Anna Berg", "annaberg"},
        {"Jürgen Groß", "juergengross"},
        {"Ärger Über Öl", "aergerueberoel"},
        {"René Crème-Brûlée", "renecreme-brulee"},
        {"Max \"Maxi\" <Muster>", "maxmaximuster"},
        {"../../etc/passwd", "etcpasswd"},
        {"C:\\Windows\\x.html", "cwindowsxhtml"},
        {"A & B / C", "abc"},
        {"李 王", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AsciiFileStem(QString::fromUtf8(c.name)), QString::fromUtf8(c.stem));
    }
    // Long names are cut: 100 letters in, 60 out.
    EXPECT_EQ(AsciiFileStem(QString(100, QLatin1Char('x'))).size(), 60);

    // One object serves all the calls below because it remembers what it has handed out, so their
    // order matters. Player 3 takes the plain stem, player 7 has the same stem and gets his number
    // appended, and player 9 has no stem and gets the number alone.
    SiteNames names;
    EXPECT_EQ(names.playerFile(3, QStringLiteral("Jürgen Groß")),
              QStringLiteral("spieler-juergengross.html"));
    // The same key, and a name with no stem at all.
    EXPECT_EQ(names.playerFile(7, QStringLiteral("Juergen Gross")),
              QStringLiteral("spieler-juergengross-7.html"));
    EXPECT_EQ(names.playerFile(9, QStringLiteral("李 王")), QStringLiteral("spieler-9.html"));
    // Asked again for player 3, it returns the first answer whatever name is passed, so links to a
    // player stay the same throughout a site.
    EXPECT_EQ(names.playerFile(3, QStringLiteral("anything")),
              QStringLiteral("spieler-juergengross.html"));
    // The sub-folder moves into the file name, which leaves one flat bilder folder in the site.
    EXPECT_EQ(names.pictureFile(QStringLiteral("bilder/spieler/Anna Möller.jpg")),
              QStringLiteral("bilder/spieler-annamoeller.jpg"));
    EXPECT_EQ(names.pictureFile(QStringLiteral("Bilder/Sieger2004.JPG")),
              QStringLiteral("bilder/sieger2004.jpg"));
    // Lower-casing makes this the same name as the picture before it, although the two paths
    // differ in case. The second one gets "-2" instead of overwriting the first.
    EXPECT_EQ(names.pictureFile(QStringLiteral("bilder/Sieger2004.jpg")),
              QStringLiteral("bilder/sieger2004-2.jpg"));
    EXPECT_EQ(SeasonPageFile(2004, QStringLiteral("punkte-platzierung")),
              QStringLiteral("2004-punkte-platzierung.html"));
}

TEST(SiteNamesTest, HtmlEscapeLeavesNoMarkup)
{
    EXPECT_EQ(HtmlEscape(QStringLiteral("<b>\"A\" & 'B'</b>")),
              QStringLiteral("&lt;b&gt;&quot;A&quot; &amp; &#39;B&#39;&lt;/b&gt;"));
    // A line break is kept, while the control character U+0001, which HTML does not allow, turns
    // into the replacement character U+FFFD.
    EXPECT_EQ(HtmlEscape(QStringLiteral("a\nb\x01")), QStringLiteral("a\nb\uFFFD"));
}

TEST_F(SiteTest, EachKindOfPageShowsItsViewsCellsAndColours)
{
    // The notes are checked first: a view left out would otherwise show up further down just as an
    // empty page, without its reason.
    const SiteResult result = writeSite();
    EXPECT_TRUE(result.skipped.isEmpty()) << result.skipped.join(QLatin1Char('\n')).toStdString();
    const struct {
        const char *file;
        const char *slug;
        int year;
        // A pointer to the name rather than a number, since player numbers come from the store at
        // run time; nr() looks them up in the loop. Null stands for a page without a player.
        const QString *player;
    } cases[] = {
        {"2003-punkte.html", "punkte", 2003, nullptr},
        {"2003-tagespunkte.html", "tagespunkte", 2003, nullptr},
        {"2004-tagessieger.html", "tagessieger", 2004, nullptr},
        {"2003-zahlenwerte.html", "zahlenwerte", 2003, nullptr},
        {"2003-rueckrunde-platz.html", "rueckrunde-platz", 2003, nullptr},
        {"2003-abstand.html", "abstand", 2003, nullptr},
        {"gesamtpunkte.html", "gesamtpunkte", 0, nullptr},
        {"gesamtabstand.html", "gesamtabstand", 0, nullptr},
        {"bestwerte.html", "bestwerte", 0, nullptr},
        {"endstaende.html", "endstaende", 0, nullptr},
        {"spieler-maxmaximuster.html", "spieler", 0, &kMax},
        {"spieler-annaotto.html", "spieler", 0, &kAnna},
        {"ahnengallerie.html", "ahnengallerie", 0, nullptr},
        {"weltherrschaft.html", "weltherrschaft", 0, nullptr},
        {"mstgb.html", "mstgb", 0, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QString html = page(QString::fromLatin1(c.file));
        // A missing page reads as empty, so this stops the test before the table comparison
        // reports confusing follow-up failures.
        ASSERT_FALSE(html.isEmpty());
        expectTablesShow(html,
                         viewOf(QString::fromLatin1(c.slug), c.year, c.player ? nr(*c.player) : 0));
    }
    // The player page's labels, the rulebook's headings.
    const QString max = page(QStringLiteral("spieler-maxmaximuster.html"));
    const View maxView = viewOf(QStringLiteral("spieler"), 0, nr(kMax));
    EXPECT_TRUE(max.contains(QStringLiteral("<b id=\"lbPunktzahl\">%1</b>")
                                 .arg(maxView.label(QStringLiteral("lbPunktzahl")))));
    EXPECT_TRUE(max.contains(QStringLiteral("<h1>Max &quot;Maxi&quot; &lt;Muster&gt;</h1>")));
    EXPECT_TRUE(page(QStringLiteral("mstgb.html")).contains(QStringLiteral("§ 9 MSTGB")));
    // No trophy page: the league has neither pictures nor makers for it.
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("/pokal.html")));
    // A season that has not reached match day 18 offers no Rückrunde.
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/2003-rueckrunde.html")));
    // Season 2004 has three match days, season 2003 all 34, so the pair covers both sides of the
    // rule.
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("/2004-rueckrunde.html")));
    // Saisonverlauf and the match-day reports in each season, Serien among the all-time pages;
    // Bilanz is on the player pages, and Duell has no page.
    EXPECT_EQ(result.pages, 12 + 10 + 11 + 3 + 3 + 1);
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/2004-saisonverlauf.html")));
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/serien.html")));
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("/duell.html")));
    EXPECT_TRUE(max.contains(QStringLiteral("id=\"Grid_Bilanz\"")));
    EXPECT_TRUE(max.contains(QStringLiteral("id=\"Grid_Spieler_Historie\"")));
}

TEST_F(SiteTest, PagesSayWhatTheyShow)
{
    // Placed before the site is written, because the alt text expected on weltherrschaft.html
    // below belongs to a picture.
    makeFile(league.path() + QStringLiteral("/Bilder/WH_Engel.jpg"));
    writeSite();
    // Grids under the window's headings, day lists with column titles, charts with titles.
    const struct {
        const char *file;
        const char *markup;
    } cases[] = {
        {"2003-tagessieger.html", "<h2>Tagessieger</h2>"},
        {"2003-tagessieger.html", "<h2>Tagesletzter</h2>"},
        {"2003-tagessieger.html",
         "<tr class=\"cols\"><th scope=\"col\">Spieltag</th><th scope=\"col\" "
         "data-n>Name</th><th scope=\"col\">Pkt</th></tr>"},
        {"2003-zahlenwerte.html", "<h2>Negativmarke</h2>"},
        {"2003-zahlenwerte.html", "<h2>Persönliche Bestmarke</h2>"},
        {"bestwerte.html", "<h2>Bestmarke TOP 25</h2>"},
        {"bestwerte.html", "<h3>Persönliche Bestwerte</h3>"},
        {"serien.html", "<h2>Obere Hälfte</h2>"},
        {"2003-punkte.html",
         "<title id=\"Chart_Punkte-t\">Punktestand nach jedem Spieltag</title>"},
        {"2003-punkte.html", "<figcaption id=\"Chart_Punkte-cap\">Punktestand nach jedem "
                             "Spieltag</figcaption>"},
        {"2003-abstand.html", "Abstand zu den zahlenden Plätzen nach jedem Spieltag – Rückstand"},
        {"2003-punkte.html", "<svg class=\"yaxis\""},
        {"weltherrschaft.html", "alt=\"Anwärter auf die Weltherrschaft: Morek\""},
        {"spieler-maxmaximuster.html", "<h2>Endstände</h2>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.markup);
        // The markup holds umlauts and a dash and is decoded as UTF-8; the file names are plain
        // ASCII, for which Latin-1 is enough.
        EXPECT_TRUE(page(QString::fromLatin1(c.file)).contains(QString::fromUtf8(c.markup)))
            << c.file;
    }
    // The absence counts for something because the loop above has already found other markup in
    // the same page.
    EXPECT_FALSE(page(QStringLiteral("2003-punkte.html")).contains(QStringLiteral(">Grafik<")));

    // The player's own final standings, as the standings page shows them for him.
    View standings = viewOf(QStringLiteral("endstaende"), 0, nr(kMax));
    // The first grid of the standings view is not expected on the player page; the remaining ones
    // must match cell by cell.
    standings.grids.erase(standings.grids.begin());
    expectTablesShow(page(QStringLiteral("spieler-maxmaximuster.html")), standings);

    // Every coloured cell says what its colour means, and the page's key lists that colour.
    static const QRegularExpression coloured(QStringLiteral("<td class=\"c-([^\"]+)\"([^>]*)>"));
    for (const char *file : {"2003-punkte.html", "2003-tagespunkte.html", "2003-abstand.html",
                             "2003-punkte-platzierung.html", "gesamtpunkte.html"}) {
        SCOPED_TRACE(file);
        const QString html = page(QString::fromLatin1(file));
        int cells = 0;
        // Group 1 is the colour's class and group 2 the rest of the tag. The title must follow the
        // class directly, so a change in attribute order breaks this check even if the title is
        // still there.
        for (const QRegularExpressionMatch &m : coloured.globalMatch(html)) {
            ++cells;
            EXPECT_TRUE(m.captured(2).startsWith(QStringLiteral(" title=\"")))
                << m.captured(0).toStdString();
        }
        // Without a coloured cell the loop above would check nothing.
        EXPECT_GT(cells, 0);
        EXPECT_TRUE(html.contains(QStringLiteral("<ul class=\"key\"")));
    }
    EXPECT_TRUE(page(QStringLiteral("2003-punkte.html"))
                    .contains(QStringLiteral("title=\"Tabellenführer nach dem Spieltag\"")));
    // The points made by days() for 2003 add up to 1631 for kMax and 1225 for kJuergen, both
    // within this band. Changing the arguments in SetUp can move the totals out of it.
    EXPECT_TRUE(page(QStringLiteral("gesamtpunkte.html"))
                    .contains(QStringLiteral("title=\"1.000 bis 1.999 Punkte\"")));
}

// The key explains every colour that a view's cell rules paint.
TEST_F(SiteTest, TheColourKeyCoversEveryPaintedColour)
{
    // Views of any scope other than these two are skipped. Season views use 2003, the complete
    // season, which gives the cell rules the most days to paint.
    std::vector<std::pair<const ViewDescriptor *, View>> views;
    for (const ViewDescriptor &d : ViewRegistry()) {
        if (d.scope == ViewScope::Season)
            views.emplace_back(&d, viewOf(d.slug, 2003));
        else if (d.scope == ViewScope::AllTime)
            views.emplace_back(&d, viewOf(d.slug));
    }
    for (const auto &[descriptor, view] : views) {
        SCOPED_TRACE(descriptor->slug.toStdString());
        const std::vector<ColourMeaning> key = ColourKey(*descriptor);
        for (const Grid &grid : view.grids) {
            // Heading rows are left out; the key has to explain the colours of the data cells.
            for (int r = grid.fixedRows; r < grid.rowCount(); ++r) {
                for (int c = 0; c < grid.columnCount(); ++c) {
                    const Colour &colour = PaintedColour(grid, c, r, 0);
                    // White looks like any cell and needs no word.
                    if (colour.isFixed() || colour.value() == colours::clWindow().value() ||
                        grid.text(c, r).isEmpty())
                        continue;
                    // The message names the colour and the cell, which together with the traced
                    // slug leads to the rule whose meaning is missing from the key.
                    EXPECT_FALSE(MeaningOf(key, colour).isEmpty())
                        << colour.name().toStdString() << " at " << c << "," << r;
                }
            }
        }
    }
}

TEST_F(SiteTest, NamesFromTheDatabaseAreEscapedEverywhere)
{
    writeSite();
    int pages = 0;
    // Looks at the top folder alone, without descending, which is where the pages lie; the
    // pictures are in a folder below.
    for (QDirIterator it(out, {QStringLiteral("*.html")}, QDir::Files); it.hasNext();) {
        const QString html = readFile(it.next());
        SCOPED_TRACE(it.fileName().toStdString());
        ++pages;
        // Raw forms that must not turn up anywhere in a page, be it in text, attributes or charts.
        for (const QString &raw : {QStringLiteral("<Muster>"), QStringLiteral("\"Maxi\""),
                                   QStringLiteral("Anna & Otto"), QStringLiteral("O'Neil")})
            EXPECT_FALSE(html.contains(raw)) << raw.toStdString();
        // The counterpart to the checks above: each page must name this player in escaped form, so
        // none passes merely because it shows no names.
        EXPECT_TRUE(html.contains(QStringLiteral("Max &quot;Maxi&quot; &lt;Muster&gt;")));
    }
    // Ensures that the iterator really found the site; an empty folder would pass the loop.
    EXPECT_GT(pages, 20);
    // The chart's lines and legend: one per season row, in the series' colours, escaped.
    const QString punkte = page(QStringLiteral("2003-punkte.html"));
    const View view = viewOf(QStringLiteral("punkte"), 2003);
    // An ASSERT, because front() below needs a chart to exist.
    ASSERT_EQ(view.charts.size(), 1u);
    // One group per player of 2003, who are three.
    EXPECT_EQ(punkte.count(QStringLiteral("<g class=\"s\"")), 3);
    for (const ChartSeries &series : view.charts.front().series) {
        EXPECT_TRUE(
            punkte.contains(QStringLiteral("stroke=\"%1\"").arg(CssColour(series.colour.value()))));
        EXPECT_TRUE(
            punkte.contains(QStringLiteral("<title>%1</title>").arg(HtmlEscape(series.title))));
    }
    // The player's picture is copied under a plain name and shown.
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/bilder/spieler-annaotto.jpg")));
    EXPECT_TRUE(page(QStringLiteral("spieler-annaotto.html"))
                    .contains(QStringLiteral("src=\"bilder/spieler-annaotto.jpg\"")));
    EXPECT_TRUE(page(QStringLiteral("ahnengallerie.html"))
                    .contains(QStringLiteral("src=\"bilder/sieger2003.jpg\"")));
    // Links to player pages from the grids' name cells.
    EXPECT_TRUE(punkte.contains(
        QStringLiteral("<a href=\"spieler-juergenoneil.html\">Jürgen O&#39;Neil</a>")));
}

TEST_F(SiteTest, AViewThatCannotBeBuiltIsLeftOutWithANote)
{
    // A season imported but not calculated: its tables show, its statistics do not exist.
    league.addSeason(2005, {{kAnna, {1, 2, 3}}, {kMax, {4, 5, 6}}});
    const SiteResult result = writeSite();
    EXPECT_FALSE(result.skipped.isEmpty());
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/2005-punkte.html")));
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/2004-punkte.html")));
    const QString index = page(QStringLiteral("index.html"));
    EXPECT_TRUE(index.contains(QStringLiteral("Nicht enthalten")));
    // Requiring 2005 in each note also proves that the calculated seasons lost nothing. The check
    // that skipped is not empty keeps this loop from passing unused.
    for (const QString &note : result.skipped) {
        EXPECT_TRUE(index.contains(HtmlEscape(note))) << note.toStdString();
        EXPECT_TRUE(note.contains(QStringLiteral("2005"))) << note.toStdString();
    }
}

// Pages that look at the whole history (read once for the site) show what their views show
// when built alone.
TEST_F(SiteTest, PagesOfTheWholeHistoryShowWhatTheirViewsShow)
{
    writeSite();
    expectTablesShow(page(QStringLiteral("serien.html")), viewOf(QStringLiteral("serien")));
    const QString max = page(QStringLiteral("spieler-maxmaximuster.html"));
    // The player page combines tables of several views. This one and the history grid are compared
    // separately against the same page.
    expectTablesShow(max, viewOf(QStringLiteral("bilanz"), 0, nr(kMax)));
    const View figures = viewOf(QStringLiteral("spieler"), 0, nr(kMax));
    View historyGrid;
    // Picks the history grid out of the player view, since this test is about the tables that draw
    // on all seasons.
    for (const Grid &grid : figures.grids) {
        if (grid.name == QLatin1String("Grid_Spieler_Historie"))
            historyGrid.grids.push_back(grid);
    }
    // If the grid were renamed, the loop would copy nothing; this reports it at once.
    ASSERT_EQ(historyGrid.grids.size(), 1u);
    expectTablesShow(max, historyGrid);
}

// A season table no history read accepts: the pages that need the whole history are left out
// with a note; each season's reports read the seasons up to their own and still come.
TEST_F(SiteTest, AHistoryThatCannotBeReadLeavesOutOnlyThePagesThatNeedIt)
{
    ORBISK_SQLITE_ONLY(); // PostgreSQL's smallint column refuses the value itself
    league.addSeason(2005, {{kAnna, {1, 2, 3}}, {kMax, {4, 5, 6}}});
    // Written by SQL past the store's own methods. 40000 is above 32767, the largest 16-bit signed
    // value, yet SQLite stores it without complaint, so the problem first appears when the season
    // is read.
    execSql(league.store().database(),
            QStringLiteral("UPDATE %1 SET %2 = 40000 WHERE %3 = 1")
                .arg(league.q(QStringLiteral("2005")), league.q(QStringLiteral("Spieltag02")),
                     league.q(QStringLiteral("lftNr"))));
    const SiteResult result = writeSite();
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("/serien.html")));
    EXPECT_TRUE(result.skipped.join(QLatin1Char('\n')).contains(QStringLiteral("Serien")))
        << result.skipped.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/2003-spieltagsbericht.html")));
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/2004-spieltagsbericht.html")));
}

TEST_F(SiteTest, TheOldSiteIsReplacedOnlyByACompleteNewOne)
{
    writeSite();
    // A stray file in the finished site. That it is gone after the second run shows that the
    // folder is replaced as a whole and not merely written over.
    makeFile(out + QStringLiteral("/alt.html"));
    writeSite();
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("/alt.html")));
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/index.html")));
    EXPECT_TRUE(QFile::exists(out + QLatin1Char('/') + SiteFolder::markerName()));

    // A folder of the user's, the league folder and a file are never replaced.
    const QString foreign = tmp.path() + QStringLiteral("/eigene");
    makeFile(foreign + QStringLiteral("/brief.txt"));
    makeFile(tmp.path() + QStringLiteral("/datei"));
    // Three kinds of target that must be refused: a folder with someone else's content, the
    // league's own folder and a plain file. The checks after the loop make sure that the refusal
    // comes before anything is deleted.
    for (const QString &target :
         QStringList{foreign, league.path(), tmp.path() + QStringLiteral("/datei")}) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_THROW(WriteSite(league.store(), league.path(), target), Error);
    }
    EXPECT_TRUE(QFile::exists(foreign + QStringLiteral("/brief.txt")));
    EXPECT_EQ(readFile(tmp.path() + QStringLiteral("/datei")), QStringLiteral("x"));
    // No half-written folder is left beside the targets.
    const QStringList left =
        QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // entryList sorts by name by default, which fixes the order of the expected list. Hidden
    // entries are included so that a dot-named working folder would be noticed too.
    EXPECT_EQ(left, (QStringList{QStringLiteral("datei"), QStringLiteral("eigene"),
                                 QStringLiteral("web")}));
}

} // namespace
