/*
 * Reads the same season from .xls, .xlsx, .ods and two kinds of .csv and demands equal cell texts,
 * then checks how unusable files are reported. The tests go through tagespunkte, which opens a
 * file and picks its sheet in one call, or call openWorkbook directly. Expected failures run
 * inside expectError, which hands the caught Error back for checks of its kind and message.
 * Damaged files are made at run time from intact fixtures, and small CSV texts are written to a
 * temporary folder.
 */
#include "import/WorkbookReader.h"
#include "Error.h"
#include "ImportFiles.h"
#include "import/ZipXml.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <new>
#include <string>
#include <vector>

using namespace orbisk;

namespace {

using orbisk::test::fixture;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The file is closed when the function returns, which flushes the content, so the path can be
// opened at once.
QString writeFile(const QTemporaryDir &dir, const char *name, const QByteArray &content)
{
    const QString path = dir.filePath(QString::fromUtf8(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

// An error from opening and one from choosing the sheet both come out of this call. The workbook
// is gone once the statement ends, while the tests go on using the returned Worksheet. CSV files
// are asked for the same sheet name.
Worksheet tagespunkte(const QString &path)
{
    return openWorkbook(path)->worksheet(QStringLiteral("Tagespunkte"));
}

// Runs `action` and returns the Error it throws; fails the test when it throws none.
template <typename F> Error expectError(F action)
{
    try {
        action();
    } catch (const Error &e) {
        return e;
    }
    // ADD_FAILURE does not leave the function, so an Error must still be returned. Its kind is
    // Database, which no caller here expects, so their kind checks fail as well.
    ADD_FAILURE() << "no orbisk::Error thrown";
    return Error(Error::Kind::Database, QString());
}

// The first entry is the reference in EveryFormatGivesTheSameCellTexts.
const char *const seasonFixtures[] = {"season.xls", "season.xlsx", "season.ods", "season-comma.csv",
                                      "season-semicolon.csv"};

// Rows and columns count from 1, so matchday n stands in column n + 1: {2, 35} is Anna's matchday
// 34.
struct CellCase {
    int row;
    int column;
    const char *text;
};

// The season as the generator wrote it; every format must read the same.
const CellCase seasonCells[] = {
    {1, 1, "Name \\ Spieltag"},
    {1, 35, "34"},
    {2, 1, "Anna Berg"},
    {2, 2, "30"},
    {2, 35, "39"},
    {2, 36, ""},
    {3, 1, "Karl Heinz Müller"}, // two blanks and an umlaut
    {3, 6, "-"},
    {3, 8, "12.5"},
    {4, 1, "Jörg Öztürk"},
    {4, 10, ""}, // the gap
    {4, 11, "41"},
    {5, 1, "Zoë Formel"}, // formula with a text result
    {5, 2, "31"},         // formulas with numeric results: the row above + 1
    {5, 35, "40"},
    {5, 12, "-"}, // formula with a text result among the points
    {6, 1, "Emil Ende"},
    {7, 1, ""},
    {8, 1, "Nach Leerzeile"},
};

TEST(WorkbookReader, EveryFormatReadsTheSeasonAsTheSpreadsheetShowsIt)
{
    for (const char *name : seasonFixtures) {
        SCOPED_TRACE(name);
        const Worksheet sheet = tagespunkte(fixture(name));
        for (const CellCase &c : seasonCells)
            EXPECT_EQ(sheet.cell(c.row, c.column), QString::fromUtf8(c.text))
                << cellName(c.row, c.column).toStdString();
    }
}

TEST(WorkbookReader, EveryFormatGivesTheSameCellTexts)
{
    const Worksheet reference = tagespunkte(fixture(seasonFixtures[0]));
    // The blank row 7 counts, since row 8 has text again. If this figure is wrong the comparison
    // below means little, hence ASSERT.
    ASSERT_EQ(reference.rowCount(), 8);
    for (const char *name : seasonFixtures) {
        SCOPED_TRACE(name);
        const Worksheet sheet = tagespunkte(fixture(name));
        EXPECT_EQ(sheet.rowCount(), reference.rowCount());
        // Runs one row past the eight and two columns past matchday 34 in column 35, so reading
        // beyond the data is compared too.
        for (int row = 1; row <= 9; ++row)
            for (int column = 1; column <= 37; ++column)
                EXPECT_EQ(sheet.cell(row, column), reference.cell(row, column))
                    << cellName(row, column).toStdString();
    }
}

TEST(WorkbookReader, ReadsAPartialSeasonWrittenByAnotherWriter)
{
    const Worksheet sheet = tagespunkte(fixture("partial.xls"));
    // The header and three players.
    EXPECT_EQ(sheet.rowCount(), 4);
    EXPECT_EQ(sheet.cell(3, 1), QStringLiteral("Bodo Bär"));
    EXPECT_EQ(sheet.cell(4, 1), QStringLiteral("Carla Čapek"));
    // Column 21 is matchday 20, the last one filled; column 22 is already empty.
    EXPECT_FALSE(sheet.cell(2, 21).isEmpty());
    EXPECT_EQ(sheet.cell(2, 22), QString());
}

TEST(WorkbookReader, FindsTheSheetWhateverItsCase)
{
    const auto workbook = openWorkbook(fixture("season.xlsx"));
    // Names keep the spelling and order of the file; only the lookup below ignores case.
    EXPECT_EQ(workbook->sheetNames(),
              (QStringList{QStringLiteral("Hinweise"), QStringLiteral("Tagespunkte")}));
    EXPECT_EQ(workbook->worksheet(QStringLiteral("TAGESPUNKTE")).cell(2, 1),
              QStringLiteral("Anna Berg"));
}

TEST(WorkbookReader, NumberTexts)
{
    // As a double, 0.1 + 0.2 is 0.30000000000000004, so the text must be rounded to give 0.3.
    // Negative zero must lose its sign.
    const std::pair<double, const char *> cases[] = {
        {12.0, "12"}, {12.5, "12.5"}, {-3.0, "-3"}, {0.1 + 0.2, "0.3"}, {-0.0, "0"}};
    for (const auto &[value, text] : cases)
        EXPECT_EQ(numberCellText(value), QString::fromUtf8(text)) << value;
}

TEST(WorkbookReader, MissingFileIsAFileError)
{
    const QString path = fixture("kicker1999.xls");
    const Error e = expectError([&] { openWorkbook(path); });
    EXPECT_EQ(e.kind(), Error::Kind::File);
    EXPECT_TRUE(e.message().contains(path)) << e.what();
}

TEST(WorkbookReader, WorkbookWithoutTheSheetNamesFileAndSheet)
{
    const QString path = fixture("wrong-sheet.xls");
    const Error e = expectError([&] { tagespunkte(path); });
    EXPECT_EQ(e.kind(), Error::Kind::Input);
    EXPECT_TRUE(e.message().contains(path)) << e.what();
    EXPECT_TRUE(e.message().contains(QStringLiteral("\"Tagespunkte\""))) << e.what();
}

TEST(WorkbookReader, FormulaWithoutStoredResultNamesTheCell)
{
    // openpyxl writes formulas without results; such a cell must not read as empty.
    const QString path = fixture("formula-without-result.xlsx");
    const Error e = expectError([&] { tagespunkte(path); });
    EXPECT_EQ(e.kind(), Error::Kind::Input);
    EXPECT_TRUE(e.message().contains(path)) << e.what();
    EXPECT_TRUE(e.message().contains(QStringLiteral("Zelle A5"))) << e.what();
}

TEST(WorkbookReader, DamagedFilesAreNotReadableWorkbooks)
{
    QTemporaryDir dir;
    struct Damaged {
        std::string name;
        QByteArray content;
    };
    std::vector<Damaged> cases;
    // Each source is damaged in three ways, and the suffix is kept so that the file still claims
    // its format.
    for (const char *source : {"season.xls", "season.xlsx", "season.ods"}) {
        const QByteArray good = readAll(fixture(source));
        const std::string suffix = QFileInfo(QString::fromUtf8(source)).suffix().toStdString();
        cases.push_back({"truncated." + suffix, good.left(good.size() / 2)});
        cases.push_back({"header-only." + suffix, good.left(600)});
        QByteArray scrambled = good;
        // Changes the middle third only, so length, start and end stay intact: of 900 bytes, 300
        // to 599 are altered. XOR with a nonzero value changes every byte it touches.
        for (qsizetype i = scrambled.size() / 3; i < scrambled.size() * 2 / 3; ++i)
            scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
        cases.push_back({"scrambled." + suffix, scrambled});
    }
    // Plain text under a workbook's suffix: it would do as a .csv, but here it must be refused.
    cases.push_back({"text.xls", QByteArray("Name;1;2\nAnna Berg;3;4\n")});
    cases.push_back({"empty.xlsx", QByteArray()});
    // The byte F6 followed by an ASCII letter is not valid UTF-8. The text must be refused, not
    // read with replacement characters.
    cases.push_back({"latin1.csv", QByteArray("J\xF6rg \xD6zt\xFCrk;1\n")});
    // The quote is never closed, so the field would run on to the end of the file.
    cases.push_back({"open-quote.csv", QByteArray("\"Anna Berg;1\n")});

    for (const Damaged &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(dir, c.name.c_str(), c.content);
        const Error e = expectError([&] { tagespunkte(path); });
        EXPECT_EQ(e.kind(), Error::Kind::Input);
        EXPECT_TRUE(e.message().contains(path)) << e.what();
        // One German sentence; what a library said is the detail.
        for (const char *library : orbisk::test::kLibraryTexts)
            EXPECT_FALSE(e.message().contains(QLatin1String(library))) << e.what();
    }
}

TEST(WorkbookReader, RunningOutOfMemoryInTheXmlIsNoMalformedXml)
{
    // The reader's memory limit can strike inside the XML scan; the file's form is not at fault,
    // and the reader says so (orbisk-reader answers std::bad_alloc as such).
    class Exhausted : public readers::XmlHandler {
    public:
        void startElement(int, std::string_view, const readers::XmlAttributes &) override
        {
            // Thrown at the first start tag. The document is well formed, so the handler is the
            // only cause of failure.
            throw std::bad_alloc();
        }
        void endElement(int, std::string_view) override {}
        void characters(std::string_view) override {}
    } handler;
    EXPECT_THROW(readers::scanXml(QStringLiteral("kicker2005.ods"), QStringLiteral("content.xml"),
                                  QByteArray("<a><b/></a>"), {}, handler),
                 std::bad_alloc);
}

TEST(WorkbookReader, CsvFieldsAndSeparators)
{
    QTemporaryDir dir;
    struct CsvCase {
        const char *content;
        std::vector<std::vector<const char *>> rows;
    };
    // The cases cover both separators, a byte order mark that must not stick to the first name,
    // doubled quotes, a line break inside quotes, a last line without a line end, and empty
    // fields. In the second case the semicolon separates, so b,c stays one field and the quoted
    // d;e is not split.
    const CsvCase cases[] = {
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a;b,c;\"d;e\"\n", {{"a", "b,c", "d;e"}}},
        {"\xEF\xBB\xBFName,1\n", {{"Name", "1"}}},
        {"\"Karl \"\"KH\"\" Heinz\",\"12,5\"\n", {{"Karl \"KH\" Heinz", "12,5"}}},
        {"\"zwei\nZeilen\",x\ny", {{"zwei\nZeilen", "x"}, {"y"}}},
        {"a,,c\n,\n", {{"a", "", "c"}, {"", ""}}},
    };
    int n = 0;
    for (const CsvCase &c : cases) {
        SCOPED_TRACE(c.content);
        // A separate file name for each case, so none overwrites another.
        const QString name = QStringLiteral("case%1.csv").arg(++n);
        const QString path = writeFile(dir, name.toUtf8().constData(), QByteArray(c.content));
        const Worksheet sheet = tagespunkte(path);
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            for (std::size_t col = 0; col < c.rows[r].size(); ++col)
                EXPECT_EQ(sheet.cell(static_cast<int>(r) + 1, static_cast<int>(col) + 1),
                          QString::fromUtf8(c.rows[r][col]));
        // The row after the last must be empty: the line end of "c,d" in the first case must not
        // yield a third row with text.
        EXPECT_EQ(sheet.cell(static_cast<int>(c.rows.size()) + 1, 1), QString());
    }
}

} // namespace
