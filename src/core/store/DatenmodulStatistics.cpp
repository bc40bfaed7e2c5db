// Reads and writers of the statistic tables and of the per-season columns.
#include "store/Datenmodul.h"

#include "Checked.h"
#include "Error.h"
#include "SeasonYear.h"
#include "store/IntegerRows.h"
#include "store/Schema.h"
#include "store/Statement.h"

#include <QDate>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

namespace orbisk {

using namespace schema;

namespace {

// Each counter's column and what a player without a row reads.
struct PlayerStatColumn {
    PlayerStat stat;
    // The bare column name; whoever builds a statement has to quote it.
    const char *column;
    int missing;
};

// Entries are found by their stat, so their order here is free. Badwert reads 255 without a row
// while Bestwert reads 0, so a player without a row must not be mistaken for one with stored
// values.
constexpr PlayerStatColumn kPlayerStatColumns[] = {
    {PlayerStat::Tagessieg, "Tagessieg", -1},
    {PlayerStat::Tagesletzter, "Tagesletzter", -1},
    {PlayerStat::Gesamtfuehrend, "Gesamtfuehrend", -1},
    {PlayerStat::Gesamtletzter, "Gesamtletzter", -1},
    {PlayerStat::Zahlender, "Zahlender", -1},
    {PlayerStat::Schnapszahl, "Schnapszahl", -1},
    {PlayerStat::Bestwert, "Bestwert", 0},
    {PlayerStat::Badwert, "Badwert", 255},
    {PlayerStat::Platz, "Platz", 0},
};

// The search result is used without a test for "not found", so every PlayerStat that is passed in
// needs an entry in the table above. A new counter has to be added there first.
const PlayerStatColumn &playerStatEntry(PlayerStat stat)
{
    return *std::find_if(std::begin(kPlayerStatColumns), std::end(kPlayerStatColumns),
                         [stat](const PlayerStatColumn &e) { return e.stat == stat; });
}

} // namespace

QString playerStatColumn(PlayerStat stat)
{
    return QLatin1String(playerStatEntry(stat).column);
}

// --- Reads ---

int TDatenmodul1::ReadSeasonWinner(const QString &season, int &points)
{
    const StatementUse query = kept(QStringLiteral("SELECT %1, %2 FROM %3 WHERE (%4 = :parsaison)")
                                        .arg(q(Spielernr), q(punkte), q(Sieger), q(saison)));
    query->bind("parsaison", season).exec();
    // Without a row the winner stays 0 and points keeps whatever the caller put in, so the caller
    // should set it beforehand.
    qint64 winner = 0;
    while (query->next()) {
        winner = query->intValue(0);
        points = checkedNarrow<qint32>(query->intValue(1), "Punkte");
    }
    return checkedNarrow<qint32>(winner, "Spielernr");
}

// Returns the Spielernr of the season's holder, or 0 when none is stored. StoreWeltherrschaft
// keeps a season to one row; with several, the last one read would count.
int TDatenmodul1::ReadWeltherrschaft(const QString &season)
{
    Statement query = statement(QStringLiteral("SELECT %1 FROM %2 WHERE (%3 = :parsaison)")
                                    .arg(q(WeltherrschaftSpielerNr), q(Weltherrschaft), q(saison)));
    query.bind("parsaison", season).exec();
    qint64 holder = 0;
    while (query.next())
        holder = query.intValue(0);
    return checkedNarrow<qint32>(holder, "Spielernr");
}

// Fills the caller's list in place and does not resize it, so its length is the most players that
// can be returned. Without rows for the match day, points stays as it was.
void TDatenmodul1::readDayList(const QString &table, int matchday, int &points,
                               TArrayOfInteger &players)
{
    // A 0 in the first slot marks an empty day. It is written before the query because the loop
    // does not touch the list when there are no rows. Slots after the last player found keep their
    // old content, so the caller should pass a zeroed list.
    checkedAt(players, 0, "Spielerliste") = 0;
    Statement query = statement(QStringLiteral("SELECT %1, %2 FROM %3 WHERE (%4 = :parspieltag)")
                                    .arg(q(Spielernr), q(Punkte), q(table), q(Spieltag)));
    query.bind("parspieltag", matchday).exec();
    // Counts rows, not slots: with a list of 3 and 5 rows, the last two players are passed over
    // while points is still taken from them.
    std::size_t k = 0;
    while (query.next()) {
        // The writer stores at most five per day; rows beyond the list are not kept.
        if (k < players.size())
            players[k] = checkedNarrow<qint32>(query.intValue(0), "Spielernr");
        points = checkedNarrow<qint32>(query.intValue(1), "Punkte");
        ++k;
    }
}

void TDatenmodul1::ReadDayWinners(int matchday, int &points, TArrayOfInteger &players)
{
    ReadDayWinners(requireSeason(), matchday, points, players);
}

// Serves any season without changing the current one; the overload without a season passes the
// current one in. The season is checked before dayWinnersTable turns it into a table name.
void TDatenmodul1::ReadDayWinners(const QString &season, int matchday, int &points,
                                  TArrayOfInteger &players)
{
    parseSeasonYear(season);
    readDayList(dayWinnersTable(season), matchday, points, players);
}

void TDatenmodul1::ReadDayLosers(int matchday, int &points, TArrayOfInteger &players)
{
    ReadDayLosers(requireSeason(), matchday, points, players);
}

// Mirrors ReadDayWinners on the table of day losers, with the same rules for points and the list.
void TDatenmodul1::ReadDayLosers(const QString &season, int matchday, int &points,
                                 TArrayOfInteger &players)
{
    parseSeasonYear(season);
    readDayList(dayLosersTable(season), matchday, points, players);
}

int TDatenmodul1::ReadPlayerStat(int spielerNr, PlayerStat stat)
{
    return ReadPlayerStat(requireSeason(), spielerNr, stat);
}

// Reads one counter of one player. The column name comes from the fixed table of counters and the
// season is checked, so both can be placed in the query text; the player number is bound.
int TDatenmodul1::ReadPlayerStat(const QString &season, int spielerNr, PlayerStat stat)
{
    parseSeasonYear(season);
    Statement query =
        statement(QStringLiteral("SELECT %1 FROM %2 WHERE (%3 = :parSpielernr)")
                      .arg(q(playerStatColumn(stat)), q(playerStatsTable(season)), q(Spielernr)));
    query.bind("parSpielernr", spielerNr).exec();
    // Stays in place when the player has no row: -1 for Tagessieg, for instance, but 255 for
    // Badwert.
    qint64 value = playerStatEntry(stat).missing;
    while (query.next())
        value = query.intValue(0);
    return checkedNarrow<qint32>(value, "Statistikwert");
}

// The column is a season year, so it goes through the season check before it enters the query
// text. A player without a row reads 0.
int TDatenmodul1::ReadPlayerPlaces(int spielerNr, const QString &column)
{
    parseSeasonYear(column);
    // Asking first gives a clear message, and it keeps a failing statement from ending a
    // surrounding PostgreSQL transaction.
    if (!ColumnExists(StatistikPlatz, column))
        throw Error(Error::Kind::Database,
                    QStringLiteral("Die Tabelle StatistikPlatz hat keine Spalte %1.").arg(column));
    Statement query = statement(QStringLiteral("SELECT %1 FROM %2 WHERE (%3 = :parSpielernr)")
                                    .arg(q(column), q(StatistikPlatz), q(Spielernr)));
    query.bind("parSpielernr", spielerNr).exec();
    qint64 place = 0;
    while (query.next())
        place = query.intValue(0);
    return checkedNarrow<qint32>(place, "Platz");
}

// Adds up a player's points over match days 1 to dayCount of the current season. A count of zero
// or less gives 0 without a query, and one above kMatchdays is refused because there is no such
// column.
int TDatenmodul1::ReadPlayerSeasonRow(int spielerNr, int dayCount)
{
    if (dayCount <= 0)
        return 0;
    if (dayCount > kMatchdays)
        throw Error(
            Error::Kind::Database,
            QStringLiteral("Die Saisontabelle hat keine Spalte %1.").arg(matchdayColumn(dayCount)));
    QStringList columns;
    for (int day = 1; day <= dayCount; ++day)
        columns << q(matchdayColumn(day));
    Statement query =
        statement(QStringLiteral("SELECT %1 FROM %2 WHERE (%3 = :parSpielernr)")
                      .arg(columns.join(QLatin1String(", ")), q(requireSeason()), q(Spielernr)));
    query.bind("parSpielernr", spielerNr).exec();
    qint64 sum = 0;
    while (query.next()) {
        for (int day = 0; day < dayCount; ++day) {
            // The sum is kept in 64 bits and checked after each addition, so a total too large for
            // 32 bits raises an error instead of wrapping. This check is also what makes the plain
            // cast at the end lossless.
            sum += query.intValue(day);
            checkedNarrow<qint32>(sum, "Punktesumme");
        }
    }
    return static_cast<int>(sum);
}

// Returns the total stored for the current season, or 0 for a player without a row. It adds
// nothing up, so it reflects the points as of the last StorePointsAfterSeason; ReadPlayerSeasonRow
// sums the match days themselves.
int TDatenmodul1::ReadPlayerTotals(int spielerNr)
{
    const QString &season = requireSeason();
    if (!ColumnExists(StatistikPunkte, season))
        throw Error(Error::Kind::Database,
                    QStringLiteral("Die Tabelle StatistikPunkte hat keine Spalte %1.").arg(season));
    Statement query = statement(QStringLiteral("SELECT %1 FROM %2 WHERE (%3 = :parSpielernr)")
                                    .arg(q(season), q(StatistikPunkte), q(Spielernr)));
    query.bind("parSpielernr", spielerNr).exec();
    qint64 total = 0;
    while (query.next())
        total = query.intValue(0);
    return checkedNarrow<qint32>(total, "Punkte");
}

// --- Writers ---

void TDatenmodul1::CreateSeasonTable(const QString &name)
{
    parseSeasonYear(name);
    // The old table is dropped with all its rows, so this starts the season afresh. Both
    // statements share a transaction, so the old table survives if the new one cannot be created.
    Transaction transaction(*this);
    statement(m_dialect.dropTableIfExists(name)).exec();
    statement(createSeasonTable(m_dialect, name)).exec();
    transaction.commit();
}

// Writes one player's match day points to the given season's table. Match days after dayCount are
// left out of the statement. A dayCount of 0 adds a row with the player number alone.
void TDatenmodul1::InsertSeasonRow(int spielerNr, const TArrayOfInteger &points,
                                   const QString &table, int dayCount)
{
    parseSeasonYear(table);
    if (dayCount > kMatchdays)
        throw Error::range(QStringLiteral("Spieltag %1 (höchstens %2)")
                               .arg(QString::number(dayCount), QString::number(kMatchdays)));
    QStringList columns{q(Spielernr)};
    QStringList values{QStringLiteral(":parspielernr")};
    for (int day = 1; day <= dayCount; ++day) {
        columns << q(matchdayColumn(day));
        // The day is padded to two digits, so day 1 becomes :parspieltag01 and no placeholder is
        // the beginning of another, as an unpadded 1 would be of 10.
        values << QStringLiteral(":parspieltag%1").arg(day, 2, 10, QLatin1Char('0'));
    }
    Statement insert = statement(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(q(table), columns.join(QLatin1String(", ")), values.join(QLatin1String(", "))));
    insert.bind("parspielernr", spielerNr);
    // Entry 0 of values is the player's placeholder, so day d sits at index d, while points counts
    // from 0 and needs day - 1. The leading colon is cut off because bind takes the bare name.
    for (int day = 1; day <= dayCount; ++day)
        insert.bind(values[day].mid(1), checkedAt(points, day - 1, "Punkteliste"));
    insert.exec();
}

// Turns each day's list into one row per player. The first 0 ends a list: match day 7 with players
// 4, 9, 0 and 12 points gives (7, 4, 12) and (7, 9, 12). The order of the three values must match
// dayListColumns().
IntegerRows TDatenmodul1::dayListRows(const std::vector<DayListEntry> &days)
{
    IntegerRows rows(3);
    for (const DayListEntry &day : days) {
        for (qint32 player : day.players) {
            if (player == 0)
                break;
            rows.add({day.matchday, player, day.points});
        }
    }
    return rows;
}

// Adds to what is there without replacing it; ReplaceSeasonStatistics is the way to exchange a
// season's lists.
void TDatenmodul1::addDayList(const QString &table, const std::vector<DayListEntry> &days)
{
    insertRows(table, dayListColumns(), dayListRows(days));
}

void TDatenmodul1::AddDayWinner(int matchday, const TArrayOfInteger &players, int points)
{
    AddDayWinners({{matchday, players, points}});
}

void TDatenmodul1::AddDayLoser(int matchday, const TArrayOfInteger &players, int points)
{
    AddDayLosers({{matchday, players, points}});
}

void TDatenmodul1::AddDayWinners(const std::vector<DayListEntry> &days)
{
    addDayList(dayWinnersTable(requireSeason()), days);
}

void TDatenmodul1::AddDayLosers(const std::vector<DayListEntry> &days)
{
    addDayList(dayLosersTable(requireSeason()), days);
}

// Returns the current season's players sorted and without repeats. playerStatRows searches the
// result with a binary search, which needs the sorting. A number that does not fit 16 bits raises
// an error.
std::vector<qint64> TDatenmodul1::seasonPlayers()
{
    std::vector<qint64> players;
    Statement query =
        statement(QStringLiteral("SELECT %1 FROM %2").arg(q(Spielernr), q(requireSeason())));
    query.exec();
    while (query.next())
        players.push_back(checkedNarrow<qint16>(query.intValue(0), "Spielernr"));
    std::sort(players.begin(), players.end());
    players.erase(std::unique(players.begin(), players.end()), players.end());
    return players;
}

// Creates the players' rows in the statistic table. UpdatePlayerStandingCounts and
// UpdatePlayerRecords only change existing rows, so this has to run before them on an empty table.
void TDatenmodul1::AddPlayerDayCounts(const TArrayOfSmallint &wins, const TArrayOfSmallint &losses)
{
    WritePlayerStats({{PlayerStat::Tagessieg, &wins}, {PlayerStat::Tagesletzter, &losses}}, true);
}

// Builds one row per season player from lists that are indexed by Spielernr, and sets columns to
// match the rows' order. The lists must not be empty, since the first one is read without a test;
// both callers check that.
IntegerRows TDatenmodul1::playerStatRows(const PlayerStatLists &lists, QStringList &columns)
{
    // The season players' values, range-checked before anything is written.
    const std::vector<qint64> players = seasonPlayers();
    columns = QStringList{Spielernr};
    for (const auto &[stat, list] : lists)
        columns << playerStatColumn(stat);
    IntegerRows rows(static_cast<int>(lists.size()) + 1);
    std::vector<qint64> row(lists.size() + 1);
    // The length of the first list sets the range of player numbers. Slot 0 is passed over because
    // i is the Spielernr itself, and the other lists need to be at least as long as the first.
    const TArrayOfSmallint &first = *lists.front().second;
    for (std::size_t i = 1; i < first.size(); ++i) {
        // The lists may have slots for numbers that did not play this season; those get no row.
        if (!std::binary_search(players.begin(), players.end(), static_cast<qint64>(i)))
            continue;
        row[0] = static_cast<qint64>(i);
        for (std::size_t c = 0; c < lists.size(); ++c)
            row[c + 1] = checkedAt(*lists[c].second, static_cast<qsizetype>(i), "Spielerliste");
        rows.add(row);
    }
    return rows;
}

// Writes the given counters for the current season's players. With newRows the rows are inserted;
// otherwise just the named columns change and the other counters keep their values. All values are
// gathered and checked before the first write.
void TDatenmodul1::WritePlayerStats(const PlayerStatLists &lists, bool newRows)
{
    if (lists.empty())
        return;
    QStringList columns;
    const IntegerRows rows = playerStatRows(lists, columns);
    const QString table = playerStatsTable(requireSeason());
    if (newRows)
        insertRows(table, columns, rows);
    else
        updateRows(table, columns, rows); // no row, no update
}

// Changes four counters in rows that AddPlayerDayCounts has made; a season player without a row is
// passed over in silence.
void TDatenmodul1::UpdatePlayerStandingCounts(const TArrayOfSmallint &leading,
                                              const TArrayOfSmallint &last,
                                              const TArrayOfSmallint &paying,
                                              const TArrayOfSmallint &repdigits)
{
    WritePlayerStats({{PlayerStat::Gesamtfuehrend, &leading},
                      {PlayerStat::Gesamtletzter, &last},
                      {PlayerStat::Zahlender, &paying},
                      {PlayerStat::Schnapszahl, &repdigits}},
                     false);
}

// Works like UpdatePlayerStandingCounts, on the columns Bestwert, Badwert and Platz.
void TDatenmodul1::UpdatePlayerRecords(const TArrayOfSmallint &best, const TArrayOfSmallint &worst,
                                       const TArrayOfSmallint &place)
{
    WritePlayerStats(
        {{PlayerStat::Bestwert, &best}, {PlayerStat::Badwert, &worst}, {PlayerStat::Platz, &place}},
        false);
}

// Adds the column unless the table has it. Known columns are remembered per table, so repeated
// calls for the same column need no query. The memory must be cleared when tables are dropped, as
// ClearLeague does.
void TDatenmodul1::ensureColumn(const QString &table, const QString &column, const QString &type)
{
    if (m_knownColumns.contains({table, column}))
        return;
    // The table's columns are read once per transaction, not once per season: a run of every
    // season adds a column to it for each.
    if (m_listedTables.insert(table).second) {
        Statement columns = statement(m_dialect.listColumnsQuery());
        columns.bind("name", table).exec();
        while (columns.next())
            m_knownColumns.insert({table, columns.textValue(0)});
        if (m_knownColumns.contains({table, column}))
            return;
    }
    statement(m_dialect.addColumn(table, column, type)).exec();
    // Remembered only after the statement succeeded, so a failed attempt is not taken for an
    // existing column.
    m_knownColumns.insert({table, column});
}

// Common path of the place and points writers: make sure the column exists, index the table,
// compare, then write the differences to the current season's column. The order matters, because
// compareRows selects the season column and would fail without it.
void TDatenmodul1::storeSeasonColumn(const QString &table, const QString &type,
                                     const std::vector<std::pair<qint64, qint64>> &values)
{
    const QString &season = requireSeason();
    // A season without players adds no column; its readers take the missing column as 0.
    if (values.empty())
        return;
    Transaction transaction(*this);
    ensureColumn(table, season, type);
    if (m_indexedTables.insert(table).second)
        statement(createSpielernrIndex(m_dialect, table)).exec();
    // The index is wanted before this point because the row-by-row update looks up each player by
    // Spielernr.
    IntegerRows rows(2);
    for (const auto &[nr, value] : values)
        rows.add({nr, value});
    // A player's rows get the value; a player without a row gets one. A recalculation finds
    // most values stored already and writes only what changed.
    IntegerRows changed(2);
    // With 4:10 and 9:20 stored and 4:10, 9:25 and 12:7 given, changed receives player 9, missing
    // receives player 12, and player 4 is not written at all.
    const IntegerRows missing = compareRows(table, {Spielernr, season}, rows, changed);
    updateRows(table, {Spielernr, season}, changed);
    insertRows(table, {Spielernr, season}, missing);
    transaction.commit();
}

void TDatenmodul1::StorePlaceAfterSeason(const TArrayOfSmallint &places)
{
    StorePlaceAfterSeason(places, PlayerNumbers());
}

// Takes the places indexed by Spielernr and stores those of the given players. The player list is
// taken by value because it is sorted here, and the caller's own order should stay as it is.
void TDatenmodul1::StorePlaceAfterSeason(const TArrayOfSmallint &places,
                                         std::vector<qint64> players)
{
    std::sort(players.begin(), players.end());
    std::vector<std::pair<qint64, qint64>> values;
    for (const qint64 nr : players) {
        // Slot 0 belongs to no player, and numbers beyond the list have no place to store. A list
        // of 10 entries therefore covers players 1 to 9, and others are skipped without an error.
        if (nr < 1 || nr >= static_cast<qint64>(places.size()))
            continue;
        // The place column holds a byte.
        values.emplace_back(nr,
                            checkedNarrow<quint8>(places[static_cast<std::size_t>(nr)], "Platz"));
    }
    storeSeasonColumn(StatistikPlatz, m_dialect.smallType(), values);
}

// Sums the points of the current season's table per player and stores the totals. Several rows of
// one player are added together.
void TDatenmodul1::StorePointsAfterSeason()
{
    std::map<qint64, qint64> totals;
    for (const SeasonTableRow &row : ReadSeasonTable()) {
        // Rows without a positive player number belong to nobody and must not create a total.
        if (row.spielerNr <= 0)
            continue;
        // Looking the player up creates an entry of 0, so a player without any points is still
        // stored, with a total of 0.
        qint64 &total = totals[row.spielerNr];
        for (qint64 points : row.points) {
            // As in ReadPlayerSeasonRow, the check follows each addition, so an oversized total
            // stops the run before anything is written.
            total += points;
            checkedNarrow<qint32>(total, "Punktesumme");
        }
    }
    storeSeasonColumn(StatistikPunkte, m_dialect.integerType(), {totals.begin(), totals.end()});
}

// Writes some columns of a season's single row and leaves the others alone. This lets
// StoreLastMatchday and StoreCalculationDate share a row of letzteBerechnung without wiping each
// other's value. At least one value is needed, or the UPDATE would have nothing to set.
void TDatenmodul1::storeSeasonRow(const QString &table, const QString &season,
                                  const std::vector<std::pair<QString, QVariant>> &values)
{
    QStringList assignments;
    QStringList columns{q(saison)};
    QStringList placeholders{QStringLiteral(":parsaison")};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const QString placeholder = QStringLiteral(":par%1").arg(i);
        assignments << QStringLiteral("%1 = %2").arg(q(values[i].first), placeholder);
        columns << q(values[i].first);
        placeholders << placeholder;
    }
    // Both statements use the same placeholder names but in a different order, with the season
    // last in the UPDATE and first in the INSERT. Binding by name lets one function serve both.
    const auto bindAll = [&](const StatementUse &write) {
        write->bind("parsaison", season);
        for (std::size_t i = 0; i < values.size(); ++i)
            write->bind(QStringLiteral("par%1").arg(i), values[i].second);
        write->exec();
    };
    Transaction transaction(*this);
    // The season's rows get the values; a season without a row gets one.
    const StatementUse update =
        kept(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :parsaison")
                 .arg(q(table), assignments.join(QLatin1String(", ")), q(saison)));
    bindAll(update);
    // The count covers rows that matched, even if their values were the same already, so 0 means
    // that the season has no row yet.
    if (update->rowsAffected() == 0) {
        const StatementUse insert = kept(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                             .arg(q(table), columns.join(QLatin1String(", ")),
                                                  placeholders.join(QLatin1String(", "))));
        bindAll(insert);
    }
    transaction.commit();
}

