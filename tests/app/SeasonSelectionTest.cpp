// The "Saison" menu: loading a season, refilling the ticked view only.
#include "WindowFixture.h"

#include "menus/MainMenus.h"
#include "menus/SeasonMenu.h"
#include "widgets/ChartWidget.h"

#include <QMenu>
#include <QSqlQuery>

using namespace orbisk;
using namespace orbisk::test;
using orbisk::app::plainCaption;

// Switches seasons in an open window and checks which parts follow at once and which wait. The two
// seasons differ in size: 2003 has four players and reaches the second half, 2004 has three
// players and ends at match day 17, so the number of names or chart lines tells which one a page
// shows. A season pick refills the view ticked at that moment. Other views keep their old contents
// until they are picked again, which the spies on filled and filledSeason() make visible.
class SeasonSelectionTest : public WindowFixture {
protected:
    void SetUp() override
    {
        addTwoSeasons(league);
        openWindow();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // rely on an open window without messages.
        ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    }
    // Returns every ticked entry and not just the first, so a tick left on the previous season
    // would show up.
    QStringList tickedSeasons() const
    {
        QStringList list;
        for (const QAction *entry : window->seasonMenu()->entries()) {
            if (entry->isChecked())
                list << entry->text();
        }
        return list;
    }
};

TEST_F(SeasonSelectionTest, RefillsTheTickedViewOnly)
{
    // Both spies exist before the first pick, so the counts below include the first fill of each
    // page.
    QSignalSpy punkte(page(SeasonView::Punkte), &app::SeasonViewPage::filled);
    QSignalSpy tagespunkte(page(SeasonView::Tagespunkte), &app::SeasonViewPage::filled);
    pick("Menu_Tagespunkte");
    pick("Menu_Punkte");
    ASSERT_EQ(punkte.count(), 1);
    ASSERT_EQ(tagespunkte.count(), 1);

    // Punkte was picked last and is the ticked view, so it is the one to be refilled.
    pickSeason(2004);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(window->currentSeason(), QStringLiteral("2004"));
    EXPECT_EQ(tickedSeasons(), QStringList({QStringLiteral("2004/05")}));
    EXPECT_EQ(plainCaption(window->menus().statistik1->title()),
              QStringLiteral("Statistik 2004/05"));
    EXPECT_EQ(text("lbSaison"), QStringLiteral("Saison 2004/05"));
    EXPECT_TRUE(visible("lbSaison"));
    EXPECT_FALSE(visible("Warten_ProgressBar"));

    EXPECT_EQ(punkte.count(), 2);
    EXPECT_EQ(window->filledSeason(QStringLiteral("Menu_Punkte")), QStringLiteral("2004"));
    EXPECT_EQ(shownPage(), QStringLiteral("tsPunkte"));
    // Refilled without sorting: season-table order.
    EXPECT_EQ(names(SeasonView::Punkte),
              QStringList({QStringLiteral("Anna Berg"), QStringLiteral("Uwe Lange"),
                           QStringLiteral("Jürgen Groß")}));
    // The chart is refilled together with the grid: one line for each of the three players of
    // 2004.
    EXPECT_EQ(page(SeasonView::Punkte)->chartWidget()->lineSeries().size(), 3);

    // The other view still shows 2003 until it is picked again.
    EXPECT_EQ(tagespunkte.count(), 1);
    EXPECT_EQ(window->filledSeason(QStringLiteral("Menu_Tagespunkte")), QStringLiteral("2003"));
    EXPECT_EQ(names(SeasonView::Tagespunkte).size(), 4);
    pick("Menu_Tagespunkte");
    // The page was filled for 2003 while 2004 is loaded, so this pick has to fill it again.
    EXPECT_EQ(tagespunkte.count(), 2);
    EXPECT_EQ(names(SeasonView::Tagespunkte).size(), 3);
}

