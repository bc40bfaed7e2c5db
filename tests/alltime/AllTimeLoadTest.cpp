// Reading the all-time data: every table whole, seasons without rows, seasons not calculated,
// and no writes.
#include "AllTimeFixture.h"
#include "Error.h"
#include "season/LoadSeason.h"

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::test;
using namespace Qt::StringLiterals;

namespace {

// Records what a load reports.
class RecordingProgress final : public Progress {
public:
    void start(int, const QString &) override { ++starts; }
    // The steps are summed, so the total checked later does not depend on how a load splits its
    // calls.
    void advance(int steps) override { advanced += steps; }
    void finish() override { ++finishes; }

    int starts = 0;
    int finishes = 0;
    int advanced = 0;
};

// Every view the second Statistik menu shows, built from one load.
std::vector<View> everyView(const AllTimeData &data, int selected)
{
    // The order fixes the indices the test uses: 0 is the points table, 1 to 6 the six rankings, 7
    // the best values, 8 the final standings and 9 the gaps, ten in all. A view put in further up
    // would shift the 8 used below.
    std::vector<View> views{BuildGesamtpunkteView(data)};
    for (const AllTimeRanking ranking : allTimeRankings())
        views.push_back(BuildRankingView(ranking, data));
    views.push_back(BuildBestwerteView(data));
    views.push_back(BuildEndstaendeView(data, selected));
    views.push_back(BuildGesamtabstandView(data, GapRowsPerGrid(560)));
    return views;
}

} // namespace

// The dump taken before the load is compared only after all views are built, so a write by the
// load or by a view builder fails the test.
TEST(AllTimeLoad, ReadsEveryTableAndLeavesTheDatabaseAndTheSelectedSeasonAlone)
{
    TestLeague league;
    // A name holding "&" and one without a first name: looking them up must not add players.
    league.addSeason(2003, {{u"Tom & Jerry"_s, {40, 60}}, {u" Solo"_s, {70, 10}}, {kAnna, {5}}});
    league.addSeason(2004, {{kAnna, {80}}, {u"Tom & Jerry"_s, {20}}});
    RunAllCalculations(league.store());
    // 2003 is selected although 2004 is the newer season, so a load that moves the selection and
    // does not put it back is noticed at the end.
    league.store().setCurrentSeasonTable(u"2003"_s);
    const QString before = league.dump();

    RecordingProgress progress;
    const AllTimeData data = LoadAllTimeData(league.store(), AllTimeReads::all(), &progress);
    // Four reads of two seasons; the caller starts and finishes the phase.
    EXPECT_EQ(progress.advanced, 8);
    EXPECT_EQ(AllTimeLoadSteps(league.store(), AllTimeReads::all()), 8);
    // The ranking reads take one step for each season, so two seasons give 2, against four for
    // each season with the full set.
    EXPECT_EQ(AllTimeLoadSteps(2, kRankingReads), 2);
    EXPECT_EQ(progress.starts + progress.finishes, 0);

    EXPECT_EQ(data.years, (std::vector<int>{2003, 2004}));
    QStringList names;
    for (const AllTimePlayer &player : data.players)
        names << player.name;
    // The leading blank is part of the name and sorts it first. The line that takes index 2 for
    // Tom & Jerry relies on this order.
    EXPECT_EQ(names, (QStringList{u" Solo"_s, kAnna, u"Tom & Jerry"_s}));
    ASSERT_EQ(data.seasons.size(), 2u);
    EXPECT_EQ(data.seasons[0].lastMatchday, 2);
    // " Solo" has no entry in 2004, so that season holds two rows although the league has three
    // players.
    EXPECT_EQ(data.seasons[1].rows.size(), 2u);

    const int tom = data.players[2].spielerNr;
    const std::vector<View> views = everyView(data, tom);
    EXPECT_EQ(views.size(), 10u);
    // The totals of both seasons decide the order: 40 + 60 + 20 = 120, then 5 + 80 = 85, then 70 +
    // 10 = 80.
    EXPECT_EQ(columnTexts(views.front().grids.front(), 1),
              (QStringList{u"Tom & Jerry"_s, kAnna, u" Solo"_s}));
    EXPECT_EQ(views[8].label(u"lb_Endstaende_Spielername"_s), u"Tom & Jerry"_s);
    // The returned grid is not needed. The call stands before the second dump so that a search by
    // name is covered by the comparison too.
    BuildPlayerFinalStandings(views[8].grids[0], u" Solo"_s);

    EXPECT_EQ(league.dump(), before);
    EXPECT_EQ(league.store().CurrentSeasonTable(), u"2003"_s);
}

