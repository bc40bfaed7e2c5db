/*
 * Writes and reads the text form in which an Access database's tables travel from the reader to
 * its parent. AccessAnswerWriter sends each piece to the sink at once and adds it to a running
 * sum, which end() appends; it keeps no counts, so its caller must supply as many tables, and as
 * many values per row, as it announced. decodeAccessAnswer verifies that sum first and then walks
 * the answer with a Cursor, refusing it at the first deviation. Values are not copied out: each is
 * an offset and a length into the answer that AccessFile holds.
 */
#include "migrate/AccessTransfer.h"

#include "import/SheetTransfer.h"

#include <charconv>
#include <optional>

namespace orbisk {
namespace {

const QByteArray kHeader = QByteArrayLiteral("ORBISK-READER 1\n");

// Pads to a fixed width, so 0x2a becomes "0000002a"; the decoder finds the closing line by its
// fixed length.
QByteArray hex8(std::uint32_t value)
{
    return QByteArray::number(value, 16).rightJustified(8, '0');
}

// Reads the answer front to back; every read checks what it finds.
class Cursor {
public:
    // Keeps a reference, so the data must outlive the cursor and stay unchanged.
    explicit Cursor(const QByteArray &data) : m_data(data), m_end(data.size()) {}
    void limit(qsizetype end) { m_end = end; }

    bool literal(std::string_view text)
    {
        // On a mismatch the position does not move, so the decoder can try one word after another
        // at the same place.
        if (m_end - m_at < static_cast<qsizetype>(text.size()) ||
            std::string_view(m_data.constData() + m_at, text.size()) != text)
            return false;
        m_at += static_cast<qsizetype>(text.size());
        return true;
    }

    // A decimal number of at most nine digits followed by `end`.
    std::optional<int> number(char end)
    {
        // The window of ten characters holds nine digits and the terminator, so "12:" gives 12 and
        // moves on by three. Nine digits always fit an int. The comparison with m_end comes before
        // *stop is read, so a number that runs up to the limit without a terminator is refused.
        int value = 0;
        const char *first = m_data.constData() + m_at;
        const char *last = m_data.constData() + std::min(m_end, m_at + 10);
        const auto [stop, error] = std::from_chars(first, last, value);
        if (error != std::errc() || stop == first || stop - first > 9 ||
            stop == m_data.constData() + m_end || *stop != end || value < 0)
            return std::nullopt;
        m_at += (stop - first) + 1;
        return value;
    }

    // `bytes` bytes followed by `end`; returns where they start.
    std::optional<qsizetype> span(int bytes, std::optional<char> end)
    {
        // The remaining length is compared before the terminator is looked at, which keeps that
        // access within the limit.
        const qsizetype need = bytes + (end ? 1 : 0);
        if (bytes < 0 || m_end - m_at < need || (end && m_data[m_at + bytes] != *end))
            return std::nullopt;
        const qsizetype start = m_at;
        m_at += need;
        return start;
    }

    std::optional<QString> text(int bytes)
    {
        const std::optional<qsizetype> start = span(bytes, '\n');
        if (!start)
            return std::nullopt;
        return QString::fromUtf8(m_data.constData() + *start, bytes);
    }

