// orbisk-cli bericht, and the report through the registry: show, print and site.
#include "RunCli.h"
#include "TestLeague.h"

#include "report/ReportText.h"
#include "report/ReportWords.h"
#include "views/ViewRegistry.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::test;

namespace {

// The report is tested from outside: each test starts orbisk-cli on one shared league of two
// seasons and checks exit code, terminal output and the files written. run() puts the league's
// database in front of the arguments and hands them to runCli. Text and JSON are checked by
// content, the picture and the PDF page by their dimensions. The last test asks show, print and
// site for the same report, as a view found through the registry. The fixture runs no calculation,
// and output files go into temporary directories.
CliRun runCli(const QString &league, const QStringList &args)
{
    return RunCli(QStringLiteral(ORBISK_CLI_PATH), league, args);
}

// Two seasons: 2003 complete in two days, 2004 with three of its days imported.
class ReportCli : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // 2003 sets the marks that 2004 is measured against: its best day score is 180, its worst
        // 5. Carl's 187 on 2004's day 3 passes 180 and gives the league record the text test looks
        // for, while Anna's 150 and Carl's 160 on the days before stay below it.
        league = new TestLeague;
        league->addSeason(2003, {{QStringLiteral("Anna Berg"), {180, 60}},
                                 {QStringLiteral("Uwe Groß"), {5, 40}}});
        league->addSeason(2004, {{QStringLiteral("Anna Berg"), {150, 60, 170}},
                                 {QStringLiteral("Uwe Groß"), {20, 30, 3}},
                                 {QStringLiteral("Carl Dahl"), {40, 160, 187}}});
    }
    static void TearDownTestSuite()
    {
        delete league;
        league = nullptr;
    }
    static CliRun run(const QStringList &args)
    {
        // --database stands before the subcommand, so a test passes just the subcommand and its
        // own options.
        return runCli(league->path(),
                      QStringList{QStringLiteral("--database"), league->databasePath()} + args);
    }
    // Shared by the whole suite, so a command that changed the league would change what later
    // tests see.
    static TestLeague *league;
};

TestLeague *ReportCli::league = nullptr;

} // namespace

TEST_F(ReportCli, TextAndJsonOfTheNewestOrAnyDay)
{
    // Without --spieltag the newest imported day is reported, here day 3.
    const CliRun text = run(Arguments("bericht --season 2004"));
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.startsWith(QStringLiteral("Spieltag 3 · Saison 2004/05\n")))
        << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("Tagessieg: Carl Dahl mit 187 Punkten")));
    EXPECT_TRUE(text.out.contains(QStringLiteral("Neuer Ligarekord: Carl Dahl holt 187 Punkte")));

    const CliRun json = run(Arguments("bericht --season 2004 --spieltag 1 --format json"));
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    // The match spans a line break and the indent after it, so it fixes the order and layout of
    // the two fields along with their values.
    EXPECT_TRUE(json.out.contains(QStringLiteral("\"season\": \"2004\",\n  \"spieltag\": 1,")))
        << json.out.toStdString();
    // On day 1 Anna's 150 beats Carl's 40 and Uwe's 20, and Uwe, lowest of the three, is the one
    // who pays.
    EXPECT_TRUE(json.out.contains(
        QStringLiteral("\"tagessieger\": [{\"name\": \"Anna Berg\", \"punkte\": 150}]")));
    EXPECT_TRUE(json.out.contains(QStringLiteral("\"zahlende\": [\"Uwe Groß\"]")))
        << json.out.toStdString();

    // --out writes the same text into a file and nothing to the terminal.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bericht.txt"));
    const CliRun written = run({QStringLiteral("bericht"), QStringLiteral("--season"),
                                QStringLiteral("2004"), QStringLiteral("--out"), file});
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    EXPECT_TRUE(written.out.isEmpty());
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // The file, read as UTF-8, must equal the whole terminal text from above, final line end
    // included.
    EXPECT_EQ(QString::fromUtf8(stored.readAll()), text.out);
}

TEST_F(ReportCli, WrongRequestsFailWithOneLine)
{
    // A day past the last, before the first or not a number, a season the league lacks or none
    // given, a picture with no file to go to, and an unknown format.
    const char *const cases[] = {
        "bericht --season 2004 --spieltag 4", // past the last imported day
        "bericht --season 2004 --spieltag 0",
        "bericht --season 2004 --spieltag x",
        "bericht --season 2010",
        "bericht",
        "bericht --season 2004 --format png", // no --out
        "bericht --season 2004 --format gif",
    };
    for (const char *args : cases) {
        SCOPED_TRACE(args);
        const CliRun r = run(Arguments(args));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        // Exactly one line end, so no usage text or second message may follow the error.
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    }
    // The loop checks the shape of the errors; this checks the wording, which names the day and
    // the season.
    const CliRun past = run(Arguments("bericht --season 2004 --spieltag 4"));
    EXPECT_TRUE(past.err.contains(QStringLiteral("4. Spieltag der Saison 2004/05 ist noch nicht "
                                                 "importiert")))
        << past.err.toStdString();
}

