/*
 * Reads an Access database through libmdb and returns its league tables as one byte array in the
 * form AccessAnswerWriter produces. The file's page structure is checked first, then the catalog
 * is reduced to user tables, and the rows of each league table pass through bound buffers into the
 * writer. Other user tables are reported by name as skipped. The writer hands its bytes to append,
 * which collects them in Answer. Exceeding a limit on tables, columns, value length or total size
 * throws, so the caller gets a complete answer or none.
 */
#include "AccessReading.h"

#include "Error.h"
#include "migrate/AccessTransfer.h"
#include "migrate/LeagueTables.h"

#include <QFile>
#include <QFileInfo>

#include <mdbtools.h>

#include <memory>
#include <string>
#include <vector>

namespace orbisk {
namespace {

struct HandleCloser {
    void operator()(MdbHandle *mdb) const { mdb_close(mdb); }
};
// Table definitions are held inside the loop over the tables, so each is freed before the handle
// it came from is closed.
struct TableFreer {
    void operator()(MdbTableDef *table) const { mdb_free_tabledef(table); }
};

// The answer gathered in memory: a failure halfway through sends an error instead.
struct Answer {
    std::string bytes;
    // Used for the error message; it refers to the caller's path, which must outlive the answer.
    const QString &path;
};

// The writer calls this with the Answer it was given as `context`. The size is checked after
// adding, so the limit may be passed by one piece before the exception ends the reading.
void append(std::string_view bytes, void *context)
{
    auto *answer = static_cast<Answer *>(context);
    answer->bytes.append(bytes);
    if (static_cast<qint64>(answer->bytes.size()) > kMaxAccessAnswerBytes)
        throw damagedAccessFile(answer->path, QStringLiteral("die Antwort wird zu groß"));
}

// The result is a view into libmdb's own memory, valid as long as the catalog entry or table it
// came from.
std::string_view name(const char *text)
{
    return std::string_view(text).substr(0, kMaxAccessNameBytes);
}

} // namespace

QByteArray readAccessFile(const QString &path)
{
    const auto damaged = [&](const QString &problem = QString()) {
        return damagedAccessFile(path, problem);
    };
    const QByteArray localPath = QFile::encodeName(path);
    const std::unique_ptr<MdbHandle, HandleCloser> mdb(
        mdb_open(localPath.constData(), MDB_NOFLAGS));
    // The page size must be positive here because the next check divides by it.
    if (!mdb || !mdb->fmt || mdb->fmt->pg_size <= 0)
        throw damaged();
    // The file is made of whole pages; a cut-off copy reads as tables that end early.
    if (QFileInfo(path).size() % mdb->fmt->pg_size != 0)
        throw damaged(QStringLiteral("sie ist abgeschnitten (keine ganze Zahl von Seiten)"));
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE))
        throw damaged();
    // Dates arrive as text in year-month-day order, such as 1999-12-31.
    mdb_set_date_fmt(mdb.get(), "%Y-%m-%d");

    std::vector<MdbCatalogEntry *> entries;
    // The entries are gathered before anything is written because the answer begins with their
    // number, which includes the tables skipped later.
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && !mdb_is_system_table(entry))
            entries.push_back(entry);
    }
    if (entries.size() > static_cast<std::size_t>(kMaxAccessTables))
        throw damaged(QStringLiteral("zu viele Tabellen"));

    Answer answer{{}, path};
    // Bound value buffers, reused from table to table.
    std::vector<char> buffers;
    std::vector<int> lengths;
    AccessAnswerWriter out(append, &answer);
    out.begin(static_cast<int>(entries.size()));
    for (MdbCatalogEntry *entry : entries) {
        const QString tableName = QString::fromUtf8(entry->object_name);
        if (!leagueTableName(tableName)) {
            out.skippedTable(name(entry->object_name));
            continue;
        }
        const std::unique_ptr<MdbTableDef, TableFreer> table(mdb_read_table(entry));
        if (!table || !mdb_read_columns(table.get()))
            throw damaged(
                QStringLiteral("die Tabelle \"%1\" lässt sich nicht lesen").arg(tableName));
        const unsigned count = table->num_cols;
        if (count < 1 || count > static_cast<unsigned>(kMaxAccessColumns))
            throw damaged(QStringLiteral("die Tabelle \"%1\" hat %2 Spalten")
                              .arg(tableName, QString::number(count)));
        std::vector<std::string_view> columns;
        // The buffers grow but do not shrink. Growing may move them, so it has to happen before
        // the columns are bound to addresses inside.
        if (buffers.size() < std::size_t{count} * MDB_BIND_SIZE)
            buffers.resize(std::size_t{count} * MDB_BIND_SIZE);
        lengths.assign(count, 0);
        for (unsigned c = 0; c < count; ++c) {
            auto *column = static_cast<MdbColumn *>(g_ptr_array_index(table->columns, c));
            columns.push_back(name(column->name));
            // libmdb counts columns from 1, the buffers from 0: the third column has c = 2, is
            // bound as 3 and writes at offset 2 * MDB_BIND_SIZE.
            mdb_bind_column(table.get(), static_cast<int>(c) + 1, &buffers[c * MDB_BIND_SIZE],
                            &lengths[c]);
        }
        out.beginTable(name(entry->object_name), columns);
        mdb_rewind_table(table.get());
        qint64 row = 0;
        while (mdb_fetch_row(table.get())) {
            ++row;
            out.beginRow();
            for (unsigned c = 0; c < count; ++c) {
                // Each fetch overwrites the bound buffers and lengths, so a row's values must be
                // written out before the next fetch.
                const int length = lengths[c];
                // A length that reaches the buffer size would also mean reading beyond this
                // column's share, so it is refused along with values over the limit.
                if (length > kMaxAccessValueBytes || length >= MDB_BIND_SIZE)
                    throw Error(Error::Kind::Input,
                                QStringLiteral("Die Datei \"%1\", Tabelle \"%2\", Zeile %3, "
                                               "Spalte %4: der Wert ist länger als %5 "
                                               "Zeichen.")
                                    .arg(path, tableName, QString::number(row),
                                         QString::fromUtf8(columns[c]),
                                         QString::number(kMaxAccessValueBytes)));
                // libmdb gives an empty value, and an empty text, no length.
                out.value(&buffers[c * MDB_BIND_SIZE], length > 0 ? length : -1);
            }
            out.endRow();
        }
        out.endTable();
    }
    out.end();
    return QByteArray(answer.bytes.data(), static_cast<qsizetype>(answer.bytes.size()));
}

} // namespace orbisk
