// The all-time "Abstand" page: its grids follow the page height and show their texts whole.
#include "WindowFixture.h"

#include "alltime/AllTimeViews.h"
#include "calc/Calculation.h"
#include "pages/GapGridsPage.h"

#include <QHeaderView>
#include <QScrollBar>

using namespace orbisk;
using namespace orbisk::test;

namespace {

// 33 players: more than 25 rows per grid on a 768-pixel window, 25 on a low one.
class GapGridsPageTest : public WindowFixture {
protected:
    // The season is stored and calculated before the window opens, so the page finds finished
    // all-time results when it is picked. A league or calculation problem stops the test here,
    // before any sizes are compared.
    void SetUp() override
    {
        std::vector<Row> rows;
        for (int i = 1; i <= 33; ++i)
            rows.push_back({QStringLiteral("Spielerin Nummer%1").arg(i), pointsOf(i)});
        league.addSeason(2004, rows);
        RunAllCalculations(league.store());
        openWindow();
        ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    }
    app::GapGridsPage *gapPage() const
    {
        // Null when another kind of page is current. The helpers below dereference the result
        // unchecked, so a test has to assert it once after picking the page.
        return qobject_cast<app::GapGridsPage *>(window->currentPage());
    }
    std::vector<int> rowsPerGrid() const
    {
        std::vector<int> rows;
        // The header row is taken off, so the counts are players: grids of 29 and 6 rows give {28,
        // 5}.
        for (const app::GridWidget *widget : gapPage()->gridWidgets())
            rows.push_back(widget->grid()->rowCount() - 1);
        return rows;
    }
    void resizeTo(int width, int height)
    {
        window->resize(width, height);
        // Handling one resize can post further layout events, so a single pass might measure a
        // page that is still settling.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
};

} // namespace

TEST_F(GapGridsPageTest, SplitFollowsTheHeightBothWaysAndEveryTextFits)
{
    resizeTo(1366, 768);
    pick("Menu_Gesamtabstand");
    QApplication::processEvents();
    ASSERT_NE(gapPage(), nullptr);
    const int tall = GapRowsPerGrid(gapPage()->height());
    // Guards the choice of window height: strictly between 25 and 33, the split is neither the
    // minimum nor everything in one grid, so the comparison below says something.
    ASSERT_GT(tall, 25);
    ASSERT_LT(tall, 33);
    EXPECT_EQ(rowsPerGrid(), (std::vector<int>{tall, 33 - tall}));

    // The height now shrinks while the page is open. Both sizes must fall back to the minimum of
    // 25, leaving 33 - 25 = 8 for the second grid.
    for (const QSize size : {QSize(1000, 650), QSize(700, 500)}) {
        SCOPED_TRACE(size.width());
        resizeTo(size.width(), size.height());
        EXPECT_EQ(rowsPerGrid(), (std::vector<int>{25, 8}));
        // Leaving the page and returning must give the same split as resizing it in place.
        pick("Menu_Gesamtpunkte");
        pick("Menu_Gesamtabstand");
        QApplication::processEvents();
        EXPECT_EQ(rowsPerGrid(), (std::vector<int>{25, 8}));
        for (app::GridWidget *widget : gapPage()->gridWidgets()) {
            // No column is cut and no grid scrolls sideways.
            EXPECT_LE(widget->contentWidth(), widget->width());
            EXPECT_FALSE(widget->horizontalScrollBar()->isVisible());
            EXPECT_EQ(widget->horizontalHeader()->height(), 20);
        }
    }
}
