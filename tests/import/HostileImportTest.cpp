// Damaged and hostile workbooks, a misbehaving reader program and the player limit: each import
// fails with one clear line and leaves the database as it was.
#include "Error.h"
#include "ImportFiles.h"
#include "PlayerLimit.h"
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
};

// Imports season 2005 from the workbook, which must fail as the case says, on one line, with the
// database unchanged.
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
    }
    EXPECT_EQ(league.dump(), before);
}

const QString kDamaged = QStringLiteral("beschädigt oder keine lesbare Arbeitsmappe");

TEST(HostileImport, DamagedAndHostileWorkbooksFailCleanly)
{
    // Made by fixtures/make_hostile.py, but for two files a fuzzer found.
    const struct {
        const char *file;
        Error::Kind kind;
        QString mentions;
    } cases[] = {
        {"record-length.xls", Error::Kind::Input, QStringLiteral("Datensätze")},
        {"string-past-record.xls", Error::Kind::Input, kDamaged},
        // Found by fuzz_xls: FreeXL hands iconv a length past its buffer (kept as found).
        {"freexl-iconv-underflow.xls", Error::Kind::Input, QStringLiteral("nicht lesbar kodiert")},
        // Found by fuzz_xls: FreeXL dereferences a wild pointer; the reader process dies.
        {"freexl-segv.xls", Error::Kind::Input, QStringLiteral("abgestürzt (Signal 11)")},
        {"declared-4gb.xlsx", Error::Kind::Input, QStringLiteral("größer als 32 MB")},
        {"bad-deflate.xlsx", Error::Kind::Input, QStringLiteral("sheet2.xml\" ist beschädigt")},
        {"bad-crc.ods", Error::Kind::Input, QStringLiteral("content.xml\" ist beschädigt")},
        {"reference-past-sheet.xlsx", Error::Kind::Input, QStringLiteral("ZZZZZZZZZZZZZZ2")},
        {"column-past-sheet.xlsx", Error::Kind::Input, QStringLiteral("XFE2")},
        {"nested-table.ods", Error::Kind::Input, QStringLiteral("Tabelle steht in einer Zelle")},
        {"huge-blank-run.ods", Error::Kind::Input, QStringLiteral("Zelle A2")},
        {"repeated-row.ods", Error::Kind::Input, QStringLiteral("mehr als 255 Spielerzeilen")},
        {"wide-rows.xlsx", Error::Kind::Input, QStringLiteral("mehr als 255 Spielerzeilen")},
        {"name-escape.xlsx", Error::Kind::Input, QStringLiteral("Zelle A2: der Name enthält")},
        {"name-nul.xlsx", Error::Kind::Input, QStringLiteral("Zelle A2: der Name enthält")},
        {"name-surrogate.xlsx", Error::Kind::Input, QStringLiteral("Zelle A2: der Name enthält")},
        {"name-escape.ods", Error::Kind::Input, QStringLiteral("Zelle A2: der Name enthält")},
        {"name-nul.csv", Error::Kind::Input, QStringLiteral("Zelle A2: der Name enthält")},
        {"blank-name.csv", Error::Kind::Input, QStringLiteral("Zelle A3: der Name besteht")},
        {"points-1e300.xlsx", Error::Kind::Range, QStringLiteral("Zelle B2")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        expectCleanFailure(
            {fixture((std::string("hostile/") + c.file).c_str()), c.kind, {c.mentions}});
    }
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
    } cases[] = {
        {"crash", QStringLiteral("abgestürzt")},
        {"spin", QStringLiteral("Rechenzeit")},
        {"sleep", QStringLiteral("länger als 3 Sekunden")},
        {"memory", QStringLiteral("abgestürzt")},
        {"flood", QStringLiteral("zu lang")},
        {"garbage", QStringLiteral("unbrauchbare Antwort")},
        {"truncated", QStringLiteral("unbrauchbare Antwort")},
        {"checksum", QStringLiteral("Prüfsumme")},
        {"outside", QStringLiteral("außerhalb des Blatts")},
        {"columns", QStringLiteral("außerhalb des Blatts")},
        {"exit", QStringLiteral("Status 3")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        const QString workbook =
            writeFile(dir.filePath(QString::fromUtf8(c.mode) + QStringLiteral(".xls")), "x");
        expectCleanFailure({workbook, Error::Kind::Input, {kDamaged, workbook, c.mentions}},
                           reader);
    }
}

TEST(HostileImport, AMissingReaderProgramIsNamed)
{
    ReaderProcessOptions reader;
    reader.program = QStringLiteral("/nonexistent/orbisk-reader");
    QTemporaryDir dir;
    const QString workbook = writeFile(dir.filePath(QStringLiteral("kicker2005.csv")), "x");
    expectCleanFailure({workbook, Error::Kind::File, {reader.program}}, reader);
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
