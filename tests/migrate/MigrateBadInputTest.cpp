// Bad input gets one clear line and the target stays as it was, byte for byte.
#include "MigrateFixture.h"
#include "RunCli.h"
#include "TestLeague.h"

#include "Error.h"
#include "migrate/Migration.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace orbisk {
namespace {

using test::TestLeague;

// One way to spoil an otherwise good Access file, with the text its error message must contain.
struct EditCase {
    const char *name;
    // Changes the tables in place, before they are written out as the file to migrate.
    std::function<void(std::vector<test::AnswerTable> &)> edit;
    QStringList expected; // pieces of the one line
};

// The target as it is: its file's bytes, or on PostgreSQL its content.
QByteArray targetState(TestLeague &league)
{
    // A PostgreSQL league has no file of its own to compare, so its content is read as text. For a
    // file the bytes are compared, which also reveals changes that leave the content equal.
    if (!test::testPostgresUrl().isEmpty())
        return test::leagueContent(league.store()).toUtf8();
    return test::fileBytes(league.databasePath());
}

// Returns a reference into the tables, so assigning to it edits the answer; std::nullopt stands
// for NULL. Rows count from 0 here but from 1 in the messages, so row 1 is reported as "Zeile 2".
// The reference must not be kept once rows or columns are removed.
std::optional<QByteArray> &cell(std::vector<test::AnswerTable> &tables, const char *table, int row,
                                const char *column)
{
    return test::tableOf(tables, QString::fromUtf8(table)).at(row, QString::fromUtf8(column));
}

TEST(MigrateBadInput, EachValueTheProgramCannotHoldIsOneLineAndChangesNothing)
{
    // Several values lie just past a limit: -32769 below -32768, 256 above 255, and 51 characters
    // where 50 are allowed. The messages must name table, row and column, so that the value can be
    // found in the file.
    const std::vector<EditCase> cases = {
        {"match-day value beyond 16 bits",
         [](auto &t) { cell(t, "1997", 1, "Spieltag05") = QByteArray("40000"); },
         {QStringLiteral("Tabelle \"1997\", Zeile 2, Spalte Spieltag05"),
          QStringLiteral("40000 liegt außerhalb von -32768 … 32767")}},
        {"match-day value below 16 bits",
         [](auto &t) { cell(t, "1999", 0, "Spieltag34") = QByteArray("-32769"); },
         {QStringLiteral("Tabelle \"1999\", Zeile 1, Spalte Spieltag34")}},
        {"place beyond a byte",
         [](auto &t) { cell(t, "StatistikPlatz", 2, "1998") = QByteArray("256"); },
         {QStringLiteral("Tabelle \"StatistikPlatz\", Zeile 3, Spalte 1998"),
          QStringLiteral("256 liegt außerhalb von 0 … 255")}},
        {"name over 50 characters",
         [](auto &t) { cell(t, "Spieler", 4, "Spielername") = QByteArray(51, 'x'); },
         {QStringLiteral("Tabelle \"Spieler\", Zeile 5, Spalte Spielername"),
          QStringLiteral("länger als 50 Zeichen")}},
        {"control character in a name",
         [](auto &t) { cell(t, "Spieler", 0, "Spielervorname") = QByteArray("J\x1b[2Jürgen"); },
         {QStringLiteral("Spielers 1"), QStringLiteral("Steuerzeichen U+001B"),
          QStringLiteral("--clean-names")}},
        {"a number that is none",
         [](auto &t) { cell(t, "1998Tagessieger", 0, "Punkte") = QByteArray("12a"); },
         {QStringLiteral("Tabelle \"1998Tagessieger\", Zeile 1, Spalte Punkte"),
          QStringLiteral("keine ganze Zahl")}},
        {"a player twice",
         [](auto &t) { cell(t, "Spieler", 3, "SpielerNr") = QByteArray("1"); },
         {QStringLiteral("Tabelle \"Spieler\", Zeile 4, Spalte SpielerNr"),
          QStringLiteral("mehrfach")}},
        {"season table without a season's columns",
         [](auto &t) {
             test::AnswerTable &season = test::tableOf(t, QStringLiteral("1999"));
             // The position has to be read before the column is removed, because the same index is
             // then used on the rows.
             const int last = season.column(QStringLiteral("Spieltag34"));
             season.columns.removeAt(last);
             // Each row loses the same field as the header. Otherwise the table would be malformed
             // in itself and not just short of a column.
             for (auto &row : season.rows)
                 row.erase(row.begin() + last);
         },
         {QStringLiteral("Tabelle \"1999\": die Spalte Spieltag34 fehlt")}},
        {"an Access file that is not a league",
         [](auto &t) {
             // The other tables stay, so the missing player table alone must be enough to tell
             // that this is no league.
             std::erase_if(t, [](const test::AnswerTable &table) {
                 return table.name == QLatin1String("Spieler");
             });
         },
         {QStringLiteral("enthält keine Liga")}},
    };
    test::AnswerFiles files;
    TestLeague league;
    league.addSeason(2004, {{QStringLiteral("Anna Berg"), {71, 69}}});
    // Taken once for all cases: they share one league, so a change made by any of them shows in
    // its own comparison.
    const QByteArray before = targetState(league);
    for (const EditCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Fetched anew for each case, so that the edits do not add up and each error has one
        // cause.
        std::vector<test::AnswerTable> tables = test::answerTables(QStringLiteral("small.mdb"));
        c.edit(tables);
        const QString file = files.write(QStringLiteral("bad.mdb"), tables);
        MigrationOptions options = files.options();
        options.replace = true; // so that only the file's fault can stop it
        try {
            MigrateAccessLeagueInto(league.databasePath(), file, options);
            ADD_FAILURE() << "migrated";
        } catch (const Error &e) {
            // The message itself must hold no line break at all.
            EXPECT_EQ(e.message().indexOf(QLatin1Char('\n')), -1) << e.message().toStdString();
            for (const QString &fragment : c.expected)
                EXPECT_NE(e.message().indexOf(fragment), -1)
                    << e.message().toStdString() << " lacks " << fragment.toStdString();
        }
        // Outside the try block, so it also runs when the migration wrongly goes through.
        EXPECT_EQ(targetState(league), before);
    }
}

TEST(MigrateBadInput, CleanNamesTurnsControlCharactersIntoBlanksAndAnEmptyNameIsEmptyText)
{
    std::vector<test::AnswerTable> tables = test::answerTables(QStringLiteral("small.mdb"));
    // A tab and the DEL character, each to become one blank: "J ür gen". The hex escape ends
    // before the g, which is no hex digit.
    cell(tables, "Spieler", 0, "Spielervorname") = QByteArray("J\tür\x7fgen");
    // Row 6 belongs to player 7, whose first name becomes NULL.
    cell(tables, "Spieler", 6, "Spielervorname") = std::nullopt;
    test::AnswerFiles files;
    MigrationOptions options = files.options();
    options.cleanNames = true;
    TestLeague league;
    const MigrationReport report = MigrateAccessLeagueInto(
        league.databasePath(), files.write(QStringLiteral("names.mdb"), tables), options);
    // Just one entry, although two names were edited: turning NULL into empty text is not reported
    // as a change.
    ASSERT_EQ(report.namesChanged.size(), 1u);
    EXPECT_EQ(report.namesChanged[0].spielerNr, 1);
    EXPECT_EQ(report.namesChanged[0].to, QStringLiteral("J ür gen Müller"));
    EXPECT_EQ(league.store().PlayerDisplayName(1), QStringLiteral("J ür gen Müller"));
    // NULL in the file: the empty text, so the next import finds the player again.
    EXPECT_EQ(league.store().PlayerDisplayName(7), QStringLiteral(" Groß"));
    // The display name joins first name and surname with a blank, so an empty first name leaves a
    // leading blank. Searching for that text must return the existing number 7 and not add a
    // player.
    EXPECT_EQ(league.store().FindOrAddPlayer(QStringLiteral(" Groß")), 7);
    EXPECT_EQ(league.store().FindOrAddPlayer(QStringLiteral(" Strauß")), 4);
}

// Damaged and foreign files through orbisk-cli and the real reader: one line, nothing written.
TEST(MigrateBadInput, DamagedOrForeignFileIsOneLineAndNothingIsWritten)
{
    QTemporaryDir dir;
    const QByteArray valid = test::fileBytes(test::migrateFixture(QStringLiteral("small.mdb")));
    // A copy in which every seventh byte from 0 to 4095 is inverted; the length and all later
    // bytes stay the same.
    QByteArray flipped = valid;
    // The file's header page: its format and the catalogue's place.
    for (int at = 0; at < 4096; at += 7)
        flipped[at] = static_cast<char>(~flipped[at]);
    const std::pair<const char *, QByteArray> files[] = {
        {"truncated.mdb", valid.left(valid.size() / 2)},
        {"flipped.mdb", flipped},
        {"text.mdb", QByteArray("Spieler;Punkte\nAnna Berg;71\n")},
        {"empty.mdb", QByteArray()},
    };
    TestLeague existing;
    existing.addSeason(2004, {{QStringLiteral("Anna Berg"), {71, 69}}});
    const QByteArray before = targetState(existing);
    for (const auto &[name, bytes] : files) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closed before the program starts, because a separate process reads the file and buffered
        // bytes would be missing from it.
        file.close();
        // Into a new league folder: no database is left behind.
        const QString league = dir.filePath(QStringLiteral("neu"));
        const test::CliRun run =
            test::RunCli(QStringLiteral(ORBISK_CLI_PATH), league,
                         {QStringLiteral("migrate"), QStringLiteral("--from"), path});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        // One line break in the whole error output, the one that ends the line.
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_NE(run.err.indexOf(QStringLiteral("ist beschädigt oder keine Access-Datenbank")), -1)
            << run.err.toStdString();
        // The same folder name is used for all four files, so a database left by one would also be
        // seen in the later passes.
        EXPECT_FALSE(QFile::exists(league + QStringLiteral("/database/orbisk.db")));
        // Over a league that exists: it stays as it was.
        const test::CliRun over = test::RunCli(
            QStringLiteral(ORBISK_CLI_PATH), dir.path(),
            {QStringLiteral("--database"), existing.databasePath(), QStringLiteral("migrate"),
             QStringLiteral("--from"), path, QStringLiteral("--replace")});
        // --replace is given, so the existing content is no reason to refuse; the damaged file has
        // to be the cause.
        EXPECT_EQ(over.exitCode, 1);
        EXPECT_EQ(targetState(existing), before);
    }
}

