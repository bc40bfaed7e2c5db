// The gallery, Weltherrschaft, trophy and rulebook pages and the about box on their own.
#include "PagesFixture.h"
#include "TestLeague.h"
#include "calc/Calculation.h"
#include "league/HonoursSettings.h"
#include "pages/AboutBox.h"
#include "pages/RulebookPage.h"
#include "pages/TrophyPage.h"
#include "pages/WeltherrschaftPage.h"
#include "pages/WinnersGalleryPage.h"
#include "widgets/MousePanel.h"
#include "widgets/PictureBox.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orbisk;
using namespace orbisk::test;

namespace {

// Seasons 2003 … 2006: 2003 Jorvo Morek's, 2004 nobody's, 2005 Brenn Tanil's, 2006 Anna Berg's.
class WeltherrschaftWidget : public testing::Test {
protected:
    // Builds a league of four equal seasons and gives three of them a holder. 2004 gets none on
    // purpose, so the tests can check that such a season has no panel.
    void SetUp() override
    {
        for (int year = 2003; year <= 2006; ++year)
            league.addSeason(year, {{QStringLiteral("Jorvo Morek"), {50}},
                                    {QStringLiteral("Brenn Tanil"), {40}},
                                    {QStringLiteral("Anna Berg"), {30}}});
        TDatenmodul1 &store = league.store();
        store.StoreWeltherrschaft(QStringLiteral("2003"),
                                  store.FindOrAddPlayer(QStringLiteral("Jorvo Morek")));
        store.StoreWeltherrschaft(QStringLiteral("2005"),
                                  store.FindOrAddPlayer(QStringLiteral("Brenn Tanil")));
        store.StoreWeltherrschaft(QStringLiteral("2006"),
                                  store.FindOrAddPlayer(QStringLiteral("Anna Berg")));
        // The pictures are chosen per case: 2003 and 2005 have one of their own, 2006 has none,
        // and Engel and Teufel are the resting pictures of the left and the right side. They have
        // to exist before the content is built below.
        for (const char *file : {"Bilder/WH2003.jpg", "Bilder/WH2005.jpg", "Bilder/WH_Engel.jpg",
                                 "Bilder/WH_Teufel.jpg"})
            writePicture(league.path(), file);
        // The width is fixed because the geometry checks depend on it.
        page.resize(1134, 700);
        page.show();
        page.showWeltherrschaft(BuildWeltherrschaftContent(store, league.path(), HonoursSettings()),
                                league.path());
    }
    // Both helpers reduce an image to the file name it shows, which is empty when it shows no
    // picture.
    QString left() const { return shownFile(page.firstImage()); }
    QString right() const { return shownFile(page.secondImage()); }

    // The order matters: the page receives the host and is declared last, so it is destroyed
    // before the host and the league.
    TestLeague league;
    StubHost host;
    app::WeltherrschaftPage page{viewNamed("weltherrschaft"), host};
};

} // namespace

TEST_F(WeltherrschaftWidget, PanelsAndTheResizeRule)
{
    ASSERT_NE(page.seasonPanel(2003), nullptr);
    // 2004 was played but has no holder, so no panel is made for it and the lookup gives null.
    EXPECT_EQ(page.seasonPanel(2004), nullptr);
    EXPECT_EQ(page.seasonPanel(2005)->geometry(), QRect(17, 170, 300, 35));
    EXPECT_EQ(page.seasonPanel(2003)->text(), QStringLiteral("2003/04   Jorvo Morek"));
    // At a page width of 1134 each picture gets 400, and the middle panel begins at 401, just
    // right of the first picture.
    EXPECT_EQ(page.firstImage()->width(), 400);
    EXPECT_EQ(page.secondImage()->width(), 400);
    EXPECT_EQ(page.middlePanel()->x(), 401);
    // At start: no picture on the left, the resting picture on the right.
    EXPECT_EQ(left(), QString());
    EXPECT_EQ(right(), QStringLiteral("WH_Teufel.jpg"));
}

