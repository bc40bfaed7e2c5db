// The written site in a real browser: headless Chromium reads a few pages of the demo league,
// and the tables of its document hold the cells and colours `show --format json` prints.
#include "HtmlTables.h"
#include "RunCli.h"
#include "TestLeague.h"

#include "site/SiteNames.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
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

// The document as the browser has built it from the file.
QString renderedDom(const QString &browser, const QString &file, const QString &profile)
{
    QProcess process;
    process.start(browser,
                  {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                   QStringLiteral("--disable-gpu"),
                   QStringLiteral("--disable-background-networking"),
                   QStringLiteral("--disable-component-update"), QStringLiteral("--no-first-run"),
                   QStringLiteral("--user-data-dir=") + profile, QStringLiteral("--dump-dom"),
                   QStringLiteral("file://") + file});
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(SiteBrowserTest, TheBrowsersTablesHoldTheCellsShowPrints)
{
    if (!testPostgresUrl().isEmpty())
        GTEST_SKIP() << "the demo league is a SQLite file; nothing to run on PostgreSQL";
    const QString browser = chromium();
    if (browser.isEmpty())
        GTEST_SKIP() << "Kein Chromium gefunden: scripts/setup.sh installiert Debians chromium; "
                        "ohne Browser bleibt dieser Test aus.";
    QTemporaryDir dir;
    const QString league = dir.filePath(QStringLiteral("liga"));
    const QString site = dir.filePath(QStringLiteral("web"));
    const QString cli = QStringLiteral(ORBISK_CLI_PATH);
    CliRun run = RunCli(cli, league, Arguments("demo --seasons 2 --players 12 --first-year 2010"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    run = RunCli(cli, league, {QStringLiteral("site"), QStringLiteral("--out"), site});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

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