void TDatenmodul1::StoreLastMatchday(const QString &season, int matchday)
{
    parseSeasonYear(season);
    storeSeasonRow(letzteBerechnung, season, {{Spieltag, matchday}});
}

// Stores the leading points after any match day. Before the last one the Spielernr column is not
// mentioned, so a number already stored in the season's row stays as it is.
void TDatenmodul1::StoreSeasonWinner(int points, int matchday, int spielerNr)
{
    // The winner is named only once the last match day is in.
    if (matchday == kMatchdays)
        storeSeasonRow(Sieger, requireSeason(), {{punkte, points}, {Spielernr, spielerNr}});
    else
        storeSeasonRow(Sieger, requireSeason(), {{punkte, points}});
}

// Leaves the current season with empty statistic tables, whatever was in them or whether they
// existed. The calculation date is stored in the same transaction, so the emptied tables and the
// new date appear together.
void TDatenmodul1::ResetStatisticTables()
{
    const QString &season = requireSeason();
    Transaction transaction(*this);
    execAll({m_dialect.dropTableIfExists(dayWinnersTable(season)),
             createDayListTable(m_dialect, dayWinnersTable(season)),
             m_dialect.dropTableIfExists(dayLosersTable(season)),
             createDayListTable(m_dialect, dayLosersTable(season)),
             m_dialect.dropTableIfExists(playerStatsTable(season)),
             createPlayerStatsTable(m_dialect, season)});

    StoreCalculationDate();
    transaction.commit();
}

