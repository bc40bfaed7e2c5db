#pragma once

#include "TestLeague.h"
#include "alltime/AllTimeData.h"
#include "alltime/AllTimeViews.h"
#include "calc/Calculation.h"
#include "grid/Grid.h"
#include "store/Statement.h"
#include "views/ViewRegistry.h"

#include <QStringList>

#include <vector>

namespace orbisk::test {

// Players of the fixtures; the player list orders them as here.
inline const QString kAnna = QStringLiteral("Anna Berg");
inline const QString kBert = QStringLiteral("Bert Cramer");
inline const QString kCarl = QStringLiteral("Carl Dahl");
inline const QString kDora = QStringLiteral("Dora Eck");
inline const QString kEmil = QStringLiteral("Emil Fink");
inline const QString kXaver = QStringLiteral("Xaver Au");
inline const QString kYvonne = QStringLiteral("Yvonne Bach");
inline const QString kZeno = QStringLiteral("Zeno Cron");

// A view as the registry builds it for the league: its slug and caption from its descriptor.
inline View registryView(TestLeague &league, const QString &slug, int player = 0)
{
    const PlayerNames names = league.store().PlayerDisplayNames();
    ViewContext context{league.store(), names};
    context.player = player;
    return FindView(slug)->buildContent(context);
}

// The texts of one grid row.
inline QStringList rowTexts(const Grid &grid, int row)
{
    QStringList texts;
    for (int c = 0; c < grid.columnCount(); ++c)
        texts << grid.text(c, row);
    return texts;
}

// The texts of one column below the header row.
inline QStringList columnTexts(const Grid &grid, int column)
{
    QStringList texts;
    for (int r = grid.fixedRows; r < grid.rowCount(); ++r)
        texts << grid.text(column, r);
    return texts;
}

// Every row below the header, each as its texts.
inline std::vector<QStringList> dataRows(const Grid &grid)
{
    std::vector<QStringList> rows;
    for (int r = grid.fixedRows; r < grid.rowCount(); ++r)
        rows.push_back(rowTexts(grid, r));
    return rows;
}

// Runs a statement on the league's database.
inline void execOn(TestLeague &league, const QString &sql)
{
    execSql(league.store().database(), sql);
}

// The all-time data of a league made in memory: players "name" with SpielerNr 1, 2, … in the
// order given (which is also the list order), the seasons `years` without rows, every value 0
// (counts: no row).
inline AllTimeData handData(const QStringList &players, const std::vector<int> &years)
{
    AllTimeData data;
    data.reads = AllTimeReads::all();
    data.years = years;
    data.names.resize(static_cast<std::size_t>(players.size()) + 1);
    for (qsizetype i = 0; i < players.size(); ++i) {
        data.players.push_back({static_cast<int>(i) + 1, players[i]});
        data.names[static_cast<std::size_t>(i) + 1] = players[i];
    }
    const std::vector<qint32> zero(years.size(), 0);
    data.points.assign(data.players.size(), zero);
    data.places.assign(data.players.size(), zero);
    for (PlayerSeasonValues &counts : data.counts)
        counts.assign(data.players.size(), std::vector<qint32>(years.size(), -1));
    for (const int year : years)
        data.seasons.push_back({year, 0, {}});
    return data;
}

// A season row of hand-made data.
inline AllTimeSeasonRow seasonRow(int spielerNr, const std::vector<int> &points)
{
    AllTimeSeasonRow row;
    row.spielerNr = static_cast<qint16>(spielerNr);
    for (std::size_t d = 0; d < points.size(); ++d)
        row.points[d] = static_cast<qint16>(points[d]);
    return row;
}

} // namespace orbisk::test
