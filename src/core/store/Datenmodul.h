#pragma once

#include "Types.h"
#include "store/BusyWait.h"
#include "store/SqlDialect.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace orbisk {

class IntegerRows;
class Statement;
class StatementUse;

// The counters of a season's Siege_Letzter table, one per column.
enum class PlayerStat {
    Tagessieg,
    Tagesletzter,
    Gesamtfuehrend,
    Gesamtletzter,
    Zahlender,
    Schnapszahl,
    Bestwert,
    Badwert,
    Platz,
};
inline constexpr int kPlayerStatCount = 9;
QString playerStatColumn(PlayerStat stat);

// One player's row of a season's Siege_Letzter table, each value by PlayerStat; nullopt where
// the player has no row or the row holds no value.
using PlayerStatRow = std::array<std::optional<qint64>, kPlayerStatCount>;

// A player's name as the import reads it: the text before the first blank is the first name,
// the text after it the surname.
struct PlayerName {
    QString first;
    QString surname;
    bool operator<(const PlayerName &other) const
    {
        return first != other.first ? first < other.first : surname < other.surname;
    }
};
PlayerName SplitPlayerName(const QString &name);

// One row of a season table as stored; match days without a value hold 0.
struct SeasonTableRow {
    qint64 lftNr = 0;
    qint64 spielerNr = 0;
    std::array<qint64, kMatchdays> points{};
};

// One row of a season's Siege_Letzter table: every counter, indexed by PlayerStat; an empty
// cell reads 0.
struct SiegeLetzterRow {
    qint64 spielerNr = 0;
    std::array<qint64, static_cast<std::size_t>(PlayerStat::Platz) + 1> values{};
    qint64 value(PlayerStat stat) const { return values[static_cast<std::size_t>(stat)]; }
};

// A player's display name as the league writes it everywhere: "Vorname Name".
QString PlayerDisplayNameOf(const QString &first, const QString &surname);

// The highest of these SpielerNr (0 for none): the last index of a per-player list.
int HighestPlayerNumberOf(const std::vector<qint64> &numbers);

// A player as the "Spieler" menu lists him: his number and display name.
struct PlayerListEntry {
    int spielerNr = 0;
    QString name;
};

// One match day's rows of a season's Tagessieger or Tagesletzter table: the players up to the
// first 0, each with the day's points.
struct DayListEntry {
    int matchday = 0;
    TArrayOfInteger players;
    int points = 0;
};

// StatistikPunkte as stored: its season columns and each player's value in them.
struct StoredSeasonPoints {
    std::vector<int> years;                        // the season columns
    std::unordered_map<qint64, std::size_t> rowOf; // Spielernr → his row (of two, the last)
    std::vector<qint64> values;                    // row by row, a value per season column

    // The column of a season; -1 when StatistikPunkte has none.
    int column(int year) const;
    // A player's value in a column; an empty cell, or a player without a row, reads 0.
    qint64 value(int column, qint64 spielerNr) const;
};

// The data module: the league database's connection and every statement on it. Nothing else
// in the program builds SQL. Season names enter statements only after validation as a year;
// values only through bound placeholders, except the integers of rows written together, which
// IntegerRows formats itself.
class TDatenmodul1 {
public:
    enum class OpenMode { MustExist, Create };

    // `database` is a SQLite file path or a postgresql:// URL. On SQLite, statements wait as
    // `wait` says while another program holds the file's lock; when it does not let go, they
    // fail with Error (Busy), never calling the database unreadable.
    static std::unique_ptr<TDatenmodul1>
    open(const QString &database, OpenMode mode = OpenMode::MustExist, BusyWait wait = {});
    explicit TDatenmodul1(const QString &connectionName);
    ~TDatenmodul1();
    TDatenmodul1(const TDatenmodul1 &) = delete;
    TDatenmodul1 &operator=(const TDatenmodul1 &) = delete;

    QSqlDatabase database() const;
    const SqlDialect &dialect() const { return m_dialect; }

    // The season every season read and per-season writer uses. Only a season year is accepted.
    const QString &CurrentSeasonTable() const { return m_currentSeasonTable; }
    void setCurrentSeasonTable(const QString &season);

    // Creates the fixed tables of a new league database (one transaction).
    void CreateFixedTables();

