// The Workbook stream of an .xls file, record by record: the structure check and the cells that
// FreeXL leaves empty.

// glib before Qt: its headers use names that Qt defines as macros.
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>

#include "import/BiffRecords.h"

#include "import/ReaderSupport.h"

#include <QtEndian>

#include <memory>

namespace orbisk::readers {
namespace {

struct GObjectUnref {
    void operator()(gpointer object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template <typename T> using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

enum Record : quint16 {
    Formula = 0x0006,
    Eof = 0x000A,
    Continue = 0x003C,
    BoundSheet = 0x0085,
    LabelSst = 0x00FD,
    MulRk = 0x00BD,
    Blank = 0x0201,
    Number = 0x0203,
    Label = 0x0204,
    BoolErr = 0x0205,
    String = 0x0207,
    Rk = 0x027E,
    Bof = 0x0809,
};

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
        return length >= 12 && (length - 6) % 6 == 0;
    case Label:
        return length >= 8;
    case Formula:
        return length >= 20;
    default:
        return true;
    }
}

QString errorText(quint8 code)
{
    switch (code) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    case 0x2A:
        return QStringLiteral("#N/A");
    default:
        return QStringLiteral("#ERR");
    }
}

// Windows-1252 for 8-bit BIFF5 texts; its 0x80..0x9F differ from Latin-1.
QString decodeCp1252(const char *bytes, qsizetype length)
{
    static const char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text;
    text.reserve(length);
    for (qsizetype i = 0; i < length; ++i) {
        const auto b = static_cast<quint8>(bytes[i]);
        text += (b >= 0x80 && b <= 0x9F) ? QChar(high[b - 0x80]) : QChar(char16_t(b));
    }
    return text;
}

class BiffStream {
public:
    explicit BiffStream(QByteArray data) : m_data(std::move(data)) {}

    // Moves to the record at `position`; false past the end.
    bool seek(qsizetype position)
    {
        m_next = position;
        return next();
    }

    // False at the end of the stream, and for a record that runs past it or is longer than any
    // writer makes one (then broken() is true).
    bool next()
    {
        if (m_next + 4 > m_data.size()) {
            m_broken = m_next < m_data.size();
            return false;
        }
        m_type = u16(m_next);
        const quint16 length = u16(m_next + 2);
        if (length > kMaxRecordLength || m_next + 4 + length > m_data.size() ||
            !cellRecordFits(m_type, length)) {
            m_broken = true;
            return false;
        }
        m_payload = QByteArrayView(m_data).sliced(m_next + 4, length);
        m_next += 4 + length;
        return true;
    }

    quint16 peekType() const { return m_next + 2 <= m_data.size() ? u16(m_next) : 0; }
    bool broken() const { return m_broken; }
    quint16 type() const { return m_type; }
    QByteArrayView payload() const { return m_payload; }

private:
    quint16 u16(qsizetype at) const { return qFromLittleEndian<quint16>(m_data.constData() + at); }

