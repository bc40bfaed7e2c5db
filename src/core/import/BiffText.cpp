// The texts of the Workbook stream: STRING and SST records with their CONTINUE records, and
// LABEL records. A text must have exactly the length it declares and use up its records: a
// changed count or flag byte would otherwise read as a shorter text, an empty cell or garbage.

#include "import/BiffStream.h"

#include <algorithm>

namespace orbisk::readers::biff {
namespace {

constexpr quint8 kHighByte = 0x01; // characters of two bytes
constexpr quint8 kExtended = 0x04; // phonetic data follows the characters
constexpr quint8 kRich = 0x08;     // formatting runs follow the characters

// The data of a record and of the CONTINUE records after it, read across their borders. Every
// read says whether the data held what it asked for.
class ContinuedData {
public:
    explicit ContinuedData(BiffStream &stream) : m_stream(stream), m_p(stream.payload()) {}

    std::optional<quint8> byte()
    {
        if (!available())
            return std::nullopt;
        return static_cast<quint8>(m_p[m_at++]);
    }

    std::optional<quint32> number(int bytes)
    {
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i) {
            const std::optional<quint8> b = byte();
            if (!b)
                return std::nullopt;
            value |= quint32{*b} << (8 * i);
        }
        return value;
    }

    bool skip(qint64 count)
    {
        while (count > 0) {
            if (!available())
                return false;
            const qsizetype step = std::min<qint64>(count, m_p.size() - m_at);
            m_at += step;
            count -= step;
        }
        return true;
    }

    // `count` characters of BIFF8 text; a CONTINUE record in the middle of them begins with the
    // flag byte of the characters it holds.
    bool characters(quint32 count, bool wide, QString &text)
    {
        text.reserve(static_cast<qsizetype>(std::min<quint32>(count, 32767)));
        for (quint32 i = 0; i < count; ++i) {
            if (m_at == m_p.size()) {
                if (!nextRecord())
                    return false;
                const std::optional<quint8> flags = byte();
                if (!flags || (*flags & ~kHighByte) != 0)
                    return false;
                wide = (*flags & kHighByte) != 0;
            }
            if (wide) {
                if (m_at + 2 > m_p.size())
                    return false; // a character split between records
                text += QChar(u16(m_p, m_at));
                m_at += 2;
            } else {
                text += QChar(char16_t(static_cast<quint8>(m_p[m_at++])));
            }
        }
        return true;
    }

    // Nothing of the record or of a CONTINUE record after it is left.
    bool usedUp() const { return m_at == m_p.size() && m_stream.peekType() != Continue; }

private:
    bool available()
    {
        while (m_at == m_p.size()) {
            if (!nextRecord())
                return false;
        }
        return true;
    }

    bool nextRecord()
    {
        if (m_stream.peekType() != Continue || !m_stream.next())
            return false;
        m_p = m_stream.payload();
        m_at = 0;
        return true;
    }

    BiffStream &m_stream;
    QByteArrayView m_p;
    qsizetype m_at = 0;
};

// One text of the SST: its count, flags, the characters, then formatting runs and phonetic data.
bool readRichText(ContinuedData &data)
{
    const std::optional<quint32> count = data.number(2);
    const std::optional<quint8> flags = data.byte();
    if (!count || !flags || (*flags & ~(kHighByte | kExtended | kRich)) != 0)
        return false;
    std::optional<quint32> runs = 0;
    std::optional<quint32> phonetic = 0;
    if (*flags & kRich)
        runs = data.number(2);
    if (*flags & kExtended)
        phonetic = data.number(4);
    QString text;
    return runs && phonetic && data.characters(*count, (*flags & kHighByte) != 0, text) &&
           data.skip(qint64{*runs} * 4) && data.skip(*phonetic);
}

} // namespace

std::optional<QString> readStringRecord(BiffStream &stream, bool biff8)
{
    if (!biff8) {
        // BIFF5 texts are 8-bit and short enough for one record.
        const QByteArrayView p = stream.payload();
        const qsizetype count = u16(p, 0);
        if (p.size() < 2 || p.size() != 2 + count || stream.peekType() == Continue)
            return std::nullopt;
        return decodeCp1252(p.data() + 2, count);
    }
    ContinuedData data(stream);
    const std::optional<quint32> count = data.number(2);
    if (!count)
        return std::nullopt;
    QString text;
    // An empty text may come without its flag byte.
    if (*count == 0 && data.usedUp())
        return text;
    const std::optional<quint8> flags = data.byte();
    if (!flags || (*flags & ~kHighByte) != 0 ||
        !data.characters(*count, (*flags & kHighByte) != 0, text) || !data.usedUp())
        return std::nullopt;
    return text;
}

std::optional<quint32> readSharedStrings(BiffStream &stream)
{
    ContinuedData data(stream);
    const std::optional<quint32> total = data.number(4);
    const std::optional<quint32> unique = data.number(4);
    if (!total || !unique)
        return std::nullopt;
    // Each text takes three bytes at least: a count past the data ends at its end.
    for (quint32 i = 0; i < *unique; ++i) {
        if (!readRichText(data))
            return std::nullopt;
    }
    if (!data.usedUp())
        return std::nullopt;
    return *unique;
}

bool labelFits(QByteArrayView p, bool biff8)
{
    // Row, column and format (six bytes), the count of characters, then (BIFF8) their flag byte.
    const qsizetype count = u16(p, 6);
    if (!biff8)
        return p.size() == 8 + count;
    if (count == 0 && p.size() == 8)
        return true;
    if (p.size() < 9)
        return false;
    const auto flags = static_cast<quint8>(p[8]);
    if ((flags & ~kHighByte) != 0)
        return false;
    return p.size() == 9 + count * ((flags & kHighByte) ? 2 : 1);
}

} // namespace orbisk::readers::biff
