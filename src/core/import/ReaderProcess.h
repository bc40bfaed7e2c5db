#pragma once

#include "import/WorkbookReader.h"
#include "migrate/AccessTransfer.h"

#include <QString>

namespace orbisk {

// How orbisk-reader is run. The defaults serve every program; tests name another reader.
struct ReaderProcessOptions {
    QString program;                     // empty: orbisk-reader beside the running program
    qint64 memoryBytes = 512LL << 20;    // address space of the reader
    int cpuSeconds = 10;                 // processor time of the reader
    int timeoutMilliseconds = 30 * 1000; // time until the parent stops waiting
};

// The reader program beside the running program (its folder, also without a QCoreApplication).
QString defaultReaderProgram();

// Reads the worksheet `sheet` of the workbook at `path` in orbisk-reader, a process of its own
// with an address-space and a CPU-time limit, its error output captured. The readers' libraries
// are not safe against a hostile file; in that process a crash, a runaway or a garbled answer
// can only end in one clear error. The answer is checked (size, rows, columns, texts) before
// it is used. Throws Error (File) for a missing workbook and for a reader that is missing or
// ends before it has started on the workbook (an installation fault, not the file's), Error
// (Input) for a damaged or unreadable workbook, and the reader's own errors (a missing sheet, a
// formula without result, an over-long cell) as it reported them. How the reader ended and its
// last line of error output are the error's detail.
Worksheet readWorksheet(const QString &path, const QString &sheet,
                        const ReaderProcessOptions &options = {});

// Reads the Access database at `path` in orbisk-reader in the same way: every table's name, and
// the columns and rows of the league's tables. Throws Error (File) for a missing file or reader,
// and Error (Input) "… ist beschädigt oder keine Access-Datenbank" for a file that breaks the
// reader, a limit it reaches, or an answer that is not well-formed.
AccessFile readAccessDatabase(const QString &path, const ReaderProcessOptions &options = {});

} // namespace orbisk
