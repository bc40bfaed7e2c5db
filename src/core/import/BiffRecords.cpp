// The Workbook stream of an .xls file, record by record: the structure check and the cells that
// FreeXL leaves empty.

// glib before Qt: its headers use names that Qt defines as macros.
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>

#include "import/BiffRecords.h"

#include "import/BiffStream.h"
#include "import/ReaderSupport.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>

namespace orbisk::readers {
namespace {

using namespace biff;

// libgsf objects are reference counted. The deleter gives back the one reference held here, also
// when readBiffExtras leaves by an exception.
struct GObjectUnref {
    void operator()(gpointer object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template <typename T> using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Serves both a formula's stored result and BOOLERR cells. An unlisted code still gives a text, so
// the cell does not look empty.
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

// The payload holds the sheet's offset in bytes 0 to 3, the name's length in byte 6 and then the
// name; BIFF8 puts a flag byte at 7 before the characters. A payload too short for these fields
// gives an empty name, a cut-off name the characters that are there.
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
        // Two-byte characters stand at 8, 10, 12 and so on. With length 3 and a payload of 13
        // bytes the third would need bytes 12 and 13, so the name keeps two characters.
        const qsizetype at = 8 + (wide ? 2 * i : i);
        if (at + (wide ? 2 : 1) > p.size())
            break;
        // A one-byte character is the low byte of a UTF-16 unit whose high byte is zero. Going
        // through quint8 keeps bytes from 0x80 up from turning negative.
        name += wide ? QChar(u16(p, at)) : QChar(char16_t(static_cast<quint8>(p[at])));
    }
    return name;
}

enum class SheetFault { None, Records, Text };

// Reads the sheet's substream from its BOF to its EOF. Records: the records do not lead there (a
// broken record chain, a missing EOF, an offset that is no BOF). Text: a text record does not
// add up, a formula's text result has no STRING record or a STRING record no formula, or a cell
// names a shared text that does not exist.
SheetFault readSheetSubstream(BiffStream &stream, qsizetype offset, bool biff8, quint32 sharedTexts,
                              BiffSheet &sheet)
{
    if (!stream.seek(offset) || stream.type() != Bof)
        return SheetFault::Records;
    int depth = 1;                // embedded charts bring their own BOF..EOF
    qsizetype pendingString = -1; // the formula cell waiting for its STRING record
    while (depth > 0 && stream.next()) {
        const QByteArrayView p = stream.payload();
        const quint16 type = stream.type();
        // Other records may stand between a formula and its text, but the next cell or the end of
        // the sheet means that the text is missing.
        if (depth == 1 && pendingString >= 0 && (isCellRecord(type) || type == Eof))
            return SheetFault::Text;
        switch (type) {
        case Bof:
            ++depth;
            break;
        case Eof:
            --depth;
            break;
        case Formula: {
            // Row, column and format take 6 bytes and the stored result 8, hence 14. The break
            // leaves the switch, so the walk goes on with the next record.
            if (depth != 1 || p.size() < 14)
                break;
            // The file counts rows and columns from 0, the cells here from 1.
            ExtraCell cell{u16(p, 0) + 1, u16(p, 2) + 1, QString(), true};
            const auto *r = reinterpret_cast<const quint8 *>(p.data() + 6);
            // As the top bytes of a little-endian double FF FF make a NaN, so no ordinary number
            // is mistaken for this form. Byte 0 then gives the kind of result and byte 2 its
            // value.
            if (r[6] == 0xFF && r[7] == 0xFF) {
                switch (r[0]) {
                case 0: // text, in the STRING record that follows
                    // The size before the push_back below is the index this cell will get.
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
        case String: {
            if (depth != 1)
                break;
            if (pendingString < 0)
                return SheetFault::Text;
            std::optional<QString> text = readStringRecord(stream, biff8);
            if (!text)
                return SheetFault::Text;
            sheet.cells[static_cast<std::size_t>(pendingString)].text = std::move(*text);
            // From here on another STRING record without a new formula is a fault.
            pendingString = -1;
            break;
        }
        case Label:
            // Labels and shared texts are checked but not stored; the sheet receives formula
            // results and BOOLERR cells.
            if (depth == 1 && !labelFits(p, biff8))
                return SheetFault::Text;
            break;
        case LabelSst:
            // The index has to be below the number of shared texts. That number stays 0 without a
            // list or before BIFF8, and then every such cell is a fault.
            if (depth == 1 && u32(p, 6) >= sharedTexts)
                return SheetFault::Text;
            break;
        case BoolErr:
            // Byte 7 tells an error from a truth value and byte 6 holds it: 0x07 is #DIV/0! when
            // byte 7 is set and true when it is 0.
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
    // The loop also stops when the records run out, which leaves the depth above 0.
    return depth == 0 ? SheetFault::None : SheetFault::Records;
}

} // namespace

// Opens the OLE container in memory, copies out the workbook stream, reads its global records for
// the sheet list and the number of shared texts, then walks the sheets. The first fault throws, so
// a caller gets all sheets or none.
std::vector<BiffSheet> readBiffExtras(const QString &path, const QByteArray &content)
{
    GError *error = nullptr;
    // FALSE leaves the buffer in the ownership of `content`, which has to outlive the input.
    GObjectPtr<GsfInput> input(gsf_input_memory_new(
        reinterpret_cast<const guint8 *>(content.constData()), content.size(), FALSE));
    GObjectPtr<GsfInfile> ole(gsf_infile_msole_new(input.get(), &error));
    if (!ole) {
        // The message is copied before g_error_free releases it.
        const QString detail = error ? QString::fromUtf8(error->message) : QString();
        if (error)
            g_error_free(error);
        throw unreadable(path, QStringLiteral("ihr Inhaltsverzeichnis ist beschädigt"), detail);
    }
    // BIFF8 files name the stream Workbook, older ones Book; where both exist, Workbook is taken.
    GObjectPtr<GsfInput> workbook(gsf_infile_child_by_name(ole.get(), "Workbook"));
    if (!workbook)
        workbook.reset(gsf_infile_child_by_name(ole.get(), "Book"));
    if (!workbook)
        throw unreadable(path, QStringLiteral("sie enthält keine Excel-Arbeitsmappe"),
                         QStringLiteral("kein Workbook-Datenstrom"));
    // Left uninitialised because the read fills it. An empty stream skips the read and goes on to
    // the BOF check.
    QByteArray data(static_cast<qsizetype>(gsf_input_size(workbook.get())), Qt::Uninitialized);
    if (!data.isEmpty() && !gsf_input_read(workbook.get(), static_cast<size_t>(data.size()),
                                           reinterpret_cast<guint8 *>(data.data())))
        throw unreadable(path, QStringLiteral("sie ist unvollständig"),
                         QStringLiteral("der Workbook-Datenstrom ist kürzer als angegeben"));

    BiffStream stream(std::move(data));
    if (!stream.seek(0) || stream.type() != Bof)
        throw unreadable(path, QStringLiteral("sie enthält keine Excel-Arbeitsmappe"),
                         QStringLiteral("der Workbook-Datenstrom beginnt nicht mit BOF"));
    // The BOF payload begins with the version, and 0x0600 stands for BIFF8. It decides how names
    // and texts are decoded.
    const bool biff8 = u16(stream.payload(), 0) >= 0x0600;
    const auto broken = [&](const QString &where) {
        return unreadable(path, QStringLiteral("die Datensätze %1 sind beschädigt").arg(where));
    };
    std::vector<std::pair<qsizetype, QString>> bound;
    quint32 sharedTexts = 0;
    bool ended = false;
    while (!ended && stream.next()) {
        // The global records end at their first EOF; if they run out before it, `ended` stays
        // false.
        ended = stream.type() == Eof;
        if (stream.type() == BoundSheet && stream.payload().size() >= 4) {
            bound.emplace_back(u32(stream.payload(), 0), boundSheetName(stream.payload(), biff8));
        } else if (stream.type() == Sst && biff8) {
            const std::optional<quint32> count = readSharedStrings(stream);
            if (!count)
                throw unreadable(path, QStringLiteral("die Liste ihrer Texte ist beschädigt"));
            sharedTexts = *count;
        }
    }
    if (!ended)
        throw broken(QStringLiteral("der Arbeitsmappe"));

    // The sheets' substreams follow the workbook's one after the other. Each is walked once, in
    // the stream's order, and must end before the next begins: entries that share or overlap a
    // substream would have it walked again for each of them.
    std::vector<std::size_t> order(bound.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so entries with the same offset keep the workbook's order and the message below
    // names them in it.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return bound[a].first < bound[b].first; });
    std::vector<BiffSheet> sheets;
    sheets.reserve(bound.size());
    // Filled in the workbook's order. The walk goes by offset but writes to sheets[i], so the
    // result keeps this order.
    for (const auto &[offset, name] : bound)
        sheets.push_back({name, {}});
    qsizetype walked = stream.position();
    const QString *previous = nullptr;
    for (const std::size_t i : order) {
        const auto &[offset, name] = bound[i];
        // If two entries give offset 2000 and the first sheet ends at 5000, the second has 2000 <
        // 5000 and is refused. With no previous sheet the offset points into the workbook's own
        // records, hence the other message.
        if (offset < walked) {
            if (!previous)
                throw broken(QStringLiteral("der Arbeitsmappe"));
            throw unreadable(path, QStringLiteral("die Tabellenblätter \"%1\" und \"%2\" "
                                                  "überschneiden sich")
                                       .arg(*previous, name));
        }
        switch (readSheetSubstream(stream, offset, biff8, sharedTexts, sheets[i])) {
        case SheetFault::None:
            break;
        case SheetFault::Records:
            throw broken(QStringLiteral("des Tabellenblatts \"%1\"").arg(name));
        case SheetFault::Text:
            throw unreadable(
                path, QStringLiteral("ein Text im Tabellenblatt \"%1\" ist beschädigt").arg(name));
        }
        walked = stream.position();
        // Points into `bound`, which no longer changes, so it stays valid for the next round.
        previous = &name;
    }
    return sheets;
}

} // namespace orbisk::readers
