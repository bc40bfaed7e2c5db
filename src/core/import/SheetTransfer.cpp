/*
 * Carries a worksheet or an error from the reader process to its parent as one block of bytes.
 * Both encode functions write a header, then parts preceded by their lengths, and close them with
 * a checksum line through finish. decodeAnswer checks size, closing line and checksum first, then
 * walks the body with a Cursor, testing each number, length and position on the way. It returns a
 * sheet, but throws an error that was sent. The encoders and decodeAnswer share one format and
 * have to be changed together.
 */
#include "import/SheetTransfer.h"

#include "import/ReaderSupport.h"

#include <QtEndian>

#include <optional>

namespace orbisk {
namespace {

const QByteArray kHeader = QByteArrayLiteral("ORBISK-READER 1\n");
constexpr int kMaxMessage = 4000; // an error message's or detail's length, in UTF-16 units

// Text as UTF-16LE, so that every code unit (a lone surrogate too) arrives as it was read.
void appendText(QByteArray &out, const QString &text)
{
    for (const QChar c : text) {
        char unit[2];
        qToLittleEndian<quint16>(c.unicode(), unit);
        out.append(unit, 2);
    }
    // Decoding goes by the length sent ahead, so a text may itself hold line breaks; this line end
    // only confirms that the length was right. "Ab" takes 2 * 2 + 1 = 5 bytes.
    out += '\n';
}

QByteArray finish(QByteArray body)
{
    // The sum has 16 bits, so four hex digits hold it. The padding (2f becomes 002f) keeps the
    // closing line at 4 + 4 + 1 = 9 bytes, the length decodeAnswer insists on.
    const quint16 sum = qChecksum(body);
    body += "END " + QByteArray::number(sum, 16).rightJustified(4, '0') + '\n';
    return body;
}

const char *kindName(Error::Kind kind)
{
    switch (kind) {
    case Error::Kind::Database:
        return "Database";
    case Error::Kind::Range:
        return "Range";
    case Error::Kind::Input:
        return "Input";
    case Error::Kind::File:
        return "File";
    case Error::Kind::Busy:
        return "Busy";
    }
    return "Input";
}

// Reads the answer front to back; every read checks what it finds.
class Cursor {
public:
    explicit Cursor(const QByteArray &data) : m_data(data) {}

    // Moves on only when the text matches, so decodeAnswer can try "ERROR " and then "SHEET " at
    // the same place.
    bool literal(QByteArrayView text)
    {
        if (!QByteArrayView(m_data).sliced(m_at).startsWith(text))
            return false;
        m_at += text.size();
        return true;
    }

    // A decimal number of at most nine digits followed by `end`.
    std::optional<int> number(char end)
    {
        int value = 0;
        qsizetype digits = 0;
        while (m_at < m_data.size() && m_data[m_at] >= '0' && m_data[m_at] <= '9') {
            // Nine digits reach at most 999999999, which an int holds, so the value cannot
            // overflow. After a failure the position may already have moved, and the caller has to
            // give the answer up.
            if (++digits > 9)
                return std::nullopt;
            value = value * 10 + (m_data[m_at++] - '0');
        }
        if (digits == 0 || m_at >= m_data.size() || m_data[m_at] != end)
            return std::nullopt;
        ++m_at;
        return value;
    }

    std::optional<QByteArray> word(char end)
    {
        const qsizetype stop = m_data.indexOf(end, m_at);
        if (stop < 0 || stop - m_at > 16)
            return std::nullopt;
        QByteArray result = m_data.mid(m_at, stop - m_at);
        m_at = stop + 1;
        return result;
    }

    std::optional<QString> text(int units)
    {
        // The size is tested first, so that the look at the closing line end stays inside the
        // data: 3 units need 7 bytes.
        if (units < 0 || m_data.size() - m_at < 2 * qsizetype{units} + 1 ||
            m_data[m_at + 2 * units] != '\n')
            return std::nullopt;
        QString result(units, Qt::Uninitialized);
        for (int i = 0; i < units; ++i)
            result[i] = QChar(qFromLittleEndian<quint16>(m_data.constData() + m_at + 2 * i));
        m_at += 2 * qsizetype{units} + 1;
        return result;
    }