TEST(AllTimeLoad, SeasonWithoutRowsReadsZeroAndNobodyPlayedIt)
{
    TestLeague league;
    league.addSeason(2003, {{kAnna, {50}}, {kBert, {60}}});
    RunAllCalculations(league.store());
    // Imported without rows and never calculated: no column, no Siege_Letzter table.
    league.addSeason(2004, {});
    const AllTimeData data = LoadAllTimeData(league.store());
    EXPECT_EQ(data.years, (std::vector<int>{2003, 2004}));

    const Grid points = BuildGesamtpunkteView(data).grids.front();
    EXPECT_EQ(points.text(5, 0), u"2004/05"_s);
    EXPECT_EQ(columnTexts(points, 5), (QStringList{u"   0  ( -)"_s, u"   0  ( -)"_s}));
    const Grid wins = BuildRankingView(AllTimeRanking::Tagessiege, data).grids.front();
    // Season columns of a ranking begin at 3, so 4 is 2004/05. The single row is Bert's, who won
    // the only match day of 2003 with 60 to 50.
    EXPECT_EQ(columnTexts(wins, 4), (QStringList{u" - "_s}));
    EXPECT_EQ(BuildGesamtabstandView(data).grids.size(), 1u);
}

TEST(AllTimeLoad, SeasonNotCalculatedIsAClearErrorNamingIt)
{
    TestLeague league;
    league.addSeason(2003, {{kAnna, {50}}});
    RunAllCalculations(league.store());
    league.addSeason(2004, {{kAnna, {40}}, {kBert, {30}}});
    // The cases share one league and run in this order. Step 1 writes to the database, so the
    // cases that run it must come last: with its results the counts load without error, and the
    // plain "counts" case would no longer throw.
    const struct {
        const char *what;
        bool firstStepRun; // the day winners view ran step 1 of the calculation alone
        AllTimeReads reads;
        const char16_t *missing; // empty: no error
    } cases[] = {
        {"totals", false, kGesamtpunkteReads, u"StatistikPunkte"},
        {"counts", false, kRankingReads, u"2004Siege_Letzter"},
        {"season tables", false, kBestwerteReads, u""},
        {"totals after step 1", true, kEndstaendeReads, u"StatistikPunkte"},
        {"counts after step 1", true, kRankingReads, u""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.firstStepRun)
            CalcDayWinners(league.store(), LoadSeason(league.store(), 2004));
        league.store().setCurrentSeasonTable(u"2003"_s);
        // Taken after step 1, so that the writes of that step are not blamed on the load.
        const QString before = league.dump();
        const QString missing = QString::fromUtf16(c.missing);
        try {
            LoadAllTimeData(league.store(), c.reads);
            EXPECT_TRUE(missing.isEmpty()) << "no error";
        } catch (const Error &e) {
            EXPECT_FALSE(missing.isEmpty()) << e.what();
            EXPECT_EQ(e.kind(), Error::Kind::Database);
            EXPECT_TRUE(e.message().contains(u"Saison 2004/05"_s)) << e.what();
            EXPECT_TRUE(e.message().contains(u"„Berechnung“"_s)) << e.what();
            EXPECT_TRUE(e.message().contains(missing)) << e.what();
        }
        EXPECT_EQ(league.dump(), before);
        EXPECT_EQ(league.store().CurrentSeasonTable(), u"2003"_s);
    }
}

TEST(AllTimeLoad, DeletedPlayerHasNoRowAndNoLine)
{
    TestLeague league;
    league.addSeason(2003, {{kAnna, {50, 50}}, {kBert, {60, 600}}});
    RunAllCalculations(league.store());
    // Only the row in Spieler is deleted by this statement. Bert's scores in the season table are
    // not touched, so the load has to cope with rows whose player is no longer listed.
    execOn(league,
           u"DELETE FROM %1 WHERE %2 = 2"_s.arg(league.q(u"Spieler"_s), league.q(u"SpielerNr"_s)));
    const AllTimeData data = LoadAllTimeData(league.store());
    const View view = BuildGesamtpunkteView(data);
    EXPECT_EQ(columnTexts(view.grids.front(), 1), (QStringList{kAnna}));
    ASSERT_EQ(view.charts.front().series.size(), 1u);
    EXPECT_EQ(view.charts.front().axisMax, 200); // Anna's 100, not Bert's 660
    EXPECT_NO_THROW(BuildBestwerteView(data));
}

TEST(AllTimeLoad, LastMatchdayBeyond34IsARangeError)
{
    TestLeague league;
    league.addSeason(2003, {{kAnna, {50}}});
    // 34 is the last match day a season can have, so 35 is the first value out of range. No
    // calculation is run, which the reads used here do not need.
    execOn(league, u"UPDATE %1 SET %2 = 35"_s.arg(league.q(u"letzteBerechnung"_s),
                                                  league.q(u"Spieltag"_s)));
    try {
        LoadAllTimeData(league.store(), kBestwerteReads);
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.kind(), Error::Kind::Range);
        EXPECT_TRUE(e.message().contains(u"2003/04"_s)) << e.what();
    }
}
