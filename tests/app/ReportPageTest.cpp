// The window's "Spieltagsbericht": the sheet of the selected season, its match-day box, "Text
// kopieren" and the picture.
#include "WindowFixture.h"

#include "pages/ReportPage.h"
#include "report/ReportWords.h"

#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>

namespace orbisk::test {
namespace {

class ReportPageTest : public WindowFixture {
protected:
    app::ReportPage *reportPage() const
    {
        return qobject_cast<app::ReportPage *>(
            window->viewPage(QStringLiteral("spieltagsbericht")));
    }
};

TEST_F(ReportPageTest, ShowsTheSelectedSeasonsNewestDayAndAnyOther)
{
    addTwoSeasons(league);
    openWindow();
    // In the Saison menu, above the seasons.
    auto *menu = window->findChild<QMenu *>(QStringLiteral("Saison1"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().front()->objectName(), QStringLiteral("Menu_Spieltagsbericht"));

    pickSeason(2004);
    pick("Menu_Spieltagsbericht");
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shownPage(), QStringLiteral("tsSpieltagsbericht"));
    app::ReportPage *page = reportPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->matchdayBox()->count(), 17);
    EXPECT_EQ(page->shownMatchday(), 17);
    EXPECT_TRUE(page->reportText().startsWith(QStringLiteral("Spieltag 17 · Saison 2004/05")));

    // Another day from the box.
    page->matchdayBox()->setCurrentIndex(2);
    emit page->matchdayBox()->activated(2);
    EXPECT_EQ(page->shownMatchday(), 3);
    EXPECT_TRUE(page->reportText().startsWith(QStringLiteral("Spieltag 3 ")));
    EXPECT_EQ(page->content().label(QStringLiteral("lbSpieltag")),
              QStringLiteral("Spieltag 3 · Saison 2004/05"));

    // "Text kopieren" puts the chat text on the clipboard.
    QTest::mouseClick(page->copyButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), page->reportText());
    EXPECT_LE(CharacterCount(page->reportText()), 1500);

    // The picture as "Als Bild speichern…" writes it.
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("bericht.png"));
    page->saveSheet(png);
    QImage image;
    ASSERT_TRUE(image.load(png));
    EXPECT_EQ(image.width(), 1080);

    // Another season: the page follows it and its own days.
    pickSeason(2003);
    EXPECT_EQ(shownPage(), QStringLiteral("tsSpieltagsbericht"));
    EXPECT_EQ(page->matchdayBox()->count(), 34);
    EXPECT_EQ(page->shownMatchday(), 34);
}

} // namespace
} // namespace orbisk::test
