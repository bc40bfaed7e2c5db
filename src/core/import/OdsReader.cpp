// .ods (OpenDocument spreadsheet) workbooks: every sheet of content.xml in one pass.

#include "import/ReaderSupport.h"
#include "import/ZipXml.h"

#include <algorithm>
#include <optional>
#include <string>

namespace orbisk::readers {
namespace {

enum Namespace { Office, Table, Text };
const std::vector<std::string_view> odfNamespaces = {
    "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
};

constexpr int maxRows = 1048576;
constexpr int maxColumns = 16384;

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int repeatCount(const XmlAttributes &attributes, std::string_view name)
{
    const std::string *repeat = findAttribute(attributes, Table, name);
    if (!repeat)
        return 1;
    const long count = std::atol(repeat->c_str());
    return count < 1 ? 1 : static_cast<int>(std::min<long>(count, maxRows));
}

struct Sheet {
    QString name;
    Worksheet cells;
};

class ContentHandler : public XmlHandler {
public:
    ContentHandler(const QString &path, std::vector<Sheet> &sheets) : m_path(path), m_sheets(sheets)
    {
    }

    void startElement(int ns, std::string_view name, const XmlAttributes &attributes) override
    {
        if (m_annotationDepth > 0) {
            ++m_annotationDepth;
            return;
        }
        if (ns == Office && name == "annotation") {
            m_annotationDepth = 1; // a comment, not the cell's text
            return;
        }
        if (ns == Table && name == "table" && !m_inTable) {
            const std::string *sheetName = findAttribute(attributes, Table, "name");
            m_sheets.push_back({sheetName ? fromUtf8(*sheetName) : QString(), Worksheet()});
            m_inTable = true;
            m_row = 0;
        } else if (m_inTable && ns == Table && name == "table-row") {
            m_rowRepeat = repeatCount(attributes, "number-rows-repeated");
            m_rowCells.clear();
            m_column = 0;
        } else if (m_inTable && ns == Table &&
                   (name == "table-cell" || name == "covered-table-cell")) {
            startCell(attributes);
        } else if (m_inCell && ns == Text) {
            if (name == "p") {
                if (m_paragraphs++ > 0)
                    m_text += '\n';
                ++m_paragraphDepth;
            } else if (name == "s") {
                const std::string *count = findAttribute(attributes, Text, "c");
                m_text.append(
                    count ? static_cast<std::size_t>(std::max(1, std::atoi(count->c_str()))) : 1u,
                    ' ');
            } else if (name == "tab") {
                m_text += '\t';
            } else if (name == "line-break") {
                m_text += '\n';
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
        } else if (m_inTable && name == "table-row") {
            finishRow();
        } else if (m_inCell && (name == "table-cell" || name == "covered-table-cell")) {
            finishCell();
        }
    }

    void characters(std::string_view text) override
    {
        if (m_inCell && m_annotationDepth == 0 && m_paragraphDepth > 0)
            m_text.append(text);
    }

private:
    void startCell(const XmlAttributes &attributes)
    {
        m_inCell = true;
        m_cellRepeat = repeatCount(attributes, "number-columns-repeated");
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
        m_value = attribute("value");
        m_stringValue = attribute("string-value");
        m_booleanValue = attribute("boolean-value");
        m_dateValue = attribute("date-value");
        m_timeValue = attribute("time-value");
    }

    void finishCell()
    {
        m_inCell = false;
        const int first = m_column + 1;
        m_column += m_cellRepeat;
        if (m_column > maxColumns)
            m_column = maxColumns; // trailing blank cells are often repeated to the sheet's end
        const QString text = cellText(first);
        if (text.isEmpty())
            return;
        for (int c = first; c <= m_column; ++c)
            m_rowCells.emplace_back(c, text);
    }

    QString cellText(int column) const
    {
        const QString shown = fromUtf8(m_text);
        if (m_valueType.empty()) {
            if (m_hasFormula)
                throw formulaWithoutResult(m_path, m_sheets.back().name, m_row + 1, column);
            return shown;
        }
        if (m_valueType == "float" || m_valueType == "percentage" || m_valueType == "currency") {
            double number = 0;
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
        const int first = m_row + 1;
        m_row += m_rowRepeat;
        if (m_row > maxRows)
            m_row = maxRows;
        if (m_rowCells.empty())
            return;
        // Identical rows are written once with a repeat count.
        Worksheet &cells = m_sheets.back().cells;
        for (int r = first; r <= m_row; ++r)
            for (const auto &[column, text] : m_rowCells)
                cells.setCell(r, column, text);
    }

    const QString &m_path;
    std::vector<Sheet> &m_sheets;
    bool m_inTable = false;
    int m_row = 0; // rows finished so far
    int m_rowRepeat = 1;
    int m_column = 0;
    std::vector<std::pair<int, QString>> m_rowCells;
    bool m_inCell = false;
    int m_cellRepeat = 1;
    int m_annotationDepth = 0;
    int m_paragraphs = 0;
    int m_paragraphDepth = 0;
    std::string m_text;
    std::string m_valueType;
    bool m_hasFormula = false;
    std::optional<std::string> m_value, m_stringValue, m_booleanValue, m_dateValue, m_timeValue;
};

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

std::unique_ptr<WorkbookReader> openZipWorkbook(const QString &path, const QByteArray &content)
{
    const ZipPackage zip(path, content);
    if (zip.contains(QStringLiteral("content.xml"))) {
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
