/*
 * Imports season workbooks into throwaway leagues and checks what is returned, stored or thrown.
 * The tests build a TestLeague, pass a workbook to importSeason, then read the season table back
 * through seasonRows or compare dumps of the league. For failures, a dump taken before the import
 * must equal the one taken after it, even when a throwing progress object stops the work midway.
 * The search for a workbook is tested separately, on bare temporary folders with their own
 * settings file and no store.
 */
#include "import/SeasonImport.h"
#include "Error.h"
#include "ImportFiles.h"
#include "TestLeague.h"
#include "import/ImportSettings.h"
#include "store/Statement.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <vector>

using namespace orbisk;
using orbisk::test::fixture;
using orbisk::test::TestLeague;
using orbisk::test::writeFile;

namespace {

// Takes the workbook's path outright, so the folder in the settings plays no part here. Errors are
// not caught and end the calling test.
SeasonImportResult import(TestLeague &league, const QString &year, const QString &workbook)
{
    NoProgress progress;
    return importSeason(league.store(), year, workbook, progress);
}

// One season-table row as stored: SpielerNr, then Spieltag01..34 with -1 for an empty column.
std::vector<std::vector<int>> seasonRows(TestLeague &league, const QString &season)
{
    // Table names cannot be bound as SQL parameters, so they go into the text, quoted by league.q
    // because a name such as 2005 starts with a digit. Without the ORDER BY the rows could come in
    // any order and the count below would fail.
    Statement query(league.store().database(),
                    QStringLiteral("SELECT * FROM %1 ORDER BY %2")
                        .arg(league.q(season), league.q(QStringLiteral("lftNr"))));
    query.exec();
    std::vector<std::vector<int>> rows;
    int lftNr = 0;
    while (query.next()) {
        // Column 0 must run 1, 2, 3 without gaps. It is checked here and left out of the returned
        // row, so that index 0 is SpielerNr and index n is matchday n.
        EXPECT_EQ(query.value(0).toInt(), ++lftNr);
        std::vector<int> row;
        // NULL has to stay apart from 0, since toInt() would turn both into 0 and a stored zero
        // counts as a matchday.
        for (int c = 1; c < query.columnCount(); ++c)
            row.push_back(query.value(c).isNull() ? -1 : query.value(c).toInt());
        rows.push_back(row);
    }
    return rows;
}

// Counts the filled matchdays from the first up to the first gap; later values do not count. A row
// {7, 30, 28, -1, 41, ...} gives 2.
int matchdays(const std::vector<int> &row)
{
    int n = 0;
    // The bound is tested first, so the highest index read is 34. The row must therefore hold 35
    // entries, the player number included.
    while (n < 34 && row[static_cast<std::size_t>(n) + 1] != -1)
        ++n;
    return n;
}

TEST(SeasonImport, ImportsTheSeasonAsTheWorkbookShowsIt)
{
    TestLeague league;
    const SeasonImportResult result = import(league, QStringLiteral("2005"), fixture("season.xls"));
    EXPECT_EQ(result.season, QStringLiteral("2005"));
    EXPECT_EQ(result.rows, 5); // the list ends at the first empty name
    // The league starts without players, so each of the five rows adds one.
    EXPECT_EQ(result.newPlayers, 5);
    // The third row has only 8 matchdays, so the shortest row does not decide this figure.
    EXPECT_EQ(result.lastMatchday, 34);
    EXPECT_EQ(league.store().PlayerDisplayName(2), QStringLiteral("Karl Heinz Müller"));
    EXPECT_EQ(league.store().PlayerDisplayName(4), QStringLiteral("Zoë Formel"));
    {
        // Two blanks: the first word is the first name, the rest the surname.
        Statement query(league.store().database(),
                        QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = 2")
                            .arg(league.q(QStringLiteral("Spielervorname")),
                                 league.q(QStringLiteral("Spielername")),
                                 league.q(QStringLiteral("Spieler")),
                                 league.q(QStringLiteral("SpielerNr"))));
        query.exec();
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.textValue(0), QStringLiteral("Karl"));
        EXPECT_EQ(query.textValue(1), QStringLiteral("Heinz Müller"));
    }
    const auto rows = seasonRows(league, QStringLiteral("2005"));
    ASSERT_EQ(rows.size(), 5u);
    // Numbers follow the sheet's order only because the league was empty; with known players they
    // differ, as the reimport test shows.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i][0], static_cast<int>(i) + 1);
    EXPECT_EQ(matchdays(rows[0]), 34);
    EXPECT_EQ(rows[0][1], 30);
    EXPECT_EQ(rows[0][34], 39);
    EXPECT_EQ(matchdays(rows[1]), 34);
    // A dash is stored as 0 and not as NULL, so it does not end the row: matchdays still gives 34
    // for this player.
    EXPECT_EQ(rows[1][5], 0); // "-"
    EXPECT_EQ(rows[1][6], 42);
    // A fraction is neither cut to 12 nor refused.
    EXPECT_EQ(rows[1][7], 0);              // 12.5
    // Sheet column 1 holds the name, so column 10 is matchday 9 and eight matchdays lie before it.
    EXPECT_EQ(matchdays(rows[2]), 8);      // the empty cell in column 10 ends the row
    EXPECT_EQ(rows[3][1], rows[0][1] + 1); // formula results
    EXPECT_EQ(rows[3][11], 0);             // a formula giving "-"
    // ReadLastMatchday takes no season, so the current table has to be set first.
    league.store().setCurrentSeasonTable(QStringLiteral("2005"));
    EXPECT_EQ(league.store().ReadLastMatchday(), 34);
}

