// .ods (OpenDocument spreadsheet) workbooks: every sheet of content.xml in one pass.

#include "import/ReaderSupport.h"
#include "import/ZipXml.h"

#include <algorithm>
#include <optional>
#include <string>

namespace orbisk::readers {
namespace {

// The values 0, 1 and 2 follow the order of the URIs in odfNamespaces, which scanXml receives; the
// handler compares ns with them, so both lists have to change together.
enum Namespace { Office, Table, Text };
const std::vector<std::string_view> odfNamespaces = {
    "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
};

// Upper limits for repeat counts and positions. With both addends held to them, the sums in
// finishCell and finishRow stay far below the range of int.
constexpr int maxRows = 1048576;
constexpr int maxColumns = 16384;

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A count attribute (repeats, blanks): 1 when absent, at most `most`; a value that is no
// positive number is broken structure (nullopt).
std::optional<int> countAttribute(const XmlAttributes &attributes, int ns, std::string_view name,
                                  int most)
{
    const std::string *text = findAttribute(attributes, ns, name);
    if (!text)
        return 1;
    // Ten digits at most keep the sum below within qint64, however long the attribute is.
    if (text->empty() || text->size() > 10)
        return std::nullopt;
    qint64 count = 0;
    for (const char c : *text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        count = count * 10 + (c - '0');
    }
    if (count < 1)
        return std::nullopt;
    // The limit is applied before the cast, so 9999999999 becomes `most` instead of overflowing
    // int.
    return static_cast<int>(std::min<qint64>(count, most));
}

// One table of the file, filled by ContentHandler and later handed out by OdsReader.
struct Sheet {
    QString name;
    Worksheet cells;
};

// Follows the nesting of table, row, cell and paragraph with flags and counters, as the scan
// reports only single starts and ends. A cell's text and attributes gather in members until
// finishCell turns them into entries of m_rowCells, and finishRow copies those into the last
// sheet. The path and the sheet list are references and have to outlive the handler.
class ContentHandler : public XmlHandler {
public:
    ContentHandler(const QString &path, std::vector<Sheet> &sheets) : m_path(path), m_sheets(sheets)
    {
    }

    void startElement(int ns, std::string_view name, const XmlAttributes &attributes) override
    {
        // Counts the depth inside a comment: its own start sets 1, each inner element adds 1 and
        // each end takes 1 away, so 0 is reached exactly at its end. This comes before the other
        // tests, or a comment's paragraphs would count as the cell's.
        if (m_annotationDepth > 0) {
            ++m_annotationDepth;
            return;
        }
        if (ns == Office && name == "annotation") {
            m_annotationDepth = 1; // a comment, not the cell's text
            return;
        }
        const bool isCell = name == "table-cell" || name == "covered-table-cell";
        if (ns == Table && name == "table") {
            // A table inside a table (in a cell) is no season sheet's structure.
            if (m_inTable)
                throw broken(QStringLiteral("eine Tabelle steht in einer Zelle"));
            const std::string *sheetName = findAttribute(attributes, Table, "name");
            m_sheets.push_back({sheetName ? fromUtf8(*sheetName) : QString(), Worksheet(m_path)});
            m_inTable = true;
            m_row = 0;
        } else if (ns == Table && name == "table-row") {
            if (!m_inTable || m_inRow)
                throw broken(QStringLiteral("eine Zeile steht außerhalb einer Tabelle"));
            m_rowRepeat = count(attributes, Table, "number-rows-repeated", maxRows);
            m_rowCells.clear();
            m_column = 0;
            m_inRow = true;
        } else if (ns == Table && isCell) {
            if (!m_inRow || m_inCell)
                throw broken(QStringLiteral("eine Zelle steht außerhalb einer Zeile"));
            startCell(attributes);
        } else if (m_inCell && ns == Text) {
            if (name == "p") {
                // The break goes before each paragraph but the first, so "a" and "b" give "a\nb"
                // without one at the end.
                if (m_paragraphs++ > 0)
                    appendCapped(m_text, "\n");
                ++m_paragraphDepth;
            } else if (name == "s") {
                // The count is the file's claim; the text keeps no more than a cell may hold.
                const int blanks = count(attributes, Text, "c", kMaxCellText + 1);
                appendCapped(m_text, static_cast<std::size_t>(blanks), ' ');
            } else if (name == "tab") {
                appendCapped(m_text, "\t");
            } else if (name == "line-break") {
                appendCapped(m_text, "\n");
            }
        }
    }

