#pragma once

// The answer orbisk-reader gives for an Access database: its tables, and the rows of those whose
// names belong to a league, in a plain form that the parent checks in full before it trusts any
// of it. Texts are UTF-8.
//
//   ORBISK-READER 1\n
//   ACCESS <tables>\n
//   per table:  TABLE <bytes>\n<name>\n  then either  SKIP\n  (rows not sent)  or
//               COLUMNS <count>\n  per column <bytes>\n<name>\n
//               per row: R, then per value "-" (empty) or <bytes>:<text>, then \n
//               E\n
//   END <checksum>\n   (answerChecksum of everything before "END", eight hex digits)
//
// An error is answered as for a worksheet (SheetTransfer.h).

#include "Error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string_view>
#include <vector>

namespace orbisk {

// Caps on what a reader may send: a hostile file cannot make the parent hold more.
inline constexpr qint64 kMaxAccessAnswerBytes = 256LL << 20;
inline constexpr int kMaxAccessTables = 20000;
inline constexpr int kMaxAccessColumns = 255; // Access's own limit
inline constexpr int kMaxAccessValueBytes = 1024;
inline constexpr int kMaxAccessNameBytes = 256;

// A running checksum (FNV-1a, 32 bits) over the answer as it is written, so the reader can send
// rows as it reads them.
class AnswerChecksum {
public:
    void add(std::string_view bytes)
    {
        for (const char c : bytes) {
            m_sum ^= static_cast<unsigned char>(c);
            m_sum *= 16777619u;
        }
    }
    std::uint32_t value() const { return m_sum; }

private:
    std::uint32_t m_sum = 2166136261u;
};

// One table of the answer. Values point into the answer they came with.
struct AccessTable {
    QString name;
    bool sent = false; // rows and columns were sent (a league table)
    QStringList columns;
    // Row-major, columns.size() per row; offset into the answer, length -1 for an empty value.
    struct Value {
        qint32 offset = 0;
        qint32 length = -1;
    };
    std::vector<Value> values;
    qsizetype rowCount() const
    {
        return columns.isEmpty() ? 0 : static_cast<qsizetype>(values.size()) / columns.size();
    }
};

struct AccessFile {
    QByteArray answer; // holds every value's bytes
    std::vector<AccessTable> tables;

    bool isNull(const AccessTable::Value &v) const { return v.length < 0; }
    std::string_view bytes(const AccessTable::Value &v) const
    {
        return v.length < 0 ? std::string_view()
                            : std::string_view(answer.constData() + v.offset,
                                               static_cast<std::size_t>(v.length));
    }
    QString text(const AccessTable::Value &v) const
    {
        return v.length < 0 ? QString()
                            : QString::fromUtf8(answer.constData() + v.offset, v.length);
    }
};

// Writes an answer piece by piece to a sink (the reader's standard output), keeping the sum.
class AccessAnswerWriter {
public:
    using Sink = void (*)(std::string_view bytes, void *context);
    AccessAnswerWriter(Sink sink, void *context) : m_sink(sink), m_context(context) {}

    void begin(int tables);
    void skippedTable(std::string_view name);
    void beginTable(std::string_view name, const std::vector<std::string_view> &columns);
    void beginRow() { put("R"); }
    // One value of the row; a negative length for an empty one.
    void value(const char *text, int length);
    void endRow() { put("\n"); }
    void endTable() { put("E\n"); }
    void end();

private:
    void put(std::string_view bytes);
    void putText(std::string_view text);
    Sink m_sink;
    void *m_context;
    AnswerChecksum m_sum;
};

// The start line and the first word of an Access answer, for the parent to tell the two kinds
// of answer apart.
bool isAccessAnswer(const QByteArray &answer);

// The Access file of the answer (without the start line), or the reader's own error thrown again
// with its detail. An answer that is not well-formed, or passes a cap, throws Error (Input)
// naming `path` as damaged.
AccessFile decodeAccessAnswer(QByteArray answer, const QString &path);

// "Die Datei … ist beschädigt oder keine Access-Datenbank", with what went wrong where known.
Error damagedAccessFile(const QString &path, const QString &problem = QString(),
                        const QString &detail = QString());

} // namespace orbisk