    // --- Players and season tables ---
    int SeasonRowCount();
    int SeasonRowCount(const QString &season);
    int HighestPlayerNumber();
    // Every SpielerNr in Spieler, in no particular order.
    std::vector<qint64> PlayerNumbers();
    qint16 RowPlayerNumber(int lftNr);
    int FindOrAddPlayer(const QString &name);
    // Every player's number by name in one query, as FindOrAddPlayer finds him (of two players
    // of one name the last read wins); the map's size is the number of distinct names.
    std::map<PlayerName, int> PlayerNumbersByName();
    int PlayerRowCount();
    QString PlayerDisplayName(int spielerNr);
    void ListPlayersByName(QStringList &list);
    int AddPlayer(const QString &name);
    void ReadDayPoints(int lftNr, TArrayOfSmallint &row);
    void ReadRunningTotals(int lftNr, TArrayOfInteger &row);
    void ListTables(QStringList &list);
    // The season's letzteBerechnung row (of several, the last): its date as the window shows
    // it ("---" without a row) and its Spieltag (0 without one). `calculated` once a
    // calculation has stored its date there: the Spieltag is then also the last match day the
    // statistics cover, as a run covers the match days the import stored.
    struct LastCalculation {
        QString date = QStringLiteral("---");
        qint64 matchday = 0;
        bool calculated = false;
    };
    LastCalculation ReadLastCalculation(const QString &season);
    QString ReadLastCalculationDate();
    int ReadLastMatchday();
    // The season's last calculated match day (letzteBerechnung); 0 when none is stored.
    int ReadLastMatchday(const QString &season);

    // The whole current season table in one query, ordered by lftNr.
    std::vector<SeasonTableRow> ReadSeasonTable();
    // Every player's display name by SpielerNr in one query (index 0 unused).
    std::vector<QString> PlayerDisplayNames();
    // Whether a table / a column of a table exists.
    bool TableExists(const QString &table);
    bool ColumnExists(const QString &table, const QString &column);
    // The seasons that have a season table, ascending.
    std::vector<int> SeasonYears();

    // --- Statistics reads ---
    int ReadSeasonWinner(const QString &season, int &points);
    int ReadWeltherrschaft(const QString &season);
    void ReadDayWinners(int matchday, int &points, TArrayOfInteger &players);
    void ReadDayLosers(int matchday, int &points, TArrayOfInteger &players);
    int ReadPlayerStat(int spielerNr, PlayerStat stat);
    // The same of the season named `season` (a year).
    void ReadDayWinners(const QString &season, int matchday, int &points, TArrayOfInteger &players);
    void ReadDayLosers(const QString &season, int matchday, int &points, TArrayOfInteger &players);
    int ReadPlayerStat(const QString &season, int spielerNr, PlayerStat stat);
    int ReadPlayerPlaces(int spielerNr, const QString &column);
    int ReadPlayerSeasonRow(int spielerNr, int dayCount);
    int ReadPlayerTotals(int spielerNr);

    // --- Player page and honours (DatenmodulHonours.cpp); the season is an argument ---
    // The player's row of the season's Siege_Letzter table, which must exist.
    PlayerStatRow ReadPlayerStatRow(int spielerNr, const QString &season);
    // The player's value in every season column of StatistikPunkte or StatistikPlatz, by year.
    // A column without his row or value reads 0; a season without a column is not listed.
    std::map<int, qint64> ReadPlayerSeasonColumns(const QString &table, int spielerNr);
    // Makes the player the season's Weltherrschaft holder, in place of any other.
    void StoreWeltherrschaft(const QString &season, int spielerNr);
    // Removes the season's Weltherrschaft holder.
    void ClearWeltherrschaft(const QString &season);