    void endElement(int ns, std::string_view name) override
    {
        if (m_annotationDepth > 0) {
            --m_annotationDepth;
            return;
        }
        if (m_inCell && ns == Text && name == "p")
            --m_paragraphDepth;
        if (ns != Table)
            return;
        if (name == "table" && m_inTable) {
            m_inTable = false;
        } else if (m_inRow && name == "table-row") {
            // The row is written before the flag falls; the cells have been collected by then, as
            // each one ends inside its row.
            finishRow();
            m_inRow = false;
        } else if (m_inCell && (name == "table-cell" || name == "covered-table-cell")) {
            finishCell();
        }
    }

    void characters(std::string_view text) override
    {
        // Text between the elements, such as indentation, lies outside a paragraph and is ignored.
        // A span inside a paragraph leaves the depth alone, so its text counts.
        if (m_inCell && m_annotationDepth == 0 && m_paragraphDepth > 0)
            appendCapped(m_text, text);
    }

private:
    Error broken(const QString &what) const
    {
        // The sheet begun last is the one being read; before the first table the name stays empty.
        const QString sheet = m_sheets.empty() ? QString() : m_sheets.back().name;
        return unreadable(m_path, QStringLiteral("Tabellenblatt \"%1\": %2").arg(sheet, what));
    }

    int count(const XmlAttributes &attributes, int ns, std::string_view name, int most) const
    {
        const std::optional<int> value = countAttribute(attributes, ns, name, most);
        if (!value)
            throw broken(QStringLiteral("ungültige Anzahl in %1").arg(QLatin1String(name)));
        return *value;
    }

    // Resets what the previous cell left behind, since the same members serve each cell. The
    // attributes are copied because they are needed only at the cell's end, when its text is
    // complete.
    void startCell(const XmlAttributes &attributes)
    {
        m_inCell = true;
        m_cellRepeat = count(attributes, Table, "number-columns-repeated", maxColumns);
        m_text.clear();
        m_paragraphs = 0;
        m_paragraphDepth = 0;
        const std::string *type = findAttribute(attributes, Office, "value-type");
        m_valueType = type ? *type : std::string();
        m_hasFormula = findAttribute(attributes, Table, "formula") != nullptr;
        auto attribute = [&](std::string_view name) {
            const std::string *value = findAttribute(attributes, Office, name);
            return value ? std::optional<std::string>(*value) : std::nullopt;
        };
        // An absent attribute stays nullopt and so differs from one that is present but empty.
        m_value = attribute("value");
        m_stringValue = attribute("string-value");
        m_booleanValue = attribute("boolean-value");
        m_dateValue = attribute("date-value");
        m_timeValue = attribute("time-value");
    }

    void finishCell()
    {
        m_inCell = false;
        // With m_column at 3 and a repeat of 4, the cell fills columns 4 to 7 and m_column becomes
        // 7. Blank cells advance it too, or the cells after them would move to the left.
        const int first = m_column + 1;
        m_column += m_cellRepeat;
        if (m_column > maxColumns)
            m_column = maxColumns; // trailing blank cells are often repeated to the sheet's end
        // Only the columns a sheet keeps are converted and remembered.
        const int last = std::min(m_column, kSheetColumns);
        // m_row counts the finished rows, so at kSheetRows the current row already lies beyond the
        // sheet. Cells out there are not converted and therefore raise no error either.
        if (first > last || m_row >= kSheetRows)
            return;
        // Converted once for all repeats; an error names the first of the repeated columns.
        const QString text = cellText(first);
        if (text.isEmpty())
            return;
        for (int c = first; c <= last; ++c)
            m_rowCells.emplace_back(c, text);
    }

    // The declared type decides where the content comes from. The typed attributes go before the
    // shown text, which is formatted for display: a value of 1234.5 may be shown as "1.234,50 €".
    QString cellText(int column) const
    {
        const QString shown = fromUtf8(m_text);
        // A formula without a type has no stored result to read and is refused; any other untyped
        // cell gives its shown text, usually none.
        if (m_valueType.empty()) {
            if (m_hasFormula)
                throw formulaWithoutResult(m_path, m_sheets.back().name, m_row + 1, column);
            return shown;
        }
        if (m_valueType == "float" || m_valueType == "percentage" || m_valueType == "currency") {
            double number = 0;
            // A numeric cell has to carry a readable value; its shown text is no substitute.
            if (!m_value || !parseXmlNumber(*m_value, number))
                throw unreadable(m_path, QStringLiteral("Zelle %1 enthält keine gültige Zahl")
                                             .arg(cellName(m_row + 1, column)));
            return numberCellText(number);
        }
        if (m_valueType == "string")
            return m_stringValue ? fromUtf8(*m_stringValue) : shown;
        if (m_valueType == "boolean")
            return m_booleanValue ? booleanCellText(*m_booleanValue == "true") : shown;
        if (m_valueType == "date" && m_dateValue)
            return fromUtf8(*m_dateValue);
        if (m_valueType == "time" && m_timeValue)
            return fromUtf8(*m_timeValue);
        return shown;
    }

