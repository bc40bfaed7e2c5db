#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

struct sqlite3;
struct sqlite3_stmt;

namespace orbisk {

// A query read straight from SQLite's own interface on the connection Qt opened, past Qt's
// QVariant for every value: a season's all-time places read every earlier season's players
// and StatistikPunkte whole, tens of thousands of integers. Only integer and empty values are
// read; whoever meets another kind reads the query through Qt as usual, so the rules for
// odd values stay in one place.
class SqliteRows {
public:
    // The SQLite connection under `db`; nullptr for another engine.
    static sqlite3 *connectionOf(const QSqlDatabase &db);

    // Prepares `sql` (text without placeholders); throws Error as a failing statement does.
    SqliteRows(sqlite3 *connection, const QString &sql);
    ~SqliteRows();
    SqliteRows(const SqliteRows &) = delete;
    SqliteRows &operator=(const SqliteRows &) = delete;

    // The next row; false after the last.
    bool next();
    // Whether the column holds an integer, or nothing (read as 0 by integer()).
    bool isInteger(int column) const;
    bool isEmpty(int column) const;
    qint64 integer(int column) const;
    // The column's integer (0 when empty) into `value`; false for another kind of value.
    bool readInteger(int column, qint64 &value) const;

private:
    [[noreturn]] void fail() const;

    sqlite3 *m_connection;
    sqlite3_stmt *m_statement = nullptr;
    QString m_sql;
};

} // namespace orbisk
