#pragma once

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace orbisk {

class Error;

// One prepared statement. Values only ever travel through named placeholders (":name");
// a placeholder left unbound fails loudly instead of turning into NULL.
class Statement {
public:
    Statement(const QSqlDatabase &db, const QString &sql);

    Statement &bind(const QString &name, const QVariant &value);
    Statement &bind(const char *name, const QVariant &value)
    {
        return bind(QLatin1String(name), value);
    }
    // Binds the placeholder that comes `index`-th in the text, each name counted once: for a
    // statement run once per row, without looking each name up again.
    Statement &bindAt(int index, const QVariant &value);

    // Runs the statement; throws Error(Database) naming the statement on failure.
    void exec();
    bool next() { return m_query.next(); }
    // The rows the last INSERT, UPDATE or DELETE changed.
    int rowsAffected() const { return m_query.numRowsAffected(); }

    // A column without a value reads as 0; a value that is no integer is an error.
    qint64 intValue(int column) const;
    QString textValue(int column) const;
    QVariant value(int column) const { return m_query.value(column); }
    int columnCount() const;
    // Index of a column in the result, case-insensitive; -1 when absent.
    int columnIndex(const QString &name) const;

    // Ends an unfinished SELECT so the connection can change the schema.
    void finish() { m_query.finish(); }

private:
    QSqlQuery m_query;
    QString m_sql;
    // Each name once, in order of appearance, with its colon.
    QStringList m_placeholders;
    QSet<QString> m_bound;
};

// A statement kept for reuse (TDatenmodul1::kept), for the length of one use: finished when the
// use ends, however it ends, so that no unfinished read stays open on the connection.
class StatementUse {
public:
    explicit StatementUse(Statement &statement) : m_statement(statement) {}
    ~StatementUse() { m_statement.finish(); }
    StatementUse(const StatementUse &) = delete;
    StatementUse &operator=(const StatementUse &) = delete;
    Statement &operator*() const { return m_statement; }
    Statement *operator->() const { return &m_statement; }

private:
    Statement &m_statement;
};

// Runs a statement without placeholders.
void execSql(const QSqlDatabase &db, const QString &sql);

// The error of a failing statement: the driver's text, then the statement.
Error statementError(const QString &driverText, const QString &sql);

} // namespace orbisk
