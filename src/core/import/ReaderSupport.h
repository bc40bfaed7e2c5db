#pragma once

// Shared by the workbook readers; not part of the import's interface.

#include "Error.h"
#include "import/WorkbookReader.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace orbisk::readers {

Error missingFile(const QString &path);
// `detail` says what is wrong, in German; may be empty.
Error unreadable(const QString &path, const QString &detail = QString());
Error formulaWithoutResult(const QString &path, const QString &sheet, int row, int column);

std::unique_ptr<WorkbookReader> openXls(const QString &path, const QByteArray &content);
// .xlsx or .ods, told apart by the package's parts.
std::unique_ptr<WorkbookReader> openZipWorkbook(const QString &path, const QByteArray &content);
std::unique_ptr<WorkbookReader> openXlsxPackage(const QString &path, const QByteArray &content);
std::unique_ptr<WorkbookReader> openOdsPackage(const QString &path, const QByteArray &content);
std::unique_ptr<WorkbookReader> openCsv(const QString &path, const QByteArray &content);

} // namespace orbisk::readers
