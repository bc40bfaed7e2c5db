// .xlsx (Office Open XML) workbooks, read part by part from the zip package.

#include "import/ReaderSupport.h"
#include "import/ZipXml.h"

#include <QDir>
#include <QHash>

#include <string>

namespace orbisk::readers {
namespace {

const std::vector<std::string_view> ooxmlNamespaces = {
    "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
    "http://purl.oclc.org/ooxml/spreadsheetml/main",
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    "http://purl.oclc.org/ooxml/officeDocument/relationships",
    "http://schemas.openxmlformats.org/package/2006/relationships",
};
bool isMain(int ns)
{
    return ns == 0 || ns == 1;
}
bool isRelationshipAttribute(int ns)
{
    return ns == 2 || ns == 3;
}
constexpr int packageRelationships = 4;

constexpr int maxRows = 1048576;
constexpr int maxColumns = 16384;

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Texts may carry characters escaped as _xHHHH_ (e.g. _x000D_ for a carriage return).
QString decodeEscapes(const std::string &raw)
{
    QString text = fromUtf8(raw);
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool ok = false;
            const ushort code = text.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

struct Relationship {
    QString type;
    QString target; // resolved to a part name
};

// Relationships of a part, targets resolved against the part's folder.
QHash<QString, Relationship> readRelationships(const QString &path, const ZipPackage &zip,
                                               const QString &part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QString() : part.left(slash + 1);
    const QString relsPart =
        folder + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
    QHash<QString, Relationship> result;
    if (!zip.contains(relsPart))
        return result;

    class Handler : public XmlHandler {
    public:
        Handler(QHash<QString, Relationship> &out, QString folder)
            : m_out(out), m_folder(std::move(folder))
        {
        }
        void startElement(int ns, std::string_view name, const XmlAttributes &attributes) override
        {
            if (ns != packageRelationships || name != "Relationship")
                return;
            const std::string *id = findAttribute(attributes, -1, "Id");
            const std::string *type = findAttribute(attributes, -1, "Type");
            const std::string *target = findAttribute(attributes, -1, "Target");
            if (!id || !type || !target)
                return;
            QString resolved = fromUtf8(*target);
            resolved = resolved.startsWith(u'/') ? resolved.mid(1) : m_folder + resolved;
            m_out.insert(fromUtf8(*id), {fromUtf8(*type), QDir::cleanPath(resolved)});
        }
        void endElement(int, std::string_view) override {}
        void characters(std::string_view) override {}

    private:
        QHash<QString, Relationship> &m_out;
        QString m_folder;
    } handler(result, folder);
    scanXml(path, relsPart, zip.read(relsPart), ooxmlNamespaces, handler);
    return result;
}

// Collects the text of <t> elements below `container`, leaving out phonetic runs.
class TextCollector {
public:
    void start(int ns, std::string_view name)
    {
        if (!isMain(ns))
            return;
        if (name == "rPh")
            ++m_phonetic;
        else if (name == "t" && m_phonetic == 0)
            m_inText = true;
    }
    void end(int ns, std::string_view name)
    {
        if (!isMain(ns))
            return;
        if (name == "rPh")
            --m_phonetic;
        else if (name == "t")
            m_inText = false;
    }
    void characters(std::string_view text)
    {
        if (m_inText)
            appendCapped(m_text, text);
    }
    QString take()
    {
        QString text = decodeEscapes(m_text);
        m_text.clear();
        return text;
    }

private:
    int m_phonetic = 0;
    bool m_inText = false;
    std::string m_text;
};

std::vector<QString> readSharedStrings(const QString &path, const ZipPackage &zip,
                                       const QString &part)
{
    std::vector<QString> strings;
    class Handler : public XmlHandler {
    public:
        explicit Handler(std::vector<QString> &out) : m_out(out) {}
        void startElement(int ns, std::string_view name, const XmlAttributes &) override
        {
            m_text.start(ns, name);
        }
        void endElement(int ns, std::string_view name) override
        {
            m_text.end(ns, name);
            if (isMain(ns) && name == "si")
                m_out.push_back(m_text.take());
        }
        void characters(std::string_view text) override { m_text.characters(text); }

    private:
        std::vector<QString> &m_out;
        TextCollector m_text;
    } handler(strings);
    scanXml(path, part, zip.read(part), ooxmlNamespaces, handler);
    return strings;
}

// A row number as the sheet writes it; false for anything but 1 … maxRows.
bool parseRowNumber(std::string_view text, int &row)
{
    if (text.empty() || text.size() > 7)
        return false;
    int r = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        r = r * 10 + (c - '0');
    }
    if (r < 1 || r > maxRows)
        return false;
    row = r;
    return true;
}

// Parses "B7" into row 7, column 2; false for anything outside the sheet (A1 … XFD1048576).
bool parseCellReference(std::string_view reference, int &row, int &column)
{
    std::size_t letters = 0;
    int c = 0;
    while (letters < reference.size() && reference[letters] >= 'A' && reference[letters] <= 'Z') {
        if (letters == 3)
            return false; // "XFD" is the last column
        c = c * 26 + (reference[letters] - 'A' + 1);
        ++letters;
    }
    if (letters == 0 || c > maxColumns || !parseRowNumber(reference.substr(letters), row))
        return false;
    column = c;
    return true;
}

class SheetHandler : public XmlHandler {
public:
    SheetHandler(const QString &path, const QString &sheetName,
                 const std::vector<QString> &sharedStrings, Worksheet &sheet)
        : m_path(path), m_sheetName(sheetName), m_shared(sharedStrings), m_sheet(sheet)
    {
    }

