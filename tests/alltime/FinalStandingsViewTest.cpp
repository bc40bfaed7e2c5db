// "Endstände": every season total ranked, and the selected player's list.
#include "AllTimeFixture.h"
#include "Error.h"

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::test;
using namespace Qt::StringLiterals;

namespace {

// Each test gets its own league of two calculated seasons, with the data already loaded.
class FinalStandings : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A season total above 9999; two equal totals; a season Carl scored 0 in.
        league.addSeason(2003, {{kAnna, {10234}}, {kBert, {500}}, {kCarl, {0}}});
        league.addSeason(2004, {{kAnna, {500}}, {kBert, {700}}, {kCarl, {300}}});
        // Must run before the load: the totals read for this view come from the calculation, and
        // without them the load throws.
        RunAllCalculations(league.store());
        data = LoadAllTimeData(league.store(), kEndstaendeReads);
    }
    int numberOf(const QString &name) const
    {
        for (const AllTimePlayer &player : data.players) {
            if (player.name == name)
                return player.spielerNr;
        }
        // 0 also means that no player is selected, so a misspelt name would give an empty list and
        // not an error.
        return 0;
    }

    TestLeague league;
    AllTimeData data;
};

} // namespace

TEST_F(FinalStandings, EverySeasonTotalRankedWithoutTheSelection)
{
    // The player number is left at its default of 0, so the view is built without a selection.
    const View view = registryView(league, u"endstaende"_s);
    EXPECT_EQ(view.view, u"endstaende"_s);
    EXPECT_TRUE(view.season.isEmpty());
    EXPECT_EQ(view.title, u"Endstände"_s);
    ASSERT_EQ(view.grids.size(), 2u);
    const Grid &standings = view.grids[0];
    EXPECT_EQ(standings.name, u"Grid_Statistik_Endstaende"_s);
    EXPECT_EQ(standings.columnWidths, (std::vector<int>{50, 200, 100, 100}));
    EXPECT_EQ(standings.fixedColumns, 2);
    EXPECT_EQ(standings.nameColumn, 1);
    EXPECT_EQ(rowTexts(standings, 0),
              (QStringList{u"Platz"_s, u"Name"_s, u"Punkte"_s, u"Saison"_s}));
    // The whole total, right-aligned in four characters; no row for a season of 0 points.
    const std::vector<QStringList> expected = {
        {u"1."_s, kAnna, u"10234"_s, u"2003/04"_s}, {u"2."_s, kBert, u" 700"_s, u"2004/05"_s},
        {u"3."_s, kAnna, u" 500"_s, u"2004/05"_s},  {QString(), kBert, u" 500"_s, u"2003/04"_s},
        {u"5."_s, kCarl, u" 300"_s, u"2004/05"_s},
    };
    // Six totals less Carl's 0 leave five rows. The two totals of 500 share rank 3, shown once,
    // and 300 is therefore fifth.
    EXPECT_EQ(dataRows(standings), expected);
    EXPECT_EQ(standings.cell(2, 1).colour, colours::clWindow());
    EXPECT_EQ(standings.cell(3, 1).selectedColour, colours::clAqua());
    // Platz and Name are the two fixed columns, so the name keeps the fixed colour while points
    // and season have the window colour.
    EXPECT_TRUE(standings.cell(1, 1).colour.isFixed());

    // No player selected: the header and one empty row.
    const Grid &list = view.grids[1];
    EXPECT_EQ(list.name, u"Grid_Endstaende_Spieler"_s);
    EXPECT_EQ(list.columnWidths, (std::vector<int>{50, 100, 100}));
    EXPECT_EQ(list.selection, Grid::Selection::None);
    EXPECT_EQ(rowTexts(list, 0), (QStringList{u"Platz"_s, u"Punkte"_s, u"Saison"_s}));
    // The empty row keeps the grid from consisting of its header alone.
    EXPECT_EQ(dataRows(list), (std::vector<QStringList>{{QString(), QString(), QString()}}));
    EXPECT_EQ(view.label(u"lb_Endstaende_Spielername"_s), QString());
}

TEST_F(FinalStandings, SelectedPlayersListCarriesTheRankOfHisGroup)
{
    const View view = BuildEndstaendeView(data, numberOf(kBert));
    // In the full table Bert's 500 has a blank rank, as it stands second in its tie. His own list
    // has no row above it to refer to, so the shared rank 3 is written out.
    EXPECT_EQ(dataRows(view.grids[1]),
              (std::vector<QStringList>{{u"2."_s, u" 700"_s, u"2004/05"_s},
                                        {u"3."_s, u" 500"_s, u"2003/04"_s}}));
    EXPECT_EQ(view.grids[1].cell(0, 1).colour, colours::clWindow());
    EXPECT_EQ(view.label(u"lb_Endstaende_Spielername"_s), kBert);
}

TEST_F(FinalStandings, NameClickRefillsTheList)
{
    // The list is made from this finished grid and a name alone, so a click needs no new load. The
    // rank of a tied row has to be found from the rows above it.
    const Grid standings = BuildEndstaendeView(data).grids[0];
    // Carl has one row because his season of 0 points is not in the table. A name that is not
    // found and an empty name both give the single empty row and no error.
    const struct {
        QString name;
        std::vector<QStringList> rows;
    } cases[] = {
        {kCarl, {{u"5."_s, u" 300"_s, u"2004/05"_s}}},
        {kAnna, {{u"1."_s, u"10234"_s, u"2003/04"_s}, {u"3."_s, u" 500"_s, u"2004/05"_s}}},
        {u"Niemand Da"_s, {{QString(), QString(), QString()}}},
        {QString(), {{QString(), QString(), QString()}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(dataRows(BuildPlayerFinalStandings(standings, c.name)), c.rows);
    }
}

TEST_F(FinalStandings, UnknownPlayerNumberIsAnInputError)
{
    try {
        // The fixture's league has three players and none with number 99. Unlike an unknown name,
        // an unknown number is refused, and the message repeats it.
        BuildEndstaendeView(data, 99);
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.kind(), Error::Kind::Input);
        EXPECT_TRUE(e.message().contains(u"99"_s));
    }
}
