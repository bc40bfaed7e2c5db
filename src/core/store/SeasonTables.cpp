/*
 * Reads whole seasons of match-day points in bulk, and checks one season's last match day. On a
 * SQLite connection the seasons are joined into a few UNION ALL statements whose first column says
 * which result slot a row belongs to; another engine, or a value that is neither integer nor
 * empty, sends the whole request through store.ReadSeasonTable instead. Either way the result has
 * one table per entry of `years`, in the same order.
 */
#include "store/SeasonTables.h"

#include "Checked.h"
#include "Error.h"
#include "SeasonYear.h"
#include "store/Schema.h"
#include "store/SqliteRows.h"

#include <QStringList>

#include <algorithm>

namespace orbisk {

using namespace schema;

std::vector<std::vector<SeasonTableRow>> ReadSeasonTables(TDatenmodul1 &store,
                                                          const std::vector<int> &years)
{
    const SqlDialect &dialect = store.dialect();
    const auto q = [&](const QString &identifier) { return dialect.quote(identifier); };
    std::vector<std::vector<SeasonTableRow>> tables(years.size());
    sqlite3 *connection = SqliteRows::connectionOf(store.database());
    // With no years the loop does nothing and the result is empty.
    if (!connection || years.empty()) {
        for (std::size_t i = 0; i < years.size(); ++i)
            tables[i] = store.ReadSeasonTable(seasonName(years[i]));
        return tables;
    }
    // Many seasons in one statement, each row tagged with its season's index, read straight
    // from SQLite while every value is an integer or empty (0, as a season read counts it).
    QStringList columns{q(lftNr), q(Spielernr)};
    for (int day = 1; day <= kMatchdays; ++day)
        columns << q(matchdayColumn(day));
    const QString selected = columns.join(QLatin1String(", "));
    // SQLite limits how many SELECTs one compound statement may hold, so the years go in batches:
    // 600 of them run as 250, 250 and 100.
    constexpr std::size_t kArms = 250;
    for (std::size_t first = 0; first < years.size(); first += kArms) {
        QStringList arms;
        const std::size_t end = std::min(years.size(), first + kArms);
        for (std::size_t i = first; i < end; ++i)
            arms << QStringLiteral("SELECT %1, %2 FROM %3")
                        .arg(QString::number(i), selected, q(seasonName(years[i])));
        // Unsorted: SQLite would sort every season's rows together; each season is put in
        // lftNr order below.
        SqliteRows rows(connection, arms.join(QLatin1String(" UNION ALL ")));
        while (rows.next()) {
            SeasonTableRow row;
            bool integers = rows.readInteger(1, row.lftNr) && rows.readInteger(2, row.spielerNr);
            // Column 0 is the season's index, 1 and 2 the two numbers, so day 0 sits in column 3
            // and day 33 in column 36.
            for (int day = 0; integers && day < kMatchdays; ++day)
                integers = rows.readInteger(day + 3, row.points[static_cast<std::size_t>(day)]);
            // Assigning replaces the rows that earlier batches already filled in, so no season
            // ends up half from each path.
            if (!integers) {
                // Another kind of value: Qt's reading and its rules, season by season.
                for (std::size_t i = 0; i < years.size(); ++i)
                    tables[i] = store.ReadSeasonTable(seasonName(years[i]));
                return tables;
            }
            checkedAt(tables, rows.integer(0), "Saison").push_back(row);
        }
    }
    const auto byNumber = [](const SeasonTableRow &a, const SeasonTableRow &b) {
        return a.lftNr < b.lftNr;
    };
    for (std::vector<SeasonTableRow> &table : tables) {
        // Rows with equal lftNr keep the order SQLite gave them.
        if (!std::is_sorted(table.begin(), table.end(), byNumber))
            std::stable_sort(table.begin(), table.end(), byNumber);
    }
    return tables;
}

int LastMatchdayOf(const std::map<int, int> &lastMatchdays, int year)
{
    const auto found = lastMatchdays.find(year);
    const int last = found == lastMatchdays.end() ? 0 : found->second;
    if (last < 0 || last > kMatchdays)
        throw Error::range(QStringLiteral("letzter Spieltag %1 der Saison %2 (erlaubt 0 … %3)")
                               .arg(last)
                               .arg(seasonCaption(year))
                               .arg(kMatchdays));
    return last;
}

} // namespace orbisk