    void startElement(int ns, std::string_view name, const XmlAttributes &attributes) override
    {
        if (!isMain(ns))
            return;
        if (name == "row") {
            // Rows come once each, in ascending order, never inside another row.
            if (m_inRow || m_inCell)
                throw broken(QStringLiteral("eine Zeile steht in einer anderen Zeile"));
            const std::string *r = findAttribute(attributes, -1, "r");
            int row = m_row + 1;
            if (r && !parseRowNumber(*r, row))
                throw broken(QStringLiteral("ungültige Zeilennummer \"%1\"").arg(shown(*r)));
            if (row <= m_row || row > maxRows)
                throw broken(QStringLiteral("Zeile %1 steht nicht in aufsteigender Folge")
                                 .arg(QString::number(row)));
            m_row = row;
            m_column = 0;
            m_inRow = true;
        } else if (name == "c") {
            if (!m_inRow || m_inCell)
                throw broken(QStringLiteral("eine Zelle steht außerhalb einer Zeile"));
            const std::string *r = findAttribute(attributes, -1, "r");
            int row = m_row;
            int column = m_column + 1;
            if (r && !parseCellReference(*r, row, column))
                throw broken(QStringLiteral("ungültiger Zellbezug \"%1\"").arg(shown(*r)));
            // A cell belongs to its row, and cells follow each other from left to right.
            if (row != m_row || column <= m_column || column > maxColumns)
                throw broken(QStringLiteral("der Zellbezug \"%1\" passt nicht zu Zeile %2")
                                 .arg(cellName(row, column), QString::number(m_row)));
            m_column = column;
            const std::string *type = findAttribute(attributes, -1, "t");
            m_type = type ? *type : std::string("n");
            m_hasFormula = false;
            m_hasValue = false;
            m_value.clear();
            m_inCell = true;
        } else if (m_inCell && name == "f") {
            m_hasFormula = true;
        } else if (m_inCell && name == "v") {
            m_hasValue = true;
            m_inValue = true;
        } else if (m_inCell) {
            m_inline.start(ns, name);
        }
    }

    void endElement(int ns, std::string_view name) override
    {
        if (isMain(ns) && name == "row")
            m_inRow = false;
        if (!isMain(ns) || !m_inCell)
            return;
        if (name == "v")
            m_inValue = false;
        else if (name == "c")
            finishCell();
        else
            m_inline.end(ns, name);
    }

    void characters(std::string_view text) override
    {
        if (m_inValue)
            appendCapped(m_value, text);
        else if (m_inCell)
            m_inline.characters(text);
    }

private:
    Error broken(const QString &what) const
    {
        return unreadable(m_path,
                          QStringLiteral("Tabellenblatt \"%1\": %2").arg(m_sheetName, what));
    }

    // An attribute's text for a message: no longer than a cell reference needs.
    static QString shown(const std::string &text) { return fromUtf8(text.substr(0, 20)); }

    void finishCell()
    {
        m_inCell = false;
        // Cells outside what the sheet keeps are not even converted.
        if (Worksheet::keeps(m_row, m_column))
            m_sheet.setCell(m_row, m_column, cellText());
        else
            m_inline.take();
    }

