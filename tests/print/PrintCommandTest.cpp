// orbisk-cli print, run as the user runs it, its PDF read back with poppler's tools.
#include "RunCli.h"
#include "TestLeague.h"
#include "calc/Calculation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <string>

using orbisk::test::Arguments;
using orbisk::test::CliRun;
using orbisk::test::Row;
using orbisk::test::RunCli;
using orbisk::test::TestLeague;

namespace {

// Each test starts orbisk-cli as a separate process and judges it from outside, by exit code,
// output, error text and the PDF it wrote. The fixture builds one league with two seasons,
// calculates it once and shares it between the tests. print() runs the command on that league, and
// readPdf() turns the finished file into one entry of orientation and text for each page. Without
// pdfinfo and pdftotext no league is built, and SetUp takes the null pointer as the sign to skip.
QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// Only standard output comes back. Exit code, error text and a run past 60 seconds are not
// reported, so a failing tool shows up as missing pages or text in the caller's checks.
QString runTool(const char *name, const QStringList &args)
{
    QProcess process;
    process.start(tool(name), args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PdfPage {
    bool landscape = false;
    QString text;
};

// Every page's orientation (pdfinfo) and text (pdftotext).
std::vector<PdfPage> readPdf(const QString &path)
{
    // pdfinfo gives a size for each page only when asked for a range. Without -f and -l it prints
    // a single "Page size" line, which the pattern below does not match. 9999 is just an upper
    // bound.
    const QString info = runTool("pdfinfo", {QStringLiteral("-f"), QStringLiteral("1"),
                                             QStringLiteral("-l"), QStringLiteral("9999"), path});
    std::vector<PdfPage> pages;
    static const QRegularExpression size(
        QStringLiteral(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)"));
    for (auto match = size.globalMatch(info); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        PdfPage page;
        page.landscape = m.captured(1).toDouble() > m.captured(2).toDouble();
        // The number comes from the entries stored so far, so push_back has to follow the
        // pdftotext call: with nothing stored the first match reads page 1, the next one page 2.
        const QString number = QString::number(pages.size() + 1);
        page.text = runTool("pdftotext", {QStringLiteral("-f"), number, QStringLiteral("-l"),
                                          number, path, QStringLiteral("-")});
        pages.push_back(page);
    }
    return pages;
}

// Gives 34 day scores between 20 and 99, the same for the same seed. Seed 1 starts with 20 + 37 =
// 57, then 68, 79, 90, and wraps on the fifth day: (37 + 44) % 80 = 1 gives 21.
std::vector<int> points(int seed)
{
    std::vector<int> days;
    for (int d = 0; d < 34; ++d)
        days.push_back(20 + (seed * 37 + d * 11) % 80);
    return days;
}

// 2004: a few players with umlauts in their names; 2005: 70 players, more than fit one page.
class PrintCommand : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (tool("pdfinfo").isEmpty() || tool("pdftotext").isEmpty())
            return;
        league = new TestLeague;
        league->addSeason(2004, {{QStringLiteral("Zoë Quast"), points(1)},
                                 {QStringLiteral("Anna Berg"), points(2)},
                                 {QStringLiteral("Jürgen Öztürk"), points(3)},
                                 {QStringLiteral("Bernd Pfeiffer"), points(4)}});
        std::vector<Row> many;
        for (int i = 1; i <= 70; ++i)
            many.push_back({QStringLiteral("Spieler Nummer%1").arg(i), points(i)});
        league->addSeason(2005, many);
        // The all-time views show calculated seasons.
        RunAllCalculations(league->store());
    }
    static void TearDownTestSuite()
    {
        delete league;
        league = nullptr;
    }
    void SetUp() override
    {
        if (!league)
            GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) are not installed";
    }
    static CliRun print(const QString &pdf, const char *args)
    {
        return RunCli(QStringLiteral(ORBISK_CLI_PATH), league->path(),
                      QStringList{QStringLiteral("print")} + Arguments(args) +
                          QStringList{QStringLiteral("--pdf"), pdf});
    }
    QString pdfPath(const char *name) const
    {
        return QDir(league->path()).filePath(QString::fromLatin1(name));
    }

    static TestLeague *league;
};

TestLeague *PrintCommand::league = nullptr;

} // namespace