TEST_F(WeltherrschaftWidget, PointingAtAContendersPanel)
{
    // Pointing at the first contender's season shows its picture on the left and hides the right
    // image, so one image is visible while the pointer rests there.
    pointerEnters(page.seasonPanel(2003));
    EXPECT_TRUE(page.secondImage()->isHidden());
    EXPECT_EQ(left(), QStringLiteral("WH2003.jpg"));
    EXPECT_EQ(page.side(), WeltherrschaftSide::First);
    // Leaving brings both images back. The left side now has its resting picture, unlike at the
    // start, where it was empty until a contender had been pointed at.
    pointerLeaves(page.seasonPanel(2003));
    EXPECT_EQ(left(), QStringLiteral("WH_Engel.jpg"));
    EXPECT_FALSE(page.firstImage()->isHidden());
    EXPECT_FALSE(page.secondImage()->isHidden());

    // The second contender mirrors this: the picture appears on the right and the left image is
    // hidden.
    pointerEnters(page.seasonPanel(2005));
    EXPECT_TRUE(page.firstImage()->isHidden());
    EXPECT_EQ(right(), QStringLiteral("WH2005.jpg"));
    pointerLeaves(page.seasonPanel(2005));
    EXPECT_EQ(right(), QStringLiteral("WH_Teufel.jpg"));
    EXPECT_FALSE(page.firstImage()->isHidden());
}

TEST_F(WeltherrschaftWidget, NeitherContendersPanel)
{
    // The file is removed before the content is built again. The second showWeltherrschaft also
    // gives the page a fresh state, with no contender pointed at yet.
    QFile::remove(QDir(league.path()).filePath(QStringLiteral("Bilder/WH_Teufel.jpg")));
    page.showWeltherrschaft(
        BuildWeltherrschaftContent(league.store(), league.path(), HonoursSettings()),
        league.path());
    // 2006 belongs to neither contender, so both images stay visible and no side is chosen.
    pointerEnters(page.seasonPanel(2006));
    EXPECT_FALSE(page.firstImage()->isHidden());
    EXPECT_FALSE(page.secondImage()->isHidden());
    EXPECT_EQ(page.side(), WeltherrschaftSide::None);
    // No contender pointed at before: the right side gets its resting picture, which is
    // missing now; the page goes on with that side empty.
    writePicture(league.path(), "Bilder/x.jpg");
    pointerLeaves(page.seasonPanel(2006));
    EXPECT_EQ(right(), QString());
    EXPECT_FALSE(page.secondImage()->isHidden());
}

TEST(MousePanel, WithoutReceiversEnteringAndLeavingDoNothing)
{
    app::MousePanel panel;
    app::MouseImage image;
    // The spy counts the panel's enter signal. Nothing is connected to the image, so its two calls
    // merely have to run through.
    QSignalSpy entered(&panel, &app::MousePanel::mouseEnter);
    pointerEnters(&panel);
    pointerLeaves(&panel);
    pointerEnters(&image);
    pointerLeaves(&image);
    ASSERT_EQ(entered.count(), 1);
    // The signal carries the widget that was entered, so one slot can serve several panels and
    // still tell them apart.
    EXPECT_EQ(entered.front().front().value<QWidget *>(), &panel);
}

