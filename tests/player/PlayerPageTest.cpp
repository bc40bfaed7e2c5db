// The player page as data on small calculated leagues.
#include "Error.h"
#include "TestLeague.h"
#include "calc/Calculation.h"
#include "player/PlayerLookup.h"
#include "player/PlayerPageView.h"
#include "views/ViewRegistry.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace orbisk;
using orbisk::test::Row;
using orbisk::test::TestLeague;

namespace {

// The round brackets matter: they make `days` entries of `points`, so every(50, 34) is 34 days of
// 50. With braces the vector would hold just the two numbers.
std::vector<int> every(int points, int days)
{
    return std::vector<int>(static_cast<std::size_t>(days), points);
}

// `season` counts the rows of the first grid from 0, the oldest season. The index is not checked,
// so a caller has to know that the row exists.
QStringList line(const View &view, int season)
{
    QStringList texts;
    for (const GridCell &cell : view.grids.front().rows[static_cast<std::size_t>(season)])
        texts << cell.text;
    return texts;
}

// A season without points keeps its line and its "Platz:" text; the four number cells turn into
// dashes. The blanks around the dashes are compared too.
QStringList noPoints(const char *season)
{
    return {QString::fromUtf8(season), QStringLiteral(" --- "), QStringLiteral("     ---"),
            QStringLiteral("Platz:"),  QStringLiteral(" --- "), QStringLiteral("     ---")};
}

QString picture(const View &view, const char *name)
{
    for (const ViewPicture &p : view.pictures) {
        if (p.name == QLatin1String(name))
            return p.path;
    }
    return QStringLiteral("<none>");
}

// An empty file is enough, as the tests compare paths and not images. A failed ASSERT ends this
// helper, not the calling test.
void touch(const QString &dir, const char *relative)
{
    const QString path = QDir(dir).filePath(QString::fromUtf8(relative));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Three seasons, the newest up to match day 20, all calculated. All-time places after 2004:
// Bea 1, Alf 2, Cem 3, Dan 4; after 2005: Bea 1, Cem 2, Alf 3, Dan 4, Eva 5, Fin none.
class PlayerPage : public testing::Test {
protected:
    // All seasons go in before the one calculation run. Totals after 2004 are Bea 3400, Alf 2720,
    // Cem 2380 and Dan 1530. After 2005 Cem has 3480 and Alf 3460, so Cem passes him by just 20
    // points: a changed score here can move places, arrows and counters in several tests.
    void SetUp() override
    {
        league.addSeason(2003, {{QStringLiteral("Alf Ahrens"), every(50, 34)},
                                {QStringLiteral("Bea Berg"), every(40, 34)},
                                {QStringLiteral("Cem Claußen"), every(30, 34)},
                                {QStringLiteral("Dan Dierks"), every(45, 34)}});
        // Dan sits this season out.
        league.addSeason(2004, {{QStringLiteral("Alf Ahrens"), every(30, 34)},
                                {QStringLiteral("Bea Berg"), every(60, 34)},
                                {QStringLiteral("Cem Claußen"), every(40, 34)}});
        // Eva is new; Fin plays but never scores. Alf's running totals pass 111 … 666.
        league.addSeason(2005, {{QStringLiteral("Alf Ahrens"), every(37, 20)},
                                {QStringLiteral("Bea Berg"), every(30, 20)},
                                {QStringLiteral("Cem Claußen"), every(55, 20)},
                                {QStringLiteral("Dan Dierks"), every(45, 20)},
                                {QStringLiteral("Eva Ebert"), every(20, 20)},
                                {QStringLiteral("Fin Friese"), every(0, 20)}});
        RunAllCalculations(league.store());
    }

    // EXPECT_GT is used because a fatal ASSERT cannot stand in a function that returns a value. An
    // unknown name is reported, and the page is still requested with number 0.
    View page(const char *name, const LeagueRecords &records = {})
    {
        const int nr =
            FindPlayerByName(league.store().PlayerDisplayNames(), QString::fromUtf8(name));
        EXPECT_GT(nr, 0) << name;
        return BuildPlayerPageView(league.store(), nr, league.path(), records);
    }

    TestLeague league;
};

} // namespace

// The records 171 and -12 lie outside the scores of this league, which run from 0 to 60, so the
// two record labels can get them only from the argument.
TEST_F(PlayerPage, SeasonLinesAndCareerCounters)
{
    const View view = page("Alf Ahrens", {171, -12});
    // The page the Spieler menu shows carries its view's name.
    const PlayerNames names = league.store().PlayerDisplayNames();
    ViewContext context{league.store(), names};
    context.player = FindPlayerByName(names, QStringLiteral("Alf Ahrens"));
    EXPECT_EQ(ViewWithLayout(ViewLayout::PlayerPage).buildContent(context).view,
              QStringLiteral("spieler"));
    ASSERT_EQ(view.grids.size(), 1u);
    EXPECT_EQ(view.grids.front().name, QStringLiteral("Pn_Spieler_saisons"));
    EXPECT_EQ(view.grids.front().fixedRows, 0);
    ASSERT_EQ(view.grids.front().rowCount(), 3);
    EXPECT_EQ(line(view, 0), (QStringList{QStringLiteral("Saison 2003/04:"), QStringLiteral("1700"),
                                          QStringLiteral("(von 1700)"), QStringLiteral("Platz:"),
                                          QStringLiteral("   1"), QStringLiteral("(von  4)")}));
    // The first bracket holds the leader's total, here Bea's 34 × 60 = 2040. Dan, who sat out, is
    // not among the three players counted.
    EXPECT_EQ(line(view, 1), (QStringList{QStringLiteral("Saison 2004/05:"), QStringLiteral("1020"),
                                          QStringLiteral("(von 2040)"), QStringLiteral("Platz:"),
                                          QStringLiteral("   3"), QStringLiteral("(von  3)")}));
    // The running season: the leader's points so far, the place by points so far.
    EXPECT_EQ(line(view, 2), (QStringList{QStringLiteral("Saison 2005/06:"), QStringLiteral(" 740"),
                                          QStringLiteral("(von 1100)"), QStringLiteral("Platz:"),
                                          QStringLiteral("   3"), QStringLiteral("(von  6)")}));

    // Alf's 34 day wins come from 2003, where his 50 is the best score, and his 34 last places
    // from 2004, where his 30 is the lowest. The total is 1700 + 1020 + 740 = 3460. The 6 stands
    // for days 3, 6 … 18 of 2005, when 37 a day adds up to 111 … 666; season totals built from 50
    // or 30 a day end in 0 and cannot match.
    const std::pair<const char *, const char *> labels[] = {
        {"lb_spielername", "Alf Ahrens"},
        {"lbPlatz", " 3"},
        {"lbPlatzvon", "(von 06)"},
        {"lbPunktzahl", " 3460"},
        {"lbTagessiege", " 34"},
        {"lbTagesletzter", " 34"},
        {"lbSpielerBestwert", " 50"},
        {"lbSpielerbadwert", " 30"},
        {"lbTabellenfuehrer", " 34"},
        {"lbTabellenletzter", " 34"},
        {"lbzahlenderPlatz", " 34"},
        {"lbSchnapszahl", "  6"},
        // 34 + 34 + the newest season's 20 match days.
        {"lbTagessiegeVon", "(von  88)"},
        {"lbTagesletzterVon", "(von  88)"},
        {"lbTabellenfuehrerVon", "(von  88)"},
        {"lbTabellenletzterVon", "(von  88)"},
        {"lbzahlenderPlatzVon", "(von  88)"},
        // The league's records as given, not fixed numbers.
        {"lbSpielerBestwertVon", "(Rekord: 171)"},
        {"lbSpielerbadwertVon", "(Rekord: -12)"},
    };
    for (const auto &[name, text] : labels) {
        SCOPED_TRACE(name);
        EXPECT_EQ(view.label(QLatin1String(name)), QString::fromUtf8(text));
    }
}

// Dan's total is 34 × 45 + 20 × 45 = 2430, and his match days are 34 + 20 = 54, without the 34
// days of the season he missed.
TEST_F(PlayerPage, SeasonWithoutPointsAddsNothing)
{
    const View view = page("Dan Dierks");
    EXPECT_EQ(line(view, 1), noPoints("Saison 2004/05:"));
    EXPECT_EQ(view.label(QStringLiteral("lbPunktzahl")), QStringLiteral(" 2430"));
    EXPECT_EQ(view.label(QStringLiteral("lbTagessiegeVon")), QStringLiteral("(von  54)"));
}

TEST_F(PlayerPage, PlayerWhoNeverScored)
{
    const View view = page("Fin Friese");
    EXPECT_EQ(line(view, 0), noPoints("Saison 2003/04:"));
    // He played 2005 with 0 points a day: no points, so the line shows none and his day last
    // places of that season count nowhere.
    EXPECT_EQ(line(view, 2), noPoints("Saison 2005/06:"));
    // With no season counted, the worst score reads 1000, the best 0 and the place 0, instead of
    // dashes.
    EXPECT_EQ(view.label(QStringLiteral("lbSpielerbadwert")), QStringLiteral("1000"));
    EXPECT_EQ(view.label(QStringLiteral("lbSpielerBestwert")), QStringLiteral("  0"));
    EXPECT_EQ(view.label(QStringLiteral("lbTagesletzter")), QStringLiteral("  0"));
    EXPECT_EQ(view.label(QStringLiteral("lbPunktzahl")), QStringLiteral("    0"));
    EXPECT_EQ(view.label(QStringLiteral("lbTagessiegeVon")), QStringLiteral("(von   0)"));
    EXPECT_EQ(view.label(QStringLiteral("lbPlatz")), QStringLiteral(" 0"));
}

// The hint names the place after the season before the newest; a smaller number now gives the
// upward arrow. Dan shows that a missed season does not make a player new: his 1530 points from
// 2003 still put him fourth after 2004. Eva and Fin have no place by then.
TEST_F(PlayerPage, ArrowComparesThePlacesAfterTheLastTwoSeasons)
{
    struct Case {
        const char *player;
        const char *picture;
        const char *hint;
    } cases[] = {
        {"Cem Claußen", "pfeiloben.jpg", "von Platz  3"}, // 3 → 2
        {"Alf Ahrens", "pfeilunten.jpg", "von Platz  2"}, // 2 → 3
        {"Bea Berg", "punkt.jpg", "von Platz  1"},        // 1 → 1
        {"Dan Dierks", "punkt.jpg", "von Platz  4"},      // absent in 2004, still 4th
        {"Eva Ebert", "neu.jpg", "neuer Spieler"},
        {"Fin Friese", "neu.jpg", "neuer Spieler"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.player);
        const View view = page(c.player);
        EXPECT_EQ(view.label(QStringLiteral("img_platz.Picture")), QString::fromUtf8(c.picture));
        EXPECT_EQ(view.label(QStringLiteral("img_platz.Hint")), QString::fromUtf8(c.hint));
    }
}

// The dump covers two shown pages and one failed request. Number 99 is beyond the six players and
// has to throw rather than create an entry.
TEST_F(PlayerPage, ShowingNeitherWritesNorAddsAPlayer)
{
    const QString before = league.dump();
    page("Alf Ahrens");
    page("Fin Friese");
    EXPECT_THROW(BuildPlayerPageView(league.store(), 99, league.path(), {}), Error);
    EXPECT_EQ(league.dump(), before);
}

// Season 2006 arrives after SetUp has run the calculations, so it has no results. Bea does not
// play in it, yet her page fails all the same.
TEST_F(PlayerPage, UncalculatedSeasonIsAClearError)
{
    league.addSeason(2006, {{QStringLiteral("Alf Ahrens"), every(10, 3)}});
    try {
        page("Bea Berg");
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("2006"))) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("Berechnung"))) << e.what();
    }
}

