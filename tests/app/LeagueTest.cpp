// Opening a league: from the Datei menu, the one opened last, or none at all.
#include "WindowFixture.h"

#include "LeagueHistory.h"
#include "dialogs/MigrateDialog.h"
#include "import/ImportSettings.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

namespace orbisk::test {
namespace {

class LeagueTest : public WindowFixture {
protected:
    void SetUp() override { app::LeagueHistory::forgetAll(); }
    void TearDown() override { app::LeagueHistory::forgetAll(); }

    // A window started in `folder` without --league.
    void startIn(const QString &folder)
    {
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder);
        window = std::make_unique<app::MainWindow>(
            app::StartOptions::fromArguments({QStringLiteral("orbisk")}));
        QDir::setCurrent(before);
        window->setMessageHandler([this](app::MainWindow::MessageKind kind, const QString &text) {
            (kind == app::MainWindow::MessageKind::Error ? errors : infos).append(text);
        });
        window->show();
        window->firstShowSetup();
    }
    // A new league's import folder is "import" in it, named in its ini/orbisk.ini.
    static void expectImportFolder(const QString &leagueDir)
    {
        const ImportFolder found = importFolder(leagueDir);
        EXPECT_FALSE(found.isDefault);
        EXPECT_EQ(QDir(found.folder).absolutePath(),
                  QDir(leagueDir).filePath(QStringLiteral("import")));
        EXPECT_TRUE(QDir(leagueDir).exists(QStringLiteral("import")));
    }
    QTemporaryDir elsewhere;
};

TEST_F(LeagueTest, WithoutALeagueTheStartPageOffersOneAndNothingComplains)
{
    startIn(elsewhere.path());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shownPage(), QStringLiteral("tsStart"));
    EXPECT_TRUE(visible("bt_LigaOeffnen"));
    EXPECT_TRUE(visible("bt_DemoLiga"));
    EXPECT_FALSE(window->menus().zuletzt->isEnabled());
}

TEST_F(LeagueTest, OpeningALeagueLoadsAndRemembersIt)
{
    addTwoSeasons(league);
    startIn(elsewhere.path());
    window->setFolderChooser([this](const QString &) { return league.path(); });
    pick("LigaOeffnen");
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_NE(window->seasonMenu()->entryOf(2004), nullptr);
    EXPECT_EQ(window->seasonModel()->year, 2003);
    EXPECT_FALSE(visible("bt_LigaOeffnen"));
    EXPECT_EQ(app::LeagueHistory::recent(), QStringList{QDir(league.path()).absolutePath()});
    ASSERT_EQ(window->menus().zuletzt->actions().size(), 1);
    pick("Menu_Punkte");
    EXPECT_TRUE(errors.isEmpty());

    // A start outside any league opens the one opened last.
    window.reset();
    startIn(elsewhere.path());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(window->seasonModel(), nullptr);
    EXPECT_EQ(window->seasonMenu()->entries().size(), 2);
}

TEST_F(LeagueTest, ExportingAsAWebSiteWritesTheChosenFolderAndKeepsTheUsersOwn)
{
    addTwoSeasons(league);
    openWindow();
    QTemporaryDir target;
    const QString site = target.filePath(QStringLiteral("web"));
    window->setFolderChooser([&](const QString &) { return site; });
    // The export shows its progress in the bottom bar, then offers to open the site.
    QStringList questions;
    QStringList progressSeen;
    bool answer = false;
    window->setQuestionHandler([&](const QString &text) {
        questions << text;
        return answer;
    });
    QList<QUrl> opened;
    window->setUrlOpener([&](const QUrl &url) { opened << url; });
    auto *bar = child<QProgressBar>("Webseite_ProgressBar");
    QObject::connect(bar, &QProgressBar::valueChanged, bar, [&] {
        if (bar->isVisible())
            progressSeen << bar->text();
    });
    pick("Webseite");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFile::exists(site + QStringLiteral("/index.html")));
    EXPECT_TRUE(QFile::exists(site + QStringLiteral("/2003-punkte.html")));
    EXPECT_TRUE(infos.isEmpty());
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("index.html")));
    EXPECT_TRUE(questions[0].contains(QStringLiteral("im Browser öffnen")));
    EXPECT_TRUE(opened.isEmpty()); // answered "Nein"
    EXPECT_FALSE(progressSeen.isEmpty());
    EXPECT_TRUE(progressSeen.back().startsWith(QStringLiteral("Webseite")));
    EXPECT_FALSE(visible("Webseite_ProgressBar"));
    EXPECT_FALSE(visible("Warten_ProgressBar"));
    // "Ja" opens the start page of the site.
    answer = true;
    pick("Webseite");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0],
              QUrl::fromLocalFile(QDir(site).absoluteFilePath(QStringLiteral("index.html"))));

    // A cancelled dialog writes nothing; a folder of the user's is refused and kept.
    infos.clear();
    window->setFolderChooser([](const QString &) { return QString(); });
    pick("Webseite");
    EXPECT_TRUE(infos.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    const QString own = target.filePath(QStringLiteral("eigene"));
    QDir().mkpath(own);
    QFile letter(own + QStringLiteral("/brief.txt"));
    ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
    letter.close();
    window->setFolderChooser([&](const QString &) { return own; });
    pick("Webseite");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("nicht leer")));
    EXPECT_TRUE(QFile::exists(own + QStringLiteral("/brief.txt")));
    EXPECT_FALSE(visible("Warten_ProgressBar"));
}