TEST(SeasonImport, EveryFormatStoresTheSameSeason)
{
    // Filled by the first format and then kept, so the other four are compared with season.xls.
    QString reference;
    for (const char *name :
         {"season.xls", "season.xlsx", "season.ods", "season-comma.csv", "season-semicolon.csv"}) {
        SCOPED_TRACE(name);
        // A new league for each format, so that no players or tables from the previous pass get
        // into the dump.
        TestLeague league;
        import(league, QStringLiteral("2005"), fixture(name));
        const QString dump = league.dump();
        if (reference.isEmpty())
            reference = dump;
        EXPECT_EQ(dump, reference);
    }
}

TEST(SeasonImport, PartialSeasonStoresItsMatchdays)
{
    TestLeague league;
    const SeasonImportResult result =
        import(league, QStringLiteral("2004"), fixture("partial.xls"));
    EXPECT_EQ(result.lastMatchday, 20);
    for (const auto &row : seasonRows(league, QStringLiteral("2004")))
        EXPECT_EQ(matchdays(row), 20);
}

TEST(SeasonImport, KnownPlayersAreFoundAndReimportReplacesTheTable)
{
    // Numbers run on across the three steps: Bodo gets 1 from season 2003, the five players of
    // season.xls get 2 to 6, and Carla gets 7 from partial.xls. That is why the highest number at
    // the end is 7.
    TestLeague league;
    league.addSeason(2003, {{QStringLiteral("Bodo Bär"), {5, 6}}});
    import(league, QStringLiteral("2004"), fixture("season.xls"));
    const SeasonImportResult again = import(league, QStringLiteral("2004"), fixture("partial.xls"));
    EXPECT_EQ(again.rows, 3);
    EXPECT_EQ(again.newPlayers, 1); // Carla; Anna and Bodo are known
    const auto rows = seasonRows(league, QStringLiteral("2004"));
    ASSERT_EQ(rows.size(), 3u); // the old rows are gone, lftNr starts at 1 again
    EXPECT_EQ(rows[0][0], 2);   // Anna Berg from the first import
    EXPECT_EQ(rows[1][0], 1);   // Bodo Bär from season 2003
    EXPECT_EQ(league.store().HighestPlayerNumber(), 7);
}

// Progress that fails after a number of steps, to break off an import half-way.
class FailingProgress final : public Progress {
public:
    // Counts from 1. With 0 it never throws, because the counter is already 1 at the first
    // comparison.
    explicit FailingProgress(int failAt) : m_failAt(failAt) {}
    void start(int, const QString &) override {}
    void advance(int) override
    {
        // Counts calls and ignores the amount passed, so failAt = 4 lets three calls through and
        // throws in the fourth.
        if (++m_steps == m_failAt)
            throw Error(Error::Kind::Input, QStringLiteral("abgebrochen"));
    }
    void finish() override {}

private:
    int m_failAt;
    int m_steps = 0;
};