TEST(TrophyWidget, ThumbnailsStayLargeNamesShowTheirPeople)
{
    QTemporaryDir dir;
    // PokalZeichnung2 gets no file on purpose: its thumbnail is still made, and the end of the
    // test uses it as the missing picture.
    for (const char *file : {"bilder/Pokal/Pokal1.jpg", "bilder/Pokal/Pokal2.jpg",
                             "bilder/Pokal/Pokal3.jpg", "bilder/Pokal/PokalZeichnung1.jpg",
                             "bilder/spieler/Uwe Lange.jpg", "bilder/spieler/Eva Voß.jpg"})
        writePicture(dir.path(), file);
    HonoursSettings settings;
    // Six places, of which 0 and 2 are filled. The test needs both: label 0 reacts to the pointer,
    // label 2 does not, although a picture of that person exists.
    settings.trophyPeople = {QStringLiteral("Uwe Lange"),
                             QString(),
                             QStringLiteral("Eva Voß"),
                             QString(),
                             QString(),
                             QString()};
    StubHost host;
    app::TrophyPage page{viewNamed("pokal"), host};
    page.resize(1100, 700);
    page.showTrophies(BuildTrophyContent(dir.path(), settings), dir.path());
    // A function rather than a value, because the shown picture has to be read again after each
    // pointer event.
    const auto large = [&page] { return shownFile(page.largePicture()); };
    EXPECT_EQ(large(), QStringLiteral("Pokal1.jpg"));
    ASSERT_NE(page.thumbnail(QStringLiteral("Pokal3")), nullptr);
    EXPECT_EQ(page.thumbnail(QStringLiteral("Pokal3"))->geometry(), QRect(170, 5, 70, 70));
    // Inside the group's frame, below its title.
    QWidget *drawing = page.thumbnail(QStringLiteral("PokalZeichnung2"));
    EXPECT_EQ(drawing->geometry(), QRect(445, 30, 35, 35));
    // The geometry is relative to the parent, in the same coordinates as the parent's
    // contentsRect, so the two can be compared directly.
    EXPECT_TRUE(drawing->parentWidget()->contentsRect().contains(drawing->geometry()));

    // A thumbnail's picture stays after the pointer has gone, while a name shows its person just
    // as long as the pointer is on it and then returns to the last trophy.
    pointerEnters(page.thumbnail(QStringLiteral("Pokal3")));
    pointerLeaves(page.thumbnail(QStringLiteral("Pokal3")));
    EXPECT_EQ(large(), QStringLiteral("Pokal3.jpg"));
    pointerEnters(page.nameLabel(0));
    EXPECT_EQ(large(), QStringLiteral("Uwe Lange.jpg"));
    pointerLeaves(page.nameLabel(0));
    EXPECT_EQ(large(), QStringLiteral("Pokal3.jpg"));
    // "Fertigung:" does not react.
    EXPECT_EQ(page.nameLabel(2)->text(), QStringLiteral("Eva Voß"));
    pointerEnters(page.nameLabel(2));
    EXPECT_EQ(large(), QStringLiteral("Pokal3.jpg"));

    // Opening the page anew: Pokal2 stays large until a name is left, which shows Pokal1.
    pointerEnters(page.thumbnail(QStringLiteral("Pokal2")));
    page.resetShownTrophy();
    // The remembered trophy and the displayed picture differ from here on: the reset changes the
    // first and leaves the second until something redraws it.
    EXPECT_EQ(page.shownTrophy(), QStringLiteral("Pokal1"));
    EXPECT_EQ(large(), QStringLiteral("Pokal2.jpg"));
    pointerEnters(page.nameLabel(0));
    pointerLeaves(page.nameLabel(0));
    EXPECT_EQ(large(), QStringLiteral("Pokal1.jpg"));
    // A thumbnail whose picture is missing empties the large picture and goes on.
    pointerEnters(page.thumbnail(QStringLiteral("PokalZeichnung2")));
    EXPECT_EQ(large(), QString());

    QSignalSpy gallery(&page, &app::TrophyPage::galleryRequested);
    // The button is looked up by its object name, so renaming it in the page breaks this line.
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("TntButton1")), Qt::LeftButton);
    EXPECT_EQ(gallery.count(), 1);
}

