/*
 * Checks how stored Weltherrschaft holders become display panels, and how the store keeps one
 * holder per season. The fixture fills a fresh league with three seasons. A test then stores
 * holders, puts empty picture files into the league folder where it needs them, and compares the
 * panels built from both. The last test needs no league, as the side follows from a caption and
 * the settings alone.
 */
#include "Error.h"
#include "ExtrasFixture.h"
#include "extras/WeltherrschaftContent.h"
#include "league/HonoursSettings.h"

using namespace orbisk;
using namespace orbisk::test;

namespace {

class Weltherrschaft : public testing::Test {
protected:
    // Jorvo leads with 50 a day, ahead of 40 and 30, but no test here depends on the scores. The
    // seasons give the panels a list to be placed along.
    void SetUp() override
    {
        for (int year : {2003, 2004, 2005})
            league.addSeason(year, {{QStringLiteral("Jorvo Morek"), every(50, 2)},
                                    {QStringLiteral("Brenn Tanil"), every(40, 2)},
                                    {QStringLiteral("Anna Berg"), every(30, 2)}});
    }
    // Asking again for the same name must give the same number, since tests compare the result of
    // a second call with what was stored.
    int nr(const char *name) { return league.store().FindOrAddPlayer(QString::fromUtf8(name)); }

    TestLeague league;
};

} // namespace

TEST_F(Weltherrschaft, PanelsKeepTheSpacingOfTheSeasonList)
{
    // 2004 has no holder.
    league.store().StoreWeltherrschaft(QStringLiteral("2003"), nr("Jorvo Morek"));
    league.store().StoreWeltherrschaft(QStringLiteral("2005"), nr("Brenn Tanil"));
    // The two folders and file names differ in case from each other, and both must still be found.
    // The expected paths below keep the spelling on disk.
    touch(league.path(), "BILDER/wh2003.JPG");
    touch(league.path(), "Bilder/WH_Engel.jpg");
    const WeltherrschaftContent content =
        BuildWeltherrschaftContent(league.store(), league.path(), HonoursSettings());
    ASSERT_EQ(content.panels.size(), 2u);
    const WeltherrschaftPanel &first = content.panels[0];
    const WeltherrschaftPanel &second = content.panels[1];
    EXPECT_EQ(first.top, 50);
    // 120 below the first panel, which is two steps of 60: 2004 has no panel but keeps its place,
    // so 2005 doesn't move up to 110.
    EXPECT_EQ(second.top, 170);
    EXPECT_EQ(first.objectName, QStringLiteral("WH2003"));
    EXPECT_EQ(first.caption, QStringLiteral("2003/04   Jorvo Morek"));
    EXPECT_EQ(second.caption, QStringLiteral("2005/06   Brenn Tanil"));
    EXPECT_EQ(first.side, WeltherrschaftSide::First);
    EXPECT_EQ(second.side, WeltherrschaftSide::Second);
    EXPECT_EQ(first.picture, QStringLiteral("BILDER/wh2003.JPG"));
    // No WH2005.jpg and no WH_Teufel.jpg: nothing to show.
    EXPECT_EQ(second.picture, QString());
    EXPECT_EQ(content.firstRestPicture, QStringLiteral("Bilder/WH_Engel.jpg"));
    EXPECT_EQ(content.secondRestPicture, QString());
}

// A holder named for a season without its picture (the running one) shows his contender's
// picture on his side instead of an empty one.
TEST_F(Weltherrschaft, SeasonWithoutItsPictureShowsTheContendersPicture)
{
    league.store().StoreWeltherrschaft(QStringLiteral("2004"), nr("Jorvo Morek"));
    league.store().StoreWeltherrschaft(QStringLiteral("2005"), nr("Brenn Tanil"));
    touch(league.path(), "bilder/WH_Engel.jpg");
    touch(league.path(), "bilder/WH_Teufel.jpg");
    const WeltherrschaftContent content =
        BuildWeltherrschaftContent(league.store(), league.path(), HonoursSettings());
    ASSERT_EQ(content.panels.size(), 2u);
    EXPECT_EQ(content.panels[0].picture, QStringLiteral("bilder/WH_Engel.jpg"));
    EXPECT_EQ(content.panels[1].picture, QStringLiteral("bilder/WH_Teufel.jpg"));
}

TEST_F(Weltherrschaft, HolderWithoutAPlayerRowShowsNoPanel)
{
    // SetUp names only three players, so 99 belongs to nobody.
    league.store().StoreWeltherrschaft(QStringLiteral("2004"), 99);
    EXPECT_TRUE(BuildWeltherrschaftContent(league.store(), league.path(), HonoursSettings())
                    .panels.empty());
}

TEST_F(Weltherrschaft, StoreReplacesAndClearRemovesTheHolder)
{
    TDatenmodul1 &store = league.store();
    store.StoreWeltherrschaft(QStringLiteral("2004"), nr("Anna Berg"));
    store.StoreWeltherrschaft(QStringLiteral("2004"), nr("Brenn Tanil"));
    EXPECT_EQ(store.ReadWeltherrschaft(QStringLiteral("2004")), nr("Brenn Tanil"));
    // 0 stands for a season without a holder.
    EXPECT_EQ(store.ReadWeltherrschaft(QStringLiteral("2003")), 0);
    // Storing the same holder again must leave the whole dump equal, so a second row for 2004
    // would show up here.
    const QString before = league.dump();
    store.StoreWeltherrschaft(QStringLiteral("2004"), nr("Brenn Tanil"));
    EXPECT_EQ(league.dump(), before) << "one row per season";
    store.ClearWeltherrschaft(QStringLiteral("2004"));
    EXPECT_EQ(store.ReadWeltherrschaft(QStringLiteral("2004")), 0);
    EXPECT_THROW(store.ClearWeltherrschaft(QStringLiteral("20x4")), Error);
}

TEST(WeltherrschaftSides, TheCaptionsEndingDecides)
{
    HonoursSettings settings;
    // Replaces the default name, so Jorvo Morek, on the first side in the tests above, now belongs
    // to neither. The second contender keeps its default, which Brenn Tanil's caption still
    // matches.
    settings.firstContender = QStringLiteral("Berg");
    // "Anna Bergmann" contains the contender's name but doesn't end with it, and "anna berg"
    // differs in case; both give None.
    const std::pair<const char *, WeltherrschaftSide> cases[] = {
        {"2004/05   Anna Berg", WeltherrschaftSide::First},
        {"2004/05   Brenn Tanil", WeltherrschaftSide::Second},
        {"2004/05   Jorvo Morek", WeltherrschaftSide::None},
        {"2004/05   Anna Bergmann", WeltherrschaftSide::None},
        {"2004/05   anna berg", WeltherrschaftSide::None},
    };
    for (const auto &[caption, side] : cases) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(weltherrschaftSide(QString::fromUtf8(caption), settings), side);
    }
}