TEST_F(ReportCli, PictureAndPage)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("bericht.png"));
    const CliRun picture =
        run({QStringLiteral("bericht"), QStringLiteral("--season"), QStringLiteral("2004"),
             QStringLiteral("--format"), QStringLiteral("png"), QStringLiteral("--out"), png});
    ASSERT_EQ(picture.exitCode, 0) << picture.err.toStdString();
    QImage image;
    ASSERT_TRUE(image.load(png, "PNG"));
    EXPECT_EQ(image.width(), 1080);
    // The width is exact, while the height just has to lie between 800 and 4000.
    EXPECT_GT(image.height(), 800);
    EXPECT_LT(image.height(), 4000);

    const QString pdf = dir.filePath(QStringLiteral("bericht.pdf"));
    const CliRun page =
        run({QStringLiteral("bericht"), QStringLiteral("--season"), QStringLiteral("2004"),
             QStringLiteral("--format"), QStringLiteral("pdf"), QStringLiteral("--out"), pdf});
    ASSERT_EQ(page.exitCode, 0) << page.err.toStdString();
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // The tool is looked up after both files are written, so a machine without it still tests the
    // picture and the PDF's exit code.
    if (pdfinfo.isEmpty())
        GTEST_SKIP() << "poppler-utils (pdfinfo) are not installed";
    QProcess info;
    info.start(pdfinfo, {pdf});
    ASSERT_TRUE(info.waitForFinished());
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    // The line end after the 1 matters: without it, 10 or more pages would match as well.
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << out.toStdString();
    // pdfinfo adds the paper's name in brackets when the page size is a known one.
    EXPECT_TRUE(out.contains(QStringLiteral("(A4)"))) << out.toStdString();
}

TEST_F(ReportCli, ShowPrintAndSiteTakeTheViewFromTheRegistry)
{
    const ViewDescriptor *view = FindView(QStringLiteral("spieltagsbericht"));
    // Ends the test on an unknown slug, before the next lines read through the pointer.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->menu, QStringLiteral("Saison1"));
    EXPECT_EQ(view->scope, ViewScope::Season);

    const CliRun shown = run(Arguments("show spieltagsbericht --season 2004 --format json"));
    ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    EXPECT_TRUE(shown.out.contains(QStringLiteral("\"name\": \"Grid_Bericht\"")))
        << shown.out.toStdString();
    EXPECT_TRUE(shown.out.contains(QStringLiteral("Spieltag 3 · Saison 2004/05")));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("druck.pdf"));
    const CliRun printed =
        run({QStringLiteral("print"), QStringLiteral("spieltagsbericht"),
             QStringLiteral("--season"), QStringLiteral("2004"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    EXPECT_TRUE(QFile::exists(pdf));

    const QString site = dir.filePath(QStringLiteral("web"));
    const CliRun written = run({QStringLiteral("site"), QStringLiteral("--out"), site});
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    // The start page shows the newest day's report; the season's page every day's.
    QFile index(QDir(site).filePath(QStringLiteral("index.html")));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString start = QString::fromUtf8(index.readAll());
    // 2004 is the later season, so its day 3 is the newest day of the league.
    EXPECT_TRUE(start.contains(QStringLiteral("Spieltag 3 · Saison 2004/05")))
        << start.toStdString();
    QStringList pages = QDir(site).entryList({QStringLiteral("*spieltagsbericht*")});
    // One report page for each season, 2003 and 2004.
    ASSERT_EQ(pages.size(), 2) << pages.join(QLatin1Char(' ')).toStdString();
    for (const QString &name : pages) {
        QFile page(QDir(site).filePath(name));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        // The 2003 page just has to open; the check for days is for 2004.
        if (!name.contains(QStringLiteral("2004")))
            continue;
        // Days 1 and 2 must be there beside the newest, so a page with the last report alone
        // fails.
        for (int day = 1; day <= 3; ++day)
            EXPECT_TRUE(html.contains(QStringLiteral("Spieltag %1 · Saison 2004/05").arg(day)))
                << day;
    }
}