    qsizetype position() const { return m_at; }
    bool atEnd() const { return m_at == m_data.size(); }

private:
    // Only a reference: the bytes have to outlive the cursor, as body does in decodeAnswer.
    const QByteArray &m_data;
    qsizetype m_at = 0;
};

} // namespace

// Comes ahead of the answer and is no part of it: runReader removes it before decoding, and takes
// its absence as a reader that ended before it began on the file.
QByteArray readerStartLine()
{
    return QByteArrayLiteral("ORBISK-READER START\n");
}

QByteArray encodeWorksheet(const Worksheet &sheet)
{
    // Gathered apart, because the count stands before the cells and is known only after the loops.
    // Empty cells are left out.
    QByteArray cells;
    int count = 0;
    for (int row = 1; row <= sheet.rowCount(); ++row) {
        for (int column = 1; column <= kSheetColumns; ++column) {
            const QString text = sheet.cell(row, column);
            if (text.isEmpty())
                continue;
            ++count;
            cells += QByteArray::number(row) + ' ' + QByteArray::number(column) + ' ' +
                     QByteArray::number(text.size()) + '\n';
            appendText(cells, text);
        }
    }
    return finish(kHeader + "SHEET " + QByteArray::number(count) + '\n' + cells);
}

QByteArray encodeError(const Error &error)
{
    const QString message = error.message().left(kMaxMessage);
    QByteArray body = kHeader + "ERROR " + kindName(error.kind()) + ' ' +
                      QByteArray::number(message.size()) + '\n';
    appendText(body, message);
    if (!error.detail().isEmpty()) {
        const QString detail = error.detail().left(kMaxMessage);
        body += "DETAIL " + QByteArray::number(detail.size()) + '\n';
        appendText(body, detail);
    }
    return finish(body);
}

qint64 maxAnswerBytes()
{
    // Per cell: three numbers and two line ends, and the text.
    constexpr qint64 cell = 3 * 10 + 2 + 2 * qint64{kMaxCellText};
    // Message and detail take two bytes a unit, hence 4 * kMaxMessage; the 4096 leave room for the
    // short fixed lines. runReader also stops a reader by this value while the answer is still
    // arriving.
    return 4096 + 4 * qint64{kMaxMessage} + qint64{kSheetRows} * kSheetColumns * cell;
}

Worksheet decodeAnswer(const QByteArray &answer, const QString &path)
{
    const auto garbled = [&](const QString &what) {
        return readers::unreadable(
            path, QStringLiteral("das Leseprogramm gab eine unbrauchbare Antwort (%1)").arg(what));
    };
    if (answer.size() > maxAnswerBytes())
        throw garbled(QStringLiteral("zu lang"));
    // The checksum line closes the answer; everything before it is covered by the sum.
    const qsizetype end = answer.lastIndexOf("END ");
    if (end < 0 || answer.size() - end != 9 || !answer.endsWith('\n'))
        throw garbled(QStringLiteral("unvollständig"));
    bool ok = false;
    const uint sum = answer.mid(end + 4, 4).toUInt(&ok, 16);
    if (!ok || sum != qChecksum(QByteArrayView(answer).first(end)))
        throw garbled(QStringLiteral("Prüfsumme falsch"));
    const QByteArray body = answer.first(end);

    Cursor cursor(body);
    if (!cursor.literal(kHeader))
        throw garbled(QStringLiteral("unbekannte Form"));
    if (cursor.literal("ERROR ")) {
        const std::optional<QByteArray> kind = cursor.word(' ');
        const std::optional<int> units = cursor.number('\n');
        const std::optional<QString> message =
            units && *units <= kMaxMessage ? cursor.text(*units) : std::nullopt;
        // An empty string means that no detail was sent, nullopt that the detail is damaged.
        std::optional<QString> detail = QString();
        if (message && cursor.literal("DETAIL ")) {
            const std::optional<int> detailUnits = cursor.number('\n');
            detail = detailUnits && *detailUnits <= kMaxMessage ? cursor.text(*detailUnits)
                                                                : std::nullopt;
        }
        if (!kind || !message || !detail || !cursor.atEnd())
            throw garbled(QStringLiteral("Fehlermeldung"));
        // The reader reports only what a file can cause.
        Error::Kind errorKind = Error::Kind::Input;
        // Any other word ends as Input, "Database" and "Busy" included.
        if (*kind == "File")
            errorKind = Error::Kind::File;
        else if (*kind == "Range")
            errorKind = Error::Kind::Range;
        throw Error(errorKind, *message, *detail);
    }
    if (!cursor.literal("SHEET "))
        throw garbled(QStringLiteral("unbekannte Form"));
    const std::optional<int> count = cursor.number('\n');
    if (!count || *count > kSheetRows * kSheetColumns)
        throw garbled(QStringLiteral("Zellenzahl"));
    Worksheet sheet(path);
    // Zero stands before the first cell. After row 2, column 3, the cells (2, 3) and (2, 1) are
    // refused and (3, 1) passes.
    int lastRow = 0;
    int lastColumn = 0;
    for (int i = 0; i < *count; ++i) {
        const std::optional<int> row = cursor.number(' ');
        const std::optional<int> column = cursor.number(' ');
        const std::optional<int> units = cursor.number('\n');
        if (!row || !column || !units || !Worksheet::keeps(*row, *column))
            throw garbled(QStringLiteral("Zelle außerhalb des Blatts"));
        // Cells come once each, row by row, left to right.
        if (*row < lastRow || (*row == lastRow && *column <= lastColumn))
            throw garbled(QStringLiteral("Zellen außer der Reihe"));
        // Zero is refused because encodeWorksheet leaves out empty cells. It does not shorten long
        // texts, so the upper limit has to be kept before encoding.
        if (*units < 1 || *units > kMaxCellText)
            throw garbled(QStringLiteral("Textlänge"));
        const std::optional<QString> text = cursor.text(*units);
        if (!text)
            throw garbled(QStringLiteral("Text"));
        sheet.setCell(*row, *column, *text);
        lastRow = *row;
        lastColumn = *column;
    }
    // A count smaller than the number of cells sent shows up here, as unread bytes.
    if (!cursor.atEnd())
        throw garbled(QStringLiteral("Daten nach der letzten Zelle"));
    return sheet;
}

} // namespace orbisk