TEST_F(PrintCommand, PagesTitlesAndNames)
{
    QStringList fewNames = {QStringLiteral("Zoë Quast"), QStringLiteral("Anna Berg"),
                            QStringLiteral("Jürgen Öztürk"), QStringLiteral("Bernd Pfeiffer")};
    // "ff" set as a ligature would not be found as typed.
    QStringList manyNames;
    for (int i = 1; i <= 70; ++i)
        manyNames << QStringLiteral("Spieler Nummer%1").arg(i);
    // The first case names no season and still expects the four players of 2004, so it also pins
    // the default season.
    const struct {
        const char *args;
        const char *title;
        std::size_t pages;
        bool landscape;
        const QStringList &names;
    } cases[] = {
        // Wide and short: turned to landscape at scale 1, the last match days on a second page.
        {"punkte", "Punkte", 2, true, fewNames},
        {"tagespunkte --season 2004", "Tagespunkte", 2, true, fewNames},
        // Wide and long: portrait at scale 1, two bands of rows, each in two blocks of
        // columns of the grid's own widths.
        {"punkte --season 2005", "Punkte", 4, false, manyNames},
        // Averages with a decimal comma, wide and long likewise.
        {"durchschnitt --season 2005", "Durchschnitt", 4, false, manyNames},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args);
        const QString pdf = pdfPath("druck.pdf");
        const CliRun run = print(pdf, c.args);
        // The cases all write to the same druck.pdf, so a failed run must end the test here:
        // otherwise the PDF of the case before could be read as this one's.
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        const std::vector<PdfPage> pages = readPdf(pdf);
        ASSERT_EQ(pages.size(), c.pages);
        QString all;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            EXPECT_EQ(pages[p].landscape, c.landscape);
            // The newline makes the title a whole line, so a longer title that merely begins with
            // "Punkte" does not pass.
            const bool titled = pages[p].text.startsWith(QString::fromUtf8(c.title) + u'\n');
            EXPECT_EQ(titled, p == 0) << pages[p].text.left(80).toStdString();
            // Rows and columns are split over several pages, so a name is looked for in the joined
            // text and not on a certain page.
            all += pages[p].text;
        }
        for (const QString &name : c.names)
            EXPECT_TRUE(all.contains(name)) << name.toStdString();
    }
}

TEST_F(PrintCommand, EveryViewSlugPrints)
{
    // An unknown view makes the command list the slugs it knows in its error text. With the list
    // taken from there, a newly registered view is printed by this test without a change here.
    const QString list = RunCli(QStringLiteral(ORBISK_CLI_PATH), league->path(),
                                {QStringLiteral("show"), QStringLiteral("gibtsnicht")})
                             .err;
    const qsizetype from = list.indexOf(QStringLiteral("bekannt sind: "));
    ASSERT_GE(from, 0) << list.toStdString();
    // 14 is the length of "bekannt sind: ". Trimming comes first so that chopped(1) removes the
    // closing character and not the line end: "a, b)" becomes "a, b" and splits into two slugs.
    const QStringList slugs = list.mid(from + 14).trimmed().chopped(1).split(QStringLiteral(", "));
    ASSERT_FALSE(slugs.isEmpty());
    for (const QString &slug : slugs) {
        SCOPED_TRACE(slug.toStdString());
        const QString pdf = pdfPath("ansicht.pdf");
        QStringList args = {QStringLiteral("print"), slug, QStringLiteral("--pdf"), pdf};
        // Player views name their player; Duell compares two.
        if (slug == QLatin1String("spieler") || slug == QLatin1String("bilanz") ||
            slug == QLatin1String("duell"))
            args << QStringLiteral("--player") << QStringLiteral("Anna Berg");
        if (slug == QLatin1String("duell"))
            args << QStringLiteral("--player") << QStringLiteral("Zoë Quast");
        const CliRun run = RunCli(QStringLiteral(ORBISK_CLI_PATH), league->path(), args);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_FALSE(readPdf(pdf).empty());
    }
}

// A season view of several grids: one print job each, each starting with the title.
TEST_F(PrintCommand, EachGridOfASeasonViewIsAJob)
{
    const QString pdf = pdfPath("zahlenwerte.pdf");
    const CliRun run = print(pdf, "zahlenwerte --season 2004");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const std::vector<PdfPage> pages = readPdf(pdf);
    // Four grids, each short enough for one page with 2004's four players. A job that ran over
    // would raise the count and leave a page without the title.
    ASSERT_EQ(pages.size(), 4u);
    for (const PdfPage &page : pages)
        EXPECT_TRUE(page.text.startsWith(QStringLiteral("Zahlenwerte\n")));
}

TEST_F(PrintCommand, FailureLeavesNoHalfFile)
{
    const QString pdf = pdfPath("alt.pdf");
    {
        // The inner scope closes the file before the command runs, so "alt" is on disk by then.
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("alt");
    }
    // Three failures with a usable output path: a player in no row, a season the league lacks and
    // an unknown view. Each must leave the earlier file's three bytes untouched.
    const struct {
        const char *args;
        const char *message;
    } cases[] = {
        {"punkte --player Niemand", "steht in keiner Zeile"},
        {"punkte --season 1990", "Saison 1990"},
        {"gibtsnicht", "Unbekannte Ansicht"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args);
        const CliRun run = print(pdf, c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("alt"));
    }

    // The directory fehlt is never created, so this time the output path itself is the reason to
    // fail.
    const QString unwritable = pdfPath("fehlt/druck.pdf");
    const CliRun run = print(unwritable, "punkte");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("lässt sich nicht anlegen")))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(unwritable));

    // Bypasses print(), which would add --pdf by itself.
    const CliRun withoutPdf = RunCli(QStringLiteral(ORBISK_CLI_PATH), league->path(),
                                     {QStringLiteral("print"), QStringLiteral("punkte")});
    EXPECT_EQ(withoutPdf.exitCode, 1);
    EXPECT_TRUE(withoutPdf.err.contains(QStringLiteral("--pdf DATEI")));
}
