// The written site in a real browser: headless Chromium reads a few pages of the demo league,
// and the tables of its document hold the cells and colours `show --format json` prints.
#include "HtmlTables.h"
#include "RunCli.h"
#include "TestLeague.h"

#include "site/SiteNames.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::test;

namespace {

QString chromium()
{
    for (const char *name : {"chromium", "chromium-browser"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

// The document as the browser has built it from the file, in a window `width` pixels wide (at
// least 500), after its timers have run.
QString renderedDom(const QString &browser, const QString &file, const QString &profile,
                    int width = 1366)
{
    QProcess process;
    process.start(
        browser,
        {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
         QStringLiteral("--disable-gpu"), QStringLiteral("--disable-background-networking"),
         QStringLiteral("--disable-component-update"), QStringLiteral("--no-first-run"),
         QStringLiteral("--hide-scrollbars"), QStringLiteral("--window-size=%1,800").arg(width),
         QStringLiteral("--virtual-time-budget=3000"), QStringLiteral("--user-data-dir=") + profile,
         QStringLiteral("--dump-dom"), QStringLiteral("file://") + file});
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A demo league and its site, read by headless Chromium.
class SiteBrowserTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!testPostgresUrl().isEmpty())
            GTEST_SKIP() << "the demo league is a SQLite file; nothing to run on PostgreSQL";
        browser = chromium();
        if (browser.isEmpty())
            GTEST_SKIP() << "Kein Chromium gefunden: scripts/setup.sh installiert Debians "
                            "chromium; ohne Browser bleibt dieser Test aus.";
    }

    // A demo league of two seasons from 2010 and `players` players, and its site.
    void writeSite(int players)
    {
        CliRun run = RunCli(cli, league,
                            Arguments("demo --seasons 2 --first-year 2010 --players")
                                << QString::number(players));
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        run = RunCli(cli, league, {QStringLiteral("site"), QStringLiteral("--out"), site});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }

    // A page of the site's folder beside the written ones.
    void writeFile(const QString &name, const QString &html)
    {
        QFile out(site + QLatin1Char('/') + name);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(html.toUtf8());
    }

    QString browser;
    QTemporaryDir dir;
    const QString league = dir.filePath(QStringLiteral("liga"));
    const QString site = dir.filePath(QStringLiteral("web"));
    const QString cli = QStringLiteral(ORBISK_CLI_PATH);
};

// Measures a page as a member meets it: opens each menu in turn (as a tap does, letting the
// page's script react) and checks that its list lies under its button and inside the window,
// then scrolls the page and the first wide table down and to the right and checks that the
// table's header row and its newest match day are in view. Writes one line per fault, and a
// count of the checks made, to the page around it.
const char *const kProbe = R"js(<script>
window.addEventListener("load", function () {
  var faults = [], checks = 0;
  function check(ok, what) { checks++; if (!ok) faults.push(what); }
  var menus = Array.prototype.slice.call(document.querySelectorAll("details.menu"));
  function next(i) {
    if (i > 0) {
      var d = menus[i - 1], name = d.querySelector("summary").textContent;
      var b = d.querySelector("summary").getBoundingClientRect();
      var l = d.querySelector("ul").getBoundingClientRect();
      check(l.top >= b.bottom - 1 && l.top <= b.bottom + 16, name + ": list not under its button");
      check(l.left < b.right && l.right > b.left, name + ": list beside its button");
      check(l.left >= 0 && l.right <= window.innerWidth, name + ": list off the side");
      check(l.bottom <= window.innerHeight, name + ": list below the window");
      d.open = false;
    }
    if (i < menus.length) {
      menus[i].open = true;
      setTimeout(function () { next(i + 1); }, 50);
      return;
    }
    var wrap = document.querySelector(".grid-wrap");
    var bar = document.querySelector("header.top");
    var covered = getComputedStyle(bar).position === "sticky" ? bar.offsetHeight : 0;
    window.scrollTo(0, window.scrollY + wrap.getBoundingClientRect().top - covered - 4);
    wrap.scrollTop = 100000;
    check(wrap.scrollTop > 0, "the table has no rows to scroll");
    var cells = wrap.querySelectorAll("thead th");
    var head = cells[0].getBoundingClientRect();
    var seen = document.elementFromPoint(head.left + 3, head.top + 3);
    check(seen && seen.closest("thead") !== null, "header row out of view after scrolling down");
    var box = wrap.getBoundingClientRect();
    var newest = wrap.querySelector("th[data-newest]");
    if (newest) {
      var n = newest.getBoundingClientRect();
      check(n.left >= box.left - 2 && n.right <= box.left + wrap.clientWidth + 2,
            "newest match day out of view");
    }
    var out = document.createElement("pre");
    out.id = "probe";
    out.textContent = checks + "\n" + faults.join("\n");
    document.body.appendChild(out);
    parent.postMessage(out.textContent, "*");
  }
  next(0);
});
</script>)js";

// The browser's window is never narrower than 500 pixels; a frame of the width measured is.
// It shows the probe's result as <pre id="probe">.
const char *const kFrame =
    R"html(<!DOCTYPE html><html><body style="margin:0"><iframe src="probe.html"
style="border:0;width:%1px;height:800px"></iframe><script>
addEventListener("message", function (e) {
  var out = document.createElement("pre");
  out.id = "probe";
  out.textContent = e.data;
  document.body.appendChild(out);
});
</script></body></html>)html";

