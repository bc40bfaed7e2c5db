// Damaged and hostile workbooks, a misbehaving reader program and the player limit: each import
// fails with one clear line and leaves the database as it was.
#include "Error.h"
#include "ImportFiles.h"
#include "PlayerLimit.h"
#include "RunCli.h"
#include "TestLeague.h"
#include "calc/Calculation.h"
#include "import/SeasonImport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

using namespace orbisk;
using orbisk::test::fixture;
using orbisk::test::kLibraryTexts;
using orbisk::test::TestLeague;
using orbisk::test::writeFile;

namespace {

// A league with one season, to see that nothing of it changes.
void addSeason2005(TestLeague &league)
{
    league.addSeason(
        2005, {{QStringLiteral("Anna Berg"), {1, 2, 3}}, {QStringLiteral("Bodo Bär"), {4, 5, 6}}});
}

struct FailCase {
    QString workbook;
    Error::Kind kind;
    QStringList mentions; // each in the message
    QString detail = {};  // in the error's detail, if not empty
};

// Imports season 2005 from the workbook, which must fail as the case says, on one German line,
// with the database unchanged.
void expectCleanFailure(const FailCase &c, const ReaderProcessOptions &reader = {})
{
    TestLeague league;
    addSeason2005(league);
    const QString before = league.dump();
    NoProgress progress;
    try {
        importSeason(league.store(), QStringLiteral("2005"), c.workbook, progress, reader);
        ADD_FAILURE() << "the import did not fail";
    } catch (const Error &e) {
        EXPECT_EQ(e.kind(), c.kind) << e.what();
        for (const QString &text : c.mentions)
            EXPECT_TRUE(e.message().contains(text)) << e.what();
        EXPECT_FALSE(e.message().contains(QLatin1Char('\n'))) << e.what();
        for (const char *library : kLibraryTexts)
            EXPECT_FALSE(e.message().contains(QLatin1String(library))) << e.what();
        EXPECT_TRUE(e.detail().contains(c.detail)) << e.detail().toStdString();
    }
    EXPECT_EQ(league.dump(), before);
}

TEST(HostileImport, DamagedAndHostileWorkbooksFailCleanly)
{
    // The one sentence of a file that is no readable workbook, with what is wrong with it.
    const auto unreadable = [](const char *problem) -> QString {
        return QStringLiteral("lässt sich nicht als Arbeitsmappe lesen: ") +
               QString::fromUtf8(problem) + QLatin1Char('.');
    };
    const QString text = unreadable("ein Text im Tabellenblatt \"Tagespunkte\" ist beschädigt");
    const QString sharedTexts = unreadable("die Liste ihrer Texte ist beschädigt");
    // Made by fixtures/make_hostile.py, but for two files a fuzzer found.
    const struct {
        const char *file;
        Error::Kind kind;
        QString mentions;
        QString detail;
    } cases[] = {
        {"record-length.xls",
         Error::Kind::Input,
         unreadable("die Datensätze des Tabellenblatts \"Tagespunkte\" sind beschädigt"),
         {}},
        {"string-past-record.xls", Error::Kind::Input, sharedTexts, {}},
        // Found by fuzz_xls: FreeXL hands iconv a length past its buffer (kept as found).
        {"freexl-iconv-underflow.xls", Error::Kind::Input,
         unreadable("ein Text ist nicht lesbar kodiert"), QStringLiteral("FreeXL-Fehler -20")},
        // Found by fuzz_xls: FreeXL dereferences a wild pointer; the reader process dies.
        {"freexl-segv.xls", Error::Kind::Input,
         unreadable("das Leseprogramm ist beim Lesen abgestürzt"), QStringLiteral("Signal 11")},
        // One or two changed bytes in a season's .xls: each text record must add up, or the
        // import would take a shorter list, a shorter row or a garbled name.
        {"string-name-empty.xls", Error::Kind::Input, text, {}},
        {"string-name-long.xls", Error::Kind::Input, text, {}},
        {"string-name-wide.xls", Error::Kind::Input, text, {}},
        {"string-day-empty.xls", Error::Kind::Input, text, {}},
        {"string-missing.xls", Error::Kind::Input, text, {}},
        {"string-orphan.xls", Error::Kind::Input, text, {}},
        {"sst-count-short.xls", Error::Kind::Input, sharedTexts, {}},
        {"sst-wide.xls", Error::Kind::Input, sharedTexts, {}},
        // Sheets that share their records would be read once for each of them.
        {"shared-sheet-offset.xls",
         Error::Kind::Input,
         unreadable("die Tabellenblätter \"Hinweise\" und \"Tagespunkte\" überschneiden sich"),
         {}},
        // Zip and XML faults in German; the libraries' own texts are the detail.
        {"declared-4gb.xlsx", Error::Kind::Input, QStringLiteral("größer als 32 MB"), {}},
        {"bad-deflate.xlsx", Error::Kind::Input,
         unreadable("der Teil \"xl/worksheets/sheet2.xml\" ist beschädigt (seine gepackten Daten "
                    "sind fehlerhaft)"),
         QStringLiteral("Zlib error")},
        {"bad-crc.ods", Error::Kind::Input,
         unreadable("der Teil \"content.xml\" ist beschädigt (seine Prüfsumme stimmt nicht)"),
         QStringLiteral("CRC error")},
        {"no-zip-directory.xlsx", Error::Kind::Input, unreadable("sie ist kein Zip-Archiv"),
         QStringLiteral("Not a zip archive")},
        {"zip-inconsistent.xlsx", Error::Kind::Input,
         unreadable("das Inhaltsverzeichnis ihres Zip-Archivs passt nicht zu seinem Inhalt"),
         QStringLiteral("Zip archive inconsistent")},
        {"malformed-xml.xlsx", Error::Kind::Input,
         unreadable("der Teil \"xl/worksheets/sheet2.xml\" ist kein gültiges XML"),
         QStringLiteral("malformed_xml_error")},
        {"reference-past-sheet.xlsx", Error::Kind::Input, QStringLiteral("ZZZZZZZZZZZZZZ2"), {}},
        {"column-past-sheet.xlsx", Error::Kind::Input, QStringLiteral("XFE2"), {}},
        {"nested-table.ods",
         Error::Kind::Input,
         QStringLiteral("Tabelle steht in einer Zelle"),
         {}},
        {"huge-blank-run.ods", Error::Kind::Input, QStringLiteral("Zelle A2"), {}},
        {"repeated-row.ods", Error::Kind::Input, QStringLiteral("mehr als 255 Spielerzeilen"), {}},
        {"wide-rows.xlsx", Error::Kind::Input, QStringLiteral("mehr als 255 Spielerzeilen"), {}},
        {"points-1e300.xlsx", Error::Kind::Range, QStringLiteral("Zelle B2"), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        expectCleanFailure(
            {fixture((std::string("hostile/") + c.file).c_str()), c.kind, {c.mentions}, c.detail});
    }
}

TEST(HostileImport, NamesThatLookBlankOrTurnTextAroundAreRefused)
{
    // Made by fixtures/make_hostile.py: each name alone in row 2 of a CSV file.
    const struct {
        const char *file;
        const char *problem;
    } cases[] = {
        {"name-escape.xlsx", "enthält das Steuerzeichen U+001B"},
        {"name-nul.xlsx", "enthält das Steuerzeichen U+0000"},
        {"name-surrogate.xlsx", "enthält das ungültige Zeichen U+D800"},
        {"name-escape.ods", "enthält das Steuerzeichen U+001B"},
        {"name-nul.csv", "enthält das Steuerzeichen U+0000"},
        {"name-u200b.csv", "enthält das unsichtbare Zeichen U+200B"},
        {"name-u00ad.csv", "enthält das unsichtbare Zeichen U+00AD"},
        {"name-u3164.csv", "enthält das unsichtbare Zeichen U+3164"},
        {"name-u2800.csv", "enthält das unsichtbare Zeichen U+2800"},
        {"name-u034f.csv", "enthält das unsichtbare Zeichen U+034F"},
        {"name-u2028.csv", "enthält den Zeilentrenner U+2028"},
        {"name-u2029.csv", "enthält den Absatztrenner U+2029"},
        {"name-ufffe.csv", "enthält das Nichtzeichen U+FFFE"},
        {"name-u0378.csv", "enthält das nicht vergebene Zeichen U+0378"},
        {"name-ue000.csv", "enthält das Zeichen U+E000 zur privaten Nutzung"},
        {"name-u202e.csv", "enthält das Richtungszeichen U+202E"},
        {"name-ufeff.csv", "enthält das unsichtbare Zeichen U+FEFF"},
        {"name-u0301.csv", "hat kein sichtbares Zeichen"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        expectCleanFailure(
            {fixture((std::string("hostile/") + c.file).c_str()),
             Error::Kind::Input,
             {QStringLiteral("Zelle A2: der Name ") + QString::fromUtf8(c.problem)}});
    }
    expectCleanFailure({fixture("hostile/blank-name.csv"),
                        Error::Kind::Input,
                        {QStringLiteral("Zelle A3: der Name besteht nur aus Leerzeichen")}});
}

TEST(HostileImport, OrbiskCliShowsTheLibrarysTextOnlyWhenAskedTo)
{
    TestLeague league;
    addSeason2005(league);
    const QString workbook = fixture("hostile/bad-crc.ods");
    const auto run = [&](const QStringList &before, const QStringList &after) {
        return test::RunCli(
            QStringLiteral(ORBISK_CLI_PATH), league.path(),
            QStringList{QStringLiteral("--database"), league.databasePath()} + before +
                QStringList{QStringLiteral("import"), QStringLiteral("--season"),
                            QStringLiteral("2005"), QStringLiteral("--workbook"), workbook} +
                after);
    };
    const QString sentence = QStringLiteral("orbisk-cli: Die Datei \"%1\" lässt sich nicht als "
                                            "Arbeitsmappe lesen: der Teil \"content.xml\" ist "
                                            "beschädigt (seine Prüfsumme stimmt nicht).\n")
                                 .arg(workbook);
    const test::CliRun plain = run({}, {});
    EXPECT_EQ(plain.exitCode, 1);
    EXPECT_EQ(plain.err, sentence);
    // --verbose before or after the command.
    const QString verbose = sentence + QStringLiteral("orbisk-cli: Details: CRC error\n");
    EXPECT_EQ(run({QStringLiteral("--verbose")}, {}).err, verbose);
    EXPECT_EQ(run({}, {QStringLiteral("--verbose")}).err, verbose);
}

TEST(HostileImport, MessagesQuoteFileNamesAsTheyAre)
{
    // "%3" in a file name is text, never a place for another value.
    QTemporaryDir dir;
    const QString headerOnly =
        writeFile(dir.filePath(QStringLiteral("only%3header%4.csv")), "Name;1;2\n");
    expectCleanFailure({headerOnly, Error::Kind::Input, {QStringLiteral("only%3header%4.csv")}});
    const QString longName = writeFile(dir.filePath(QStringLiteral("%1%2.csv")),
                                       "Name;1\n" + QByteArray(kMaxPlayerName + 1, 'x') + ";1\n");
    expectCleanFailure({longName, Error::Kind::Input, {QStringLiteral("%1%2.csv\", Zelle A2")}});
}

TEST(HostileImport, AMisbehavingReaderGivesOneClearError)
{
    // The stand-in reader misbehaves as the workbook's name says.
    ReaderProcessOptions reader;
    reader.program = QStringLiteral(ORBISK_MISBEHAVING_READER);
    reader.cpuSeconds = 1;
    reader.timeoutMilliseconds = 3000;
    QTemporaryDir dir;
    const struct {
        const char *mode;
        QString mentions;
        QString detail;
    } cases[] = {
        {"crash", QStringLiteral("abgestürzt"), QStringLiteral("Signal 11")},
        {"spin", QStringLiteral("Rechenzeit"), {}},
        {"sleep", QStringLiteral("länger als 3 Sekunden"), {}},
        {"memory", QStringLiteral("abgestürzt"), {}},
        {"flood", QStringLiteral("zu lang"), {}},
        {"garbage", QStringLiteral("unbrauchbare Antwort"), {}},
        {"truncated", QStringLiteral("unbrauchbare Antwort"), {}},
        {"checksum", QStringLiteral("Prüfsumme"), {}},
        {"outside", QStringLiteral("außerhalb des Blatts"), {}},
        {"columns", QStringLiteral("außerhalb des Blatts"), {}},
        {"exit", QStringLiteral("brach das Lesen ab"), QStringLiteral("Status 3")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        const QString workbook =
            writeFile(dir.filePath(QString::fromUtf8(c.mode) + QStringLiteral(".xls")), "x");
        // On a busy machine a second of CPU time can take longer than the wall-clock limit:
        // the spinning reader gets the time to reach its CPU limit first.
        ReaderProcessOptions options = reader;
        if (qstrcmp(c.mode, "spin") == 0)
            options.timeoutMilliseconds = 30000;
        expectCleanFailure(
            {workbook,
             Error::Kind::Input,
             {QStringLiteral("lässt sich nicht als Arbeitsmappe lesen"), workbook, c.mentions},
             c.detail},
            options);
    }
}

TEST(HostileImport, AReaderThatCannotStartNamesTheInstallationNotTheWorkbook)
{
    QTemporaryDir dir;
    const QString notExecutable = writeFile(dir.filePath(QStringLiteral("orbisk-reader")), "x");
    const QString misbehaving = QStringLiteral(ORBISK_MISBEHAVING_READER);
    const struct {
        const char *what;
        QString program; // empty: the real orbisk-reader
        const char *workbook;
        qint64 memoryBytes;
        QString mentions;
    } cases[] = {
        {"missing", QStringLiteral("/nonexistent/orbisk-reader"), "kicker2005.csv", 512LL << 20,
         QStringLiteral("\"/nonexistent/orbisk-reader\" gibt es nicht")},
        {"not executable", notExecutable, "kicker2005.csv", 512LL << 20,
         QStringLiteral("ist nicht ausführbar")},
        // As a reader that cannot load its libraries, or dies of its memory limit on loading.
        {"killed at start", misbehaving, "killed-at-start.xls", 512LL << 20,
         QStringLiteral("endete, bevor es die Arbeitsmappe las")},
        {"exit at start", misbehaving, "exit-at-start.xls", 512LL << 20,
         QStringLiteral("endete, bevor es die Arbeitsmappe las")},
        {"too little memory to load", QString(), "kicker2005.csv", 1 << 20, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ReaderProcessOptions reader;
        reader.program = c.program;
        reader.memoryBytes = c.memoryBytes;
        reader.timeoutMilliseconds = 5000;
        const QString workbook =
            writeFile(dir.filePath(QString::fromUtf8(c.workbook)), "Name;1\nAnna Berg;1\n");
        expectCleanFailure(
            {workbook,
             Error::Kind::File,
             {QStringLiteral("Das Leseprogramm orbisk-reader fehlt oder startet nicht"),
              c.mentions}},
            reader);
    }
}

// Rows of `count` players named "Spieler <first> + i", each with 34 match days.
QByteArray playerRows(int first, int count)
{
    QByteArray csv = "Name";
    for (int day = 1; day <= 34; ++day)
        csv += ';' + QByteArray::number(day);
    csv += '\n';
    for (int i = first; i < first + count; ++i) {
        csv += "Spieler Nummer" + QByteArray::number(i);
        for (int day = 1; day <= 34; ++day)
            csv += ';' + QByteArray::number((i * 7 + day * 13) % 60 + 10);
        csv += '\n';
    }
    return csv;
}

TEST(HostileImport, ImportAndCalculationAgreeOnThePlayerLimit)
{
    TestLeague league;
    QTemporaryDir dir;
    NoProgress progress;
    // A full league imports and calculates: the all-time places of 255 players fit their byte.
    const QString full =
        writeFile(dir.filePath(QStringLiteral("full.csv")), playerRows(1, kMaxPlayers));
    const SeasonImportResult result =
        importSeason(league.store(), QStringLiteral("2004"), full, progress);
    EXPECT_EQ(result.newPlayers, kMaxPlayers);
    RunAllCalculations(league.store());

    // One more player would pass the limit: the import changes nothing.
    const QString before = league.dump();
    const QString oneMore =
        writeFile(dir.filePath(QStringLiteral("more.csv")), playerRows(kMaxPlayers, 2));
    try {
        importSeason(league.store(), QStringLiteral("2005"), oneMore, progress);
        ADD_FAILURE() << "the import did not fail";
    } catch (const Error &e) {
        EXPECT_EQ(e.kind(), Error::Kind::Input) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("256 Spieler, höchstens 255"))) << e.what();
    }
    EXPECT_EQ(league.dump(), before);
}

} // namespace
