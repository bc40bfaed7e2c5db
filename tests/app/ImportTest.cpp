// bt_Import and "Extras" → "Berechnung", offered with the import switch.
#include "WindowFixture.h"
#include "dialogs/ImportPreviewDialog.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QRegularExpression>

using namespace orbisk;
using namespace orbisk::test;

class ImportTest : public WindowFixture {
protected:
    // Order matters: seasons, folders and the ini file are in place before the window opens, and
    // the handlers are set before any import can raise a dialog or a question.
    void SetUp() override
    {
        addTwoSeasons(league);
        // Both folders are made here because opening a file for writing does not create its
        // directory.
        QDir(league.path()).mkpath(QStringLiteral("ini"));
        QDir(league.path()).mkpath(QStringLiteral("import"));
        writeFile(QStringLiteral("ini/orbisk.ini"), "[Import]\nVerzeichnis=import\n");
        openWindow({QStringLiteral("-import")});
        ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        // The preview is shown, looked at and answered as a user would.
        window->setDialogRunner([this](QDialog &dialog) {
            // The runner is handed whichever dialog the window wants to show. Another kind is
            // recorded as a failure and rejected, so the test ends in an error and not in a null
            // dereference.
            auto *preview = qobject_cast<app::ImportPreviewDialog *>(&dialog);
            EXPECT_NE(preview, nullptr);
            if (!preview)
                return static_cast<int>(QDialog::Rejected);
            preview->show();
            QApplication::processEvents();
            // The contents are copied before the click, as the dialog doesn't outlive the import
            // and the tests look at them later.
            Shown shown{preview->summaryLabel()->text(), preview->grid(), {}};
            for (int i = 0; i < preview->warningList()->count(); ++i)
                shown.warnings << preview->warningList()->item(i)->text();
            previews.push_back(std::move(shown));
            QTest::mouseClick(acceptPreview ? preview->acceptButton() : preview->cancelButton(),
                              Qt::LeftButton);
            // The dialog is only shown, never run in its own event loop. The click on a real
            // button sets its result, which is handed back as if the loop had returned it.
            return preview->result();
        });
        window->setQuestionHandler([this](const QString &text) {
            // The answer is read when the question comes up, so a test can change it between two
            // imports.
            questions << text;
            return answerYes;
        });
    }
    void writeFile(const QString &path, const QByteArray &content)
    {
        // The path is relative to the league folder. An existing file is overwritten, and the
        // content is flushed to disk when the file object goes out of scope, before the caller
        // continues.
        QFile file(QDir(league.path()).filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Goes through the input field and the button as a user does. The outcome is found in errors,
    // infos, questions and previews, which add up over several imports unless a test clears them.
    void importYear(const QString &year)
    {
        child<QLineEdit>("edSaisonImport")->setText(year);
        press("bt_Import");
    }

    // What a preview dialog showed.
    struct Shown {
        QString summary;
        Grid grid;
        QStringList warnings;
    };
    // One entry for each preview shown, oldest first. An import that fails before its preview adds
    // none.
    std::vector<Shown> previews;
    bool acceptPreview = true; // "Übernehmen", else "Abbrechen"
    QStringList questions;
    bool answerYes = false;
};

TEST_F(ImportTest, ImportsTheSeasonWorkbookAndSaysSo)
{
    // Anna Berg is already in the league and Neu Ling is not, hence two player rows but one new
    // player in the message.
    writeFile(QStringLiteral("import/kicker2005.csv"),
              "Name,1,2,3\nAnna Berg,10,20,30\nNeu Ling,5,6,7\n");
    importYear(QStringLiteral("2005"));
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(infos.size(), 1);
    EXPECT_TRUE(infos[0].contains(QStringLiteral("2005/06"))) << infos[0].toStdString();
    EXPECT_TRUE(infos[0].contains(QStringLiteral("2 Spielerzeilen, 1 neue Spieler")));
    // A season's table is named after the year it starts in, so 2005/06 is stored as "2005".
    EXPECT_TRUE(league.store().TableExists(QStringLiteral("2005")));
    EXPECT_FALSE(visible("Warten_ProgressBar"));
}

TEST_F(ImportTest, FailuresAreShownAndChangeNothing)
{
    // Taken once before all attempts and compared at the end, so a change made by any of the
    // failing imports would show.
    const QString before = league.dump();
    // The first three are turned down as typed, before a workbook comes into it. The last is a
    // proper year, so its message names the file that could not be found.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("20x5"), QStringLiteral("kein Saisonjahr")},
        {QStringLiteral("2004; DROP TABLE Spieler"), QStringLiteral("kein Saisonjahr")},
        {QStringLiteral("../2004"), QStringLiteral("kein Saisonjahr")},
        {QStringLiteral("2006"), QStringLiteral("kicker2006.xls")},
    };
    for (const auto &[typed, message] : cases) {
        // Emptied for each case, so that a count of one belongs to this attempt alone.
        errors.clear();
        importYear(typed);
        ASSERT_EQ(errors.size(), 1) << typed.toStdString();
        EXPECT_TRUE(errors[0].contains(message)) << errors[0].toStdString();
        EXPECT_TRUE(infos.isEmpty());
        EXPECT_FALSE(visible("Warten_ProgressBar"));
    }
    // Now the file exists but holds no season. Only the number of messages and the unchanged data
    // are checked, not the wording.
    writeFile(QStringLiteral("import/kicker2004.csv"), "not a workbook");
    errors.clear();
    importYear(QStringLiteral("2004"));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(league.dump(), before);
}

TEST_F(ImportTest, ADamagedWorkbookIsOneSentenceWithTheLibrarysTextBehindDetails)
{
    // A zip header with nothing of a zip archive behind it.
    writeFile(QStringLiteral("import/kicker2004.xlsx"), QByteArray("PK\x03\x04", 4) + "kaputt");
    importYear(QStringLiteral("2004"));
    ASSERT_EQ(errors.size(), 1);
    // The message box shows the first line and keeps the rest behind "Details".
    const QString shown = errors[0].section(QLatin1Char('\n'), 0, 0);
    // Takes everything after the first line break, so the exact comparison below also rules out
    // further lines.
    const QString details = errors[0].section(QLatin1Char('\n'), 1);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("kicker2004.xlsx\" lässt sich nicht als Arbeitsmappe "
                                              "lesen: sie ist kein Zip-Archiv.")))
        << shown.toStdString();
    EXPECT_EQ(details, QStringLiteral("Not a zip archive"));
}

