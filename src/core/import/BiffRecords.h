#pragma once

// The record structure of an .xls file's Workbook stream, read beside FreeXL.

#include <QByteArray>
#include <QString>

#include <vector>

namespace orbisk::readers {

// A cell FreeXL leaves empty (a formula's result, a boolean, an error value); row and column
// start at 1.
struct ExtraCell {
    int row;
    int column;
    QString text;
    bool formula;
};
struct BiffSheet {
    QString name;
    std::vector<ExtraCell> cells;
};

// The sheets of the Workbook stream with the cells FreeXL does not give. The whole record
// structure is checked on the way (every record within the stream and no longer than a writer
// makes one, cell records of their type's length, the workbook's and every sheet's records from
// BOF to EOF, each sheet's records apart from the others'), and so is every text (the shared
// texts, LABEL and STRING records with their CONTINUE records: each of its declared length,
// using up its records; a STRING record for each formula with a text result and for nothing
// else): FreeXL reads on past broken records and would give part of a sheet, a shorter text or
// garbage. Throws Error (Input) naming `path` for a broken structure.
std::vector<BiffSheet> readBiffExtras(const QString &path, const QByteArray &content);

} // namespace orbisk::readers