TEST_F(SeasonSelectionTest, OnTheStartPageNothingIsRebuilt)
{
    QSignalSpy punkte(page(SeasonView::Punkte), &app::SeasonViewPage::filled);
    pickSeason(2004);
    EXPECT_EQ(shownPage(), QStringLiteral("tsStart"));
    EXPECT_TRUE(visible("lbSaison"));
    EXPECT_EQ(text("lbSaison"), QStringLiteral("Saison 2004/05"));
    // No view is ticked on the start page, so the season changes without filling one.
    EXPECT_EQ(punkte.count(), 0);
}

TEST_F(SeasonSelectionTest, TheSelectedSeasonReloadsAllTheSame)
{
    QSignalSpy punkte(page(SeasonView::Punkte), &app::SeasonViewPage::filled);
    pick("Menu_Punkte");
    pickSeason(2003);
    // One fill from the menu pick and one from picking the season that was already loaded.
    EXPECT_EQ(punkte.count(), 2);
    EXPECT_EQ(tickedSeasons(), QStringList({QStringLiteral("2003/04")}));
}

TEST_F(SeasonSelectionTest, ClearsTheSelection)
{
    pick("Menu_Punkte");
    clickCell(SeasonView::Punkte, 0, 2);
    ASSERT_FALSE(window->selectedPlayerName().isEmpty());
    pickSeason(2004);
    EXPECT_TRUE(window->selectedPlayerName().isEmpty());
    // Row 0 is the header, so 0 stands for no selected row.
    EXPECT_EQ(window->selectedRow(), 0);
}

TEST_F(SeasonSelectionTest, SecondHalfViewsNeedMatchDay18)
{
    EXPECT_TRUE(action("Menu_Ruckrunde")->isEnabled());
    pickSeason(2004); // up to match day 17
    EXPECT_FALSE(action("Menu_Ruckrunde")->isEnabled());
    EXPECT_FALSE(action("Menu_Ruckrunde_Platz")->isEnabled());
    // Going back has to enable the entries again, not only disable them for a short season.
    pickSeason(2003);
    EXPECT_TRUE(action("Menu_Ruckrunde")->isEnabled());
    EXPECT_TRUE(action("Menu_Ruckrunde_Platz")->isEnabled());
}

TEST_F(SeasonSelectionTest, ChartOfAnotherViewStaysWithItsGrid)
{
    // Punkte filled for 2003, then the season changes twice while Abstand is ticked.
    pick("Menu_Punkte");
    pick("Menu_Abstand");
    pickSeason(2004);
    pickSeason(2003);
    pick("Menu_Punkte");
    // Punkte was not the ticked view while 2004 was loaded, so neither its names nor its chart
    // lines may come from that season: four of each, not three.
    EXPECT_EQ(names(SeasonView::Punkte).size(), 4);
    EXPECT_EQ(page(SeasonView::Punkte)->chartWidget()->lineSeries().size(), 4);
}

TEST_F(SeasonSelectionTest, AVanishedSeasonIsReportedAndNothingHalfLoadedIsShown)
{
    // The table goes away after the window has built its menu, so the entry for 2004 can still be
    // picked.
    QSqlQuery drop(league.store().database());
    // The quotes are needed because a bare 2004 would be read as a number and not as a table name.
    ASSERT_TRUE(drop.exec(QStringLiteral("DROP TABLE \"2004\"")));
    pickSeason(2004);
    ASSERT_EQ(errors.size(), 1);
    // After a failed load the earlier season is not kept either; there is no model until another
    // season loads.
    EXPECT_EQ(window->seasonModel(), nullptr);
    EXPECT_FALSE(visible("Warten_ProgressBar"));
    pick("Menu_Punkte");
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[1].contains(QStringLiteral("keine Saison geladen")));
    // Another season works again.
    pickSeason(2003);
    pick("Menu_Punkte");
    // The list is not emptied in between, so an unchanged 2 means that neither pick reported
    // anything.
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(names(SeasonView::Punkte).size(), 4);
}
