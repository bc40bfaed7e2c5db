#pragma once

// The records of an .xls file's Workbook stream, for BiffRecords.cpp and BiffText.cpp.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>

#include <optional>

namespace orbisk::readers::biff {

enum Record : quint16 {
    Formula = 0x0006,
    Eof = 0x000A,
    Continue = 0x003C,
    BoundSheet = 0x0085,
    MulRk = 0x00BD,
    MulBlank = 0x00BE,
    RString = 0x00D6,
    Sst = 0x00FC,
    LabelSst = 0x00FD,
    Blank = 0x0201,
    Number = 0x0203,
    Label = 0x0204,
    BoolErr = 0x0205,
    String = 0x0207,
    Rk = 0x027E,
    Bof = 0x0809,
};

// A record that holds one cell's value.
bool isCellRecord(quint16 type);

class BiffStream {
public:
    explicit BiffStream(QByteArray data) : m_data(std::move(data)) {}

    // Moves to the record at `position`; false past the end.
    bool seek(qsizetype position);
    // False at the end of the stream, and for a record that runs past it or is longer than any
    // writer makes one (then broken() is true).
    bool next();

    quint16 peekType() const;
    bool broken() const { return m_broken; }
    quint16 type() const { return m_type; }
    QByteArrayView payload() const { return m_payload; }
    // Where the record after the current one starts.
    qsizetype position() const { return m_next; }

private:
    QByteArray m_data;
    qsizetype m_next = 0;
    quint16 m_type = 0;
    QByteArrayView m_payload;
    bool m_broken = false;
};

inline quint16 u16(QByteArrayView p, qsizetype at)
{
    return at + 2 <= p.size() ? qFromLittleEndian<quint16>(p.data() + at) : 0;
}

inline quint32 u32(QByteArrayView p, qsizetype at)
{
    return at + 4 <= p.size() ? qFromLittleEndian<quint32>(p.data() + at) : 0;
}

// Windows-1252 for 8-bit BIFF5 texts; its 0x80..0x9F differ from Latin-1.
QString decodeCp1252(const char *bytes, qsizetype length);

// The text of a STRING record (a formula's text result) with its CONTINUE records, the stream
// at the record; nullopt when the text does not have its declared length or leaves data over.
std::optional<QString> readStringRecord(BiffStream &stream, bool biff8);

// The number of texts in the SST record (the workbook's shared texts) at which the stream
// stands, every text read with its CONTINUE records; nullopt when the texts do not add up to
// the records' data.
std::optional<quint32> readSharedStrings(BiffStream &stream);

// Whether a LABEL record's text has exactly the length it declares.
bool labelFits(QByteArrayView payload, bool biff8);

} // namespace orbisk::readers::biff
