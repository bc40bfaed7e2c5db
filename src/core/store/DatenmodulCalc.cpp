// Reads and writers that let a calculation run touch each table once, and the writers of many
// rows at once.
#include "store/Datenmodul.h"

#include "Checked.h"
#include "Error.h"
#include "SeasonYear.h"
#include "store/IntegerRows.h"
#include "store/Schema.h"
#include "store/SqliteRows.h"
#include "store/Statement.h"

#include <algorithm>
#include <map>
#include <set>

namespace orbisk {

using namespace schema;

// SQLite allows 500 arms in a compound statement.
constexpr std::size_t kCompoundArms = 250;

// Position of a season within each stored row, or -1 when the season has no column. value() does
// not test for -1, so a caller has to do that before passing the result on.
int StoredSeasonPoints::column(int year) const
{
    const auto found = std::find(years.begin(), years.end(), year);
    return found == years.end() ? -1 : static_cast<int>(found - years.begin());
}

// The values lie in one flat list, row after row, with one entry per year. With 3 years, row 2 and
// column 1 give index 2 * 3 + 1 = 7. A player without a row reads 0.
qint64 StoredSeasonPoints::value(int column, qint64 spielerNr) const
{
    const auto row = rowOf.find(spielerNr);
    if (row == rowOf.end())
        return 0;
    return values[row->second * years.size() + static_cast<std::size_t>(column)];
}

// Returns one list of player numbers per entry of years, in the same positions, taken from rows
// whose lftNr lies between 1 and lastLftNr. Numbers within a season are neither sorted nor made
// unique. A direct SQLite read is tried first; the read through Qt serves other engines and tables
// where a number is not stored as an integer.
std::vector<std::vector<qint64>> TDatenmodul1::ReadRowPlayerNumbers(const std::vector<int> &years,
                                                                    qint64 lastLftNr)
{
    // One statement for many seasons: the all-time places of a season read this of every
    // earlier season, and a statement prepared per season table costs more than its rows.
    // Through Qt, one text per season instead of a result row per season row.
    const auto compound = [&](std::size_t first, const QString &selected) {
        // Every arm selects its own index in years as a constant, so a result row tells which
        // season it belongs to and the order of the arms does not matter. The index counts from
        // the start of years, not of the batch: 600 seasons run as 0 to 249, 250 to 499 and 500 to
        // 599.
        QStringList arms;
        const std::size_t end = std::min(years.size(), first + kCompoundArms);
        for (std::size_t i = first; i < end; ++i)
            arms << QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 BETWEEN 1 AND %5")
                        .arg(QString::number(i), selected, q(seasonName(years[i])), q(lftNr),
                             QString::number(lastLftNr));
        return arms.join(QLatin1String(" UNION ALL "));
    };
    std::vector<std::vector<qint64>> players(years.size());
    if (sqlite3 *connection = SqliteRows::connectionOf(database())) {
        // Row by row straight from SQLite, while every Spielernr is an integer.
        bool integers = true;
        for (std::size_t first = 0; integers && first < years.size(); first += kCompoundArms) {
            SqliteRows rows(connection, compound(first, q(Spielernr)));
            while (rows.next()) {
                // An empty number is skipped before the type test, so it does not force the slower
                // read.
                if (rows.isEmpty(1))
                    continue;
                integers = rows.isInteger(1);
                if (!integers)
                    break;
                checkedAt(players, rows.integer(0), "Saison").push_back(rows.integer(1));
            }
        }
        if (integers)
            return players;
        // Rows gathered before the first value of another type would be counted twice by the read
        // below, so it starts again from empty lists.
        players.assign(years.size(), {});
    }
    // Here an arm yields a season's numbers as one text such as "4,9,12", which is split below.
    // Empty parts are skipped, so a season without numbers adds nothing.
    for (std::size_t first = 0; first < years.size(); first += kCompoundArms) {
        Statement query = statement(compound(first, m_dialect.integerList(q(Spielernr))));
        query.exec();
        while (query.next()) {
            const qint64 index = query.intValue(0);
            std::vector<qint64> &season = checkedAt(players, index, "Saison");
            const QString list = query.textValue(1);
            for (const QStringView number :
                 QStringView(list).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                bool ok = false;
                // toLongLong yields 0 for a text it cannot read. The check follows at once, so
                // such a 0 ends in an error and is not returned as a player number.
                season.push_back(number.toLongLong(&ok));
                if (!ok)
                    throw Error(Error::Kind::Database,
                                QStringLiteral("Die Spielernr „%1“ der Saison %2 ist keine ganze "
                                               "Zahl.")
                                    .arg(number.toString(),
                                         seasonName(years[static_cast<std::size_t>(index)])));
            }
        }
    }
    return players;
}

// Loads the whole table into a StoredSeasonPoints: years names the columns, values holds the
// numbers row by row, and rowOf leads from a Spielernr to its row. column() and value() rely on
// these three fitting together, so each row must add exactly one value per year.
StoredSeasonPoints TDatenmodul1::ReadAllPlayerTotals()
{
    // The season columns first, so a column without any row is still known.
    StoredSeasonPoints stored;
    {
        Statement columns = statement(m_dialect.listColumnsQuery());
        columns.bind("name", StatistikPunkte).exec();
        while (columns.next()) {
            const QString name = columns.textValue(0);
            if (isSeasonYear(name))
                stored.years.push_back(name.toInt());
        }
    }
    if (stored.years.empty())
        return stored;
    QStringList selected{q(Spielernr)};
    for (int year : stored.years)
        selected << q(QString::number(year));
    const QString sql = QStringLiteral("SELECT %1 FROM %2")
                            .arg(selected.join(QLatin1String(", ")), q(StatistikPunkte));
    const auto columns = static_cast<int>(stored.years.size());
    if (sqlite3 *connection = SqliteRows::connectionOf(database())) {
        // Straight from SQLite, while every value is an integer or empty.
        SqliteRows rows(connection, sql);
        bool integers = true;
        while (rows.next()) {
            for (int c = 0; c <= columns; ++c)
                integers = integers && rows.isInteger(c);
            if (!integers)
                break;
            // The row number has to be worked out before the row's values are appended: with 3
            // years and 6 values stored, the next row is 6 / 3 = 2. The early return for an empty
            // year list keeps the divisor above zero.
            stored.rowOf[rows.integer(0)] = stored.values.size() / stored.years.size();
            for (int c = 1; c <= columns; ++c)
                stored.values.push_back(rows.integer(c));
        }
        if (integers)
            return stored;
        // The direct read may have stopped midway, so its rows are discarded. The years stay,
        // because the same query text is run again and its columns still match them.
        stored.rowOf.clear();
        stored.values.clear();
    }
    Statement query = statement(sql);
    query.exec();
    while (query.next()) {
        // If a Spielernr occurs in more than one row, rowOf ends up pointing at the last one read.
        stored.rowOf[query.intValue(0)] = stored.values.size() / stored.years.size();
        for (int c = 1; c <= columns; ++c)
            stored.values.push_back(query.intValue(c));
    }
    return stored;
}

// Binds a row's values to a per-row statement's placeholders :c0, :c1, … in the order
// `order` gives them in the text.
static void bindRow(Statement &statement, std::span<const qint64> row,
                    const std::vector<int> &order)
{
    // Position i in the statement takes the row's value at order[i]. An order of 1, 2, 0 therefore
    // binds the second and third values first and the leading key last.
    for (std::size_t i = 0; i < order.size(); ++i)
        statement.bindAt(static_cast<int>(i), row[static_cast<std::size_t>(order[i])]);
}

// Adds the rows as they are, without looking for existing keys; storeSeasonColumn uses compareRows
// first to pass only those that are missing. The columns must be named in the order of the row
// values. PostgreSQL gets one statement for all rows, while the other path prepares one statement
// and runs it per row.
void TDatenmodul1::insertRows(const QString &table, const QStringList &columns,
                              const IntegerRows &rows)
{
    if (rows.empty())
        return;
    QStringList quoted;
    QStringList placeholders;
    std::vector<int> order;
    for (int c = 0; c < columns.size(); ++c) {
        quoted << q(columns[c]);
        placeholders << QStringLiteral(":c%1").arg(c);
        // Values and placeholders run in the same order here, unlike in updateRows, where the key
        // moves to the end.
        order.push_back(c);
    }
    const QString into =
        QStringLiteral("INSERT INTO %1 (%2) ").arg(q(table), quoted.join(QLatin1String(", ")));
    if (m_dialect.engine() == SqlDialect::Engine::PostgreSQL) {
        statement(into + QStringLiteral("SELECT * FROM ") + rows.unnestSql()).exec();
        return;
    }
    // Callers such as storeSeasonColumn already hold a Transaction at this point, so it has to
    // work nested. For a direct call it keeps the rows together, so that a failing row does not
    // leave the earlier ones behind.
    Transaction transaction(*this);
    Statement insert = statement(into + QStringLiteral("VALUES (") +
                                 placeholders.join(QLatin1String(", ")) + QLatin1Char(')'));
    for (qsizetype r = 0; r < rows.size(); ++r) {
        bindRow(insert, rows.row(r), order);
        insert.exec();
    }
    transaction.commit();
}

// Sorts the given rows into three groups by their first column, the key. Keys the table lacks are
// returned, keys whose stored values differ are appended to changed, and rows stored identically
// are dropped. Nothing is written; the caller passes the two results to insertRows and updateRows.
IntegerRows TDatenmodul1::compareRows(const QString &table, const QStringList &columns,
                                      const IntegerRows &rows, IntegerRows &changed)
{
    // Maps a key to its place in rows. A repeated key would keep its first place only, so the
    // caller should pass each key once.
    std::map<qint64, std::size_t> rowOf;
    for (qsizetype r = 0; r < rows.size(); ++r)
        rowOf.emplace(rows.row(r).front(), static_cast<std::size_t>(r));
    QStringList quoted;
    for (const QString &column : columns)
        quoted << q(column);
    Statement query = statement(
        QStringLiteral("SELECT %1 FROM %2").arg(quoted.join(QLatin1String(", ")), q(table)));
    query.exec();
    std::set<qint64> present;
    // The table may hold several rows with the same key. One of them differing is enough, since
    // the later update writes to all rows of that key.
    std::set<qint64> differing;
    while (query.next()) {
        const qint64 key = query.intValue(0);
        present.insert(key);
        const auto row = rowOf.find(key);
        if (row == rowOf.end())
            continue;
        const std::span<const qint64> values = rows.row(static_cast<qsizetype>(row->second));
        for (int c = 1; c < static_cast<int>(columns.size()); ++c) {
            // An empty cell differs from every number, 0 included. Rows that were there before a
            // season column was added are empty in it, and a player's 0 must still be written
            // there.
            if (query.value(c).isNull() || query.intValue(c) != values[static_cast<std::size_t>(c)])
                differing.insert(key);
        }
    }
    IntegerRows missing(rows.columns());
    // Walking the input rather than the two sets keeps both results in the order of the given
    // rows.
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const qint64 key = rows.row(r).front();
        if (!present.contains(key))
            missing.add(rows.row(r));
        else if (differing.contains(key))
            changed.add(rows.row(r));
    }
    return missing;
}