TEST(SeasonImport, FailuresLeaveTheDatabaseAsItWas)
{
    QTemporaryDir dir;
    // 40000 does not fit into 16 bits. It stands in the second column of the second line, hence
    // cell B2 in the expected message.
    const QString outOfRange =
        writeFile(dir.filePath(QStringLiteral("range.csv")), "Name;1;2\nAnna Berg;40000;3\n");
    const QString headerOnly = writeFile(dir.filePath(QStringLiteral("leer.csv")), "Name;1;2\n");
    QByteArray xlsx;
    {
        QFile file(fixture("season.xlsx"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        xlsx = file.readAll();
    }
    // A ZIP archive keeps its directory at the end, so the first half alone has lost it.
    const QString truncated =
        writeFile(dir.filePath(QStringLiteral("kaputt.xlsx")), xlsx.left(xlsx.size() / 2));
    const QString missing = dir.filePath(QStringLiteral("kicker2005.xls"));

    struct Case {
        const char *what;
        QString year;
        QString workbook;
        Error::Kind kind;
        QString mentions;
        int failAtStep = 0; // > 0: the progress breaks off the import at that step
    };
    // The last two cases stop at the fourth step. For 2005 the old rows must still be there
    // afterwards; for 2006 no new table may remain.
    const Case cases[] = {
        // The year is checked first: a missing workbook is not even looked for.
        {"letters", QStringLiteral("20x5"), missing, Error::Kind::Input, QStringLiteral("20x5")},
        {"SQL", QStringLiteral("2005\"; DROP TABLE Spieler; --"), missing, Error::Kind::Input, {}},
        {"too early", QStringLiteral("1899"), missing, Error::Kind::Input, {}},
        {"leading zero", QStringLiteral("02005"), missing, Error::Kind::Input, {}},
        {"empty", QString(), missing, Error::Kind::Input, {}},
        {"missing file", QStringLiteral("2005"), missing, Error::Kind::File, missing},
        {"wrong sheet", QStringLiteral("2005"), fixture("wrong-sheet.xls"), Error::Kind::Input,
         QStringLiteral("Tagespunkte")},
        {"truncated", QStringLiteral("2005"), truncated, Error::Kind::Input, truncated},
        {"formula without result", QStringLiteral("2005"), fixture("formula-without-result.xlsx"),
         Error::Kind::Input, QStringLiteral("A5")},
        {"out of range", QStringLiteral("2005"), outOfRange, Error::Kind::Range,
         QStringLiteral("Zelle B2")},
        {"no player row", QStringLiteral("2005"), headerOnly, Error::Kind::Input, headerOnly},
        {"broken off after three rows", QStringLiteral("2005"), fixture("season.xls"),
         Error::Kind::Input, QStringLiteral("abgebrochen"), 4},
        {"broken off on a new season", QStringLiteral("2006"), fixture("season.xls"),
         Error::Kind::Input, QStringLiteral("abgebrochen"), 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TestLeague league;
        // Season 2005 exists beforehand, so an import that drops the old table before it fails
        // shows up in the dump.
        league.addSeason(2005, {{QStringLiteral("Anna Berg"), {1, 2, 3}},
                                {QStringLiteral("Bodo Bär"), {4, 5, 6}}});
        const QString before = league.dump();
        FailingProgress failing(c.failAtStep);
        NoProgress quiet;
        // The two objects have different types, so one side is cast to the base to give the
        // conditional a common type and bind the reference without a copy.
        Progress &progress = c.failAtStep > 0 ? static_cast<Progress &>(failing) : quiet;
        try {
            importSeason(league.store(), c.year, c.workbook, progress);
            ADD_FAILURE() << "the import did not fail";
        } catch (const Error &e) {
            EXPECT_EQ(e.kind(), c.kind) << e.what();
            EXPECT_TRUE(e.message().contains(c.mentions)) << e.what();
        }
        // Stands after the try block, so the state is compared even when the import wrongly
        // succeeds.
        EXPECT_EQ(league.dump(), before);
    }
}

struct LookupCase {
    const char *what;
    const char *ini; // nullptr: no settings file
    std::vector<const char *> files;
    const char *expected; // the file found, relative to the league; nullptr: an error
    const char *mentions; // in the error message
};

TEST(SeasonImport, FindsTheWorkbookThroughTheSettings)
{
    // Where several formats lie in the folder, .ods wins over .csv and .xls wins over .csv,
    // although the .csv is written first in the latter case.
    const LookupCase cases[] = {
        {"no settings", nullptr, {}, nullptr, "Laufwerksbuchstabe"},
        {"no key", "[Datenbank]\r\nVerbindung=x\r\n", {}, nullptr, "d:\\privat\\kicker"},
        {"relative folder",
         "[Import]\r\nVerzeichnis=mappen\r\n",
         {"mappen/kicker2005.xls"},
         "mappen/kicker2005.xls",
         nullptr},
        {"backslashes, any case",
         "[import]\r\nVERZEICHNIS=daten\\saisons\r\n",
         {"daten/saisons/kicker2005.xls"},
         "daten/saisons/kicker2005.xls",
         nullptr},
        {"other formats",
         "[Import]\nVerzeichnis=m\n",
         {"m/kicker2005.ods", "m/kicker2005.csv"},
         "m/kicker2005.ods",
         nullptr},
        {".xls first",
         "[Import]\nVerzeichnis=m\n",
         {"m/kicker2005.csv", "m/kicker2005.xls"},
         "m/kicker2005.xls",
         nullptr},
        {"only another season",
         "[Import]\nVerzeichnis=m\n",
         {"m/kicker2004.xls"},
         nullptr,
         "kicker2005.xls"},
        {"drive letter", "[Import]\nVerzeichnis=D:\\Kicker\n", {}, nullptr, "Laufwerksbuchstaben"},
    };
    for (const LookupCase &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir league;
        if (c.ini)
            writeFile(league.filePath(QStringLiteral("ini/orbisk.ini")), c.ini);
        // The content is no workbook at all: the search goes by name and does not open what it
        // finds.
        for (const char *file : c.files)
            writeFile(league.filePath(QString::fromUtf8(file)), "x");
        try {
            const QString found = findSeasonWorkbook(league.path(), 2005);
            ASSERT_NE(c.expected, nullptr) << found.toStdString();
            // Canonical paths are compared because the temporary folder may be reached through a
            // symbolic link or the result may be spelled differently.
            EXPECT_EQ(
                QFileInfo(found).canonicalFilePath(),
                QFileInfo(league.filePath(QString::fromUtf8(c.expected))).canonicalFilePath());
        } catch (const Error &e) {
            ASSERT_EQ(c.expected, nullptr) << e.what();
            EXPECT_EQ(e.kind(), Error::Kind::File);
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.mentions))) << e.what();
        }
    }
}

} // namespace