    // --- Statistics writers ---
    void CreateSeasonTable(const QString &name);
    void InsertSeasonRow(int spielerNr, const TArrayOfInteger &points, const QString &table,
                         int dayCount);
    void AddDayWinner(int matchday, const TArrayOfInteger &players, int points);
    void AddDayLoser(int matchday, const TArrayOfInteger &players, int points);
    // AddDayWinner / AddDayLoser for every match day of a run, in one statement.
    void AddDayWinners(const std::vector<DayListEntry> &days);
    void AddDayLosers(const std::vector<DayListEntry> &days);
    // The season players' counters, one list per PlayerStat indexed by SpielerNr, as new
    // Siege_Letzter rows (`newRows`) or into the rows that exist, in one write.
    using PlayerStatLists = std::vector<std::pair<PlayerStat, const TArrayOfSmallint *>>;
    void WritePlayerStats(const PlayerStatLists &lists, bool newRows);
    void AddPlayerDayCounts(const TArrayOfSmallint &wins, const TArrayOfSmallint &losses);
    void UpdatePlayerStandingCounts(const TArrayOfSmallint &leading, const TArrayOfSmallint &last,
                                    const TArrayOfSmallint &paying,
                                    const TArrayOfSmallint &repdigits);
    void UpdatePlayerRecords(const TArrayOfSmallint &best, const TArrayOfSmallint &worst,
                             const TArrayOfSmallint &place);
    void StorePlaceAfterSeason(const TArrayOfSmallint &places);
    // As above, for the players of Spieler with these numbers, read by the caller once for a
    // run of every season.
    void StorePlaceAfterSeason(const TArrayOfSmallint &places, std::vector<qint64> players);
    void StorePointsAfterSeason();
    void StoreLastMatchday(const QString &season, int matchday);
    void StoreSeasonWinner(int points, int matchday, int spielerNr);
    void ResetStatisticTables();
    // The date of the current season's calculation in letzteBerechnung, as
    // ResetStatisticTables() stores it.
    void StoreCalculationDate();
    // A whole run's result in the current season's Tagessieger, Tagesletzter and
    // Siege_Letzter tables: each ends up as ResetStatisticTables() and the writers above would
    // leave it, but a table that already holds exactly its rows, as created here, is left
    // alone. A recalculation of an unchanged season then changes no schema and writes no row.
    void ReplaceSeasonStatistics(const std::vector<DayListEntry> &winners,
                                 const std::vector<DayListEntry> &losers,
                                 const PlayerStatLists &lists);

    // --- Calculation run (DatenmodulCalc.cpp) ---
    // For each of these seasons, the Spielernr of its table's rows 1 … lastLftNr (in no
    // particular order); a row without one is left out.
    std::vector<std::vector<qint64>> ReadRowPlayerNumbers(const std::vector<int> &years,
                                                          qint64 lastLftNr);
    // StatistikPunkte in one query.
    StoredSeasonPoints ReadAllPlayerTotals();
    // As StorePointsAfterSeason(), with the season totals (SpielerNr, points) summed by the
    // caller from the season already in memory, so the season table is not read again.
    void StorePointsAfterSeason(const std::vector<std::pair<qint64, qint64>> &totals);

    // --- All-time reads (DatenmodulAllTime.cpp); each names its season, none needs
    // CurrentSeasonTable ---
    // The whole table of the season named `season` (a year), ordered by lftNr.
    std::vector<SeasonTableRow> ReadSeasonTable(const QString &season);
    // Every player with his number, ordered as ListPlayersByName.
    std::vector<PlayerListEntry> ListPlayersWithNumbers();
    // StatistikPunkte or StatistikPlatz (`table`) in one query: per season column (by year),
    // each Spielernr's value. A season without a column has no entry; an empty cell reads 0; of
    // two rows of one player the last wins.
    std::map<int, std::map<qint64, qint64>> ReadSeasonColumns(const QString &table);
    // The season's Siege_Letzter table whole, in stored order.
    std::vector<SiegeLetzterRow> ReadPlayerStatsTable(const QString &season);
    // The last match day of every season with a letzteBerechnung row (an empty cell reads 0).
    std::map<int, int> ReadLastMatchdays();

    // --- Moving a league in (DatenmodulMigrate.cpp); inside the caller's transaction ---
    // Whether the league holds players or seasons.
    bool HoldsLeague();
    // Drops the league's tables (the fixed ones and every table whose name begins with a season
    // year) and creates the fixed tables anew, empty. Other tables stay.
    void ClearLeague();
    // The season's table and those of its statistic tables that are named, empty.
    void CreateSeasonTables(const QString &season, bool dayWinners, bool dayLosers,
                            bool playerStats);
    // A season column of StatistikPlatz (a place) or StatistikPunkte (points).
    void AddSeasonColumn(const QString &table, const QString &season);
    // Writes rows into a table of the league's layout: `values` row by row, one per column, each
    // an integer, a text or empty (null).
    void CopyRows(const QString &table, const QStringList &columns,
                  const std::vector<QVariant> &values);
    // After keys were written as they were (SpielerNr, lftNr): the next key each table gives is
    // one past its highest.
    void RestartKeys(const std::vector<int> &seasons);

