// The player page filled from the core's player page view.
#include "PagesFixture.h"
#include "TestLeague.h"
#include "calc/Calculation.h"
#include "pages/PlayerPage.h"
#include "player/PlayerPageView.h"
#include "widgets/PictureBox.h"

#include <QLabel>
#include <QScrollArea>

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
    View view(int nr) { return BuildPlayerPageView(league.store(), nr, league.path(), {150, -20}); }

    TestLeague league;
    std::vector<int> years;
    app::PlayerPage page;
};

} // namespace

TEST_F(PlayerPageWidget, ShowsTheViewsLabelsLinesAndPictures)
{
    const int anna = league.store().FindOrAddPlayer(QStringLiteral("Anna Berg"));
    page.setContent(view(anna), league.path());
    const std::pair<const char *, const char *> labels[] = {
        {"lb_spielername", "Anna Berg"},
        {"lbPlatz", " 1"},
        {"lbPlatzvon", "(von 02)"},
        {"lbPunktzahl", "  550"},
        {"lbTagessiege", " 11"},
        {"lbTagessiegeVon", "(von 341)"}, // 10 × 34 + the newest season's 1
        {"lbSpielerBestwertVon", "(Rekord: 150)"},
        {"lbSpielerbadwertVon", "(Rekord: -20)"},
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
    EXPECT_EQ(row[0]->geometry().topLeft(), QPoint(100, 170));
    EXPECT_EQ(page.seasonRow(11)[1]->text(), QStringLiteral("  50"));
    EXPECT_EQ(page.seasonRow(11)[0]->y(), 350);
    // Two seasons beyond the tenth: 60 pixels more than the scroll box minus 4.
    EXPECT_EQ(page.seasonPanel()->height(), page.seasonScrollBox()->height() - 4 + 60);

    EXPECT_EQ(shownFile(page.photo()), QStringLiteral("Anna Berg.jpg"));
    EXPECT_EQ(shownFile(page.arrow()), QStringLiteral("punkt.jpg"));
    EXPECT_EQ(page.arrow()->toolTip(), QStringLiteral("von Platz  1"));
}

TEST_F(PlayerPageWidget, MissingPicturesLeaveTheirPlacesEmpty)
{
    const int uwe = league.store().FindOrAddPlayer(QStringLiteral("Uwe Lange"));
    // Neither his photo nor the league's own picture: the photo stays empty.
    page.setContent(view(uwe), league.path());
    EXPECT_TRUE(page.photo()->picture().isNull());
    EXPECT_EQ(page.label(QStringLiteral("lb_spielername"))->text(), QStringLiteral("Uwe Lange"));
    writePicture(league.path(), "bilder/spieler/orbisk.jpg");
    page.setContent(view(uwe), league.path());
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
