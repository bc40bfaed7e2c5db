// The player page filled from the core's player page view.
#include "PagesFixture.h"
#include "TestLeague.h"
#include "calc/Calculation.h"
#include "pages/PlayerPage.h"
#include "player/PlayerPageView.h"
#include "widgets/PictureBox.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using namespace orbisk;
using namespace orbisk::test;

namespace {

std::vector<int> every(int points, int days)
{
    return std::vector<int>(static_cast<std::size_t>(days), points);
}

// Twelve one-day seasons; Anna plays all but 2005, Uwe all of them.
class PlayerPageWidget : public testing::Test {
protected:
    void SetUp() override
    {
        for (int year = 2000; year <= 2011; ++year) {
            std::vector<Row> rows{{QStringLiteral("Uwe Lange"), every(40, 1)}};
            if (year != 2005)
                rows.push_back({QStringLiteral("Anna Berg"), every(50, 1)});
            league.addSeason(year, rows);
            years.push_back(year);
        }
        RunAllCalculations(league.store());
        writePicture(league.path(), "Bilder/Spieler/Anna Berg.jpg");
        writePicture(league.path(), "bilder/misc/punkt.jpg");
        page.resize(1102, 800);
        page.show(); // a hidden page gets its resize events when it is shown
        page.createSeasonRows(years);
    }
    // The page filled as the window fills it for a pick of the player.
    void show(int nr)
    {
        const PlayerNames names = league.store().PlayerDisplayNames();
        ViewContext context{league.store(), names};
        context.player = nr;
        context.leagueDir = league.path();
        page.fill(context);
    }

    TestLeague league;
    std::vector<int> years;
    StubHost host;
    app::PlayerPage page{viewNamed("spieler"), host};
};

} // namespace

TEST_F(PlayerPageWidget, ShowsTheViewsLabelsLinesAndPictures)
{
    const int anna = league.store().FindOrAddPlayer(QStringLiteral("Anna Berg"));
    show(anna);
    const std::pair<const char *, const char *> labels[] = {
        {"lb_spielername", "Anna Berg"},
        {"lbPlatz", " 1"},
        {"lbPlatzvon", "(von 02)"},
        {"lbPunktzahl", "  550"},
        {"lbTagessiege", " 11"},
        {"lbTagessiegeVon", "(von 341)"}, // 10 × 34 + the newest season's 1
        // The league's own records: 50 and 40 are its best and worst scores.
        {"lbSpielerBestwertVon", "(Rekord:  50)"},
        {"lbSpielerbadwertVon", "(Rekord:  40)"},
    };
    for (const auto &[name, text] : labels) {
        SCOPED_TRACE(name);
        ASSERT_NE(page.label(QLatin1String(name)), nullptr);
        EXPECT_EQ(page.label(QLatin1String(name))->text(), QString::fromUtf8(text));
    }
    ASSERT_EQ(page.seasonRowCount(), 12);
    // Row 5 is 2005, which she sat out; its first label is named by the year.
    const auto &row = page.seasonRow(5);
    EXPECT_EQ(row[0]->objectName(), QStringLiteral("lbsaison2005"));
    EXPECT_EQ(row[5]->objectName(), QStringLiteral("lbsaisongpunkte2005"));
    EXPECT_EQ(row[0]->text(), QStringLiteral("Saison 2005/06:"));
    EXPECT_EQ(row[1]->text(), QStringLiteral(" --- "));
    EXPECT_EQ(row[0]->geometry().topLeft(), QPoint(10, 160));
    EXPECT_EQ(page.seasonRow(11)[1]->text(), QStringLiteral("  50"));
    EXPECT_EQ(page.seasonRow(11)[0]->y(), 340);
    // The seasons take the room their rows need, and the counters follow right below them.
    EXPECT_FALSE(page.layout().sideBySide);
    EXPECT_EQ(page.seasonPanel()->height(), 10 + 11 * 30 + 23 + 4);
    EXPECT_EQ(page.seasonScrollBox()->height(), page.seasonPanel()->height());
    EXPECT_EQ(page.counterBox()->y(), page.seasonScrollBox()->geometry().bottom() + 1);

    EXPECT_EQ(shownFile(page.photo()), QStringLiteral("Anna Berg.jpg"));
    EXPECT_EQ(shownFile(page.arrow()), QStringLiteral("punkt.jpg"));
    EXPECT_EQ(page.arrow()->toolTip(), QStringLiteral("von Platz  1"));
}