TEST_F(SiteBrowserTest, MenusAndTablesStayWithinReachAtEveryWidth)
{
    // Enough players for a table taller than the window and a long Spieler menu.
    ASSERT_NO_FATAL_FAILURE(writeSite(36));

    for (const char *page : {"2011-punkte.html", "gesamtpunkte.html"}) {
        QFile file(site + QLatin1Char('/') + QLatin1String(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString html = QString::fromUtf8(file.readAll());
        html.replace(QStringLiteral("</body>"), QLatin1String(kProbe) + QStringLiteral("</body>"));
        ASSERT_NO_FATAL_FAILURE(writeFile(QStringLiteral("probe.html"), html));
        for (const int width : {412, 768, 1366}) {
            SCOPED_TRACE(
                QStringLiteral("%1 at %2 px").arg(QLatin1String(page)).arg(width).toStdString());
            ASSERT_NO_FATAL_FAILURE(
                writeFile(QStringLiteral("frame.html"), QString::fromLatin1(kFrame).arg(width)));
            const QString dom = renderedDom(browser, site + QStringLiteral("/frame.html"),
                                            dir.filePath(QStringLiteral("profil")), 1400);
            static const QRegularExpression result(QStringLiteral("<pre id=\"probe\">(.*)</pre>"),
                                                   QRegularExpression::DotMatchesEverythingOption);
            const QStringList lines =
                HtmlUnescape(result.match(dom).captured(1)).split(QLatin1Char('\n'));
            ASSERT_GT(lines.front().toInt(), 20) << "the probe did not run";
            EXPECT_EQ(lines.mid(1).join(QLatin1Char('\n')), QString());
        }
    }
}

TEST_F(SiteBrowserTest, TheBrowsersTablesHoldTheCellsShowPrints)
{
    ASSERT_NO_FATAL_FAILURE(writeSite(12));

    // The names the pages use come from the start page's player list.
    const QString name = RunCli(cli, league, Arguments("show gesamtpunkte --format csv"))
                             .out.split(QLatin1Char('\n'))
                             .value(2)
                             .section(QLatin1Char(','), 1, 1);
    ASSERT_FALSE(name.isEmpty());
    const struct {
        const char *file;
        QStringList show;
    } pages[] = {
        {"2010-punkte.html", Arguments("show punkte --season 2010")},
        {"2011-tagessieger.html", Arguments("show tagessieger --season 2011")},
        {"gesamtpunkte.html", Arguments("show gesamtpunkte")},
        {"bestwerte.html", Arguments("show bestwerte")},
        {"weltherrschaft.html", Arguments("show weltherrschaft")},
        {nullptr, Arguments("show spieler --player") << name},
    };
    for (const auto &p : pages) {
        const QString file = p.file ? QString::fromLatin1(p.file)
                                    : QStringLiteral("spieler-%1.html").arg(AsciiFileStem(name));
        SCOPED_TRACE(file.toStdString());
        const CliRun shown = RunCli(cli, league, p.show + Arguments("--format json"));
        ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
        const QJsonArray grids = QJsonDocument::fromJson(shown.out.toUtf8())
                                     .object()
                                     .value(QLatin1String("grids"))
                                     .toArray();
        ASSERT_FALSE(grids.isEmpty());

        const QString path = site + QLatin1Char('/') + file;
        const QString dom = renderedDom(browser, path, dir.filePath(QStringLiteral("profil")));
        ASSERT_TRUE(dom.contains(QStringLiteral("</html>"))) << "no document from the browser";
        const std::map<QString, HtmlTable> tables = ParseTables(dom);
        for (const QJsonValue &value : grids) {
            const QJsonObject grid = value.toObject();
            const QString gridName = grid.value(QLatin1String("name")).toString();
            SCOPED_TRACE(gridName.toStdString());
            const QJsonArray cells = grid.value(QLatin1String("cells")).toArray();
            const QJsonArray colours = grid.value(QLatin1String("colours")).toArray();
            const auto table = tables.find(gridName);
            ASSERT_NE(table, tables.end());
            ASSERT_EQ(table->second.size(), static_cast<std::size_t>(cells.size()));
            for (qsizetype r = 0; r < cells.size(); ++r) {
                const QJsonArray row = cells[r].toArray();
                const QJsonArray paint = colours[r].toArray();
                const std::vector<HtmlCell> &shownRow = table->second[static_cast<std::size_t>(r)];
                ASSERT_EQ(shownRow.size(), static_cast<std::size_t>(row.size())) << "row " << r;
                for (qsizetype c = 0; c < row.size(); ++c) {
                    EXPECT_EQ(shownRow[static_cast<std::size_t>(c)].text, row[c].toString())
                        << "cell " << c << "," << r;
                    EXPECT_EQ(shownRow[static_cast<std::size_t>(c)].colour, paint[c].toString())
                        << "cell " << c << "," << r;
                }
            }
        }
    }
}

} // namespace
