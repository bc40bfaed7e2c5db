#pragma once

// Shared by the workbook readers; not part of the import's interface.

#include "Error.h"
#include "import/WorkbookReader.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>
#include <string_view>

namespace orbisk::readers {

Error missingFile(const QString &path);
// The file is no workbook that can be read, in one German sentence. `problem` says in German
// what is wrong with it (may be empty); `detail` is a library's own report (an error code, a
// parser's message in English), kept apart for --verbose and the window's "Details".
Error unreadable(const QString &path, const QString &problem = QString(),
                 const QString &detail = QString());
// The reading needs more memory than the reader may take.
Error outOfMemory(const QString &path, const QString &detail = QString());
// A kept cell whose text is longer than kMaxCellText.
Error tooLong(const QString &path, int row, int column);
Error formulaWithoutResult(const QString &path, const QString &sheet, int row, int column);

std::unique_ptr<WorkbookReader> openXls(const QString &path, const QByteArray &content);
// .xlsx or .ods, told apart by the package's parts.
std::unique_ptr<WorkbookReader> openZipWorkbook(const QString &path, const QByteArray &content);
std::unique_ptr<WorkbookReader> openXlsxPackage(const QString &path, const QByteArray &content);
std::unique_ptr<WorkbookReader> openOdsPackage(const QString &path, const QByteArray &content);
std::unique_ptr<WorkbookReader> openCsv(const QString &path, const QByteArray &content);

// Cell texts are gathered in UTF-8 from the XML; past this many bytes a text is surely longer
// than kMaxCellText, so the rest of it is not kept.
inline constexpr std::size_t kMaxCellTextBytes = 4 * (kMaxCellText + 1);
// Appends `text` to `to`, keeping at most kMaxCellTextBytes.
void appendCapped(std::string &to, std::string_view text);
void appendCapped(std::string &to, std::size_t count, char c);

} // namespace orbisk::readers
