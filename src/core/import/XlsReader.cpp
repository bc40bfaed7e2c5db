// .xls (BIFF5/BIFF8) workbooks. FreeXL reads the cell values; it yields nothing for formula
// cells, so their stored results are read from the Workbook stream's FORMULA records
// (BiffRecords.cpp), which also checks the file's record structure before FreeXL sees it.

#include <freexl.h>

#include "import/BiffRecords.h"
#include "import/ReaderSupport.h"

#include <QFile>

#include <algorithm>
#include <memory>

namespace orbisk::readers {
namespace {

// What a FreeXL error code says about the file, in German; the code itself is the detail.
QString freexlProblem(int code)
{
    switch (code) {
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_CFBF_INVALID_SECTOR_SIZE:
        return QStringLiteral("ihr Dateikopf ist nicht der einer Excel-Datei");
    case FREEXL_CFBF_READ_ERROR:
    case FREEXL_CFBF_SEEK_ERROR:
        return QStringLiteral("sie ist unvollständig");
    case FREEXL_CFBF_EMPTY_FAT_CHAIN:
    case FREEXL_CFBF_ILLEGAL_FAT_ENTRY:
    case FREEXL_INVALID_MINI_STREAM:
    case FREEXL_CFBF_ILLEGAL_MINI_FAT_ENTRY:
        return QStringLiteral("ihr Inhaltsverzeichnis ist beschädigt");
    case FREEXL_BIFF_INVALID_BOF:
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return QStringLiteral("sie enthält keine Excel-Arbeitsmappe");
    case FREEXL_BIFF_INVALID_SST:
    case FREEXL_BIFF_ILLEGAL_SST_INDEX:
        return QStringLiteral("die Liste ihrer Texte ist beschädigt");
    case FREEXL_INVALID_CHARACTER:
    case FREEXL_UNSUPPORTED_CHARSET:
        return QStringLiteral("ein Text ist nicht lesbar kodiert");
    case FREEXL_BIFF_ILLEGAL_SHEET_INDEX:
    case FREEXL_BIFF_UNSELECTED_SHEET:
    case FREEXL_ILLEGAL_CELL_ROW_COL:
        return QStringLiteral("ein Tabellenblatt ist beschädigt");
    case FREEXL_ILLEGAL_RK_VALUE:
        return QStringLiteral("eine Zahl ist beschädigt");
    default:
        return QStringLiteral("sie ist beschädigt");
    }
}

// `where` names the cell FreeXL failed on, or is empty.
Error freexlError(const QString &path, int code, const QString &where = QString())
{
    const QString detail = QStringLiteral("FreeXL-Fehler %1").arg(QString::number(code));
    if (code == FREEXL_INSUFFICIENT_MEMORY)
        return outOfMemory(path, detail);
    const QString problem = freexlProblem(code);
    return unreadable(
        path, where.isEmpty() ? problem : QStringLiteral("%1, %2").arg(where, problem), detail);
}

class XlsReader final : public WorkbookReader {
public:
    XlsReader(const QString &path, const QByteArray &content) : WorkbookReader(path)
    {
        // The record structure is checked before FreeXL sees the file.
        m_extras = readBiffExtras(path, content);
        const void *handle = nullptr;
        const int rc = freexl_open(QFile::encodeName(path).constData(), &handle);
        m_handle.reset(handle);
        if (rc == FREEXL_FILE_NOT_FOUND)
            throw missingFile(path);
        check(rc);
        unsigned int info = 0;
        if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK &&
            info == FREEXL_BIFF_OBFUSCATED)
            throw unreadable(path, QStringLiteral("sie ist kennwortgeschützt"));
        unsigned int count = 0;
        check(freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count));
        for (unsigned int i = 0; i < count; ++i) {
            const char *name = nullptr;
            check(freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name));
            m_names << QString::fromUtf8(name);
        }
    }

    QStringList sheetNames() const override { return m_names; }

protected:
    Worksheet readSheet(int index) const override
    {
        const void *handle = m_handle.get();
        unsigned int rows = 0;
        unsigned short columns = 0;
        check(freexl_select_active_worksheet(handle, static_cast<unsigned short>(index)));
        check(freexl_worksheet_dimensions(handle, &rows, &columns));
        Worksheet sheet(path());
        // Only what a sheet keeps is asked of FreeXL.
        const unsigned int keptRows = std::min<unsigned int>(rows, kSheetRows);
        const unsigned short keptColumns = std::min<unsigned short>(columns, kSheetColumns);
        for (unsigned int r = 0; r < keptRows; ++r) {
            for (unsigned short c = 0; c < keptColumns; ++c) {
                FreeXL_CellValue value;
                const int rc = freexl_get_cell_value(handle, r, c, &value);
                if (rc != FREEXL_OK)
                    throw freexlError(path(), rc,
                                      QStringLiteral("Zelle %1 ist nicht lesbar")
                                          .arg(cellName(static_cast<int>(r) + 1, c + 1)));
                sheet.setCell(static_cast<int>(r) + 1, c + 1, cellText(value));
            }
        }
        if (const BiffSheet *extras = extrasFor(index)) {
            for (const ExtraCell &cell : extras->cells) {
                if (sheet.cell(cell.row, cell.column).isEmpty())
                    sheet.setCell(cell.row, cell.column, cell.text);
            }
        } else {
            throw unreadable(path(), QStringLiteral("das Tabellenblatt \"%1\" fehlt im "
                                                    "Workbook-Datenstrom")
                                         .arg(m_names[index]));
        }
        return sheet;
    }

private:
    void check(int rc) const
    {
        if (rc != FREEXL_OK)
            throw freexlError(path(), rc);
    }

    static QString cellText(const FreeXL_CellValue &value)
    {
        switch (value.type) {
        case FREEXL_CELL_INT:
            return QString::number(value.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return numberCellText(value.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return QString::fromUtf8(value.value.text_value);
        default:
            return QString();
        }
    }

    // The same sheet in the stream: by name, else by position.
    const BiffSheet *extrasFor(int index) const
    {
        for (const BiffSheet &sheet : m_extras) {
            if (sheet.name == m_names[index])
                return &sheet;
        }
        if (m_extras.size() == static_cast<std::size_t>(m_names.size()))
            return &m_extras[static_cast<std::size_t>(index)];
        return nullptr;
    }

    struct FreexlClose {
        void operator()(const void *handle) const
        {
            if (handle)
                freexl_close(handle);
        }
    };
    std::unique_ptr<const void, FreexlClose> m_handle;
    QStringList m_names;
    std::vector<BiffSheet> m_extras;
};

} // namespace

std::unique_ptr<WorkbookReader> openXls(const QString &path, const QByteArray &content)
{
    return std::make_unique<XlsReader>(path, content);
}

} // namespace orbisk::readers
