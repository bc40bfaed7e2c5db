#pragma once

#include <QByteArray>
#include <QString>

namespace orbisk {

// Reads the Access database at `path` with libmdb and returns the answer of
// migrate/AccessTransfer.h: every table's name, and the columns and rows of the league's tables.
// Throws Error (Input) for a file that is damaged or no Access database.
QByteArray readAccessFile(const QString &path);

} // namespace orbisk
