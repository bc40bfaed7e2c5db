/*
 * Walks a Workbook stream record by record: a four-byte header of type and length, both
 * little-endian, then the payload. seek() sets the position and reads there through next(), which
 * checks the whole record before it moves past it. Only after a true result do type() and
 * payload() belong to the same record. The payload is a view into the stream's own bytes, not a
 * copy.
 */
#include "import/BiffStream.h"

namespace orbisk::readers::biff {
namespace {

// The longest record a BIFF writer makes (BIFF8; BIFF5 stays below it).
constexpr quint16 kMaxRecordLength = 8224;

// A cell record whose length does not fit its type: the record chain is broken.
bool cellRecordFits(quint16 type, qsizetype length)
{
    switch (type) {
    case Number:
        return length == 14;
    case Rk:
    case LabelSst:
        return length == 10;
    case Blank:
        return length == 6;
    case BoolErr:
        return length == 8;
    case MulRk:
        // Six fixed bytes and six more for each cell, with one cell at least: 12 and 24 fit, 15
        // does not.
        return length >= 12 && (length - 6) % 6 == 0;
    case Label:
        return length >= 8;
    case Formula:
        return length >= 20;
    default:
        return true;
    }
}

} // namespace

bool isCellRecord(quint16 type)
{
    switch (type) {
    case Formula:
    case MulRk:
    case MulBlank:
    case RString:
    case LabelSst:
    case Blank:
    case Number:
    case Label:
    case BoolErr:
    case Rk:
        return true;
    default:
        return false;
    }
}

bool BiffStream::seek(qsizetype position)
{
    m_next = position;
    return next();
}

bool BiffStream::next()
{
    // Standing exactly at the end is the normal stop; one to three bytes left over cannot hold a
    // header and mark the stream as broken.
    if (m_next < 0 || m_next + 4 > m_data.size()) {
        m_broken = m_next < m_data.size();
        return false;
    }
    m_type = qFromLittleEndian<quint16>(m_data.constData() + m_next);
    const quint16 length = qFromLittleEndian<quint16>(m_data.constData() + m_next + 2);
    if (length > kMaxRecordLength || m_next + 4 + length > m_data.size() ||
        !cellRecordFits(m_type, length)) {
        m_broken = true;
        return false;
    }
    m_payload = QByteArrayView(m_data).sliced(m_next + 4, length);
    m_next += 4 + length;
    return true;
}

quint16 BiffStream::peekType() const
{
    // 0 is none of the Record types, so at the end a comparison with Continue fails.
    return m_next >= 0 && m_next + 2 <= m_data.size()
               ? qFromLittleEndian<quint16>(m_data.constData() + m_next)
               : 0;
}

QString decodeCp1252(const char *bytes, qsizetype length)
{
    static const char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text;
    text.reserve(length);
    for (qsizetype i = 0; i < length; ++i) {
        // Where char is signed, 0x80 would be negative without the cast and miss the table.
        const auto b = static_cast<quint8>(bytes[i]);
        text += (b >= 0x80 && b <= 0x9F) ? QChar(high[b - 0x80]) : QChar(char16_t(b));
    }
    return text;
}

} // namespace orbisk::readers::biff
