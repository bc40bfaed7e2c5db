// bt_Import and "Extras" → "Berechnung", offered with the import switch.
#include "WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRegularExpression>

using namespace orbisk;
using namespace orbisk::test;

class ImportTest : public WindowFixture {
protected:
    void SetUp() override
    {
        addTwoSeasons(league);
        QDir(league.path()).mkpath(QStringLiteral("ini"));
        QDir(league.path()).mkpath(QStringLiteral("import"));
        writeFile(QStringLiteral("ini/orbisk.ini"), "[Import]\nVerzeichnis=import\n");
        openWindow({QStringLiteral("-import")});
        ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    }
    void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(QDir(league.path()).filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    void importYear(const QString &year)
    {
        child<QLineEdit>("edSaisonImport")->setText(year);
        press("bt_Import");
    }
};

TEST_F(ImportTest, ImportsTheSeasonWorkbookAndSaysSo)
{
    writeFile(QStringLiteral("import/kicker2005.csv"),
              "Name,1,2,3\nAnna Berg,10,20,30\nNeu Ling,5,6,7\n");
    importYear(QStringLiteral("2005"));
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(infos.size(), 1);
    EXPECT_TRUE(infos[0].contains(QStringLiteral("2005/06"))) << infos[0].toStdString();
    EXPECT_TRUE(infos[0].contains(QStringLiteral("2 Spielerzeilen, 1 neue Spieler")));
    EXPECT_TRUE(league.store().TableExists(QStringLiteral("2005")));
    EXPECT_FALSE(visible("Warten_ProgressBar"));
}

TEST_F(ImportTest, FailuresAreShownAndChangeNothing)
{
    const QString before = league.dump();
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("20x5"), QStringLiteral("kein Saisonjahr")},
        {QStringLiteral("2004; DROP TABLE Spieler"), QStringLiteral("kein Saisonjahr")},
        {QStringLiteral("../2004"), QStringLiteral("kein Saisonjahr")},
        {QStringLiteral("2006"), QStringLiteral("kicker2006.xls")},
    };
    for (const auto &[typed, message] : cases) {
        errors.clear();
        importYear(typed);
        ASSERT_EQ(errors.size(), 1) << typed.toStdString();
        EXPECT_TRUE(errors[0].contains(message)) << errors[0].toStdString();
        EXPECT_TRUE(infos.isEmpty());
        EXPECT_FALSE(visible("Warten_ProgressBar"));
    }
    writeFile(QStringLiteral("import/kicker2004.csv"), "not a workbook");
    errors.clear();
    importYear(QStringLiteral("2004"));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(league.dump(), before);
}

TEST_F(ImportTest, CalculatesTheSelectedSeason)
{
    EXPECT_TRUE(window->menus().extras->menuAction()->isVisible());
    // Seasons are calculated in ascending order: the core refuses 2004 before 2003.
    pickSeason(2004);
    pick("Berechnung1");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("noch nicht berechnet")))
        << errors[0].toStdString();
    EXPECT_FALSE(visible("Warten_ProgressBar"));
    EXPECT_FALSE(league.store().TableExists(QStringLiteral("2004Siege_Letzter")));

    pickSeason(2003);
    pick("Berechnung1");
    ASSERT_EQ(errors.size(), 1);
    ASSERT_EQ(infos.size(), 1);
    EXPECT_TRUE(infos[0].contains(QStringLiteral("2003/04"))) << infos[0].toStdString();
    EXPECT_TRUE(league.store().TableExists(QStringLiteral("2003Siege_Letzter")));
    EXPECT_FALSE(visible("Warten_ProgressBar"));
    // The stored date shows at once.
    EXPECT_TRUE(action("Berechnung1")
                    ->text()
                    .contains(QRegularExpression(QStringLiteral("^Berechnung \\(\\d.*\\)$"))))
        << action("Berechnung1")->text().toStdString();
}

TEST_F(ImportTest, TheWindowFollowsAnImportAndCalculatesWhatWasImported)
{
    // 2004 holds 17 match days; its workbook has 20 and a new player; 2005 is new.
    QByteArray season2004 = "Name";
    for (int d = 1; d <= 20; ++d)
        season2004 += "," + QByteArray::number(d);
    for (const char *name : {"Anna Berg", "Uwe Lange", "Jürgen Groß", "Neu Ling"}) {
        season2004 += "\n" + QByteArray(name);
        for (int d = 1; d <= 20; ++d)
            season2004 += "," + QByteArray::number((d * 7 + qstrlen(name)) % 60);
    }
    writeFile(QStringLiteral("import/kicker2004.csv"), season2004 + "\n");
    writeFile(QStringLiteral("import/kicker2005.csv"), "Name,1\nAnna Berg,10\n");
    pick("Berechnung1"); // 2003, so that 2004 can be calculated
    pickSeason(2004);
    pick("Menu_Punkte");
    ASSERT_EQ(window->seasonModel()->LastMatchday, 17);

    importYear(QStringLiteral("2004"));
    importYear(QStringLiteral("2005"));
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    for (const QString &info : infos)
        EXPECT_FALSE(info.contains(QStringLiteral("Start"))) << info.toStdString();
    // The menus list the new season and the new player; 2004 stays selected.
    EXPECT_NE(window->seasonMenu()->entryOf(2005), nullptr);
    EXPECT_TRUE(window->seasonMenu()->entryOf(2004)->isChecked());
    EXPECT_NE(window->playerMenu()->find(QStringLiteral("Neu Ling")), nullptr);
    // The shown view shows what was imported.
    EXPECT_EQ(shownPage(), QStringLiteral("tsPunkte"));
    EXPECT_EQ(window->seasonModel()->LastMatchday, 20);
    EXPECT_EQ(rowOf(SeasonView::Punkte, QStringLiteral("Neu Ling")), 3); // by name

    infos.clear();
    pick("Berechnung1");
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(infos.size(), 1);
    EXPECT_TRUE(infos[0].contains(QStringLiteral("bis Spieltag 20"))) << infos[0].toStdString();
}