    // Runs the guarded work in one transaction. Nested guards join the outer one; only the
    // outermost commits, and a guard destroyed without commit() rolls everything back.
    class Transaction {
    public:
        explicit Transaction(TDatenmodul1 &store);
        ~Transaction();
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;
        void commit();

    private:
        TDatenmodul1 &m_store;
        bool m_outermost;
        bool m_done = false;
    };

private:
    Statement statement(const QString &sql) const;
    // A statement on the fixed tables that a calculation runs again for every season, prepared
    // once per connection: on PostgreSQL each preparation costs two more trips to the server.
    StatementUse kept(const QString &sql);
    // Runs statements without values: one by one on SQLite, in one trip on PostgreSQL.
    void execAll(const QStringList &statements);
    // The number of rows in `table`, range-checked as `what`.
    int countRows(const QString &table, const char *what);
    // The current season's row by lftNr (placeholder :parlftnr), every column.
    Statement seasonRowQuery();
    const QString &requireSeason() const;
    QString q(const QString &identifier) const { return m_dialect.quote(identifier); }
    std::vector<qint64> seasonPlayers();
    void readDayList(const QString &table, int matchday, int &points, TArrayOfInteger &players);
    void addDayList(const QString &table, const std::vector<DayListEntry> &days);
    static IntegerRows dayListRows(const std::vector<DayListEntry> &days);
    // The season players' rows of Siege_Letzter: Spielernr, then a value per list.
    IntegerRows playerStatRows(const PlayerStatLists &lists, QStringList &columns);
    // A table of INTEGER `columns` (createIntegerTable) that is to hold `rows`, their values in
    // the order `rowColumns` names them.
    struct IntegerTable {
        QString table;
        QStringList columns;
        bool firstIsKey;
        QStringList rowColumns;
        const IntegerRows *rows;
    };
    // Makes each table so, unless it is already: two statements when all are.
    void replaceIntegerTables(const std::vector<IntegerTable> &tables);
    // Which of the tables exist as defined and hold their rows in stored order.
    std::vector<bool> holdIntegerTables(const std::vector<IntegerTable> &tables);
    // Write rows of integers into `columns` of `table`: as new rows, or the values after the
    // first column into the rows whose first column holds the row's first value. One statement
    // per row on SQLite, where a statement costs little next to its row; one for all rows on
    // PostgreSQL, where each is a trip to the server.
    void insertRows(const QString &table, const QStringList &columns, const IntegerRows &rows);
    void updateRows(const QString &table, const QStringList &columns, const IntegerRows &rows);
    // Compares the rows with what `table` holds in `columns`: returns the rows whose first value
    // no row of the table holds in columns[0], and adds to `changed` those with a row that
    // holds other values than theirs. Rows that are stored as they stand are in neither.
    IntegerRows compareRows(const QString &table, const QStringList &columns,
                            const IntegerRows &rows, IntegerRows &changed);
    void storeSeasonColumn(const QString &table, const QString &type,
                           const std::vector<std::pair<qint64, qint64>> &values);
    // Writes the values into the season's rows of a table with a saison column
    // (letzteBerechnung, Sieger), or into a new row when the season has none.
    void storeSeasonRow(const QString &table, const QString &season,
                        const std::vector<std::pair<QString, QVariant>> &values);
    void ensureColumn(const QString &table, const QString &column, const QString &type);

    QString m_connectionName;
    SqlDialect m_dialect;
    std::unique_ptr<SqliteBusyWait> m_busyWait; // outlives the connection, closed first
    std::unordered_map<QString, std::unique_ptr<Statement>> m_kept;
    // What this connection has seen of the schema, forgotten at a rollback that may undo it:
    // the season columns of StatistikPunkte and StatistikPlatz, and their Spielernr indexes.
    std::set<std::pair<QString, QString>> m_knownColumns;
    std::set<QString> m_indexedTables;
    // The tables whose columns are all in m_knownColumns, for the outermost transaction.
    std::set<QString> m_listedTables;
    QString m_currentSeasonTable;
    int m_transactionDepth = 0;
};

} // namespace orbisk