// libmdb is not safe against a damaged file: a reader that dies on it, or answers nonsense, is
// one line.
TEST(MigrateBadInput, MisbehavingReaderIsOneLineAndChangesNothing)
{
    // Shell commands that play the reader's part: the first kills itself with a segmentation
    // fault, the second ends with a nonzero code, and the third ends normally but stops after its
    // opening lines. Each has its own wording in the message.
    const std::pair<const char *, const char *> cases[] = {
        {"kill -SEGV $$\n", "das Leseprogramm ist beim Lesen abgestürzt"},
        {"exit 3\n", "das Leseprogramm brach das Lesen ab"},
        {"printf 'ORBISK-READER 1\\nACCESS 1\\n'\n",
         "das Leseprogramm gab eine unbrauchbare Antwort (unvollständig)"},
    };
    QTemporaryDir dir;
    const QString path = test::migrateFixture(QStringLiteral("small.mdb"));
    TestLeague league;
    const QByteArray before = targetState(league);
    int number = 0;
    for (const auto &[body, problem] : cases) {
        SCOPED_TRACE(body);
        const QString reader = dir.filePath(QStringLiteral("reader%1.sh").arg(++number));
        QFile script(reader);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Every script prints the start line first, so the fault comes after the reader has
        // started and is reported as one of reading.
        script.write(QByteArray("#!/bin/sh\nprintf 'ORBISK-READER START\\n'\n") + body);
        script.close();
        // Without the owner's execute bit the script could not be started, and the test would see
        // a different error.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        MigrationOptions options;
        // The fixture is intact and only the reader is replaced, so the fault comes from the
        // script alone.
        options.reader.program = reader;
        try {
            MigrateAccessLeagueInto(league.databasePath(), path, options);
            ADD_FAILURE() << "migrated";
        } catch (const Error &e) {
            // The whole message is compared. Both texts go into a single arg call, so a percent
            // sign in the path is not taken for the second placeholder.
            EXPECT_EQ(e.message(), QStringLiteral("Die Datei \"%1\" ist beschädigt oder keine "
                                                  "Access-Datenbank: %2.")
                                       .arg(path, QString::fromUtf8(problem)));
        }
        EXPECT_EQ(targetState(league), before);
    }
}

TEST(MigrateBadInput, ExistingLeagueIsRefusedWithoutReplace)
{
    TestLeague league;
    league.addSeason(2004, {{QStringLiteral("Anna Berg"), {71, 69}}});
    const QByteArray before = targetState(league);
    // The file is valid and --replace is left out, so the league's existing content is the only
    // ground for refusal.
    const test::CliRun run = test::RunCli(QStringLiteral(ORBISK_CLI_PATH), league.path(),
                                          {QStringLiteral("--database"), league.databasePath(),
                                           QStringLiteral("migrate"), QStringLiteral("--from"),
                                           test::migrateFixture(QStringLiteral("small.mdb"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              QStringLiteral("orbisk-cli: Die Liga enthält schon Spieler oder Saisons; sie bleibt "
                             "unverändert. --replace ersetzt ihren ganzen Inhalt.\n"));
    // Exit code and message alone would not show that nothing was written before the refusal.
    EXPECT_EQ(targetState(league), before);
}

} // namespace
} // namespace orbisk