TEST_F(PlayerPageWidget, MissingPicturesLeaveTheirPlacesEmpty)
{
    const int uwe = league.store().FindOrAddPlayer(QStringLiteral("Uwe Lange"));
    // Neither his photo nor the league's own picture: the photo stays empty.
    show(uwe);
    EXPECT_TRUE(page.photo()->picture().isNull());
    EXPECT_EQ(page.label(QStringLiteral("lb_spielername"))->text(), QStringLiteral("Uwe Lange"));
    writePicture(league.path(), "bilder/spieler/orbisk.jpg");
    show(uwe);
    EXPECT_EQ(shownFile(page.photo()), QStringLiteral("orbisk.jpg"));
}

TEST_F(PlayerPageWidget, WidePagesGiveThePhotoTheRest)
{
    QWidget *right = page.findChild<QWidget *>(QStringLiteral("Pn_Spieler_rechts"));
    ASSERT_NE(right, nullptr);
    page.resize(1300, 800);
    EXPECT_EQ(page.photo()->width(), 1300 - 709);
    EXPECT_EQ(right->x(), 1300 - 709 + 1);
    // 909 pixels and less: the widths stay as they were.
    page.resize(900, 800);
    EXPECT_EQ(page.photo()->width(), 1300 - 709);
    EXPECT_EQ(right->x(), 1300 - 709 + 1);
}

namespace {

// Whether `widget` lies wholly inside `page` and is not hidden behind a scroll box's edge.
bool wholeOnPage(const QWidget *widget, const QWidget *page)
{
    const QRect onPage(widget->mapTo(page, QPoint(0, 0)), widget->size());
    if (!page->rect().contains(onPage))
        return false;
    for (const QWidget *up = widget->parentWidget(); up && up != page; up = up->parentWidget()) {
        const QRect shown(widget->mapTo(up, QPoint(0, 0)), widget->size());
        if (!up->rect().contains(shown))
            return false;
    }
    return true;
}

} // namespace

// The page as the window shows it at 1366 × 768 and 1920 × 1080: every season and every counter
// in sight without scrolling, up to 25 seasons; each player starts at the top.
TEST(PlayerPageLayout, EverythingInSightAtTheUsualScreenSizes)
{
    const struct {
        QSize page;
        int seasons;
    } cases[] = {
        {{1366, 641}, 3},  {{1366, 641}, 12}, {{1366, 641}, 25},
        {{1920, 953}, 25}, {{1102, 800}, 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1×%2, %3 seasons")
                         .arg(c.page.width())
                         .arg(c.page.height())
                         .arg(c.seasons)
                         .toStdString());
        StubHost host;
        app::PlayerPage page{viewNamed("spieler"), host};
        page.resize(c.page);
        page.show();
        std::vector<int> years;
        for (int k = 0; k < c.seasons; ++k)
            years.push_back(2000 + k);
        page.createSeasonRows(years);
        QApplication::processEvents();
        for (int k = 0; k < c.seasons; ++k) {
            for (QLabel *label : page.seasonRow(k))
                EXPECT_TRUE(wholeOnPage(label, &page)) << "season row " << k;
        }
        for (const char *name : {"lbTagessiege", "lbSchnapszahl", "lbzahlenderPlatzVon"})
            EXPECT_TRUE(wholeOnPage(page.label(QLatin1String(name)), &page)) << name;
        EXPECT_GE(page.layout().rowPitch, 20);
        // A photo remains.
        EXPECT_GT(page.photo()->width(), 100);
    }
}

TEST_F(PlayerPageWidget, EachPlayerStartsAtTheTop)
{
    // A low page, so that the seasons scroll.
    page.resize(1000, 300);
    const int anna = league.store().FindOrAddPlayer(QStringLiteral("Anna Berg"));
    const int uwe = league.store().FindOrAddPlayer(QStringLiteral("Uwe Lange"));
    show(anna);
    QScrollBar *bar = page.seasonScrollBox()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    show(uwe);
    EXPECT_EQ(bar->value(), 0);
}
