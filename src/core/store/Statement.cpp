/*
 * Wraps one QSqlQuery so that its named placeholders are known and checked before it runs. The
 * constructor scans the SQL for names and prepares it if there are some; bind() turns a name into
 * its position and hands over to bindAt(), which records it as bound; exec() refuses to run while
 * a name is missing. Driver failures become an Error carrying the statement, except a lock, which
 * gets its own error.
 */
#include "store/Statement.h"

#include "Checked.h"
#include "Error.h"
#include "store/BusyWait.h"

#include <QSqlError>
#include <QSqlRecord>

namespace orbisk {

// Walks the text once, skipping whatever stands between quotes, so "a = :x AND b = ':y' OR c = :x"
// yields just ":x". A doubled quote inside a string closes and reopens it, which leaves the state
// right.
static QStringList placeholdersOf(const QString &sql)
{
    QStringList names;
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char(':') && i + 1 < sql.size() &&
                   (sql[i + 1].isLetter() || sql[i + 1] == QLatin1Char('_'))) {
            qsizetype end = i + 1;
            while (end < sql.size() &&
                   (sql[end].isLetterOrNumber() || sql[end] == QLatin1Char('_')))
                ++end;
            const QString name = sql.mid(i, end - i);
            if (!names.contains(name))
                names << name;
            // The loop's own ++i then lands on the character after the name.
            i = end - 1;
        }
    }
    return names;
}

Error statementError(const QString &driverText, const QString &sql)
{
    return Error(Error::Kind::Database, QStringLiteral("Datenbankfehler: %1\nAnweisung: %2")
                                            .arg(driverText.trimmed(), sql.simplified()));
}

static Error databaseError(const QString &sql, const QSqlQuery &query)
{
    const QSqlError error = query.lastError();
    // A lock held by another program is no fault of the statement's: one clear line for it.
    if (isBusyError(query.driver(), error))
        return busyError();
    return statementError(error.text(), sql);
}

Statement::Statement(const QSqlDatabase &db, const QString &sql)
    : m_query(db), m_sql(sql), m_placeholders(placeholdersOf(sql))
{
    // Rows are read once from front to back, so Qt need not cache them.
    m_query.setForwardOnly(true);
    // A statement without values runs as it stands: PostgreSQL prepares no schema changes.
    if (!m_placeholders.isEmpty() && !m_query.prepare(sql))
        throw databaseError(sql, m_query);
}

Statement &Statement::bind(const QString &name, const QVariant &value)
{
    const qsizetype index = m_placeholders.indexOf(QLatin1Char(':') + name);
    if (index < 0)
        throw Error(Error::Kind::Database,
                    QStringLiteral("Platzhalter :%1 fehlt in der Anweisung: %2")
                        .arg(name, m_sql.simplified()));
    return bindAt(static_cast<int>(index), value);
}

Statement &Statement::bindAt(int index, const QVariant &value)
{
    const QString &name = checkedAt(m_placeholders, index, "Platzhalter");
    m_query.bindValue(name, value);
    // A set, so binding a name again for the next row does not raise the count that exec()
    // compares.
    m_bound.insert(name);
    return *this;
}

void Statement::exec()
{
    // bindAt() inserts names from m_placeholders alone, so equal sizes mean that each has a value.
    // Names stay in m_bound after a run.
    if (m_bound.size() != m_placeholders.size()) {
        QStringList missing;
        for (const QString &name : std::as_const(m_placeholders)) {
            if (!m_bound.contains(name))
                missing << name;
        }
        throw Error(Error::Kind::Database,
                    QStringLiteral("Platzhalter ohne Wert: %1 in %2")
                        .arg(missing.join(QLatin1String(", ")), m_sql.simplified()));
    }
    const bool ok = m_placeholders.isEmpty() ? m_query.exec(m_sql) : m_query.exec();
    if (!ok)
        throw databaseError(m_sql, m_query);
}

qint64 Statement::intValue(int column) const
{
    const QVariant v = m_query.value(column);
    if (v.isNull())
        return 0;
    bool ok = false;
    const qint64 result = v.toLongLong(&ok);
    // Text such as "12" converts; "abc" throws instead of passing as 0.
    if (!ok)
        throw Error(Error::Kind::Database,
                    QStringLiteral("Der Wert „%1“ in Spalte %2 ist keine ganze Zahl (%3).")
                        .arg(v.toString(), m_query.record().fieldName(column), m_sql.simplified()));
    return result;
}

QString Statement::textValue(int column) const
{
    const QVariant v = m_query.value(column);
    return v.isNull() ? QString() : v.toString();
}

int Statement::columnCount() const
{
    return m_query.record().count();
}

int Statement::columnIndex(const QString &name) const
{
    return m_query.record().indexOf(name);
}

void execSql(const QSqlDatabase &db, const QString &sql)
{
    Statement(db, sql).exec();
}

} // namespace orbisk
