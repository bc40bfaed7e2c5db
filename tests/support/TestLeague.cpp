#include "TestLeague.h"

#include "store/SeasonYear.h"
#include "store/Statement.h"

#include <gtest/gtest.h>

namespace orbisk::test {

TestLeague::TestLeague()
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    m_store = TDatenmodul1::open(databasePath(), TDatenmodul1::OpenMode::Create);
    m_store->CreateFixedTables();
}

void TestLeague::addSeason(int year, const std::vector<Row> &rows, int lastMatchday)
{
    const QString season = seasonName(year);
    m_store->CreateSeasonTable(season);
    for (const Row &row : rows) {
        TArrayOfInteger points(row.points.begin(), row.points.end());
        points.resize(34, 0);
        m_store->InsertSeasonRow(m_store->FindOrAddPlayer(row.name), points, season,
                                 static_cast<int>(row.points.size()));
    }
    if (lastMatchday < 0)
        lastMatchday = rows.empty() ? 0 : static_cast<int>(rows.front().points.size());
    m_store->StoreLastMatchday(season, lastMatchday);
}

QString TestLeague::dump()
{
    return dumpDatabase(*m_store);
}

QString dumpDatabase(TDatenmodul1 &store)
{
    QString text;
    QStringList tables;
    store.ListTables(tables);
    for (const QString &table : std::as_const(tables)) {
        text += QStringLiteral("== %1\n").arg(table);
        Statement query(
            store.database(),
            QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(store.dialect().quote(table)));
        query.exec();
        const int columns = query.columnCount();
        while (query.next()) {
            QStringList cells;
            for (int c = 0; c < columns; ++c)
                cells << (query.value(c).isNull() ? QStringLiteral("NULL")
                                                  : query.value(c).toString());
            text += cells.join(QLatin1Char('|')) + QLatin1Char('\n');
        }
    }
    return text;
}

} // namespace orbisk::test