// Stores today's local date as text such as 2024-03-09. The match day in the same row is kept.
void TDatenmodul1::StoreCalculationDate()
{
    storeSeasonRow(letzteBerechnung, requireSeason(),
                   {{Datum, QDate::currentDate().toString(Qt::ISODate)}});
}

// Brings the current season's three statistic tables to the given content and rewrites only those
// that differ. All rows are built and checked first, so a value out of range is found before a
// table is dropped.
void TDatenmodul1::ReplaceSeasonStatistics(const std::vector<DayListEntry> &winners,
                                           const std::vector<DayListEntry> &losers,
                                           const PlayerStatLists &lists)
{
    const QString &season = requireSeason();
    QStringList statColumns{Spielernr};
    // Without lists this stays a set of no rows with Spielernr as its one column. That does not
    // cover all columns of the statistic table, so holdIntegerTables reports it as not held and
    // the table is made anew, empty.
    IntegerRows stats(1);
    if (!lists.empty())
        stats = playerStatRows(lists, statColumns);
    const IntegerRows winnerRows = dayListRows(winners);
    const IntegerRows loserRows = dayListRows(losers);
    Transaction transaction(*this);
    // The tables take pointers to the rows built above, so those have to live until this call
    // returns.
    replaceIntegerTables({
        {dayWinnersTable(season), dayListColumns(), false, dayListColumns(), &winnerRows},
        {dayLosersTable(season), dayListColumns(), false, dayListColumns(), &loserRows},
        {playerStatsTable(season), playerStatsColumns(), true, statColumns, &stats},
    });
    transaction.commit();
}

