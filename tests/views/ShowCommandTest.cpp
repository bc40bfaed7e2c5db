// orbisk-cli show, run as the user runs it, on a small league.
#include "RunCli.h"
#include "TestLeague.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using orbisk::test::Arguments;
using orbisk::test::CliRun;
using orbisk::test::Row;
using orbisk::test::RunCli;
using orbisk::test::TestLeague;

namespace {

// The path of the program is fixed at build time by the macro, which has to be a string literal
// for QStringLiteral to accept it.
CliRun runCli(const QString &league, const QStringList &args)
{
    return RunCli(QStringLiteral(ORBISK_CLI_PATH), league, args);
}

// Four players, 20 match days imported: a repdigit total, negative points, ties on days and in
// totals. A later season (2005) is added first: the lowest year is still the default.
class ShowCommand : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The tests share this league and just read it;
    // one that added a season would change what the others see.
    static void SetUpTestSuite()
    {
        league = new TestLeague;
        league->addSeason(
            2005, {{QStringLiteral("Anna Berg"), {10}}, {QStringLiteral("Carla Neu"), {20}}});
        league->addSeason(
            2004,
            {{QStringLiteral("Zoë Quast"),
              {60, 40, 55, 70, 38, 61, 52, 47, 66, 59, 44, 73, 50, 62, 48, 57, 64, 71, 45, 58}},
             {QStringLiteral("Anna Berg"),
              {111, 0, 55, 65, 40, 60, 50, 45, 70, 52, 48, 60, 51, 58, 52, 61, 66, 40, 60, 55}},
             {QStringLiteral("Jürgen Öztürk"),
              {45, 66, 30, -5, 72, 50, 58, 61, 40, 63, 55, 49, 67, 44, 60, 58, 35, 80, 52, 49}},
             {QStringLiteral("Bernd Alt"),
              {45, -12, 62, 58, 61, 44, 70, 39, 55, 48, 62, 57, 45, 66, 51, 40, 58, 62, 38, 70}}});
    }
    static void TearDownTestSuite()
    {
        delete league;
        league = nullptr;
    }
    // Takes the command line as one string. An argument with a blank inside has to be appended
    // separately, as PlayerOptionSelectsTheRow does.
    static CliRun show(const char *args) { return runCli(league->path(), Arguments(args)); }

    static TestLeague *league;
};

// A static data member needs this definition outside the class; it stays null until
// SetUpTestSuite() runs.
TestLeague *ShowCommand::league = nullptr;

} // namespace

TEST_F(ShowCommand, GoldenOutput)
{
    // Just one case names the season. The others rely on the default, which is 2004 as well, so a
    // change of that default shows up in these files too.
    const std::pair<const char *, const char *> cases[] = {
        {"show punkte --format json", "punkte.json"},
        {"show abstand --season 2004 --format json", "abstand.json"},
        {"show durchschnitt --format csv", "durchschnitt.csv"},
        {"show rueckrunde-platz --format csv", "rueckrunde-platz.csv"},
        {"show tagespunkte --format csv", "tagespunkte.csv"},
    };
    const QDir golden(qEnvironmentVariable("ORBISK_TEST_DATA") + QStringLiteral("/golden"));
    // Any non-empty value switches to writing: the current output replaces the stored files.
    const bool update = !qEnvironmentVariableIsEmpty("ORBISK_UPDATE_GOLDEN");
    for (const auto &[args, file] : cases) {
        SCOPED_TRACE(args);
        const CliRun run = show(args);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.err, QString());
        QFile expected(golden.filePath(QString::fromUtf8(file)));
        if (update) {
            ASSERT_TRUE(expected.open(QIODevice::WriteOnly));
            expected.write(run.out.toUtf8());
            // An update run compares no contents, so a pass says nothing about them; look at the
            // changed files before keeping them.
            continue;
        }
        // Opened without text mode, so line ends are compared as they are stored.
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << file;
        EXPECT_EQ(run.out, QString::fromUtf8(expected.readAll()));
    }
}

TEST_F(ShowCommand, DefaultsToTheLowestSeasonAndText)
{
    EXPECT_EQ(show("show punkte-platzierung --format json").out,
              show("show punkte-platzierung --season 2004 --format json").out);
    // The other season has to be reachable by its year, or the default could hide an option that
    // is ignored.
    EXPECT_TRUE(show("show punkte --season 2005 --format json")
                    .out.contains(QStringLiteral("\"season\": \"2005\"")));

    const CliRun text = show("show punkte");
    EXPECT_EQ(text.exitCode, 0);
    // The text heading shows both years of the season, where the JSON has just the first.
    EXPECT_TRUE(text.out.startsWith(QStringLiteral("Punkte · Saison 2004/05\n\n")));
    // Names A to Z after the menu pick.
    EXPECT_LT(text.out.indexOf(QStringLiteral("Anna Berg")),
              text.out.indexOf(QStringLiteral("Bernd Alt")));
    EXPECT_LT(text.out.indexOf(QStringLiteral("Jürgen Öztürk")),
              text.out.indexOf(QStringLiteral("Zoë Quast")));
    EXPECT_FALSE(text.out.contains(QLatin1Char('\x1b'))); // no colours into a pipe
}