TEST(AboutBoxWidget, LinkTurnsBoldOnHoverAndOpensTheAddress)
{
    AboutInfo info{QStringLiteral("Orbisk Statistik"), QStringLiteral("1.2.3"),
                   QStringLiteral("Orbisk-Liga"), QStringLiteral("www.example.org/orbisk")};
    app::AboutBox box(info);
    QList<QUrl> opened;
    // Replaces the start of a real browser: the opener records the address and reports failure,
    // which takes the box through its error path.
    box.setUrlOpener([&opened](const QUrl &url) {
        opened << url;
        // Checked inside the opener, because the special cursor is set just for the duration of
        // this call.
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        return false; // the browser cannot be started
    });
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(box.label(QStringLiteral("Version"))->text(), QStringLiteral("Version: 1.2.3"));
    EXPECT_EQ(box.label(QStringLiteral("Copyright"))->text(),
              QStringLiteral("Copyright: Orbisk-Liga"));
    EXPECT_EQ(box.webLink()->text(), QStringLiteral("www.example.org/orbisk"));

    EXPECT_FALSE(box.webLink()->font().bold());
    pointerEnters(box.webLink());
    EXPECT_TRUE(box.webLink()->font().bold());
    pointerLeaves(box.webLink());
    EXPECT_FALSE(box.webLink()->font().bold());

    box.show();
    QTest::mouseClick(box.webLink(), Qt::LeftButton);
    // An ASSERT, since front() on an empty list is undefined.
    ASSERT_EQ(opened.size(), 1);
    // The label shows the address without a scheme, and the box puts http in front before it opens
    // it.
    EXPECT_EQ(opened.front(), QUrl(QStringLiteral("http://www.example.org/orbisk")));
    // The cursor has to be back to normal although the opener returned false, otherwise the whole
    // application would keep it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QTest::mouseClick(box.okButton(), Qt::LeftButton);
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST(RulebookWidget, SubparagraphsStackAndHide)
{
    StubHost host;
    app::RulebookPage page{viewNamed("mstgb"), host};
    // Begins with a paragraph that fills all six places, then goes to a shorter one: leftovers of
    // the first would show up as labels that are not hidden.
    page.showParagraph(3);
    EXPECT_EQ(page.heading()->text(), QStringLiteral("§ 3 MSTGB"));
    EXPECT_FALSE(page.subparagraphLabel(6)->isHidden());
    EXPECT_EQ(page.subparagraphText(6)->x(), 108);
    page.showParagraph(2);
    EXPECT_TRUE(page.subparagraphLabel(6)->isHidden());
    EXPECT_TRUE(page.subparagraphText(6)->isHidden());
    // Label and text of a subparagraph share their y. The fourth sits below the third, whose ten
    // lines are checked last, so a changed text or line height shifts this number.
    EXPECT_EQ(page.subparagraphLabel(4)->y(), 557);
    EXPECT_EQ(page.subparagraphText(4)->geometry(), QRect(100, 557, 1000, 28));
    EXPECT_EQ(page.subparagraphText(3)->toPlainText().split(QLatin1Char('\n')).size(), 10);

    // The button has to lead to the same result as a direct showParagraph call.
    QTest::mouseClick(page.paragraphButton(7), Qt::LeftButton);
    EXPECT_EQ(page.heading()->text(), QStringLiteral("§ 7 MSTGB"));
    // Paragraph 7 has two subparagraphs, so places 3 to 6 are hidden and the second is still
    // visible.
    for (int k = 3; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(page.subparagraphLabel(k)->isHidden());
        EXPECT_TRUE(page.subparagraphText(k)->isHidden());
    }
    EXPECT_FALSE(page.subparagraphText(2)->isHidden());
    // A number without a paragraph falls back to paragraph 1 instead of leaving the page empty or
    // unchanged.
    page.showParagraph(42);
    EXPECT_EQ(page.heading()->text(), QStringLiteral("§ 1 MSTGB"));
    EXPECT_FALSE(page.subparagraphLabel(5)->isHidden());
}

TEST(GalleryWidget, TwoSeasonsARow)
{
    TestLeague league;
    // Four seasons with 34 scores each and a last one with 5. Anna Berg reaches 34 * 40 = 1360
    // points in a long season, Uwe Lange 34 * 30 = 1020, so she wins each of the four.
    for (int year = 2003; year <= 2007; ++year)
        league.addSeason(
            year, {{QStringLiteral("Anna Berg"), std::vector<int>(year == 2007 ? 5 : 34, 40)},
                   {QStringLiteral("Uwe Lange"), std::vector<int>(year == 2007 ? 5 : 34, 30)}});
    // The calculations run before the gallery is built, so that it finds stored winners to show.
    RunAllCalculations(league.store());
    writePicture(league.path(), "Bilder/Sieger2006.jpg");
    StubHost host;
    app::WinnersGalleryPage page{viewNamed("ahnengallerie"), host};
    page.resize(1100, 700);
    page.setGallery(BuildWinnersGallery(league.store(), league.path()), league.path());
    // Four finished seasons at two per row make two rows. The fifth would need a third row, so the
    // height also shows that it was left out.
    EXPECT_EQ(page.galleryPanel()->height(), 2 * app::WinnersGalleryPage::kRowHeight);
    QStringList texts;
    for (const QLabel *label : page.galleryPanel()->findChildren<QLabel *>())
        texts << label->text();
    // One label per won season: four for the name and four for the points.
    EXPECT_EQ(texts.count(QStringLiteral("Anna Berg")), 4);
    EXPECT_EQ(texts.count(QStringLiteral("Punkte: 1360")), 4);
    EXPECT_TRUE(texts.contains(QStringLiteral("2006/07")));
    EXPECT_FALSE(texts.contains(QStringLiteral("2007/08")));
    // 2006 is the fourth season shown, so it stands on the right of the second row. It is also the
    // one season with a picture file.
    const auto *right =
        page.galleryPanel()->findChild<app::PictureBox *>(QStringLiteral("Sieger2006"));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->geometry(), QRect(530, 611 + 30, 440, 400));
    EXPECT_EQ(shownFile(right), QStringLiteral("Sieger2006.jpg"));
}
