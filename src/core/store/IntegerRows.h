#pragma once

#include <QString>
#include <QtGlobal>

#include <initializer_list>
#include <span>
#include <vector>

namespace orbisk {

// Rows of integers that the data module writes into a table together, e.g. one row per player
// of a season.
class IntegerRows {
public:
    explicit IntegerRows(int columns) : m_columns(columns) {}

    // One row; it has as many values as the rows have columns.
    void add(std::span<const qint64> row);
    void add(std::initializer_list<qint64> row) { add(std::span(row.begin(), row.size())); }

    int columns() const { return m_columns; }
    qsizetype size() const { return static_cast<qsizetype>(m_values.size()) / m_columns; }
    bool empty() const { return m_values.empty(); }
    std::span<const qint64> row(qsizetype index) const;

    // "(1, 34), (2, 30)": the rows for VALUES (whose columns are column1, column2, … in both
    // engines), the values as integer literals that this class formats itself.
    QString sql() const;
    // "unnest(CAST('{1,2}' AS BIGINT[]), CAST('{34,30}' AS BIGINT[]))" (PostgreSQL): the same
    // rows as one array per column, which the server reads faster than as many literals.
    QString unnestSql() const;

private:
    int m_columns;
    std::vector<qint64> m_values;
};

} // namespace orbisk
