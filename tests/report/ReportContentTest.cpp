// The report's content on small hand-made leagues, none of them calculated unless said.
#include "ReportFixture.h"

#include "Error.h"
#include "calc/Calculation.h"
#include "report/ReportText.h"
#include "report/ReportWords.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

using namespace orbisk;
using namespace orbisk::test;

namespace {

QString name(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST(ReportContent, TieForTheDayWinAndDayOneHasNoEarlierPlace)
{
    TestLeague league;
    league.addSeason(2004, {{name("Anna Berg"), {87, 15}},
                            {name("Uwe Groß"), {87, 20}},
                            {name("Carl Dahl"), {12, 30}},
                            {name("Dora Ernst"), {50, 40}}});
    const MatchdayReport first = reportOf(league, 2004, 1);
    EXPECT_EQ(namesOf(first.winners), (QStringList{name("Anna Berg"), name("Uwe Groß")}));
    EXPECT_EQ(first.winners.front().punkte, 87);
    EXPECT_EQ(namesOf(first.losers), QStringList{name("Carl Dahl")});
    ASSERT_EQ(first.table.size(), 4u);
    // Equal totals share the better place; within a place by name.
    EXPECT_EQ(first.table[0].name, name("Anna Berg"));
    EXPECT_EQ(first.table[1].name, name("Uwe Groß"));
    EXPECT_EQ(first.table[1].platz, 1);
    EXPECT_EQ(first.table[2].platz, 3);
    for (const ReportTableRow &row : first.table)
        EXPECT_FALSE(row.vorher.has_value()) << row.name.toStdString();
    EXPECT_TRUE(newsBesidesRuns(first).isEmpty())
        << first.news.join(QLatin1Char('|')).toStdString();

    const QString text = ReportText(first);
    EXPECT_TRUE(text.contains(name("Tagessieg: Anna Berg und Uwe Groß mit je 87 Punkten")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(name("Letzter: Carl Dahl mit 12 Punkten"))) << text.toStdString();
    EXPECT_TRUE(text.contains(name("Tabelle: 1. Berg 87, 1. Groß 87, 3. Ernst 50, 4. Dahl 12")))
        << text.toStdString();
    EXPECT_TRUE(ReportJson(first).contains(
        name("{\"platz\": 1, \"name\": \"Anna Berg\", \"punkte\": 87, \"vorher\": null}")));

    // Day 2: Uwe leads alone, but he led before (shared): no new leader.
    const MatchdayReport second = reportOf(league, 2004, 2);
    EXPECT_EQ(second.table[0].name, name("Uwe Groß"));
    EXPECT_EQ(MoveText(second.table[0]), QStringLiteral("="));
    EXPECT_EQ(second.table[1].name, name("Anna Berg"));
    EXPECT_EQ(MoveText(second.table[1]), name("↓1"));
    EXPECT_TRUE(newsBesidesRuns(second).isEmpty())
        << second.news.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ReportJson(second).contains(
        name("{\"platz\": 2, \"name\": \"Anna Berg\", \"punkte\": 102, \"vorher\": 1}")));
}

TEST(ReportContent, PayersTiedAcrossTheBoundaryAllPay)
{
    struct Case {
        const char *what;
        std::vector<int> points; // day 1, one per member
        int payers;
    };
    const Case cases[] = {
        // Ten members: places 9 and 10 pay.
        {"no tie", {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}, 2},
        // Three share place 8: place 9 is empty, so place 8 is the boundary and all three pay.
        {"three on place 8", {100, 90, 80, 70, 60, 50, 40, 25, 25, 25}, 3},
        // Everybody tied: no place from 9 down to 2 is held; the first row stays the boundary.
        {"all tied", {50, 50, 50, 50, 50, 50, 50, 50, 50, 50}, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TestLeague league;
        std::vector<Row> rows;
        for (std::size_t i = 0; i < c.points.size(); ++i)
            rows.push_back(
                {QStringLiteral("Spieler %1").arg(QChar(static_cast<char16_t>(u'A' + i))),
                 {c.points[i]}});
        league.addSeason(2010, rows);
        const MatchdayReport report = reportOf(league, 2010, 1);
        EXPECT_EQ(static_cast<int>(report.payers.size()), c.payers);
        for (const ReportScore &payer : report.payers)
            EXPECT_LE(payer.punkte, report.payers.front().punkte);
    }
}

TEST(ReportContent, NewLeagueAndSeasonRecordsAgainstRecordsThatStand)
{
    TestLeague league;
    league.addSeason(2003, {{name("Anna Berg"), {180, 60}}, {name("Uwe Groß"), {5, 40}}});
    league.addSeason(2004, {{name("Anna Berg"), {150, 60, 170, 50}},
                            {name("Uwe Groß"), {20, 30, 3, 40}},
                            {name("Carl Dahl"), {40, 160, 187, 45}}});
    struct Case {
        int day;
        QStringList news;
    };
    const Case cases[] = {
        // 150 is no league record (180 stands); day 1 has no season record to beat.
        {1, {}},
        {2,
         {name("Neuer Saisonrekord: Carl Dahl holt 160 Punkte, den besten Tageswert der Saison "
               "(bisher 150).")}},
        {3,
         {name("Neuer Ligarekord: Carl Dahl holt 187 Punkte, den besten Tageswert der Liga "
               "(bisher 180)."),
          name("Neuer Negativrekord: Uwe Groß holt 3 Punkte, den schlechtesten Tageswert der Liga "
               "(bisher 5)."),
          name("Neuer Tabellenführer: Carl Dahl mit 387 Punkten.")}},
        // The new records stand.
        {4, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(newsBesidesRuns(reportOf(league, 2004, c.day)), c.news);
    }
    // The first season's first day has nothing before it.
    EXPECT_TRUE(reportOf(league, 2003, 1).news.isEmpty()); // no run is two days long yet

    const DayScoreMarks before =
        ReadReportBackground(league.store(), league.store().PlayerDisplayNames(), 2004)
            .leagueBefore;
    EXPECT_EQ(before.best, 180);
    EXPECT_EQ(before.worst, 5);
}

TEST(ReportContent, RepdigitTotal)
{
    TestLeague league;
    league.addSeason(2005, {{name("Anna Berg"), {100, 11, 1000}}, {name("Uwe Groß"), {50, 60, 1}}});
    const MatchdayReport report = reportOf(league, 2005, 2);
    ASSERT_EQ(report.repdigits.size(), 1u);
    EXPECT_EQ(report.repdigits.front().name, name("Anna Berg"));
    EXPECT_EQ(report.repdigits.front().punkte, 111);
    EXPECT_TRUE(report.news.contains(name("Schnapszahl: Anna Berg steht bei 111 Punkten.")));
    EXPECT_TRUE(ReportJson(report).contains(
        name("\"schnapszahlen\": [{\"name\": \"Anna Berg\", \"punkte\": 111}]")));
    // 1111 after day 3.
    EXPECT_EQ(reportOf(league, 2005, 3).repdigits.front().punkte, 1111);
}

TEST(ReportContent, RunsThatEnterTheLeaguesLongestOrEndThere)
{
    TestLeague league;
    // Anna wins 2003's days 1 and 2, Uwe day 3 and (with Anna) 2004's day 1, Anna 2004's day 2;
    // Carl is last on 2003's days 1 and 2.
    league.addSeason(2003, {{name("Anna Berg"), {90, 80, 10}},
                            {name("Uwe Lange"), {20, 30, 70}},
                            {name("Carl Dahl"), {10, 10, 10}}});
    league.addSeason(2004, {{name("Anna Berg"), {60, 70}},
                            {name("Uwe Lange"), {60, 20}},
                            {name("Carl Dahl"), {5, 5}}});
    const QStringList day2 = reportOf(league, 2004, 2).news;
    EXPECT_TRUE(day2.contains(name("Serie „Tagessiege“: Anna Berg, 2 Spieltage in Folge – Platz 1 "
                                   "der längsten Serien der Liga.")))
        << day2.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(day2.contains(name("Serie „Tagessiege“ gerissen: Uwe Lange nach 2 Spieltagen – "
                                   "Platz 1 der längsten Serien der Liga.")));
    EXPECT_TRUE(reportOf(league, 2003, 2)
                    .news.contains(name("Serie „Nicht Tagesletzter“: Anna Berg und Uwe Lange, je 2 "
                                        "Spieltage in Folge – Platz 1 der längsten Serien der "
                                        "Liga.")));

    // 25 runs as long: three names and the count. Spieler A is last on every day, B and C too
    // on day 3.
    TestLeague many;
    std::vector<Row> rows;
    for (int i = 0; i < 28; ++i)
        rows.push_back({QStringLiteral("Spieler %1").arg(QChar(static_cast<char16_t>(u'A' + i))),
                        {i == 0 ? 10 : 50, i == 0 ? 10 : 50, i < 3 ? 5 : 50}});
    many.addSeason(2003, rows);
    EXPECT_TRUE(reportOf(many, 2003, 3)
                    .news.contains(name("Serie „Nicht Tagesletzter“: Spieler D, Spieler E, "
                                        "Spieler F und 22 weitere, je 3 Spieltage in Folge – "
                                        "Platz 1 der längsten Serien der Liga.")));
}

TEST(ReportContent, MatchdayOutsideTheImportedOnesFails)
{
    TestLeague league;
    league.addSeason(2006, {{name("Anna Berg"), {10, 20}}}, 2);
    league.addSeason(2007, {{name("Anna Berg"), {}}}, 0);
    const SeasonModel model = ReadSeason(league.store(), 2006);
    EXPECT_EQ(ReportMatchday(model, std::nullopt), 2);
    for (const int day : {0, 3, 35, -1}) {
        SCOPED_TRACE(day);
        try {
            ReportMatchday(model, day);
            ADD_FAILURE() << "no error";
        } catch (const Error &e) {
            EXPECT_EQ(e.kind(), Error::Kind::Input);
            EXPECT_FALSE(e.message().contains(QLatin1Char('\n')));
        }
    }
    EXPECT_THROW(ReportMatchday(ReadSeason(league.store(), 2007), std::nullopt), Error);
}

// The report follows the calculation: summed over the days, its winners, losers, leaders,
// payers and repdigits are the counts the calculation stores; and a season reads the same
// before and after it is calculated.
TEST(ReportContent, FollowsTheCalculationAndNeedsNone)
{
    TestLeague league;
    const std::vector<std::vector<int>> points = {
        {50, 0, 60, 70, 111}, {50, 60, 0, 40, 0},  {20, 60, 61, 40, 1}, {20, 1, 61, 39, 2},
        {10, 60, 20, 70, 0},  {10, 0, 61, 45, 8},  {5, 30, 2, 70, 0},   {90, 0, 0, 0, 0},
        {10, 60, 20, 70, 0},  {10, 0, 61, 45, 88}, {5, 30, 2, 70, 0},   {0, 0, 0, 0, 0},
    };
    std::vector<Row> rows;
    for (std::size_t i = 0; i < points.size(); ++i)
        rows.push_back(
            {QStringLiteral("Spieler %1").arg(QChar(static_cast<char16_t>(u'A' + i))), points[i]});
    league.addSeason(2012, rows);

    std::vector<QString> before;
    std::map<QString, std::array<int, 5>> counts; // wins, losses, leading, paying, repdigits
    for (int day = 1; day <= 5; ++day) {
        const MatchdayReport report = reportOf(league, 2012, day);
        before.push_back(ReportJson(report));
        for (const ReportScore &s : report.winners)
            ++counts[s.name][0];
        for (const ReportScore &s : report.losers)
            ++counts[s.name][1];
        for (const ReportTableRow &row : report.table)
            counts[row.name][2] += row.platz == 1 ? 1 : 0;
        for (const ReportScore &s : report.payers)
            ++counts[s.name][3];
        for (const ReportScore &s : report.repdigits)
            ++counts[s.name][4];
    }
    const CalculationResult result = CalculateSeason(league.store(), 2012);
    EXPECT_EQ(result.lastMatchday, 5);
    const std::vector<QString> names = league.store().PlayerDisplayNames();
    for (const SiegeLetzterRow &row : league.store().ReadPlayerStatsTable(QStringLiteral("2012"))) {
        const QString player = names[static_cast<std::size_t>(row.spielerNr)];
        SCOPED_TRACE(player.toStdString());
        const std::array<int, 5> &c = counts[player];
        EXPECT_EQ(row.value(PlayerStat::Tagessieg), c[0]);
        EXPECT_EQ(row.value(PlayerStat::Tagesletzter), c[1]);
        EXPECT_EQ(row.value(PlayerStat::Gesamtfuehrend), c[2]);
        EXPECT_EQ(row.value(PlayerStat::Zahlender), c[3]);
        EXPECT_EQ(row.value(PlayerStat::Schnapszahl), c[4]);
    }
    for (int day = 1; day <= 5; ++day)
        EXPECT_EQ(ReportJson(reportOf(league, 2012, day)),
                  before[static_cast<std::size_t>(day - 1)]);
}

// 127 members with long names full of umlauts, all tied: five winners and losers, every member
// pays and every total is a repdigit. The text still fits a chat message.
TEST(ReportContent, TextFitsOnAFullLeague)
{
    TestLeague league;
    std::vector<Row> rows;
    for (int i = 0; i < 127; ++i)
        rows.push_back(
            {name("Jörg-Ülrich Größenwähn-Müßiggäng %1 ÄÖÜ 𝔄").arg(i, 3, 10, QLatin1Char('0')),
             {100, 11}});
    league.addSeason(2020, rows);
    const MatchdayReport report = reportOf(league, 2020, 2);
    EXPECT_EQ(report.winners.size(), 5u);
    EXPECT_EQ(report.losers.size(), 5u);
    EXPECT_EQ(report.payers.size(), 127u);
    EXPECT_EQ(report.repdigits.size(), 127u);
    const QString text = ReportText(report);
    EXPECT_LE(CharacterCount(text), kReportTextLimit) << text.toStdString();
    EXPECT_GT(CharacterCount(text), 1000);
    EXPECT_TRUE(text.contains(name("weitere"))) << text.toStdString();
    // The winners are named in full.
    EXPECT_TRUE(text.contains(report.winners.front().name)) << text.toStdString();

    // Counted as characters, not as UTF-16 units or bytes.
    EXPECT_EQ(CharacterCount(name("Größe𝔄")), 6);
}