    bool atEnd() const { return m_at == m_end; }

private:
    const QByteArray &m_data;
    qsizetype m_end;
    qsizetype m_at = 0;
};

} // namespace

void AccessAnswerWriter::put(std::string_view bytes)
{
    // Whatever the checksum covers has to go through here; a direct call of m_sink would leave it
    // out of the sum.
    m_sum.add(bytes);
    m_sink(bytes, m_context);
}

void AccessAnswerWriter::putText(std::string_view text)
{
    // The length counts UTF-8 bytes, not characters: "Köln" is sent as 5, a line feed, the five
    // bytes and another line feed.
    put(std::to_string(text.size()));
    put("\n");
    put(text);
    put("\n");
}

void AccessAnswerWriter::begin(int tables)
{
    put(std::string_view(kHeader.constData(), static_cast<std::size_t>(kHeader.size())));
    put("ACCESS " + std::to_string(tables) + "\n");
}

void AccessAnswerWriter::skippedTable(std::string_view name)
{
    put("TABLE ");
    putText(name);
    put("SKIP\n");
}

void AccessAnswerWriter::beginTable(std::string_view name,
                                    const std::vector<std::string_view> &columns)
{
    put("TABLE ");
    putText(name);
    put("COLUMNS " + std::to_string(columns.size()) + "\n");
    for (const std::string_view column : columns)
        putText(column);
}

void AccessAnswerWriter::value(const char *text, int length)
{
    // "-" stands for no value, while an empty text is sent as "0:"; the decoder keeps the two
    // apart.
    if (length < 0) {
        put("-");
        return;
    }
    // An int of up to ten digits and the colon fit; to_chars gets one character less so that the
    // colon has room. "abc" goes out as "3:abc", and no terminator follows because the length
    // marks the end.
    char digits[16];
    const auto [stop, error] = std::to_chars(digits, digits + sizeof digits - 1, length);
    *stop = ':';
    put(std::string_view(digits, static_cast<std::size_t>(stop - digits) + 1));
    put(std::string_view(text, static_cast<std::size_t>(length)));
}

void AccessAnswerWriter::end()
{
    // The closing line goes straight to the sink because the sum covers only what precedes it.
    const QByteArray sum = hex8(m_sum.value());
    m_sink("END ", m_context);
    m_sink(std::string_view(sum.constData(), 8), m_context);
    m_sink("\n", m_context);
}

Error damagedAccessFile(const QString &path, const QString &problem, const QString &detail)
{
    if (problem.isEmpty())
        return Error(Error::Kind::Input,
                     QStringLiteral("Die Datei \"%1\" ist beschädigt oder keine "
                                    "Access-Datenbank.")
                         .arg(path),
                     detail);
    return Error(Error::Kind::Input,
                 QStringLiteral("Die Datei \"%1\" ist beschädigt oder keine Access-Datenbank: "
                                "%2.")
                     .arg(path, problem),
                 detail);
}

bool isAccessAnswer(const QByteArray &answer)
{
    return answer.startsWith(QByteArray(kHeader + "ACCESS "));
}

AccessFile decodeAccessAnswer(QByteArray answer, const QString &path)
{
    // The reader's own error comes in the worksheet answer's form.
    if (answer.startsWith(QByteArray(kHeader + "ERROR ")))
        decodeAnswer(answer, path);
    const auto garbled = [&](const QString &what) {
        return damagedAccessFile(
            path, QStringLiteral("das Leseprogramm gab eine unbrauchbare Antwort (%1)").arg(what));
    };
    if (answer.size() > kMaxAccessAnswerBytes)
        throw garbled(QStringLiteral("zu lang"));
    // The checksum line closes the answer; everything before it is covered by the sum.
    const qsizetype end = answer.size() - 13;
    // The last line is 13 bytes: "END " (4), eight hex digits and a line feed. The test for a
    // negative `end` comes first, as slicing at a negative position is not allowed.
    if (end < 0 || !answer.endsWith('\n') || QByteArrayView(answer).sliced(end, 4) != "END ")
        throw garbled(QStringLiteral("unvollständig"));
    bool ok = false;
    const uint sum = answer.mid(end + 4, 8).toUInt(&ok, 16);
    AnswerChecksum check;
    check.add(std::string_view(answer.constData(), static_cast<std::size_t>(end)));
    if (!ok || sum != check.value())
        throw garbled(QStringLiteral("Prüfsumme falsch"));

    AccessFile file;
    // The answer moves into the result before the cursor is made, so the cursor refers to the
    // array that is returned. Offsets survive the return, where pointers might not.
    file.answer = std::move(answer);
    Cursor cursor(file.answer);
    // With the limit at the closing line, no length in the body can reach into the checksum.
    cursor.limit(end);
    if (!cursor.literal("ORBISK-READER 1\nACCESS "))
        throw garbled(QStringLiteral("unbekannte Form"));
    const std::optional<int> tables = cursor.number('\n');
    if (!tables || *tables > kMaxAccessTables)
        throw garbled(QStringLiteral("Tabellenzahl"));
    // Reads a length line and then the text, testing the cap before the text is decoded. Table and
    // column names share this form.
    const auto name = [&]() {
        const std::optional<int> bytes = cursor.number('\n');
        if (!bytes || *bytes > kMaxAccessNameBytes)
            throw garbled(QStringLiteral("Name"));
        const std::optional<QString> text = cursor.text(*bytes);
        if (!text)
            throw garbled(QStringLiteral("Name"));
        return *text;
    };
    for (int t = 0; t < *tables; ++t) {
        if (!cursor.literal("TABLE "))
            throw garbled(QStringLiteral("Tabelle"));
        AccessTable table;
        table.name = name();
        // A skipped table is kept with its name only: `sent` stays false and its row count is 0.
        if (cursor.literal("SKIP\n")) {
            file.tables.push_back(std::move(table));
            continue;
        }
        if (!cursor.literal("COLUMNS "))
            throw garbled(QStringLiteral("Spalten"));
        const std::optional<int> columns = cursor.number('\n');
        if (!columns || *columns < 1 || *columns > kMaxAccessColumns)
            throw garbled(QStringLiteral("Spaltenzahl"));
        for (int c = 0; c < *columns; ++c)
            table.columns << name();
        table.sent = true;
        // After the columns there is either another "R" or the closing "E". With two columns,
        // "R3:abc-" and a line feed add a value of length 3 and one of length -1. Each row adds
        // exactly one value per column, which rowCount relies on when it divides.
        while (cursor.literal("R")) {
            for (int c = 0; c < *columns; ++c) {
                if (cursor.literal("-")) {
                    table.values.push_back({});
                    continue;
                }
                const std::optional<int> bytes = cursor.number(':');
                const std::optional<qsizetype> start = bytes && *bytes <= kMaxAccessValueBytes
                                                           ? cursor.span(*bytes, std::nullopt)
                                                           : std::nullopt;
                if (!start)
                    throw garbled(QStringLiteral("Wert"));
                // The cast loses nothing, since the size cap above keeps every offset below 256
                // MB.
                table.values.push_back({static_cast<qint32>(*start), *bytes});
            }
            if (!cursor.literal("\n"))
                throw garbled(QStringLiteral("Zeile"));
        }
        if (!cursor.literal("E\n"))
            throw garbled(QStringLiteral("Tabellenende"));
        file.tables.push_back(std::move(table));
    }
    // The announced number of tables must use up the body exactly; bytes left before the closing
    // line are refused even though the sum matches.
    if (!cursor.atEnd())
        throw garbled(QStringLiteral("Daten nach der letzten Tabelle"));
    return file;
}

} // namespace orbisk
