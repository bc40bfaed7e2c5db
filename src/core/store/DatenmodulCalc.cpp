// Reads and writers that let a calculation run touch each table once.
#include "store/Datenmodul.h"

#include "Checked.h"
#include "store/Schema.h"
#include "store/SeasonYear.h"
#include "store/Statement.h"

namespace orbisk {

using namespace schema;

std::vector<std::pair<qint64, qint64>> TDatenmodul1::ReadRowPlayerNumbers()
{
    std::vector<std::pair<qint64, qint64>> rows;
    Statement query = statement(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1")
                                    .arg(q(lftNr), q(Spielernr), q(requireSeason())));
    query.exec();
    while (query.next())
        rows.emplace_back(query.intValue(0), query.intValue(1));
    return rows;
}

std::map<int, std::map<qint64, qint64>> TDatenmodul1::ReadAllPlayerTotals()
{
    // The season columns first, so a column without any row is still known.
    std::map<int, std::map<qint64, qint64>> totals;
    std::vector<int> years;
    {
        Statement columns = statement(m_dialect.listColumnsQuery());
        columns.bind("name", StatistikPunkte).exec();
        while (columns.next()) {
            const QString name = columns.textValue(0);
            if (isSeasonYear(name))
                years.push_back(name.toInt());
        }
    }
    if (years.empty())
        return totals;
    QStringList selected{q(Spielernr)};
    std::vector<std::map<qint64, qint64> *> columns;
    for (int year : years) {
        selected << q(QString::number(year));
        columns.push_back(&totals[year]);
    }
    Statement query = statement(QStringLiteral("SELECT %1 FROM %2")
                                    .arg(selected.join(QLatin1String(", ")), q(StatistikPunkte)));
    query.exec();
    while (query.next()) {
        const qint64 player = query.intValue(0);
        for (std::size_t i = 0; i < columns.size(); ++i)
            (*columns[i])[player] = query.intValue(static_cast<int>(i) + 1);
    }
    return totals;
}

void TDatenmodul1::StorePointsAfterSeason(const std::vector<std::pair<qint64, qint64>> &totals)
{
    storeSeasonColumn(StatistikPunkte, m_dialect.integerType(), totals);
}

int TDatenmodul1::ReadCalculatedMatchday(const QString &season)
{
    Statement query = statement(QStringLiteral("SELECT %1, %2 FROM %3 WHERE (%4 = :parsaison)")
                                    .arg(q(Spieltag), q(Datum), q(letzteBerechnung), q(saison)));
    query.bind("parsaison", seasonName(parseSeasonYear(season))).exec();
    qint64 matchday = 0;
    while (query.next())
        matchday = query.textValue(1).isEmpty() ? 0 : query.intValue(0);
    return checkedNarrow<qint32>(matchday, "Spieltag");
}

} // namespace orbisk