TEST_F(LeagueTest, AnEmptyFolderBecomesANewLeagueAndOtherFoldersAreRefused)
{
    addTwoSeasons(league);
    openWindow();
    QTemporaryDir fresh;
    window->openLeague(fresh.path());
    // A new league: its tables, no season yet; the old league's views are gone. No error: the
    // start page says how a season comes in.
    EXPECT_TRUE(app::LeagueHistory::isLeagueFolder(fresh.path()));
    expectImportFolder(fresh.path());
    EXPECT_TRUE(window->seasonMenu()->entries().isEmpty());
    EXPECT_EQ(window->seasonModel(), nullptr);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shownPage(), QStringLiteral("tsStart"));
    EXPECT_TRUE(visible("lb_KeineSaison"));
    EXPECT_TRUE(text("lb_KeineSaison").contains(QStringLiteral("Noch keine Saison")));
    EXPECT_TRUE(visible("bt_DemoLiga"));
    // A season view says the league has no season yet, not to pick one from the empty menu.
    pick("Menu_Punkte");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("noch keine Saison"))) << errors[0].toStdString();
    EXPECT_FALSE(errors[0].contains(QStringLiteral("bitte eine Saison wählen")));
    // No internal table name in anything the window said.
    EXPECT_FALSE(errors.join(QString()).contains(QStringLiteral("letzteBerechnung")));

    // A folder with other things in it is no league and stays untouched.
    errors.clear();
    QDir(elsewhere.path()).mkpath(QStringLiteral("fotos"));
    window->openLeague(elsewhere.path());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("keine Liga")));
    EXPECT_FALSE(QDir(elsewhere.path()).exists(QStringLiteral("database")));
}

TEST_F(LeagueTest, ADemoLeagueIsMadeInAnEmptyFolderAndOpened)
{
    startIn(elsewhere.path());
    QTemporaryDir demo;
    window->setFolderChooser([&](const QString &) { return demo.path(); });
    QTest::mouseClick(child<QPushButton>("bt_DemoLiga"), Qt::LeftButton);
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(app::LeagueHistory::isLeagueFolder(demo.path()));
    ASSERT_NE(window->seasonModel(), nullptr);
    EXPECT_EQ(window->seasonMenu()->entries().size(), 6);
    EXPECT_FALSE(visible("bt_DemoLiga"));
    pick("Menu_Gesamtpunkte"); // calculated: the all-time views show
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();

    // Not over anything: a folder that is not empty is refused and left alone.
    window->setFolderChooser([&](const QString &) { return demo.path(); });
    window->openLeague(elsewhere.path()); // leave the demo open elsewhere
    errors.clear();
    QTest::mouseClick(child<QPushButton>("bt_DemoLiga"), Qt::LeftButton);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("nicht leer")));
}

// "Alte Datenbank übernehmen…": the old file in, the report looked at, every season calculated,
// and the new league opens.
TEST_F(LeagueTest, OldDatabaseMovesIntoANewLeagueThatOpens)
{
    addTwoSeasons(league);
    startIn(league.path());
    const QString folder = elsewhere.filePath(QStringLiteral("neu"));
    QString report;
    QString afterCalculation;
    window->setDialogRunner([&](QDialog &dialog) {
        auto *migrate = qobject_cast<app::MigrateDialog *>(&dialog);
        EXPECT_NE(migrate, nullptr);
        if (!migrate)
            return static_cast<int>(QDialog::Rejected);
        migrate->show();
        EXPECT_FALSE(migrate->openButton()->isVisibleTo(migrate));
        migrate->fileEdit()->setText(QStringLiteral(ORBISK_SOURCE_DIR) +
                                     QStringLiteral("/tests/migrate/fixtures/small.mdb"));
        migrate->folderEdit()->setText(folder);
        QTest::mouseClick(migrate->startButton(), Qt::LeftButton);
        report = migrate->reportText()->toPlainText();
        QTest::mouseClick(migrate->calculateButton(), Qt::LeftButton);
        afterCalculation = migrate->messageLabel()->text();
        QTest::mouseClick(migrate->openButton(), Qt::LeftButton);
        return migrate->result();
    });
    pick("AlteDatenbank");
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_NE(report.indexOf(QStringLiteral("1997/98: wie neu berechnet")), -1)
        << report.toStdString();
    EXPECT_NE(report.indexOf(QStringLiteral("2000/01: nicht berechnet")), -1);
    EXPECT_EQ(afterCalculation, QStringLiteral("Alle 4 Saisons sind neu berechnet."));
    ASSERT_NE(window->seasonModel(), nullptr);
    EXPECT_EQ(window->seasonModel()->year, 1997);
    EXPECT_NE(window->seasonMenu()->entryOf(2000), nullptr);
    expectImportFolder(folder); // the next season's workbook has its place
}

} // namespace
} // namespace orbisk::test