TEST_F(ImportTest, CalculatesTheSelectedSeason)
{
    // The menu shows because the window was started with the import switch.
    EXPECT_TRUE(window->menus().extras->menuAction()->isVisible());
    // Seasons are calculated in ascending order: the core refuses 2004 before 2003.
    pickSeason(2004);
    pick("Berechnung1");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("noch nicht berechnet")))
        << errors[0].toStdString();
    EXPECT_FALSE(visible("Warten_ProgressBar"));
    // A refused calculation must not leave a result table behind.
    EXPECT_FALSE(league.store().TableExists(QStringLiteral("2004Siege_Letzter")));

    pickSeason(2003);
    pick("Berechnung1");
    // Still the one message from 2004: the list was not emptied, so the calculation of 2003 added
    // none.
    ASSERT_EQ(errors.size(), 1);
    ASSERT_EQ(questions.size(), 1); // says so and offers the newest match day's report
    EXPECT_TRUE(questions[0].contains(QStringLiteral("2003/04"))) << questions[0].toStdString();
    EXPECT_NE(shownPage(), QStringLiteral("tsSpieltagsbericht")); // answered "Nein"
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
    // Days 18 to 20 go beyond what is stored, which makes the new last match day visible later on.
    for (int d = 1; d <= 20; ++d)
        season2004 += "," + QByteArray::number(d);
    for (const char *name : {"Anna Berg", "Uwe Lange", "Jürgen Groß", "Neu Ling"}) {
        season2004 += "\n" + QByteArray(name);
        // The remainder keeps every score between 0 and 59. For Anna Berg, nine letters and a
        // space counted as 9 bytes in all, day 1 gives 7 + 9 = 16 and day 20 gives 149 % 60 = 29.
        for (int d = 1; d <= 20; ++d)
            season2004 += "," + QByteArray::number((d * 7 + qstrlen(name)) % 60);
    }
    writeFile(QStringLiteral("import/kicker2004.csv"), season2004 + "\n");
    writeFile(QStringLiteral("import/kicker2005.csv"), "Name,1\nAnna Berg,10\n");
    pick("Berechnung1"); // 2003, so that 2004 can be calculated
    pickSeason(2004);
    pick("Menu_Punkte");
    // The starting point: the same view is open during the import, so 20 afterwards can come only
    // from a reload.
    ASSERT_EQ(window->seasonModel()->LastMatchday, 17);

    importYear(QStringLiteral("2004"));
    importYear(QStringLiteral("2005"));
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    // No message may tell the user to start the program again, since the window has to follow by
    // itself.
    for (const QString &info : infos)
        EXPECT_FALSE(info.contains(QStringLiteral("Start"))) << info.toStdString();
    // The menus list the new season and the new player; 2004 stays selected.
    EXPECT_NE(window->seasonMenu()->entryOf(2005), nullptr);
    // Importing 2005 last must not move the selection to it.
    EXPECT_TRUE(window->seasonMenu()->entryOf(2004)->isChecked());
    EXPECT_NE(window->playerMenu()->find(QStringLiteral("Neu Ling")), nullptr);
    // The shown view shows what was imported.
    EXPECT_EQ(shownPage(), QStringLiteral("tsPunkte"));
    EXPECT_EQ(window->seasonModel()->LastMatchday, 20);
    // In order of names: Anna Berg 1, Jürgen Groß 2, Neu Ling 3 and Uwe Lange 4.
    EXPECT_EQ(rowOf(SeasonView::Punkte, QStringLiteral("Neu Ling")), 3); // by name

    // Leftovers of the two imports and of the first calculation are dropped, so the counts below
    // cover this calculation only.
    infos.clear();
    questions.clear();
    answerYes = true;
    pick("Berechnung1");
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(infos.isEmpty());
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("bis Spieltag 20")))
        << questions[0].toStdString();
    // "Ja": the newest match day's report is shown, ready for the group chat.
    EXPECT_TRUE(questions[0].contains(QStringLiteral("Spieltagsbericht des 20. Spieltags")))
        << questions[0].toStdString();
    EXPECT_EQ(shownPage(), QStringLiteral("tsSpieltagsbericht"));
}

