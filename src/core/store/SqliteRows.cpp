/*
 * Runs one query directly on the SQLite handle that Qt's driver holds, stepping row by row.
 * connectionOf() finds the handle, the constructor prepares, next() steps, and the column readers
 * look at the current row, so they are valid after next() returned true. Errors pass through
 * fail(), which throws.
 */
#include "store/SqliteRows.h"

#include "Error.h"
#include "store/BusyWait.h"
#include "store/Statement.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <cstring>

namespace orbisk {

sqlite3 *SqliteRows::connectionOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The cast below is valid for this exact type name; a missing driver or another engine's
    // handle yields nullptr.
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

SqliteRows::SqliteRows(sqlite3 *connection, const QString &sql)
    : m_connection(connection), m_sql(sql)
{
    const QByteArray text = sql.toUtf8();
    // A throw here skips the destructor, but SQLite leaves the statement null when preparing
    // fails, so nothing is left to finalize.
    if (sqlite3_prepare_v2(m_connection, text.constData(), static_cast<int>(text.size()),
                           &m_statement, nullptr) != SQLITE_OK)
        fail();
}

SqliteRows::~SqliteRows()
{
    sqlite3_finalize(m_statement);
}

bool SqliteRows::next()
{
    switch (sqlite3_step(m_statement)) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        return false;
    default:
        fail();
    }
}

bool SqliteRows::isInteger(int column) const
{
    const int type = sqlite3_column_type(m_statement, column);
    return type == SQLITE_INTEGER || type == SQLITE_NULL;
}

bool SqliteRows::isEmpty(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

qint64 SqliteRows::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

bool SqliteRows::readInteger(int column, qint64 &value) const
{
    // One call into the statement, then the value's own accessors: a season read asks this
    // of every cell.
    sqlite3_value *cell = sqlite3_column_value(m_statement, column);
    switch (sqlite3_value_type(cell)) {
    case SQLITE_NULL:
        value = 0;
        return true;
    case SQLITE_INTEGER:
        value = sqlite3_value_int64(cell);
        return true;
    default:
        return false;
    }
}

void SqliteRows::fail() const
{
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes 5, which is
    // SQLITE_BUSY.
    const int code = sqlite3_extended_errcode(m_connection) & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        throw busyError();
    throw statementError(QString::fromUtf8(sqlite3_errmsg(m_connection)), m_sql);
}

} // namespace orbisk
