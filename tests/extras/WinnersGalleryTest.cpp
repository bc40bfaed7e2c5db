/*
 * Checks which seasons the winners' gallery shows and where each one stands in its two columns. A
 * helper fills a league with complete and running seasons, runs the calculations and builds the
 * gallery; the tests then compare the places as year, row and column. A season's place follows
 * from its position in the season list, so a running one leaves a gap and later seasons don't move
 * up.
 */
#include "extras/WinnersGallery.h"
#include "ExtrasFixture.h"
#include "calc/Calculation.h"

using namespace orbisk;
using namespace orbisk::test;

namespace {

// 33 days of 36 and one of 46: 1234 points.
std::vector<int> points1234()
{
    // 33 * 36 = 1188, and 46 more make 1234 over 34 days.
    std::vector<int> points = every(36, 33);
    points.push_back(46);
    return points;
}

// Seasons from `first` on; a season is complete unless its year is in `running`.
WinnersGallery gallery(TestLeague &league, int first, int last, std::vector<int> running = {})
{
    for (int year = first; year <= last; ++year) {
        // A running season gets 17 match days for both players instead of 34. Anna leads either
        // way, with 1234 to 1020 or 680 to 510.
        const bool stops = std::find(running.begin(), running.end(), year) != running.end();
        league.addSeason(year, {{QStringLiteral("Anna Berg"), stops ? every(40, 17) : points1234()},
                                {QStringLiteral("Uwe Lange"), every(30, stops ? 17 : 34)}});
    }
    // Runs once all seasons are stored and before the gallery is built.
    RunAllCalculations(league.store());
    return BuildWinnersGallery(league.store(), league.path());
}

struct Place {
    int year;
    int row;
    int column;
    bool operator==(const Place &) const = default;
};

std::vector<Place> places(const WinnersGallery &gallery)
{
    std::vector<Place> list;
    for (const GalleryEntry &e : gallery.entries)
        list.push_back({e.year, e.row, e.column});
    return list;
}

// GoogleTest finds this by its name and argument type, so a failed comparison prints 2004@0/1
// instead of raw bytes.
void PrintTo(const Place &p, std::ostream *os)
{
    *os << p.year << '@' << p.row << '/' << p.column;
}

} // namespace

TEST(WinnersGallery, RunningSeasonIsSkipped)
{
    TestLeague league;
    touch(league.path(), "bilder/Sieger2004.jpg");
    const WinnersGallery g = gallery(league, 2003, 2007, {2007});
    EXPECT_EQ(places(g),
              (std::vector<Place>{{2003, 0, 0}, {2004, 0, 1}, {2005, 1, 0}, {2006, 1, 1}}));
    // 2007 would open a third row, but a skipped season at the end adds no height.
    EXPECT_EQ(g.panelRows, 2);
    EXPECT_EQ(g.separatorRows, (std::vector<int>{0, 1}));
    const GalleryEntry &e = g.entries[1];
    EXPECT_EQ(e.caption, QStringLiteral("2004/05"));
    EXPECT_EQ(e.winner, QStringLiteral("Anna Berg"));
    EXPECT_EQ(e.points, QStringLiteral("Punkte: 1234"));
    // Found whatever the folder's case; a missing picture stays empty.
    EXPECT_EQ(e.picture, QStringLiteral("bilder/Sieger2004.jpg"));
    EXPECT_EQ(g.entries[0].picture, QString());
}

TEST(WinnersGallery, OddSeasonCountLeavesTheLastRowHalf)
{
    TestLeague league;
    const WinnersGallery g = gallery(league, 2003, 2005);
    EXPECT_EQ(places(g), (std::vector<Place>{{2003, 0, 0}, {2004, 0, 1}, {2005, 1, 0}}));
    EXPECT_EQ(g.panelRows, 2);
}

TEST(WinnersGallery, RightSeasonBesideAnEmptyLeftPlace)
{
    TestLeague league;
    // 2003 is running but still holds the left place, so 2004 stays in column 1.
    const WinnersGallery g = gallery(league, 2003, 2004, {2003});
    // At the first row's right place; the row draws no separator, yet the panel is tall
    // enough to show it.
    EXPECT_EQ(places(g), (std::vector<Place>{{2004, 0, 1}}));
    EXPECT_TRUE(g.separatorRows.empty());
    EXPECT_EQ(g.panelRows, 1);
}

TEST(WinnersGallery, NoSeasons)
{
    TestLeague league;
    // Built directly, without seasons and without running the calculations first.
    const WinnersGallery g = BuildWinnersGallery(league.store(), league.path());
    EXPECT_TRUE(g.entries.empty());
    EXPECT_EQ(g.panelRows, 0);
}