// 2004's workbook as stored, with match day 3 of Uwe Lange corrected.
static QByteArray corrected2004()
{
    // Uses the same seeds and 17 days as the stored season, so the import finds exactly one
    // difference. Any other change here would alter the preview's summary.
    QByteArray csv = "Name";
    for (int d = 1; d <= 17; ++d)
        csv += "," + QByteArray::number(d);
    const std::pair<const char *, int> rows[] = {
        {"Anna Berg", 5}, {"Uwe Lange", 6}, {"Jürgen Groß", 7}};
    for (const auto &[name, seed] : rows) {
        csv += "\n" + QByteArray(name);
        std::vector<int> points = pointsOf(seed, 17);
        // Seed 6 is Uwe Lange. The points are counted from 0, so index 2 is match day 3, which is
        // raised by 10.
        if (seed == 6)
            points[2] += 10;
        for (int p : points)
            csv += "," + QByteArray::number(p);
    }
    return csv + "\n";
}

TEST_F(ImportTest, AbbrechenInThePreviewWritesNothing)
{
    writeFile(QStringLiteral("import/kicker2004.csv"), corrected2004());
    // The dump comes after the workbook is written and before the import, and must be identical
    // once the preview has been cancelled.
    const QString before = league.dump();
    acceptPreview = false;
    importYear(QStringLiteral("2004"));
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].summary, QStringLiteral("0 Spieltage neu, 1 Korrektur, 0 neue Spieler"));
    // Column 0 holds the names, so column 3 is match day 3; row 2 is Uwe Lange, below the header
    // and Anna Berg. A corrected cell shows the old and new points joined by an arrow, on yellow.
    EXPECT_EQ(previews[0].grid.text(3, 2),
              QStringLiteral("%1→%2").arg(pointsOf(6, 17)[2]).arg(pointsOf(6, 17)[2] + 10));
    EXPECT_EQ(previews[0].grid.cell(3, 2).colour.name(), QStringLiteral("clYellow"));
    EXPECT_TRUE(infos.isEmpty());
    // With nothing written there is nothing to recalculate, so no offer may follow.
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(league.dump(), before);
}