    void finishRow()
    {
        // With 5 rows finished and a repeat of 3, the cells go to rows 6, 7 and 8. The count moves
        // on for an empty row as well, so that later rows keep their numbers.
        const int first = m_row + 1;
        m_row += m_rowRepeat;
        if (m_row > maxRows)
            m_row = maxRows;
        if (m_rowCells.empty())
            return;
        // Identical rows are written once with a repeat count; the sheet keeps kSheetRows.
        Worksheet &cells = m_sheets.back().cells;
        for (int r = first; r <= std::min(m_row, kSheetRows); ++r)
            for (const auto &[column, text] : m_rowCells)
                cells.setCell(r, column, text);
    }

    const QString &m_path;
    std::vector<Sheet> &m_sheets;
    bool m_inTable = false;
    bool m_inRow = false;
    int m_row = 0; // rows finished so far
    int m_rowRepeat = 1;
    int m_column = 0;
    // The current row's cells that have text, as 1-based column and text.
    std::vector<std::pair<int, QString>> m_rowCells;
    bool m_inCell = false;
    int m_cellRepeat = 1;
    int m_annotationDepth = 0;
    // Paragraphs begun in this cell; it only decides on the line break, while m_paragraphDepth
    // tells whether one is open.
    int m_paragraphs = 0;
    int m_paragraphDepth = 0;
    std::string m_text;
    std::string m_valueType;
    bool m_hasFormula = false;
    std::optional<std::string> m_value, m_stringValue, m_booleanValue, m_dateValue, m_timeValue;
};

// Parses the whole file in the constructor, so a broken sheet is reported on opening, even one
// that nobody reads later. After that the sheets are served from memory.
class OdsReader final : public WorkbookReader {
public:
    OdsReader(const QString &path, const QByteArray &content) : WorkbookReader(path)
    {
        const ZipPackage zip(path, content);
        const QString part = QStringLiteral("content.xml");
        ContentHandler handler(path, m_sheets);
        scanXml(path, part, zip.read(part), odfNamespaces, handler);
    }

    QStringList sheetNames() const override
    {
        QStringList names;
        for (const Sheet &sheet : m_sheets)
            names << sheet.name;
        return names;
    }

protected:
    // Returns a copy, and index has to be a position in the list from sheetNames, which has the
    // same order.
    Worksheet readSheet(int index) const override
    {
        return m_sheets[static_cast<std::size_t>(index)].cells;
    }

private:
    std::vector<Sheet> m_sheets;
};

} // namespace

std::unique_ptr<WorkbookReader> openOdsPackage(const QString &path, const QByteArray &content)
{
    return std::make_unique<OdsReader>(path, content);
}

// Chooses the reader by what the archive contains, not by the file's extension.
std::unique_ptr<WorkbookReader> openZipWorkbook(const QString &path, const QByteArray &content)
{
    const ZipPackage zip(path, content);
    if (zip.contains(QStringLiteral("content.xml"))) {
        // A package without a mimetype entry is accepted as a spreadsheet. Comparing only the
        // beginning also lets spreadsheet templates pass, whose type ends in "-template", while a
        // text document is refused.
        const bool spreadsheet = !zip.contains(QStringLiteral("mimetype")) ||
                                 zip.read(QStringLiteral("mimetype"))
                                     .startsWith("application/vnd.oasis.opendocument.spreadsheet");
        if (!spreadsheet)
            throw unreadable(path, QStringLiteral("das OpenDocument ist keine Tabelle"));
        return openOdsPackage(path, content);
    }
    if (zip.contains(QStringLiteral("[Content_Types].xml")))
        return openXlsxPackage(path, content);
    throw unreadable(path, QStringLiteral("das Zip-Archiv enthält weder .xlsx noch .ods"));
}

} // namespace orbisk::readers
