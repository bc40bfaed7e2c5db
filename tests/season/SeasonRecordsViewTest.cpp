/*
 * Checks the four grids of season records: best scores, worst scores, and each player's own best
 * and worst. Fixture takes the points of a few players through the whole path, from a season in a
 * test league to the loaded model and the finished view, and the tests then read cells by grid
 * number. No calculation is run first, as the view is built from the model and the names alone.
 * The helpers column and days keep the expected lists and the input short.
 */
#include "season/SeasonRecordsView.h"
#include "TestLeague.h"
#include "season/LoadSeason.h"

#include <gtest/gtest.h>

using namespace orbisk;
using orbisk::test::Row;
using orbisk::test::TestLeague;

namespace {

struct Fixture {
    TestLeague league;
    SeasonModel model;
    PlayerNames names;
    View view;

    // The order matters: the season must be in the store before it is loaded, and the view needs
    // both the model and the names.
    explicit Fixture(const std::vector<Row> &rows)
    {
        league.addSeason(2004, rows);
        model = LoadSeason(league.store(), 2004);
        names = league.store().PlayerDisplayNames();
        view = BuildSeasonRecordsView(model, names);
    }
    // The reference points into view, so it is valid only as long as the fixture lives.
    const Grid &grid(int i) const { return view.grids[static_cast<std::size_t>(i)]; }
};

// The texts of a grid's column, header row left out.
QStringList column(const Grid &grid, int c)
{
    QStringList texts;
    // Starting after the fixed rows shifts the index: entry 0 is grid row 1 when there is one
    // header row, whereas text(column, row) counts the header.
    for (int r = grid.fixedRows; r < grid.rowCount(); ++r)
        texts << grid.text(c, r);
    return texts;
}

// Builds one player's points from pairs of match day and score, with fill for the other days. Days
// count from 1 and must not exceed count, as the index is not checked. For example, {{3, 171}}
// puts 171 at index 2 and 50 at the other 33 places.
std::vector<int> days(std::initializer_list<std::pair<int, int>> scores, int count = 34,
                      int fill = 50)
{
    std::vector<int> points(static_cast<std::size_t>(count), fill);
    for (auto [day, value] : scores)
        points[static_cast<std::size_t>(day - 1)] = value;
    return points;
}

} // namespace

TEST(SeasonRecordsView, TiedBestScoresShowTheRankOnceLatestFirst)
{
    Fixture f({{QStringLiteral("Anna Berg"), days({{3, 171}})},
               {QStringLiteral("Uwe Lange"), days({{5, 171}, {9, 171}})},
               {QStringLiteral("Jörg Voß"), days({{1, 160}})}});
    const Grid &best = f.grid(0);
    EXPECT_EQ(best.name, QStringLiteral("Grid_Bestmarke"));
    EXPECT_EQ(best.rows.front()[0].text, QStringLiteral("Pl."));
    // Three scores of 171 share place 1, which is written only in the first of their rows, so 160
    // follows as place 4.
    EXPECT_EQ(column(best, 0).mid(0, 4),
              (QStringList{QStringLiteral("1"), QString(), QString(), QStringLiteral("4")}));
    // Later rows and later match days come first among equal scores.
    EXPECT_EQ(column(best, 1).mid(0, 4),
              (QStringList{QStringLiteral("Uwe Lange"), QStringLiteral("Uwe Lange"),
                           QStringLiteral("Anna Berg"), QStringLiteral("Jörg Voß")}));
    EXPECT_EQ(column(best, 3).mid(0, 3),
              (QStringList{QStringLiteral("9. Spieltag"), QStringLiteral("5. Spieltag"),
                           QStringLiteral("3. Spieltag")}));
    // Every other day scored 50: the 20th entry ties with all after it, up to 30 entries.
    EXPECT_EQ(best.rowCount(), 31);
}

TEST(SeasonRecordsView, EntriesTiedWithTheTwentiethAreShownToo)
{
    // 19 distinct high scores, then four scores of 100 (places 20 … 23), then 99.
    std::vector<Row> rows;
    // Days 1 to 19 get 200 down to 182, days 20 to 23 get 100, day 24 gets 99 and the rest stay at
    // 10.
    std::vector<int> top(34, 10);
    for (int d = 0; d < 19; ++d)
        top[static_cast<std::size_t>(d)] = 200 - d;
    for (int d = 19; d < 23; ++d)
        top[static_cast<std::size_t>(d)] = 100;
    top[23] = 99;
    Fixture f({{QStringLiteral("Anna Berg"), top}});
    const Grid &best = f.grid(0);
    // The 99 would be place 24 and does not tie with the 20th entry, so the list ends after 23
    // entries.
    EXPECT_EQ(best.rowCount(), 1 + 23);
    EXPECT_EQ(best.text(0, 20), QStringLiteral("20"));
    // Row 21 ties with place 20, so its place stays blank.
    EXPECT_EQ(best.text(0, 21), QString());
    EXPECT_EQ(best.text(2, 23), QStringLiteral("100"));
}

TEST(SeasonRecordsView, DaysNotYetImportedHaveNoScore)
{
    // Only two days are given; if the other 32 counted as 0, they would fill the top of the worst
    // list.
    Fixture f({{QStringLiteral("Anna Berg"), {40, 60}}, {QStringLiteral("Uwe Lange"), {70, 30}}});
    const Grid &worst = f.grid(1);
    EXPECT_EQ(column(worst, 2).mid(0, 5),
              (QStringList{QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("60"),
                           QStringLiteral("70"), QString()}));
    EXPECT_EQ(worst.text(3, 1), QStringLiteral("2. Spieltag"));
    // The list's remaining start entries are no scores: empty rows.
    for (const QString &name : column(worst, 1).mid(4))
        EXPECT_TRUE(name.isEmpty());
    const Grid &personalWorst = f.grid(3);
    // Lowest first: Uwe Lange's 30 from day 2 comes before Anna Berg's 40 from day 1.
    EXPECT_EQ(column(personalWorst, 1), (QStringList{QStringLiteral("30"), QStringLiteral("40")}));
    EXPECT_EQ(column(personalWorst, 2),
              (QStringList{QStringLiteral("2. Spieltag"), QStringLiteral("1. Spieltag")}));
}

TEST(SeasonRecordsView, PersonalRecordsFirstDayAndOrder)
{
    Fixture f({{QStringLiteral("Anna Berg"), days({{3, 60}, {9, 60}, {4, -5}}, 34, 20)},
               {QStringLiteral("Uwe Lange"), days({{2, 90}, {7, 12}}, 34, 30)},
               {QStringLiteral("Jörg Voß"), days({}, 34, 120)}});
    const Grid &personalBest = f.grid(2);
    EXPECT_EQ(column(personalBest, 0),
              (QStringList{QStringLiteral("Jörg Voß"), QStringLiteral("Uwe Lange"),
                           QStringLiteral("Anna Berg")}));
    EXPECT_EQ(column(personalBest, 1),
              (QStringList{QStringLiteral("120"), QStringLiteral("90"), QStringLiteral("60")}));
    // Of two days with the same best the first one counts.
    EXPECT_EQ(personalBest.text(2, 3), QStringLiteral("3. Spieltag"));

    const Grid &personalWorst = f.grid(3);
    // The start value here is 100: Jörg Voß scored 120 on each day, never less, so 100 stays in
    // his row.
    EXPECT_EQ(column(personalWorst, 1),
              (QStringList{QStringLiteral("-5"), QStringLiteral("12"), QStringLiteral("100")}));
    // A start value never beaten shows no match day.
    EXPECT_EQ(personalWorst.text(2, 3), QString());
}
