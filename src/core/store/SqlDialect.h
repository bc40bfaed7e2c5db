#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace orbisk {

// Everything in SQL text that differs between SQLite and PostgreSQL lives here, so the
// data module's operations stay the same for both engines.
class SqlDialect {
public:
    enum class Engine { SQLite, PostgreSQL };

    explicit SqlDialect(Engine engine) : m_engine(engine) {}
    static SqlDialect forDatabase(const QSqlDatabase &db);

    Engine engine() const { return m_engine; }

    // Quotes a table or column name. SQLite quotes only names that need it (a leading digit),
    // so the schema text stays in the league's plain form; PostgreSQL quotes every name to keep
    // its case.
    QString quote(const QString &identifier) const;

    // Column definition of the autoincrement row key, e.g. of lftNr and SpielerNr.
    QString autoIncrementKey(const QString &column) const;
    QString integerType() const { return QStringLiteral("INTEGER"); }
    QString textType() const { return QStringLiteral("TEXT"); }
    // A per-season place: a stored byte column (0 … 255), a small integer here.
    QString smallType() const;

    // Starts a transaction that takes the write lock at once.
    QString beginTransaction() const;

    // User tables and views as (name, isView) pairs, unordered.
    QString listTablesQuery() const;
    // Column names of a table, as the column "name"; the table name is bound as :name (never
    // spliced in).
    QString listColumnsQuery() const;
    // The columns of the tables among `names` (a list of placeholders) that exist, as (table,
    // column, declared type in capitals, is a primary key column), each table's in their order.
    QString tableColumnsQuery(const QString &names) const;

    // An aggregate of an integer expression's values as one text, separated by commas.
    QString integerList(const QString &expression) const;
    // An aggregate of the rows' values in these columns as one text, "1,2,3;4,5,6", in the
    // order the rows come; a row with an empty value never reads as one without.
    QString rowsAsText(const QStringList &columns) const;

    QString dropTableIfExists(const QString &table) const;
    QString addColumn(const QString &table, const QString &column, const QString &type) const;

private:
    Engine m_engine;
};

} // namespace orbisk
