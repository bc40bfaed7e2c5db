#pragma once

// The answer orbisk-reader gives its parent: a worksheet's cells or the reader's error, in a
// plain form that the parent checks in full before it trusts any of it.
//
//   ORBISK-READER 1\n
//   SHEET <cells>\n   then per cell, by row and column ascending: <row> <column> <units>\n
//                     followed by the text as <units> UTF-16LE code units and \n
//   or ERROR <kind> <units>\n followed by the message the same way, and for an error with a
//                     detail DETAIL <units>\n followed by the detail the same way
//   END <checksum>\n  (CRC-16 of everything before "END", four hex digits)
//
// Before the answer, as soon as it runs and before it opens the workbook, the reader writes
// readerStartLine(): a reader that ends without it never started.

#include "Error.h"
#include "import/WorkbookReader.h"

#include <QByteArray>
#include <QString>

namespace orbisk {

QByteArray readerStartLine();

QByteArray encodeWorksheet(const Worksheet &sheet);
QByteArray encodeError(const Error &error);

// The largest answer a reader can give for a sheet within the readers' caps.
qint64 maxAnswerBytes();

// The worksheet of the answer (without the start line), or the reader's own error thrown again
// with its detail. An answer that is not well-formed, or passes a cap, throws Error (Input)
// naming `path`.
Worksheet decodeAnswer(const QByteArray &answer, const QString &path);

} // namespace orbisk