// Leaves tables that already hold the wanted rows untouched and drops, creates and fills the rest.
// It opens no transaction for the whole; the caller holds one, so that no one sees the dropped or
// half-filled tables.
void TDatenmodul1::replaceIntegerTables(const std::vector<IntegerTable> &tables)
{
    const std::vector<bool> held = holdIntegerTables(tables);
    QStringList remake;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (!held[i])
            remake << m_dialect.dropTableIfExists(tables[i].table)
                   << createIntegerTable(m_dialect, tables[i].table, tables[i].columns,
                                         tables[i].firstIsKey);
    }
    if (remake.isEmpty())
        return;
    // All tables to be remade are dropped and created in one go before the first row goes in, so
    // the inserts find the new definitions.
    execAll(remake);
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (!held[i])
            insertRows(tables[i].table, tables[i].rowColumns, *tables[i].rows);
    }
}

// Tells for each table whether it already has the wanted columns and rows. It works in two steps:
// definitions for all tables, then contents for those whose definition fits. Any doubt is answered
// with false, which costs a rewrite but cannot keep wrong content.
std::vector<bool> TDatenmodul1::holdIntegerTables(const std::vector<IntegerTable> &tables)
{
    // The definitions first: a statement on a table that is not there would end a PostgreSQL
    // transaction.
    std::map<QString, std::vector<std::tuple<QString, QString, bool>>> defined;
    {
        QStringList names;
        for (std::size_t i = 0; i < tables.size(); ++i)
            names << QStringLiteral(":t%1").arg(i);
        const StatementUse query =
            kept(m_dialect.tableColumnsQuery(names.join(QLatin1String(", "))));
        for (std::size_t i = 0; i < tables.size(); ++i)
            query->bindAt(static_cast<int>(i), tables[i].table);
        query->exec();
        // Collects name, type and key flag of the columns, grouped by table. The comparison below
        // is by position, so it depends on the query returning the columns in the table's own
        // order.
        while (query->next())
            defined[query->textValue(0)].emplace_back(query->textValue(1), query->textValue(2),
                                                      query->intValue(3) != 0);
    }
    // Everything starts as not held, so each early return below leads to a rewrite.
    std::vector<bool> held(tables.size(), false);
    QStringList contents;
    std::vector<std::size_t> compared;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const IntegerTable &t = tables[i];
        std::vector<std::tuple<QString, QString, bool>> wanted;
        // The list is still empty only while the first column is added, so the key flag can be
        // true for that column alone.
        for (const QString &column : t.columns)
            wanted.emplace_back(column, QStringLiteral("INTEGER"), t.firstIsKey && wanted.empty());
        // Rows that leave a column out would leave it empty in a new table.
        if (defined[t.table] != wanted || t.rowColumns.size() != t.columns.size() ||
            !std::is_permutation(t.rowColumns.begin(), t.rowColumns.end(), t.columns.begin()))
            continue;
        QStringList columns;
        for (const QString &column : t.rowColumns)
            columns << q(column);
        // One subquery per table makes the contents arrive as a single row with one text per
        // table, in a single statement. The columns are selected in the order of the given rows,
        // not of the table, so the texts can be compared directly.
        contents
            << QStringLiteral("(SELECT %1 FROM %2)").arg(m_dialect.rowsAsText(columns), q(t.table));
        compared.push_back(i);
    }
    // With no table left to compare, the query below would have an empty select list.
    if (compared.empty())
        return held;
    Statement query = statement(QStringLiteral("SELECT ") + contents.join(QLatin1String(", ")));
    query.exec();
    if (!query.next())
        return held;
    for (std::size_t k = 0; k < compared.size(); ++k) {
        const IntegerRows &rows = *tables[compared[k]].rows;
        // Writes the wanted rows in the form the database text has, with commas between values and
        // semicolons between rows: (7, 4, 12) and (7, 9, 12) become "7,4,12;7,9,12". The
        // separators must stay in step with rowsAsText. Row order counts too, so the same rows in
        // another order lead to a rewrite.
        QString expected;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            if (r > 0)
                expected += QLatin1Char(';');
            const std::span<const qint64> row = rows.row(r);
            for (std::size_t c = 0; c < row.size(); ++c) {
                if (c > 0)
                    expected += QLatin1Char(',');
                expected += QString::number(row[c]);
            }
        }
        // Result column k belongs to the k-th compared table, whose place among all tables is
        // compared[k]; the two differ as soon as a table was skipped above.
        held[compared[k]] = query.textValue(static_cast<int>(k)) == expected;
    }
    return held;
}

} // namespace orbisk