// What counts is the year directly before the newest season, not the last season on record. With
// 2003 and 2005 that year is 2004, which the league lacks, so Alf is new although he played in
// 2003.
TEST(PlayerPageArrow, NoSeasonBeforeTheNewestMakesANewPlayer)
{
    // A one-season league, and a league whose newest season follows a gap year.
    for (const std::vector<int> &years : {std::vector<int>{2003}, std::vector<int>{2003, 2005}}) {
        SCOPED_TRACE(years.size());
        TestLeague league;
        for (int year : years)
            league.addSeason(year, {{QStringLiteral("Alf Ahrens"), every(50, 34)},
                                    {QStringLiteral("Bea Berg"), every(40, 34)}});
        RunAllCalculations(league.store());
        const View view = BuildPlayerPageView(league.store(), 1, league.path(), {});
        EXPECT_EQ(view.label(QStringLiteral("img_platz.Picture")), QStringLiteral("neu.jpg"));
        EXPECT_EQ(view.label(QStringLiteral("img_platz.Hint")), QStringLiteral("neuer Spieler"));
        EXPECT_EQ(view.label(QStringLiteral("lbPlatz")), QStringLiteral(" 1"));
        EXPECT_EQ(view.label(QStringLiteral("lbSpielerBestwertVon")),
                  QStringLiteral("(Rekord: ---)"));
    }
}