// Sets the columns after the first in the rows whose first column matches the key. A key without a
// row changes nothing and raises no error. At least two columns are needed, because with the key
// alone the list of assignments would be empty.
void TDatenmodul1::updateRows(const QString &table, const QStringList &columns,
                              const IntegerRows &rows)
{
    if (rows.empty())
        return;
    const QString key = q(columns.front());
    // A row that holds the values already is left alone: a recalculation rewrites nothing
    // that stays (on PostgreSQL, every rewrite leaves a dead row version until the commit).
    QStringList assignments;
    QStringList changes;
    if (m_dialect.engine() == SqlDialect::Engine::PostgreSQL) {
        // PostgreSQL names the columns of a VALUES list column1, column2 and so on, while c counts
        // from 0; columns[1] therefore takes v.column2, and v.column1 is the key. IS DISTINCT FROM
        // treats an empty cell as different from a number, where a plain inequality would give
        // NULL and leave the row unwritten.
        for (int c = 1; c < columns.size(); ++c) {
            const QString value = QStringLiteral("v.column%1").arg(c + 1);
            assignments << QStringLiteral("%1 = %2").arg(q(columns[c]), value);
            changes
                << QStringLiteral("%1.%2 IS DISTINCT FROM %3").arg(q(table), q(columns[c]), value);
        }
        statement(QStringLiteral("UPDATE %1 SET %2 FROM (VALUES %3) AS v "
                                 "WHERE %1.%4 = v.column1 AND (%5)")
                      .arg(q(table), assignments.join(QLatin1String(", ")), rows.sql(), key,
                           changes.join(QLatin1String(" OR "))))
            .exec();
        return;
    }
    // The placeholders in the text's order: the values, then the key.
    std::vector<int> order;
    // With the columns Spielernr, Bestwert and Badwert, the values become :c0 and :c1, the key
    // becomes :c2, and the order is 1, 2, 0. A value's placeholder stands in both the assignment
    // and the condition but has one entry in the order.
    for (int c = 1; c < columns.size(); ++c) {
        const QString value = QStringLiteral(":c%1").arg(c - 1);
        assignments << QStringLiteral("%1 = %2").arg(q(columns[c]), value);
        changes << QStringLiteral("%1 IS DISTINCT FROM %2").arg(q(columns[c]), value);
        order.push_back(c);
    }
    order.push_back(0);
    const QString keyPlaceholder = QStringLiteral(":c%1").arg(columns.size() - 1);
    Statement update = statement(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = %4 AND (%5)")
                                     .arg(q(table), assignments.join(QLatin1String(", ")), key,
                                          keyPlaceholder, changes.join(QLatin1String(" OR "))));
    Transaction transaction(*this);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        bindRow(update, rows.row(r), order);
        update.exec();
    }
    transaction.commit();
}

// Stores totals the caller has already summed, as pairs of Spielernr and points, in the current
// season's column. The overload without arguments sums them from the season table instead.
void TDatenmodul1::StorePointsAfterSeason(const std::vector<std::pair<qint64, qint64>> &totals)
{
    storeSeasonColumn(StatistikPunkte, m_dialect.integerType(), totals);
}

} // namespace orbisk
