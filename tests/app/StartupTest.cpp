// The first show of the main window: menus, pages, the first season, failures.
#include "PlayerLimit.h"
#include "WindowFixture.h"

#include "menus/MainMenus.h"
#include "menus/PlayerMenu.h"
#include "menus/SeasonMenu.h"
#include "pages/StartPage.h"
#include "season/LoadSeason.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSqlQuery>
#include <QStackedWidget>

using namespace orbisk;
using namespace orbisk::test;
using orbisk::app::plainCaption;

namespace {

// Lists entries in menu order, with "-" for a separator, so a comparison also covers where the
// groups begin and end.
QStringList captions(const QList<QAction *> &actions)
{
    QStringList list;
    for (const QAction *action : actions)
        list << (action->isSeparator() ? QStringLiteral("-") : plainCaption(action->text()));
    return list;
}

// Returns the ticked entries in menu order. An empty list means no tick at all, and more than one
// name shows that a choice meant to be exclusive is not.
QStringList checked(const QList<QAction *> &actions)
{
    QStringList list;
    for (const QAction *action : actions) {
        if (action->isChecked())
            list << plainCaption(action->text());
    }
    return list;
}

} // namespace

using StartupTest = WindowFixture;

TEST_F(StartupTest, ShowsStartPageWithLowestSeasonLoaded)
{
    // The seasons have to be stored before openWindow, because that call also runs the first-show
    // set-up, which reads the league.
    addTwoSeasons(league);
    // Statistic tables beside the seasons are not seasons.
    QSqlQuery query(league.store().database());
    // These names begin with a year just as the season tables do, so a season list that looked at
    // the first four characters alone would pick them up.
    for (const char *table : {"2003Siege_Letzter", "2003Tagesletzter", "2003Tagessieger"})
        ASSERT_TRUE(query.exec(
            QStringLiteral("CREATE TABLE \"%1\" (x INTEGER)").arg(QString::fromLatin1(table))));
    // Runs the set-up and the pending events before it returns, so the checks below see the
    // finished window.
    openWindow();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();

    const QList<QAction *> seasons = window->seasonMenu()->entries();
    // A season is stored under its first year, and the caption adds the last two digits of the
    // next: 2003 becomes 2003/04.
    EXPECT_EQ(captions(seasons),
              QStringList({QStringLiteral("2003/04"), QStringLiteral("2004/05")}));
    // Comparing the whole list proves two things: 2003 is ticked and 2004 is not.
    EXPECT_EQ(checked(seasons), QStringList({QStringLiteral("2003/04")}));
    EXPECT_EQ(window->currentSeason(), QStringLiteral("2003"));
    EXPECT_EQ(plainCaption(window->menus().statistik1->title()),
              QStringLiteral("Statistik 2003/04"));
    EXPECT_EQ(action("Berechnung1")->text(), CalculationCaption(*window->seasonModel()));

    // Players by first name, then surname.
    EXPECT_EQ(captions(window->playerMenu()->entries()),
              QStringList({QStringLiteral("Anna Berg"), QStringLiteral("Jürgen Groß"),
                           QStringLiteral("Uwe Lange"), QStringLiteral("Zoe Ziegler")}));
    EXPECT_EQ(window->playerCount(), 4);
    // With four players in the league the slot count is 5, one more than the player count. Code
    // that uses one for the other is off by one.
    EXPECT_EQ(window->playerSlotCount(), 5);

    EXPECT_EQ(shownPage(), QStringLiteral("tsStart"));
    // No view has been picked yet, so neither statistics menu may carry a tick.
    EXPECT_TRUE(checked(window->menus().statistik1->actions()).isEmpty());
    EXPECT_TRUE(checked(window->menus().statistik2->actions()).isEmpty());
    // visible() asks isVisibleTo the window, so a control counts as hidden if it, or a parent
    // between it and the window, is hidden.
    for (const char *hidden : {"lbSaison", "Bt_Grafik", "bt_Abstand", "bt_Drucken", "Label3",
                               "Warten_ProgressBar", "bt_Import", "edSaisonImport"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    EXPECT_TRUE(text("lbinfo").isEmpty());
    // A menu's place in the bar is shown or hidden through its menuAction. The QMenu's own
    // visibility would only tell whether it is popped open.
    EXPECT_FALSE(window->menus().extras->menuAction()->isVisible());

    // The window takes the screen's free area, and no more.
    const QRect available = window->screen()->availableGeometry();
    // frameGeometry includes the title bar and borders. Only the size is compared, not the
    // position.
    EXPECT_EQ(window->frameGeometry().size(), available.size());
}

TEST_F(StartupTest, MenuBarAndPagesAreComplete)
{
    addTwoSeasons(league);
    openWindow();
    QStringList bar;
    // Hidden menus are skipped, which is why Extras is missing from the expected list: the window
    // was opened without the import switch.
    for (QAction *menu : window->menuBar()->actions()) {
        if (menu->isVisible())
            bar << plainCaption(menu->text());
    }
    // The fourth caption depends on the data. It names the loaded season, here 2003 as the lower
    // of the two added.
    EXPECT_EQ(bar, QStringList({QStringLiteral("Datei"), QStringLiteral("Spieler"),
                                QStringLiteral("Saison"), QStringLiteral("Statistik 2003/04"),
                                QStringLiteral("Statistik"), QStringLiteral("Sieger"),
                                QStringLiteral("Pokal"), QStringLiteral("MSTGB"),
                                QStringLiteral("Hilfe")}));
    // The separators are part of the expected list, so an entry that slips into a neighbouring
    // group fails as well.
    EXPECT_EQ(captions(window->menus().datei->actions()),
              QStringList({QStringLiteral("Startseite"), QStringLiteral("-"),
                           QStringLiteral("Liga öffnen…"), QStringLiteral("Zuletzt geöffnet"),
                           QStringLiteral("Als Webseite exportieren…"),
                           QStringLiteral("Alte Datenbank übernehmen…"), QStringLiteral("-"),
                           QStringLiteral("Beenden")}));
    EXPECT_EQ(captions(window->menus().statistik1->actions()),
              QStringList({QStringLiteral("Tagespunkte"), QStringLiteral("Tagespunkte Platzierung"),
                           QStringLiteral("Punkte"), QStringLiteral("Punkte Platzierung"),
                           QStringLiteral("Durchschnitt"), QStringLiteral("Abstand"),
                           QStringLiteral("Rückrunde"), QStringLiteral("Rückrunde Platz"),
                           QStringLiteral("Tagessieger / letzter"), QStringLiteral("Zahlenwerte"),
                           QStringLiteral("-"), QStringLiteral("Saisonverlauf")}));
    EXPECT_EQ(
        captions(window->menus().statistik2->actions()),
        QStringList({QStringLiteral("Gesamtpunkte"), QStringLiteral("Abstand"), QStringLiteral("-"),
                     QStringLiteral("Tagessiege"), QStringLiteral("Tagesletzte"),
                     QStringLiteral("Tabellenführer"), QStringLiteral("Tabellenletzter"),
                     QStringLiteral("Zahlemann"), QStringLiteral("-"),
                     QStringLiteral("Zahlenwerte"), QStringLiteral("Schnapszahlen"),
                     QStringLiteral("Endstände"), QStringLiteral("-"), QStringLiteral("Serien"),
                     QStringLiteral("Bilanz"), QStringLiteral("Duell"), QStringLiteral("-"),
                     QStringLiteral("weitere folgen noch")}));
    EXPECT_EQ(captions(window->menus().sieger->actions()),
              QStringList({QStringLiteral("Ahnengallerie"), QStringLiteral("Weltherrschaft")}));
    // The number of entries and the last caption stand in for the full list: nine entries ending
    // with paragraph 9.
    EXPECT_EQ(captions(window->menus().mstgb->actions()).size(), 9);
    EXPECT_EQ(captions(window->menus().mstgb->actions()).last(), QStringLiteral("§ 9 MSTGB"));
    EXPECT_EQ(captions(window->menus().hilfe->actions()), QStringList({QStringLiteral("Über")}));

    // The start page is shown; the views' pages are made when first picked (RegistryTest).
    EXPECT_EQ(shownPage(), QStringLiteral("tsStart"));
}

// The start page places its hidden label and league buttons only when they are shown, so a
// resize while they were hidden must not leave them where they were.
TEST(StartPageTest, HiddenChildrenArePlacedWhenShown)
{
    app::StartPage page;
    page.resize(1300, 900);
    page.show();
    auto *beta = page.findChild<QLabel *>(QStringLiteral("Label3"));
    ASSERT_NE(beta, nullptr);
    auto *actions = page.findChild<QWidget *>(QStringLiteral("Pn_Liga"));
    ASSERT_NE(actions, nullptr);

    // The first size is the one the page already has, so showing without any change of size is
    // covered. The second is wider and lower, so a position left over from the first pass would be
    // wrong in x for both children and in y for the buttons.
    for (const QSize size : {QSize(1300, 900), QSize(1500, 700)}) {
        // The page is resized while hidden, and both children are still hidden when it comes back.
        // They have to find their place when they are switched on, not during the resize.
        page.hide();
        page.resize(size);
        page.show();
        page.setBetaShown(true);
        page.setLeagueActionsShown(true);
        // The label keeps its width of 1134 and is centred: (1300 - 1134) / 2 = 83 for the first
        // size and 183 for the second. Its top stays at 495 whatever the height.
        EXPECT_EQ(beta->geometry().topLeft(), QPoint((size.width() - 1134) / 2, 495));
        EXPECT_EQ(beta->width(), 1134);
        EXPECT_GT(beta->height(), 0);
        // The centre belongs at half the width and three quarters of the height: (650, 675) for
        // 1300 by 900, (750, 525) for 1500 by 700. QRect::center rounds to whole pixels, hence the
        // tolerance of one.
        EXPECT_NEAR(actions->geometry().center().x(), size.width() / 2, 1);
        EXPECT_NEAR(actions->geometry().center().y(), size.height() * 3 / 4, 1);
        // Hides both again, so the next pass also starts with hidden children.
        page.setBetaShown(false);
        page.setLeagueActionsShown(false);
    }
}

// The second year is 2000, whose last two digits are 0. The caption has to pad them to "00" and
// not end in "/0" or "/100".
TEST_F(StartupTest, YearBeforeTheCenturyIsCaptionedWithTwoDigits)
{
    league.addSeason(1999, {{QStringLiteral("Anna Berg"), pointsOf(1)}});
    openWindow();
    EXPECT_EQ(captions(window->seasonMenu()->entries()), QStringList({QStringLiteral("1999/00")}));
}

TEST_F(StartupTest, MissingDatabaseIsReportedAndTheWindowStays)
{
    window = nullptr;
    // Builds the options by hand because openWindow would pass the fixture's own database. The
    // path leads into a folder this test does not create.
    const QStringList args = {QStringLiteral("orbisk"), QStringLiteral("--database"),
                              league.path() + QStringLiteral("/nowhere/orbisk.db")};
    window = std::make_unique<app::MainWindow>(app::StartOptions::fromArguments(args));
    // Has to be set before the window is shown and set up, as the missing file is reported then.
    // Unlike the handler in openWindow it records messages of any kind as errors, so a second
    // message of another kind would break the count below.
    window->setMessageHandler(
        [this](app::MainWindow::MessageKind, const QString &text) { errors << text; });
    window->show();
    window->firstShowSetup();
    // Stops the test here if the count is wrong, since errors[0] is read next.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("nicht gefunden"))) << errors[0].toStdString();
    // How to get a league, in the message itself rather than behind its details.
    EXPECT_FALSE(errors[0].contains(QLatin1Char('\n')));
    for (const char *way : {"orbisk --league", "orbisk-cli demo", "orbisk-cli init"})
        EXPECT_TRUE(errors[0].contains(QString::fromLatin1(way))) << way;
    EXPECT_TRUE(window->seasonMenu()->entries().isEmpty());

    // The views have nothing to show and say so.
    for (const char *entry : {"Menu_Punkte", "Menu_Gesamtpunkte", "Berechnung1"}) {
        // Cleared before each pick, so the count of one belongs to this entry alone.
        errors.clear();
        pick(entry);
        ASSERT_EQ(errors.size(), 1) << entry;
        EXPECT_TRUE(errors[0].contains(QStringLiteral("keine Liga"))) << errors[0].toStdString();
    }
    EXPECT_EQ(shownPage(), QStringLiteral("tsStart"));
    // Qt toggles a checkable action as it is triggered. A pick that could show nothing must
    // therefore have its tick taken back, or the menu would claim a view that is not on screen.
    EXPECT_FALSE(action("Menu_Punkte")->isChecked());
}

// No season is added before openWindow. In contrast to the missing file above, nothing may reach
// the error list here; a label on the start page does the explaining.
TEST_F(StartupTest, DatabaseWithoutSeasonsSaysSo)
{
    // Not as an error naming tables: the start page says how a season comes in.
    openWindow();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shownPage(), QStringLiteral("tsStart"));
    EXPECT_TRUE(visible("lb_KeineSaison"));
    EXPECT_TRUE(text("lb_KeineSaison").contains(QStringLiteral("keine Saison")));
}

TEST_F(StartupTest, MorePlayersThanTheLimitStopTheSetUp)
{
    // The season brings in one player and the loop adds kMaxPlayers more, so the league ends up
    // exactly one above the limit.
    league.addSeason(2003, {{QStringLiteral("Anna Berg"), pointsOf(1)}});
    for (int i = 0; i < kMaxPlayers; ++i)
        league.store().AddPlayer(QStringLiteral("Spieler Nummer%1").arg(i));
    openWindow();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Bereichsfehler"))) << errors[0].toStdString();
    // The message has to name the limit itself, so the user learns how many players are possible.
    EXPECT_TRUE(errors[0].contains(QString::number(kMaxPlayers))) << errors[0].toStdString();
    // Shows where the set-up stops. The player menu already holds every player, one above the
    // limit, while the season menu is still empty and no season model exists. Moving the limit
    // check before or after these steps changes what is asserted here.
    EXPECT_EQ(window->playerMenu()->entries().size(), kMaxPlayers + 1);
    EXPECT_TRUE(window->seasonMenu()->entries().isEmpty());
    EXPECT_EQ(window->seasonModel(), nullptr);
}

// One command line argument and whether it must bring up the import controls.
struct SwitchCase {
    const char *argument;
    bool shown;
};

// WindowFixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class ImportSwitchTest : public WindowFixture, public testing::WithParamInterface<SwitchCase> {};

// The button, the year field and the Extras menu hang on the same switch, so they must appear
// together or stay hidden together.
TEST_P(ImportSwitchTest, ShowsImportControlsAndExtras)
{
    addTwoSeasons(league);
    openWindow({QString::fromLatin1(GetParam().argument)});
    EXPECT_EQ(visible("bt_Import"), GetParam().shown);
    EXPECT_EQ(visible("edSaisonImport"), GetParam().shown);
    EXPECT_EQ(window->menus().extras->menuAction()->isVisible(), GetParam().shown);
    // Checked for the refused arguments too: the field holds 2003 whether it is shown or not.
    EXPECT_EQ(child<QLineEdit>("edSaisonImport")->text(), QStringLiteral("2003"));
}

// A dash, a slash or two dashes may introduce the word, and case does not matter. The bare word
// and the longer "-imports" must not switch anything on, so a match on part of the argument would
// fail here.
INSTANTIATE_TEST_SUITE_P(Arguments, ImportSwitchTest,
                         testing::Values(SwitchCase{"-import", true}, SwitchCase{"/IMPORT", true},
                                         SwitchCase{"-Import", true}, SwitchCase{"/import", true},
                                         SwitchCase{"import", false}, SwitchCase{"--import", true},
                                         SwitchCase{"-imports", false}));
