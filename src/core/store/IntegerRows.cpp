/*
 * Collects integer rows in one flat vector, row after row, and renders them as SQL text in either
 * row or column order. Adding checks each row's width, which the index arithmetic of the other
 * methods relies on.
 */
#include "store/IntegerRows.h"

#include "Error.h"

#include <QStringList>

namespace orbisk {

void IntegerRows::add(std::span<const qint64> row)
{
    if (static_cast<int>(row.size()) != m_columns)
        throw Error::range(
            QStringLiteral("Zeile mit %1 statt %2 Werten").arg(row.size()).arg(m_columns));
    m_values.insert(m_values.end(), row.begin(), row.end());
}

// The span points into m_values, so a later add() may reallocate and leave it dangling.
std::span<const qint64> IntegerRows::row(qsizetype index) const
{
    if (index < 0 || index >= size())
        throw Error::range(QStringLiteral("Zeile %1 von %2").arg(index).arg(size()));
    return std::span(m_values).subspan(static_cast<std::size_t>(index * m_columns),
                                       static_cast<std::size_t>(m_columns));
}

QString IntegerRows::sql() const
{
    QString text;
    text.reserve(static_cast<qsizetype>(m_values.size()) * 6);
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        // An index divisible by the column count starts a new row; with two columns, indices 0 and
        // 2 do.
        if (i % static_cast<std::size_t>(m_columns) == 0)
            text += i == 0 ? QLatin1String("(") : QLatin1String("), (");
        else
            text += QLatin1String(", ");
        text += QString::number(m_values[i]);
    }
    // Without rows no bracket was opened, so the text stays empty.
    if (!m_values.empty())
        text += QLatin1Char(')');
    return text;
}

QString IntegerRows::unnestSql() const
{
    QStringList arrays;
    const auto rows = static_cast<std::size_t>(size());
    for (std::size_t c = 0; c < static_cast<std::size_t>(m_columns); ++c) {
        QString array = QStringLiteral("CAST('{");
        array.reserve(static_cast<qsizetype>(rows) * 5 + 12);
        for (std::size_t r = 0; r < rows; ++r) {
            if (r > 0)
                array += QLatin1Char(',');
            // Column c recurs every m_columns values: from 1, 34, 2, 30, column 1 takes indices 1
            // and 3, giving {34,30}.
            array += QString::number(m_values[r * static_cast<std::size_t>(m_columns) + c]);
        }
        arrays << array + QStringLiteral("}' AS BIGINT[])");
    }
    return QStringLiteral("unnest(%1)").arg(arrays.join(QLatin1String(", ")));
}

} // namespace orbisk
