// orbisk-cli weltherrschaft and show spieler, run as the user runs them.
#include "ExtrasFixture.h"
#include "RunCli.h"
#include "calc/Calculation.h"

using namespace orbisk;
using namespace orbisk::test;

namespace {

// Gives each test a fresh league with two calculated seasons and runs the command line program on
// its database. The tests then read the league's own store, so they see what the program left in
// the database and not only what it printed.
class CliCommands : public testing::Test {
protected:
    void SetUp() override
    {
        // Two names with the same menu key.
        league.addSeason(2003, {{QStringLiteral("Anna Berg"), every(50, 3)},
                                {QStringLiteral("Jürgen Groß"), every(40, 3)},
                                {QStringLiteral("Juergen Gross"), every(30, 3)}});
        league.addSeason(2004, {{QStringLiteral("Anna Berg"), every(50, 3)}});
        // Runs once both seasons are in, so the commands meet a league with calculated results.
        RunAllCalculations(league.store());
    }
    // The database option goes in front of the arguments of each test, so a test names only the
    // command and its own options.
    CliRun run(const QStringList &args)
    {
        return RunCli(QStringLiteral(ORBISK_CLI_PATH), league.path(),
                      QStringList{QStringLiteral("--database"), league.databasePath()} + args);
    }
    // Gives the running number of the stored holder, or 0 when the season has none.
    int holder(const char *season)
    {
        return league.store().ReadWeltherrschaft(QString::fromUtf8(season));
    }
    int nr(const char *name) { return league.store().FindOrAddPlayer(QString::fromUtf8(name)); }

    TestLeague league;
};

} // namespace

TEST_F(CliCommands, WeltherrschaftSetsAndClearsTheHolder)
{
    // The name contains a space, so it is added as one argument of its own instead of being part
    // of the text given to Arguments.
    CliRun result = run(Arguments("weltherrschaft --season 2003 --player") +
                        QStringList{QStringLiteral("Juergen Gross")});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QStringLiteral("Weltherrschaft 2003/04: Juergen Gross\n"));
    EXPECT_EQ(holder("2003"), nr("Juergen Gross"));

    // The second run replaces the first holder without a clear in between. It also shows that the
    // two spellings, which share a menu key, lead to different players.
    result = run(Arguments("weltherrschaft --season 2003 --player") +
                 QStringList{QStringLiteral("Jürgen Groß")});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(holder("2003"), nr("Jürgen Groß"));

    result = run(Arguments("weltherrschaft --clear --season 2003"));
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(holder("2003"), 0);
}

TEST_F(CliCommands, WeltherrschaftRefusesBadInputAndChangesNothing)
{
    league.store().StoreWeltherrschaft(QStringLiteral("2004"), nr("Anna Berg"));
    // Taken after a holder is stored, so a refused command that still cleared or replaced the
    // holder would show up in the comparison at the end.
    const QString before = league.dump();
    // Giving neither a player nor --clear, and giving both, end in the same message, since exactly
    // one of the two is required.
    const struct {
        const char *args;
        const char *message;
    } cases[] = {
        {"weltherrschaft --season 2010 --player Anna", "Saison 2010"},
        {"weltherrschaft --season 2004 --player Nobody", "„Nobody“"},
        {"weltherrschaft --season 20x4 --clear", "20x4"},
        {"weltherrschaft --season 2004", "--player NAME oder --clear"},
        {"weltherrschaft --season 2004 --clear --player Nobody", "--player NAME oder --clear"},
        {"weltherrschaft --clear", "--season"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args);
        const CliRun result = run(Arguments(c.args));
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.message))) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
    }
    // Names the import refuses, refused as the import does, and not echoed.
    const std::pair<QString, const char *> names[] = {
        {QStringLiteral("Anna\u202EgreB"), "Der Name nach --player enthält das Richtungszeichen "
                                           "U+202E."},
        {QStringLiteral("\u200B"), "Der Name nach --player enthält das unsichtbare Zeichen "
                                   "U+200B."},
    };
    for (const auto &[name, message] : names) {
        SCOPED_TRACE(message);
        const CliRun result = run(Arguments("weltherrschaft --season 2004 --player") << name);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err,
                  QStringLiteral("orbisk-cli: ") + QString::fromUtf8(message) + QLatin1Char('\n'));
    }
    // One comparison covers all eight refused runs, so a failure here does not tell which of them
    // wrote something.
    EXPECT_EQ(league.dump(), before);
}

// Jürgen Groß has 3 days of 40, so 120 points against the leader's 150, and is second of three. He
// has no row in season 2004, which must appear as dashes and not be left out.
TEST_F(CliCommands, ShowSpielerPrintsThePlayerPage)
{
    const CliRun result = run(Arguments("show spieler --format json --player") +
                              QStringList{QStringLiteral("Jürgen Groß")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    for (const char *expected :
         {"\"view\": \"spieler\"", "\"name\": \"Pn_Spieler_saisons\"",
          "[\"Saison 2003/04:\", \" 120\", \"(von  150)\", \"Platz:\", \"   2\", \"(von  3)\"]",
          "[\"Saison 2004/05:\", \" --- \", \"     ---\", \"Platz:\", \" --- \", \"     ---\"]",
          "\"lb_spielername\": \"Jürgen Groß\"", "\"lbPlatzvon\": \"(von 03)\"",
          "\"img_platz.Picture\": \"punkt.jpg\""}) {
        EXPECT_TRUE(result.out.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                      << result.out.toStdString();
    }
    // An unknown player must end in an error that names him, not in an empty page.
    const CliRun unknown = run(Arguments("show spieler --player Nobody"));
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("„Nobody“"))) << unknown.err.toStdString();
}
