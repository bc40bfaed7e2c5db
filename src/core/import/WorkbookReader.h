#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace orbisk {

// The cells of one worksheet as the spreadsheet shows their values, as text.
class Worksheet {
public:
    // Row and column start at 1. An empty cell, or one outside the sheet, reads "".
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    // The last row that holds a non-empty cell (0 for an empty sheet).
    int rowCount() const { return static_cast<int>(m_rows.size()); }

private:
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

// Opens a workbook: .xls, .xlsx, .ods (recognised by content) or .csv (by extension).
// Throws Error (File) for a missing file, Error (Input) for one that is not a readable workbook.
std::unique_ptr<WorkbookReader> openWorkbook(const QString &path);

// Cell texts shared by every reader.
QString numberCellText(double value); // 12.0 -> "12", 12.5 -> "12.5"
QString booleanCellText(bool value);
QString cellName(int row, int column); // (7, 2) -> "B7"

} // namespace orbisk