    QString cellText()
    {
        const QString inlineText = m_inline.take();
        if (m_type == "inlineStr")
            return inlineText;
        if (m_hasFormula && !m_hasValue)
            throw formulaWithoutResult(m_path, m_sheetName, m_row, m_column);
        if (m_type == "s") {
            bool ok = false;
            const qsizetype index = QByteArray::fromStdString(m_value).trimmed().toLongLong(&ok);
            if (!ok || index < 0 || index >= static_cast<qsizetype>(m_shared.size()))
                throw unreadable(m_path, QStringLiteral("Zelle %1 verweist auf einen fehlenden "
                                                        "Text")
                                             .arg(cellName(m_row, m_column)));
            return m_shared[static_cast<std::size_t>(index)];
        }
        if (m_type == "str" || m_type == "e" || m_type == "d")
            return decodeEscapes(m_value);
        if (m_type == "b")
            return m_value.empty() ? QString() : booleanCellText(m_value != "0");
        if (m_value.empty()) {
            // A numeric formula whose writer left the result out (as openpyxl does).
            if (m_hasFormula)
                throw formulaWithoutResult(m_path, m_sheetName, m_row, m_column);
            return QString();
        }
        double number = 0;
        if (!parseXmlNumber(m_value, number))
            throw unreadable(m_path, QStringLiteral("Zelle %1 enthält keine gültige Zahl")
                                         .arg(cellName(m_row, m_column)));
        return numberCellText(number);
    }

    const QString &m_path;
    const QString &m_sheetName;
    const std::vector<QString> &m_shared;
    Worksheet &m_sheet;
    int m_row = 0;
    int m_column = 0;
    bool m_inRow = false;
    bool m_inCell = false;
    bool m_inValue = false;
    bool m_hasFormula = false;
    bool m_hasValue = false;
    std::string m_type;
    std::string m_value;
    TextCollector m_inline;
};

class XlsxReader final : public WorkbookReader {
public:
    XlsxReader(const QString &path, const QByteArray &content)
        : WorkbookReader(path), m_zip(path, content)
    {
        QString workbookPart = QStringLiteral("xl/workbook.xml");
        for (const Relationship &rel : readRelationships(path, m_zip, QString()))
            if (rel.type.endsWith(QLatin1String("/officeDocument")))
                workbookPart = rel.target;
        const QHash<QString, Relationship> rels = readRelationships(path, m_zip, workbookPart);
        QString sharedStringsPart;
        for (const Relationship &rel : rels)
            if (rel.type.endsWith(QLatin1String("/sharedStrings")))
                sharedStringsPart = rel.target;

        class Handler : public XmlHandler {
        public:
            Handler(std::vector<std::pair<QString, QString>> &sheets,
                    const QHash<QString, Relationship> &rels)
                : m_sheets(sheets), m_rels(rels)
            {
            }
            void startElement(int ns, std::string_view name,
                              const XmlAttributes &attributes) override
            {
                if (!isMain(ns) || name != "sheet")
                    return;
                const std::string *sheetName = findAttribute(attributes, -1, "name");
                const std::string *id = nullptr;
                for (const XmlAttribute &a : attributes)
                    if (isRelationshipAttribute(a.ns) && a.name == "id")
                        id = &a.value;
                if (sheetName && id)
                    m_sheets.emplace_back(fromUtf8(*sheetName), m_rels.value(fromUtf8(*id)).target);
            }
            void endElement(int, std::string_view) override {}
            void characters(std::string_view) override {}

        private:
            std::vector<std::pair<QString, QString>> &m_sheets;
            const QHash<QString, Relationship> &m_rels;
        } handler(m_sheets, rels);
        scanXml(path, workbookPart, m_zip.read(workbookPart), ooxmlNamespaces, handler);

        if (!sharedStringsPart.isEmpty() && m_zip.contains(sharedStringsPart))
            m_sharedStrings = readSharedStrings(path, m_zip, sharedStringsPart);
    }

    QStringList sheetNames() const override
    {
        QStringList names;
        for (const auto &sheet : m_sheets)
            names << sheet.first;
        return names;
    }

protected:
    Worksheet readSheet(int index) const override
    {
        const auto &[name, part] = m_sheets[static_cast<std::size_t>(index)];
        Worksheet sheet(path());
        SheetHandler handler(path(), name, m_sharedStrings, sheet);
        scanXml(path(), part, m_zip.read(part), ooxmlNamespaces, handler);
        return sheet;
    }

private:
    ZipPackage m_zip;
    std::vector<std::pair<QString, QString>> m_sheets; // name, part
    std::vector<QString> m_sharedStrings;
};

} // namespace

std::unique_ptr<WorkbookReader> openXlsxPackage(const QString &path, const QByteArray &content)
{
    return std::make_unique<XlsxReader>(path, content);
}

} // namespace orbisk::readers