TEST_F(ShowCommand, PlayerOptionSelectsTheRow)
{
    // A part of the name isn't enough: the option wants the whole display name.
    const CliRun run = show("show tagespunkte-platzierung --format json --player Bernd");
    EXPECT_NE(run.exitCode, 0); // no such display name

    QStringList args = Arguments("show tagespunkte-platzierung --format json --player");
    // Added on its own so that the blank stays inside one argument.
    args << QStringLiteral("Bernd Alt");
    const CliRun selected = runCli(league->path(), args);
    ASSERT_EQ(selected.exitCode, 0) << selected.err.toStdString();
    // Rows by name: Anna, Bernd, Jürgen, Zoë. Bernd's ranks 3, 4, 1: red and lime stay.
    const qsizetype colours = selected.out.indexOf(QStringLiteral("\"colours\""));
    // Counted from the line with "colours": 0 is that line, 1 the header row, 2 Anna, 3 Bernd.
    // This relies on the JSON having one line per grid row.
    const QString bernd = selected.out.mid(colours).section(QLatin1Char('\n'), 3, 3).trimmed();
    // The name cell has no colour of its own, hence null. On day 1 Bernd shares rank 3 with Jürgen
    // at 45 points, so the cell is plain and turns aqua; on day 2 his -12 is last of four, on day
    // 3 his 62 is best.
    EXPECT_TRUE(bernd.startsWith(QStringLiteral("[null, \"clAqua\", \"clRed\", \"clLime\"")))
        << bernd.toStdString();
}

TEST_F(ShowCommand, ErrorsAreOneGermanLine)
{
    // The expected texts are fragments. The two lists of views break off after their first names,
    // so a view that sorts later can be added without touching them.
    const std::pair<const char *, const char *> cases[] = {
        {"show nichts", "Unbekannte Ansicht „nichts“; bekannt sind: abstand, ahnengallerie, "},
        {"show punkte --season 2010", "Die Saison 2010 gibt es in dieser Datenbank nicht."},
        {"show punkte --season 20x4", "20x4"},
        {"show punkte --season", "--season braucht einen Wert."},
        {"show punkte --format xml", "Unbekanntes Format „xml“; möglich sind json, csv und text."},
        {"show", "show braucht den Namen einer Ansicht: abstand, "},
        {"show punkte mehr", "Unbekanntes Argument: mehr"},
        {"show punkte --player Niemand", "„Niemand“ steht in keiner Zeile der Ansicht punkte."},
    };
    for (const auto &[args, message] : cases) {
        SCOPED_TRACE(args);
        const CliRun run = show(args);
        EXPECT_NE(run.exitCode, 0);
        // Nothing may reach standard output on an error, or a caller that pipes it would take the
        // message for data.
        EXPECT_EQ(run.out, QString());
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("orbisk-cli: "))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(message))) << run.err.toStdString();
        // The one line break is the one that ends the message.
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    }
}

TEST(ShowCommandWithoutSeasons, SaysSo)
{
    TestLeague empty;
    const CliRun run = runCli(empty.path(), Arguments("show punkte"));
    EXPECT_NE(run.exitCode, 0);
    // Compared in full, since this message has no variable part.
    EXPECT_EQ(run.err, QStringLiteral("orbisk-cli: Die Datenbank enthält keine Saison.\n"));
}

TEST(ShowCommandWithAHostileName, TextAndCsvAreSafe)
{
    ORBISK_SQLITE_ONLY(); // orbisk-cli reads the league folder's own database
    // A name as another tool may have stored it: a formula, a title-setting OSC and a bell.
    TestLeague league;
    // The blank before Eve also ends the escape: E is a hex digit, and "\x07Eve" would be read as
    // a longer number. The 5000 letters make the name far too long for a column.
    league.addSeason(2004, {{QStringLiteral("=SUMME(1)\x1b]0;gekapert\x07 Eve") +
                                 QString(5000, QLatin1Char('x')),
                             {3, -4}},
                            {QStringLiteral("Anna Berg"), {5, 6}}});
    const CliRun text = runCli(league.path(), Arguments("show punkte --format text"));
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    // Escape and bell must be gone from the text output, because a terminal would act on them.
    EXPECT_FALSE(text.out.contains(QLatin1Char('\x1b')));
    EXPECT_FALSE(text.out.contains(QLatin1Char('\x07')));
    // The name alone has over 5000 characters, so the whole table can stay below 2000 just by
    // cutting it.
    EXPECT_LT(text.out.size(), 2000);

    const CliRun csv = runCli(league.path(), Arguments("show tagespunkte --format csv"));
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    // The apostrophe in front makes a spreadsheet take the cell as text instead of a formula. The
    // line break before it shows that the name opens its row.
    EXPECT_TRUE(csv.out.contains(QStringLiteral("\n'=SUMME(1)"))) << csv.out.toStdString();
    EXPECT_TRUE(csv.out.contains(QStringLiteral("-4"))); // numbers stay numbers
}