TEST_F(ImportTest, UebernehmenImportsAndOffersBerechnungWhenCalculatedDaysChanged)
{
    writeFile(QStringLiteral("import/kicker2004.csv"), corrected2004());
    // 2004 can be calculated only after 2003, and it must be calculated here: the offer under test
    // depends on the import changing days that already have results.
    pick("Berechnung1"); // 2003
    pickSeason(2004);
    pick("Berechnung1");
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    pickSeason(2003); // the season shown stays 2003 through the import of 2004

    struct Case {
        const char *what;
        bool yes;
    };
    // Each pass stores the uncorrected points again. Without that, the second import would find
    // the correction already in place and have nothing to offer.
    for (const Case c : {Case{"no", false}, Case{"yes", true}}) {
        SCOPED_TRACE(c.what);
        // 2004 as calculated, before the workbook's correction.
        league.addSeason(2004,
                         {{QStringLiteral("Anna Berg"), pointsOf(5, 17)},
                          {QStringLiteral("Uwe Lange"), pointsOf(6, 17)},
                          {QStringLiteral("Jürgen Groß"), pointsOf(7, 17)}},
                         17);
        // Questions are left over from the two calculations above and from the previous pass, so
        // the lists are emptied before the counts are checked.
        previews.clear();
        questions.clear();
        infos.clear();
        answerYes = c.yes;
        importYear(QStringLiteral("2004"));
        ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(previews.size(), 1u);
        // Fatal, because the first warning is read on the next line.
        ASSERT_FALSE(previews[0].warnings.isEmpty());
        EXPECT_TRUE(previews[0].warnings[0].contains(QStringLiteral("Berechnung")));
        // Imported: Uwe's third match day holds the corrected points.
        league.store().setCurrentSeasonTable(QStringLiteral("2004"));
        // Reads the table selected just above. Rows are in stored order, so index 1 is Uwe Lange
        // and points[2] his third match day.
        const std::vector<SeasonTableRow> stored = league.store().ReadSeasonTable();
        ASSERT_EQ(stored.size(), 3u);
        EXPECT_EQ(stored[1].points[2], pointsOf(6, 17)[2] + 10);
        // One question both reports the import and offers the calculation, so the user doesn't get
        // two boxes in a row.
        ASSERT_EQ(questions.size(), 1);
        EXPECT_TRUE(questions[0].contains(QStringLiteral("jetzt berechnen")))
            << questions[0].toStdString();
        EXPECT_TRUE(questions[0].contains(QStringLiteral("importiert")));
        // "Ja" calculates 2004 and says so; the window keeps 2003.
        EXPECT_EQ(infos.size(), c.yes ? 1 : 0);
        if (c.yes) {
            EXPECT_TRUE(infos[0].contains(QStringLiteral("2004/05 berechnet")))
                << infos[0].toStdString();
        }
        // Importing and calculating 2004 must leave the user in the season being viewed, whichever
        // answer was given.
        EXPECT_EQ(window->seasonModel()->year, 2003);
    }
}
