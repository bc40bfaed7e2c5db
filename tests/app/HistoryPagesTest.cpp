// The history views' pages: each picked from its menu, the player boxes of Bilanz and Duell,
// and Saisonverlauf's slider, "Abspielen" and highlighted line.
#include "WindowFixture.h"

#include "history/SeasonCourseView.h"
#include "pages/HistoryPage.h"
#include "pages/SeasonCoursePage.h"
#include "season/LoadSeason.h"
#include "widgets/ChartWidget.h"

#include <QComboBox>
#include <QLineSeries>
#include <QSlider>

namespace orbisk::test {
namespace {

class HistoryPagesTest : public WindowFixture {
protected:
    // The seasons are stored first, so the window already finds them when it opens.
    void SetUp() override
    {
        addTwoSeasons(league);
        openWindow();
    }
    // A wrong or missing page is reported with the slug, but the test goes on with null: a fatal
    // assertion can't be used in a function that returns a value. Callers dereference the result
    // directly.
    template <typename Page> Page *pageOf(const char *slug) const
    {
        auto *page = qobject_cast<Page *>(window->viewPage(QString::fromLatin1(slug)));
        EXPECT_NE(page, nullptr) << slug;
        return page;
    }
};

QStringList column(const Grid &grid, int c)
{
    // Starts below the fixed rows, so the list holds data only and can be compared with a plain
    // list of names.
    QStringList texts;
    for (int r = grid.fixedRows; r < grid.rowCount(); ++r)
        texts << grid.text(c, r);
    return texts;
}

TEST_F(HistoryPagesTest, EachHistoryViewIsPickedFromItsMenu)
{
    const std::pair<const char *, const char *> views[] = {{"Menu_Serien", "serien"},
                                                           {"Menu_Bilanz", "bilanz"},
                                                           {"Menu_Duell", "duell"},
                                                           {"Menu_Saisonverlauf", "saisonverlauf"}};
    for (const auto &[entry, slug] : views) {
        SCOPED_TRACE(entry);
        pick(entry);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        // Emptied on each pass, so a message from one view is not blamed on the next.
        errors.clear();
        app::ViewPage *page = window->viewPage(QString::fromLatin1(slug));
        // The page found by its slug must be the very one on screen, which ties the menu entry to
        // the slug.
        EXPECT_EQ(window->currentPage(), page);
        EXPECT_TRUE(page->hasContent());
    }
    auto *series = pageOf<app::HistoryPage>("serien");
    ASSERT_NE(series->gridWidget(QStringLiteral("Grid_Serie_Fuehrung")), nullptr);
    // More than one row means the header and at least one row of data.
    EXPECT_GT(series->gridWidget(QStringLiteral("Grid_Serie_Fuehrung"))->grid()->rowCount(), 1);
}

TEST_F(HistoryPagesTest, ThePlayerBoxesChooseWhomTheViewsCompare)
{
    pick("Menu_Duell");
    auto *duel = pageOf<app::HistoryPage>("duell");
    // Fatal, because the boxes are indexed right below.
    ASSERT_EQ(duel->playerBoxes().size(), 2u);
    QComboBox *a = duel->playerBoxes()[0];
    QComboBox *b = duel->playerBoxes()[1];
    // Without any choice by the user the two boxes must already hold different players.
    EXPECT_NE(a->currentText(), b->currentText());
    // Changing the box is enough: the grid is read straight afterwards, with no button pressed.
    // Its rows follow the boxes, the first player above the second.
    b->setCurrentText(QStringLiteral("Zoe Ziegler"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    const Grid *records = duel->gridWidget(QStringLiteral("Grid_Duell_Rekord"))->grid();
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(column(*records, 0), (QStringList{a->currentText(), QStringLiteral("Zoe Ziegler")}));

    pick("Menu_Bilanz");
    auto *balance = pageOf<app::HistoryPage>("bilanz");
    ASSERT_EQ(balance->playerBoxes().size(), 1u);
    balance->playerBoxes().front()->setCurrentText(QStringLiteral("Zoe Ziegler"));
    // Zoe played 2003 only, against the other three.
    const Grid *grid = balance->gridWidget(QStringLiteral("Grid_Bilanz"))->grid();
    ASSERT_NE(grid, nullptr);
    // Three opponents and the header row make four; the chosen player has no row against herself.
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_FALSE(column(*grid, 0).contains(QStringLiteral("Zoe Ziegler")));
}

TEST_F(HistoryPagesTest, TheSliderWalksTheSeasonsMatchDays)
{
    pickSeason(2004);
    pick("Menu_Saisonverlauf");
    auto *course = pageOf<app::SeasonCoursePage>("saisonverlauf");
    QSlider *slider = course->slider();
    EXPECT_EQ(slider->minimum(), 1);
    // The range is the number of match days stored for 2004, and the slider starts at the latest
    // one.
    EXPECT_EQ(slider->maximum(), 17);
    EXPECT_EQ(slider->value(), 17);

    // The expected standings are computed from the stored season for each day, so the page is
    // compared with the calculation and not with fixed numbers.
    const SeasonModel model = ReadSeason(league.store(), 2004);
    const PlayerNames names = league.store().PlayerDisplayNames();
    // From day 1, each right-arrow key at the end of a pass moves on one day. The seventeenth
    // press comes at the maximum and changes nothing, so the slider still reads 17 after the loop.
    slider->setValue(1);
    for (int day = 1; day <= 17; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(course->standings().rows.size(),
                  SeasonCourseStandings(model, names, day).rows.size());
        EXPECT_EQ(column(course->standings(), 1),
                  column(SeasonCourseStandings(model, names, day), 1));
        EXPECT_EQ(column(course->standings(), 2),
                  column(SeasonCourseStandings(model, names, day), 2));
        QTest::keyClick(slider, Qt::Key_Right);
    }
    EXPECT_EQ(slider->value(), 17);

    // "Abspielen" starts again from day 1 at the end, and stops when pressed again.
    QTest::mouseClick(course->playButton(), Qt::LeftButton);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(course->playButton()->text(), QStringLiteral("Anhalten"));
    // Playback is stopped before the table is clicked, so the day can't move on while the chart is
    // examined.
    QTest::mouseClick(course->playButton(), Qt::LeftButton);
    EXPECT_EQ(course->playButton()->text(), QStringLiteral("Abspielen"));

    // A name clicked in the table stands out in the chart.
    const auto [widget, position] = course->standingsWidget()->cellPosition(1, 1);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, position);
    const QString chosen = course->standings().text(1, 1);
    // Counted because the loop alone would also pass with no wide line at all. Exactly one line
    // may be wider than 4, and it must carry the clicked name.
    int wide = 0;
    for (QLineSeries *line : course->chartWidget()->lineSeries()) {
        if (line->pen().widthF() > 4) {
            ++wide;
            EXPECT_EQ(line->name(), chosen);
        }
    }
    EXPECT_EQ(wide, 1);
}

} // namespace
} // namespace orbisk::test
