#pragma once

// The answer orbisk-reader gives its parent: a worksheet's cells or the reader's error, in a
// plain form that the parent checks in full before it trusts any of it.
//
//   ORBISK-READER 1\n
//   SHEET <cells>\n   then per cell, by row and column ascending: <row> <column> <units>\n
//                     followed by the text as <units> UTF-16LE code units and \n
//   or ERROR <kind> <units>\n followed by the message the same way
//   END <checksum>\n  (CRC-16 of everything before "END", four hex digits)

#include "Error.h"
#include "import/WorkbookReader.h"

#include <QByteArray>
#include <QString>

namespace orbisk {

QByteArray encodeWorksheet(const Worksheet &sheet);
QByteArray encodeError(const Error &error);

// The largest answer a reader can give for a sheet within the readers' caps.
qint64 maxAnswerBytes();

// The worksheet of the answer, or the reader's own error thrown again. An answer that is not
// well-formed, or passes a cap, throws Error (Input) naming `path`.
Worksheet decodeAnswer(const QByteArray &answer, const QString &path);

} // namespace orbisk
