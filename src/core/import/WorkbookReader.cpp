#include "import/WorkbookReader.h"

#include "import/ReaderSupport.h"

#include <algorithm>
#include <cmath>

namespace orbisk {

QString Worksheet::cell(int row, int column) const
{
    if (row < 1 || column < 1 || row > rowCount())
        return QString();
    const auto &cells = m_rows[static_cast<size_t>(row - 1)];
    if (column > static_cast<int>(cells.size()))
        return QString();
    return cells[static_cast<size_t>(column - 1)];
}

void Worksheet::setCell(int row, int column, const QString &text)
{
    // Empty cells are not stored, so a sheet's size follows its content.
    if (!keeps(row, column) || text.isEmpty())
        return;
    if (text.size() > kMaxCellText)
        throw readers::tooLong(m_source, row, column);
    if (row > rowCount())
        m_rows.resize(static_cast<size_t>(row));
    auto &cells = m_rows[static_cast<size_t>(row - 1)];
    if (column > static_cast<int>(cells.size()))
        cells.resize(static_cast<size_t>(column));
    cells[static_cast<size_t>(column - 1)] = text;
}

Worksheet WorkbookReader::worksheet(const QString &name) const
{
    const int index = findSheet(name);
    if (index < 0)
        throw Error(Error::Kind::Input,
                    QStringLiteral("Die Arbeitsmappe \"%1\" enthält kein Tabellenblatt \"%2\".")
                        .arg(m_path, name));
    return readSheet(index);
}

int WorkbookReader::findSheet(const QString &name) const
{
    const QStringList names = sheetNames();
    const int exact = static_cast<int>(names.indexOf(name));
    if (exact >= 0)
        return exact;
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString numberCellText(double value)
{
    // Whole numbers as plain digits; others with the 15 significant digits a spreadsheet shows.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qlonglong>(value));
    return QString::number(value, 'g', 15);
}

QString booleanCellText(bool value)
{
    return value ? QStringLiteral("WAHR") : QStringLiteral("FALSCH");
}

QString cellName(int row, int column)
{
    QString letters;
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row);
}

namespace readers {

Error missingFile(const QString &path)
{
    return Error(Error::Kind::File,
                 QStringLiteral("Die Arbeitsmappe \"%1\" wurde nicht gefunden.").arg(path));
}

Error unreadable(const QString &path, const QString &problem, const QString &detail)
{
    if (problem.isEmpty())
        return Error(Error::Kind::Input,
                     QStringLiteral("Die Datei \"%1\" ist beschädigt oder keine lesbare "
                                    "Arbeitsmappe (.xls, .xlsx, .ods oder .csv).")
                         .arg(path),
                     detail);
    return Error(Error::Kind::Input,
                 QStringLiteral("Die Datei \"%1\" lässt sich nicht als Arbeitsmappe lesen: %2.")
                     .arg(path, problem),
                 detail);
}

Error outOfMemory(const QString &path, const QString &detail)
{
    return unreadable(path, QStringLiteral("das Lesen braucht mehr Arbeitsspeicher als erlaubt"),
                      detail);
}

void appendCapped(std::string &to, std::string_view text)
{
    if (to.size() < kMaxCellTextBytes)
        to.append(text.substr(0, kMaxCellTextBytes - to.size()));
}

void appendCapped(std::string &to, std::size_t count, char c)
{
    if (to.size() < kMaxCellTextBytes)
        to.append(std::min(count, kMaxCellTextBytes - to.size()), c);
}

Error tooLong(const QString &path, int row, int column)
{
    return Error(Error::Kind::Input,
                 QStringLiteral("Die Arbeitsmappe \"%1\", Zelle %2: der Text ist länger als %3 "
                                "Zeichen.")
                     .arg(path, cellName(row, column), QString::number(kMaxCellText)));
}

Error formulaWithoutResult(const QString &path, const QString &sheet, int row, int column)
{
    return Error(Error::Kind::Input,
                 QStringLiteral("Die Arbeitsmappe \"%1\", Tabellenblatt \"%2\", Zelle %3: die "
                                "Formel hat kein gespeichertes Ergebnis. Bitte die Arbeitsmappe in "
                                "der Tabellenkalkulation öffnen, neu berechnen und speichern.")
                     .arg(path, sheet, cellName(row, column)));
}

} // namespace readers
} // namespace orbisk
