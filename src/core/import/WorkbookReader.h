#pragma once

#include "PlayerLimit.h"
#include "Types.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace orbisk {

// What the readers keep of a worksheet: the columns of a season sheet (the name and the 34
// match days) and its rows (the headings, the league's most players and one row more, so that a
// longer list is noticed). The rest of a sheet is never read into memory.
inline constexpr int kSheetColumns = 1 + kMatchdays;
inline constexpr int kSheetRows = 2 + kMaxPlayers;
// The longest text a kept cell may hold (UTF-16 units); a longer one is an error.
inline constexpr int kMaxCellText = 1000;
// The largest workbook file, and the largest part of a zip package, that is read.
inline constexpr qint64 kMaxWorkbookBytes = 32 * 1024 * 1024;

// The cells of one worksheet as the spreadsheet shows their values, as text, within
// kSheetRows × kSheetColumns.
class Worksheet {
public:
    // `source` names the workbook in error messages.
    explicit Worksheet(QString source = QString()) : m_source(std::move(source)) {}

    // Row and column start at 1. An empty cell, or one outside the sheet, reads "".
    QString cell(int row, int column) const;
    // Cells outside kSheetRows × kSheetColumns are dropped; a text longer than kMaxCellText is
    // an Error (Input) naming the cell.
    void setCell(int row, int column, const QString &text);
    // Whether a cell at this place would be kept; readers skip the work for the others.
    static bool keeps(int row, int column)
    {
        return row >= 1 && column >= 1 && row <= kSheetRows && column <= kSheetColumns;
    }
    // The last row that holds a non-empty cell (0 for an empty sheet).
    int rowCount() const { return static_cast<int>(m_rows.size()); }

private:
    QString m_source;
    std::vector<std::vector<QString>> m_rows;
};

// A workbook opened for reading. One implementation per file format.
class WorkbookReader {
public:
    virtual ~WorkbookReader() = default;

    const QString &path() const { return m_path; }
    virtual QStringList sheetNames() const = 0;

    // The worksheet of that name (compared as the spreadsheet does, ignoring case).
    // Throws Error (Input) naming the file when there is no such sheet.
    Worksheet worksheet(const QString &name) const;

protected:
    explicit WorkbookReader(QString path) : m_path(std::move(path)) {}

    // Index into sheetNames(), or -1.
    virtual int findSheet(const QString &name) const;
    virtual Worksheet readSheet(int index) const = 0;

private:
    QString m_path;
};

// Opens a workbook in this process: .xls, .xlsx, .ods (recognised by content) or .csv (by
// extension). Throws Error (File) for a missing file, Error (Input) for one that is damaged or
// not a readable workbook. The libraries behind these readers are not safe against a hostile
// file: everything but orbisk-reader and the readers' own tests reads workbooks through
// readWorksheet (ReaderProcess.h) instead.
std::unique_ptr<WorkbookReader> openWorkbook(const QString &path);

// Cell texts shared by every reader.
QString numberCellText(double value); // 12.0 -> "12", 12.5 -> "12.5"
QString booleanCellText(bool value);
QString cellName(int row, int column); // (7, 2) -> "B7"

} // namespace orbisk