    QByteArray m_data;
    qsizetype m_next = 0;
    quint16 m_type = 0;
    QByteArrayView m_payload;
    bool m_broken = false;
};

quint16 u16(QByteArrayView p, qsizetype at)
{
    return at + 2 <= p.size() ? qFromLittleEndian<quint16>(p.data() + at) : 0;
}

// The STRING record after a formula with a text result, with its CONTINUE records.
QString readStringRecord(BiffStream &stream, bool biff8)
{
    QByteArrayView p = stream.payload();
    const int length = u16(p, 0);
    QString text;
    qsizetype at = 2;
    while (true) {
        bool wide = false;
        if (biff8 && at < p.size())
            wide = (static_cast<quint8>(p[at++]) & 0x01) != 0;
        while (text.size() < length && at < p.size()) {
            if (wide) {
                if (at + 2 > p.size())
                    break;
                text += QChar(u16(p, at));
                at += 2;
            } else {
                text += biff8 ? QChar(char16_t(static_cast<quint8>(p[at])))
                              : decodeCp1252(p.data() + at, 1).at(0);
                ++at;
            }
        }
        if (text.size() >= length || stream.peekType() != Continue || !stream.next())
            break;
        p = stream.payload();
        at = 0;
    }
    return text;
}

QString boundSheetName(QByteArrayView p, bool biff8)
{
    if (p.size() < 7)
        return QString();
    const int length = static_cast<quint8>(p[6]);
    if (!biff8)
        return decodeCp1252(p.data() + 7, std::min<qsizetype>(length, p.size() - 7));
    if (p.size() < 8)
        return QString();
    const bool wide = (static_cast<quint8>(p[7]) & 0x01) != 0;
    QString name;
    for (int i = 0; i < length; ++i) {
        const qsizetype at = 8 + (wide ? 2 * i : i);
        if (at + (wide ? 2 : 1) > p.size())
            break;
        name += wide ? QChar(u16(p, at)) : QChar(char16_t(static_cast<quint8>(p[at])));
    }
    return name;
}

// Reads the sheet's substream from its BOF to its EOF; false when the records do not lead there
// (a broken record chain, a missing EOF, an offset that is no BOF).
bool readSheetSubstream(BiffStream &stream, qsizetype offset, bool biff8, BiffSheet &sheet)
{
    if (!stream.seek(offset) || stream.type() != Bof)
        return false;
    int depth = 1;                // embedded charts bring their own BOF..EOF
    qsizetype pendingString = -1; // the formula cell waiting for its STRING record
    while (depth > 0 && stream.next()) {
        const QByteArrayView p = stream.payload();
        switch (stream.type()) {
        case Bof:
            ++depth;
            break;
        case Eof:
            --depth;
            break;
        case Formula: {
            if (depth != 1 || p.size() < 14)
                break;
            ExtraCell cell{u16(p, 0) + 1, u16(p, 2) + 1, QString(), true};
            const auto *r = reinterpret_cast<const quint8 *>(p.data() + 6);
            pendingString = -1;
            if (r[6] == 0xFF && r[7] == 0xFF) {
                switch (r[0]) {
                case 0: // text, in the STRING record that follows
                    pendingString = static_cast<qsizetype>(sheet.cells.size());
                    break;
                case 1:
                    cell.text = booleanCellText(r[2] != 0);
                    break;
                case 2:
                    cell.text = errorText(r[2]);
                    break;
                default: // empty text
                    break;
                }
            } else {
                cell.text = numberCellText(qFromLittleEndian<double>(r));
            }
            sheet.cells.push_back(cell);
            break;
        }
        case String:
            if (depth == 1 && pendingString >= 0)
                sheet.cells[static_cast<std::size_t>(pendingString)].text =
                    readStringRecord(stream, biff8);
            pendingString = -1;
            break;
        case BoolErr:
            if (depth == 1 && p.size() >= 8)
                sheet.cells.push_back(
                    {u16(p, 0) + 1, u16(p, 2) + 1,
                     p[7] ? errorText(static_cast<quint8>(p[6])) : booleanCellText(p[6] != 0),
                     false});
            break;
        default:
            break;
        }
    }
    return depth == 0;
}

} // namespace

std::vector<BiffSheet> readBiffExtras(const QString &path, const QByteArray &content)
{
    GError *error = nullptr;
    GObjectPtr<GsfInput> input(gsf_input_memory_new(
        reinterpret_cast<const guint8 *>(content.constData()), content.size(), FALSE));
    GObjectPtr<GsfInfile> ole(gsf_infile_msole_new(input.get(), &error));
    if (!ole) {
        if (error)
            g_error_free(error);
        throw unreadable(path, QStringLiteral("der OLE-Container ist beschädigt"));
    }
    GObjectPtr<GsfInput> workbook(gsf_infile_child_by_name(ole.get(), "Workbook"));
    if (!workbook)
        workbook.reset(gsf_infile_child_by_name(ole.get(), "Book"));
    if (!workbook)
        throw unreadable(path, QStringLiteral("sie enthält keinen Workbook-Datenstrom"));
    QByteArray data(static_cast<qsizetype>(gsf_input_size(workbook.get())), Qt::Uninitialized);
    if (!data.isEmpty() && !gsf_input_read(workbook.get(), static_cast<size_t>(data.size()),
                                           reinterpret_cast<guint8 *>(data.data())))
        throw unreadable(path, QStringLiteral("der Workbook-Datenstrom ist unvollständig"));

    BiffStream stream(std::move(data));
    if (!stream.seek(0) || stream.type() != Bof)
        throw unreadable(path, QStringLiteral("der Workbook-Datenstrom beginnt nicht mit BOF"));
    const bool biff8 = u16(stream.payload(), 0) >= 0x0600;
    const auto broken = [&](const QString &where) {
        return unreadable(path, QStringLiteral("die Datensätze %1 sind beschädigt").arg(where));
    };
    std::vector<std::pair<qsizetype, QString>> bound;
    bool ended = false;
    while (!ended && stream.next()) {
        ended = stream.type() == Eof;
        if (stream.type() == BoundSheet && stream.payload().size() >= 4)
            bound.emplace_back(qFromLittleEndian<quint32>(stream.payload().data()),
                               boundSheetName(stream.payload(), biff8));
    }
    if (!ended)
        throw broken(QStringLiteral("der Arbeitsmappe"));
    std::vector<BiffSheet> sheets;
    for (const auto &[offset, name] : bound) {
        sheets.push_back({name, {}});
        if (!readSheetSubstream(stream, offset, biff8, sheets.back()))
            throw broken(QStringLiteral("des Tabellenblatts \"%1\"").arg(name));
    }
    return sheets;
}

} // namespace orbisk::readers
