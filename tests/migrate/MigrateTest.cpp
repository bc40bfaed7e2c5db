// Moving a league in from its Access database: the fixtures' leagues arrive whole, the report
// says what it found.
#include "MigrateFixture.h"
#include "RunCli.h"
#include "TestLeague.h"

#include "Error.h"
#include "demo/DemoLeague.h"
#include "migrate/Migration.h"
#include "store/Schema.h"
#include "store/Statement.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace orbisk {
namespace {

using test::TestLeague;

// The SQLite league a fixture was written from.
QString expectedContent(const QString &name)
{
    // The store is opened on a copy, so nothing it does can reach the fixture. The directory is
    // declared first and the opened store is a temporary of the return statement, so the database
    // is closed before its folder is removed.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("expected.db"));
    QFile::copy(test::migrateFixture(name + QStringLiteral(".db")), copy);
    // QFile::copy takes over the permissions of its source, so a read-only fixture would give a
    // read-only database.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return test::leagueContent(*TDatenmodul1::open(copy));
}

// The parameter is a base name: "small" stands for the pair small.mdb, which is migrated, and
// small.db, which holds the expected content.
class FixtureLeague : public ::testing::TestWithParam<const char *> {};

TEST_P(FixtureLeague, ArrivesTableByTableAsItsSqliteLeague)
{
    const QString name = QString::fromUtf8(GetParam());
    TestLeague league;
    const MigrationReport report = MigrateAccessLeague(
        league.store(), test::migrateFixture(name + QStringLiteral(".mdb")), {});
    // One comparison covers table names, columns and rows at once, so an additional table in the
    // target fails it as well as a missing one.
    EXPECT_EQ(test::leagueContent(league.store()), expectedContent(name));
    EXPECT_TRUE(report.leftOut.isEmpty()) << report.leftOut.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(report.namesChanged.empty());
    // The fixtures' stored statistics are what their calculation stored.
    for (const SeasonCheck &check : report.seasons) {
        SCOPED_TRACE(check.season.toStdString());
        if (check.calculated) {
            EXPECT_TRUE(check.storedEqualsFresh)
                << check.differences.join(QLatin1Char('\n')).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureLeague, ::testing::Values("small", "medium"));

TEST(Migrate, SmallReportCountsRowsAndNamesTheRunningSeason)
{
    TestLeague league;
    const MigrationReport report =
        MigrateAccessLeague(league.store(), test::migrateFixture(QStringLiteral("small.mdb")), {});
    // The report is checked through its JSON text, so the key names and the value types are tested
    // along with the numbers.
    const QJsonObject json =
        QJsonDocument::fromJson(MigrationReportToJson(report).toUtf8()).object();
    const QJsonObject tables = json[QStringLiteral("tables")].toObject();
    EXPECT_EQ(tables[QStringLiteral("Spieler")].toInt(), 10);
    EXPECT_EQ(tables[QStringLiteral("1998")].toInt(), 8);
    EXPECT_EQ(tables[QStringLiteral("1997Tagessieger")].toInt(), 35);
    EXPECT_EQ(tables[QStringLiteral("Weltherrschaft")].toInt(), 1);
    const QJsonArray seasons = json[QStringLiteral("seasons")].toArray();
    ASSERT_EQ(seasons.size(), 4);
    // Comparing the whole object also catches an additional key. For a season that was not
    // calculated, stored_equals_fresh is null, which differs from false: nothing was compared, so
    // there is no verdict.
    EXPECT_EQ(seasons[3].toObject(),
              (QJsonObject{{QStringLiteral("season"), QStringLiteral("2000")},
                           {QStringLiteral("calculated"), false},
                           {QStringLiteral("stored_equals_fresh"), QJsonValue()},
                           {QStringLiteral("differences"), QJsonArray()}}));
    EXPECT_EQ(seasons[0].toObject()[QStringLiteral("stored_equals_fresh")], QJsonValue(true));
}

// The file's own notes and a copy of a season stay behind, a hand-changed statistic and a
// name with a control character are reported.
TEST(Migrate, ReportNamesLeftOutTablesDifferingStatisticsAndChangedNames)
{
    std::vector<test::AnswerTable> tables = test::answerTables(QStringLiteral("small.mdb"));
    // With sent false, AnswerFiles::write passes on just the name, as a skipped table.
    tables.push_back({QStringLiteral("Notizen"), false, {}, {}});
    // A copy by value, not a reference: the push_back below may move the tables, and the original
    // 1998 table must stay as it is.
    test::AnswerTable copy = test::tableOf(tables, QStringLiteral("1998"));
    copy.name = QStringLiteral("1998 Kopie");
    copy.sent = false;
    tables.push_back(copy);
    tables.back().rows.clear();
    // Taken after both push_back calls, because growing the vector could leave this reference
    // dangling.
    test::AnswerTable &stats = test::tableOf(tables, QStringLiteral("1998Siege_Letzter"));
    // Kept before the cell is overwritten, since the expected message further down needs the value
    // from the file.
    const QByteArray stored = *stats.at(0, QStringLiteral("Tagessieg"));
    stats.at(0, QStringLiteral("Tagessieg")) = QByteArray("99");
    const QByteArray spielerNr = *stats.at(0, QStringLiteral("Spielernr"));
    // The escape \x07 ends at the "i", which is no hex digit, so the name holds one control byte
    // between "We" and "i". The bytes c3 9f are "ß" in UTF-8. Row 1 is the second row, the player
    // with number 2.
    test::tableOf(tables, QStringLiteral("Spieler")).at(1, QStringLiteral("Spielername")) =
        QByteArray("We\x07i\xc3\x9f");

    test::AnswerFiles files;
    MigrationOptions options = files.options();
    options.cleanNames = true;
    TestLeague league;
    const MigrationReport report = MigrateAccessLeagueInto(
        league.databasePath(), files.write(QStringLiteral("edited.mdb"), tables), options);
    const QJsonObject json =
        QJsonDocument::fromJson(MigrationReportToJson(report).toUtf8()).object();

    // The array comparison fixes the order too: the left-out tables appear as they were appended
    // to the answer.
    EXPECT_EQ(json[QStringLiteral("left_out")].toArray(),
              (QJsonArray{QStringLiteral("Notizen"), QStringLiteral("1998 Kopie")}));
    // With cleanNames on, the control character is replaced by a space instead of being dropped.
    // "from" and "to" show the full display name, although just the Spielername cell was edited.
    EXPECT_EQ(json[QStringLiteral("names_changed")].toArray(),
              (QJsonArray{QJsonObject{{QStringLiteral("spielernr"), 2},
                                      {QStringLiteral("from"), QStringLiteral("Björn We\u0007iß")},
                                      {QStringLiteral("to"), QStringLiteral("Björn We iß")}}}));
    const QJsonArray seasons = json[QStringLiteral("seasons")].toArray();
    ASSERT_EQ(seasons.size(), 4);
    // The loop ends before the fourth season, whose value is null and would read as false here. Of
    // the other three, index 1 is 1998, the one season with an edited statistic.
    for (int i = 0; i < 3; ++i) {
        const QJsonObject season = seasons[i].toObject();
        SCOPED_TRACE(season[QStringLiteral("season")].toString().toStdString());
        EXPECT_EQ(season[QStringLiteral("stored_equals_fresh")].toBool(), i != 1);
    }
    // The fixture's statistics equal a fresh calculation, so the value saved before the edit has
    // to come back as the calculated one, next to the edited 99.
    EXPECT_EQ(seasons[1].toObject()[QStringLiteral("differences")].toArray(),
              (QJsonArray{QStringLiteral("1998Siege_Letzter, Spieler %1, Tagessieg: gespeichert "
                                         "99, berechnet %2")
                              .arg(QString::fromUtf8(spielerNr), QString::fromUtf8(stored))}));
    // The report changed nothing: the stored value is the file's.
    EXPECT_EQ(league.store().ReadPlayerStat(QStringLiteral("1998"), spielerNr.toInt(),
                                            PlayerStat::Tagessieg),
              99);
}

// A row deleted in Access leaves a gap in lftNr, a row may stand out of order: the season comes
// numbered 1 … n in the order of its lftNr, so that no row is hidden from its reads.
TEST(Migrate, SeasonRowsAreNumberedAgainInTheirOrder)
{
    std::vector<test::AnswerTable> tables = test::answerTables(QStringLiteral("small.mdb"));
    test::AnswerTable &season = test::tableOf(tables, QStringLiteral("1997"));
    // The players are noted in file order before any edit, so the expectation rests on the
    // untouched rows.
    std::vector<QByteArray> players;
    for (const auto &row : season.rows)
        players.push_back(
            *row[static_cast<std::size_t>(season.column(QStringLiteral("Spielernr")))]);
    // lftNr 100 moves the first row to the end, and erasing index 2 leaves a gap. Of the players
    // A, B, C, D, E, the result is B, D, E, A, numbered 1 to 4.
    season.at(0, QStringLiteral("lftNr")) = QByteArray("100");
    season.rows.erase(season.rows.begin() + 2);
    // Expected: rows 2, 4, 5, … of the file, then its first.
    std::vector<qint64> expected;
    for (std::size_t i = 1; i < players.size(); ++i) {
        if (i != 2)
            expected.push_back(players[i].toLongLong());
    }
    expected.push_back(players[0].toLongLong());

    test::AnswerFiles files;
    TestLeague league;
    MigrateAccessLeagueInto(league.databasePath(), files.write(QStringLiteral("gaps.mdb"), tables),
                            files.options());
    const std::vector<SeasonTableRow> rows = league.store().ReadSeasonTable(QStringLiteral("1997"));
    // An ASSERT, because the loop indexes expected with the positions of rows.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].lftNr, static_cast<qint64>(i) + 1);
        EXPECT_EQ(rows[i].spielerNr, expected[i]);
    }
    // The row count is a separate read of the store and has to agree with the rows that
    // ReadSeasonTable returned.
    EXPECT_EQ(league.store().SeasonRowCount(QStringLiteral("1997")),
              static_cast<int>(expected.size()));
}

TEST(Migrate, ReplacesTheDemoLeagueOnlyWhenAskedTo)
{
    TestLeague league;
    // The demo makes its own fixed tables.
    for (const QString &table : {schema::Spieler, schema::StatistikPlatz, schema::StatistikPunkte,
                                 schema::Sieger, schema::Weltherrschaft, schema::letzteBerechnung})
        execSql(league.store().database(), QStringLiteral("DROP TABLE ") + league.q(table));
    CreateDemoLeague(league.store(), DemoOptions{});
    // Snapshot for the proof that a refused migration leaves the league as it was.
    const QString before = test::leagueContent(league.store());
    const QString mdb = test::migrateFixture(QStringLiteral("small.mdb"));
    // Without an exception, ADD_FAILURE marks the test as failed and execution goes on after the
    // catch block.
    try {
        MigrateAccessLeague(league.store(), mdb, {});
        ADD_FAILURE() << "a league with players was replaced without --replace";
    } catch (const Error &e) {
        // indexOf gives -1 for "not found": the first check wants the option named in the message,
        // the second wants the message on a single line.
        EXPECT_NE(e.message().indexOf(QStringLiteral("--replace")), -1);
        EXPECT_EQ(e.message().indexOf(QLatin1Char('\n')), -1);
    }
    EXPECT_EQ(test::leagueContent(league.store()), before);

    MigrationOptions options;
    options.replace = true;
    MigrateAccessLeague(league.store(), mdb, options);
    // Equality with the fixture alone also shows that no table or row of the demo league is left
    // over.
    EXPECT_EQ(test::leagueContent(league.store()), expectedContent(QStringLiteral("small")));
    // New players and rows continue after the kept numbers.
    EXPECT_EQ(league.store().FindOrAddPlayer(QStringLiteral("Neu Mitglied")), 11);
}

// What the members see is what they saw before.
TEST(Migrate, MediumShowsTheSameViewsAsItsSqliteLeague)
{
    TestLeague league;
    MigrateAccessLeague(league.store(), test::migrateFixture(QStringLiteral("medium.mdb")), {});
    QTemporaryDir dir;
    const QString expected = dir.filePath(QStringLiteral("medium.db"));
    QFile::copy(test::migrateFixture(QStringLiteral("medium.db")), expected);
    // The copy has to be writable, because the calc run further down changes it.
    QFile::setPermissions(expected, QFile::ReadOwner | QFile::WriteOwner);
    // Runs the command line program on one database. The database option goes in front of the
    // command and its arguments.
    const auto run = [&](const QString &database, const QStringList &args) {
        return test::RunCli(QStringLiteral(ORBISK_CLI_PATH), dir.path(),
                            QStringList{QStringLiteral("--database"), database} + args);
    };
    // Runs each view on both databases and compares the JSON output as it stands. The exit codes
    // are checked too, otherwise two runs that fail alike with no output would count as equal.
    const auto compare = [&](std::initializer_list<const char *> views) {
        for (const char *view : views) {
            SCOPED_TRACE(view);
            const QStringList args =
                QStringList{QStringLiteral("show")} + test::Arguments(view) +
                QStringList{QStringLiteral("--format"), QStringLiteral("json")};
            const test::CliRun migrated = run(league.databasePath(), args);
            const test::CliRun original = run(expected, args);
            EXPECT_EQ(migrated.exitCode, 0) << migrated.err.toStdString();
            EXPECT_EQ(original.exitCode, 0) << original.err.toStdString();
            EXPECT_EQ(migrated.out, original.out);
        }
    };
    // These season views come before the calc runs, so they compare what the migration itself
    // stored.
    compare({"punkte --season 2010", "tagessieger --season 2020", "zahlenwerte --season 2015",
             "tagespunkte --season 2027", "rueckrunde --season 2003"});
    // The all-time views once the running season is calculated in both.
    for (const QString &database : {league.databasePath(), expected})
        ASSERT_EQ(run(database, test::Arguments("calc --season 2027")).exitCode, 0);
    compare({"gesamtpunkte", "tagessiege", "endstaende", "bestwerte"});
}

} // namespace
} // namespace orbisk