// Alf scores year - 1990, from 10 in 2000 to 21 in 2011, so a repeated or misplaced line would
// show a wrong number.
TEST(PlayerPageSeasons, MoreThanTenSeasons)
{
    TestLeague league;
    for (int year = 2000; year <= 2011; ++year)
        league.addSeason(year, {{QStringLiteral("Alf Ahrens"), {year - 1990}},
                                {QStringLiteral("Bea Berg"), {5}}});
    RunAllCalculations(league.store());
    const View view = BuildPlayerPageView(league.store(), 1, league.path(), {});
    ASSERT_EQ(view.grids.front().rowCount(), 12);
    EXPECT_EQ(line(view, 11).mid(0, 2),
              (QStringList{QStringLiteral("Saison 2011/12:"), QStringLiteral("  21")}));
}

TEST(PlayerPagePictures, PhotoFoundWhateverTheCaseElseTheLeaguePicture)
{
    TestLeague league;
    league.addSeason(2003, {{QStringLiteral("Anna Berg"), {50}},
                            {QStringLiteral("Uwe Lange"), {40}},
                            {QStringLiteral("Eve ../../Geheim"), {30}},
                            {QStringLiteral("Max a\\b"), {20}}});
    RunAllCalculations(league.store());
    const QString dir = league.path();
    touch(dir, "Bilder/Spieler/Anna Berg.jpg");
    // "Bilder/Spieler/Eve ../../Geheim.jpg" would lead to Bilder/Geheim.jpg.
    ASSERT_TRUE(QDir(dir).mkdir(QStringLiteral("Bilder/Spieler/Eve ..")));
    touch(dir, "Bilder/Geheim.jpg");
    touch(dir, "Bilder/Misc/neu.jpg");
    // Each call builds the page anew, so a file added between two calls is found by the second.
    // Players are numbered from 1 in the order of the rows above.
    const auto photo = [&](int nr) {
        return picture(BuildPlayerPageView(league.store(), nr, dir, {}), "bild_spieler");
    };
    EXPECT_EQ(photo(1), QStringLiteral("Bilder/Spieler/Anna Berg.jpg"));
    // No fallback picture in the league: the photo stays empty.
    EXPECT_EQ(photo(2), QString());
    // The fallback is found whatever its case, too. The path returned is relative to the league
    // folder and keeps the spelling on disk.
    touch(dir, "Bilder/Spieler/ORBISK.JPG");
    EXPECT_EQ(photo(2), QStringLiteral("Bilder/Spieler/ORBISK.JPG"));
    // A name with a path separator never becomes part of a path.
    EXPECT_EQ(photo(3), QStringLiteral("Bilder/Spieler/ORBISK.JPG"));
    EXPECT_EQ(photo(4), QStringLiteral("Bilder/Spieler/ORBISK.JPG"));
    EXPECT_EQ(picture(BuildPlayerPageView(league.store(), 1, dir, {}), "img_platz"),
              QStringLiteral("Bilder/Misc/neu.jpg"));
}
