// Moving a league in from another database: the tables made empty and written whole.
#include "store/Datenmodul.h"

#include "Error.h"
#include "SeasonYear.h"
#include "store/BusyWait.h"
#include "store/Schema.h"
#include "store/SqliteRows.h"
#include "store/Statement.h"

#include <sqlite3.h>

namespace orbisk {

using namespace schema;

namespace {

// The fixed tables and the tables of a season: only these are written here.
bool isLeagueTable(const QString &table)
{
    // Fixed names are compared without regard to case. For season tables the first four characters
    // decide, so "2004" passes and so does a longer name that begins with 2004.
    for (const QString &fixed :
         {Spieler, StatistikPlatz, StatistikPunkte, Sieger, Weltherrschaft, letzteBerechnung}) {
        if (table.compare(fixed, Qt::CaseInsensitive) == 0)
            return true;
    }
    return isSeasonYear(table.left(4));
}

// Stops CopyRows before it builds a statement for a table outside the league.
void requireLeagueTable(const QString &table)
{
    if (!isLeagueTable(table))
        throw Error(Error::Kind::Database,
                    QStringLiteral("Die Tabelle %1 gehört nicht zur Liga.").arg(table));
}

// One INSERT run row by row on SQLite's own interface: a league of a hundred seasons is half a
// million values, and Qt's binding costs more per value than the write itself.
class SqliteInsert {
public:
    // Prepares the statement once for all rows. If preparing fails, the constructor throws and the
    // destructor does not run; nothing is left over, because SQLite sets the statement to null on
    // an error.
    SqliteInsert(sqlite3 *connection, const QString &sql) : m_connection(connection), m_sql(sql)
    {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(m_connection, text.constData(), static_cast<int>(text.size()),
                               &m_statement, nullptr) != SQLITE_OK)
            fail();
    }
    ~SqliteInsert() { sqlite3_finalize(m_statement); }
    // The object owns its prepared statement. A copy would finalize the same statement a second
    // time.
    SqliteInsert(const SqliteInsert &) = delete;
    SqliteInsert &operator=(const SqliteInsert &) = delete;

    // Parameters count from 1, as SQLite numbers them. Null stays null, a QString goes in as UTF-8
    // text, and everything else is converted to a 64-bit integer.
    void bind(int index, const QVariant &value)
    {
        int result = SQLITE_OK;
        if (value.isNull()) {
            result = sqlite3_bind_null(m_statement, index);
        } else if (value.typeId() == QMetaType::QString) {
            const QByteArray text = value.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy. The byte array is gone at the end
            // of this branch, well before run() executes the statement.
            result = sqlite3_bind_text(m_statement, index, text.constData(),
                                       static_cast<int>(text.size()), SQLITE_TRANSIENT);
        } else {
            result = sqlite3_bind_int64(m_statement, index, value.toLongLong());
        }
        if (result != SQLITE_OK)
            fail();
    }
    // An INSERT without returned rows finishes in one step, so any result but SQLITE_DONE is a
    // failure. The reset makes the statement ready for the next row but keeps the old bindings, so
    // the caller has to bind each parameter again.
    void run()
    {
        if (sqlite3_step(m_statement) != SQLITE_DONE)
            fail();
        sqlite3_reset(m_statement);
    }

private:
    [[noreturn]] void fail() const
    {
        // The low byte of an extended code is the primary one: 517, a busy snapshot, becomes 517 &
        // 255 = 5, which is SQLITE_BUSY. Without the mask such variants would be reported as
        // statement errors and not as a busy database.
        const int code = sqlite3_extended_errcode(m_connection) & 0xff;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            throw busyError();
        throw statementError(QString::fromUtf8(sqlite3_errmsg(m_connection)), m_sql);
    }

    // Borrowed from the Qt database and not closed here; the prepared statement is the part this
    // class releases.
    sqlite3 *m_connection;
    sqlite3_stmt *m_statement = nullptr;
    QString m_sql;
};

} // namespace

// A season table counts as a league even when it is empty. The player table counts only with rows
// in it, since ClearLeague leaves an empty one behind. The existence test stands first, so the
// rows are not counted in a table that is missing.
bool TDatenmodul1::HoldsLeague()
{
    QStringList tables;
    ListTables(tables);
    for (const QString &table : tables) {
        if (isSeasonYear(table))
            return true;
    }
    return tables.contains(Spieler, Qt::CaseInsensitive) && PlayerRowCount() > 0;
}

// Drops the fixed tables and all season tables, then creates the fixed ones again, empty. Tables
// that isLeagueTable does not recognise stay. One transaction covers it all, so a failure midway
// keeps the old league.
void TDatenmodul1::ClearLeague()
{
    Transaction transaction(*this);
    QStringList tables;
    ListTables(tables);
    QStringList drops;
    for (const QString &table : tables) {
        if (isLeagueTable(table))
            drops << QStringLiteral("DROP TABLE ") + q(table);
    }
    // What this connection knew of the dropped tables' columns is gone with them.
    m_knownColumns.clear();
    // A stale entry here would make storeSeasonColumn skip creating the index on the new table,
    // just as a stale column entry would make ensureColumn skip adding a column.
    m_indexedTables.clear();
    m_listedTables.clear();
    // The drops must come first, because the tables created after them carry the same names.
    execAll(drops + createFixedTables(m_dialect));
    transaction.commit();
}

// Creates the season's table and whichever statistic tables the flags ask for. Unlike
// CreateSeasonTable it drops nothing first, so it suits a database where these tables do not exist
// yet, as after ClearLeague.
void TDatenmodul1::CreateSeasonTables(const QString &season, bool dayWinners, bool dayLosers,
                                      bool playerStats)
{
    parseSeasonYear(season);
    QStringList create{createSeasonTable(m_dialect, season)};
    if (dayWinners)
        create << createDayListTable(m_dialect, dayWinnersTable(season));
    if (dayLosers)
        create << createDayListTable(m_dialect, dayLosersTable(season));
    if (playerStats)
        create << createPlayerStatsTable(m_dialect, season);
    Transaction transaction(*this);
    execAll(create);
    transaction.commit();
}

// Adds an empty column named after the season. Places get the small type and points the integer
// type, the same types that the writers of these columns pass to storeSeasonColumn.
void TDatenmodul1::AddSeasonColumn(const QString &table, const QString &season)
{
    parseSeasonYear(season);
    if (table != StatistikPlatz && table != StatistikPunkte)
        throw Error(Error::Kind::Database,
                    QStringLiteral("%1 hat keine Spalten je Saison.").arg(table));
    statement(m_dialect.addColumn(table, season,
                                  table == StatistikPlatz ? m_dialect.smallType()
                                                          : m_dialect.integerType()))
        .exec();
}

// Writes a flat list of values, row after row: 3 columns and 12 values make 4 rows. Without
// columns or values it does nothing. Existing rows are not looked at, and all rows arrive in one
// transaction or none do.
void TDatenmodul1::CopyRows(const QString &table, const QStringList &columns,
                            const std::vector<QVariant> &values)
{
    requireLeagueTable(table);
    const auto width = static_cast<std::size_t>(columns.size());
    if (width == 0 || values.empty())
        return;
    // A list that does not divide evenly, such as 10 values for 3 columns, would shift values into
    // the wrong columns, so it is refused before anything is written.
    if (values.size() % width != 0)
        throw Error::range(QStringLiteral("Werte für %1").arg(table));
    QStringList quoted;
    for (const QString &column : columns)
        quoted << q(column);
    const QString into = QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                             .arg(q(table), quoted.join(QLatin1String(", ")));
    Transaction transaction(*this);
    if (sqlite3 *connection = SqliteRows::connectionOf(database())) {
        QStringList marks;
        for (std::size_t c = 0; c < width; ++c)
            marks << QStringLiteral("?");
        // The insert lives in this branch only, so its statement is finalized before the
        // transaction is committed.
        SqliteInsert insert(connection, into + QLatin1Char('(') + marks.join(QLatin1String(", ")) +
                                            QLatin1Char(')'));
        for (std::size_t at = 0; at < values.size(); at += width) {
            for (std::size_t c = 0; c < width; ++c)
                insert.bind(static_cast<int>(c) + 1, values[at + c]);
            insert.run();
        }
    } else {
        // Many rows a statement: on PostgreSQL each statement is a trip to the server. Integers
        // are written as numbers this code formats; texts travel as placeholders.
        constexpr std::size_t kRowsPerStatement = 500;
        // The step counts values, not rows. With 4 columns it is 2000, so 4500 values, or 1125
        // rows, go out as statements of 500, 500 and 125 rows.
        for (std::size_t first = 0; first < values.size(); first += kRowsPerStatement * width) {
            const std::size_t last = std::min(values.size(), first + kRowsPerStatement * width);
            QStringList rows;
            std::vector<std::pair<QString, QString>> texts;
            for (std::size_t at = first; at < last; at += width) {
                QStringList row;
                for (std::size_t c = 0; c < width; ++c) {
                    const QVariant &value = values[at + c];
                    if (value.isNull()) {
                        row << QStringLiteral("NULL");
                    } else if (value.typeId() == QMetaType::QString) {
                        // The number of texts gathered so far gives the next free name: t0, t1 and
                        // so on. The list starts anew with each statement, so names are unique
                        // within a statement and may return in the next.
                        const QString name = QStringLiteral("t%1").arg(texts.size());
                        texts.emplace_back(name, value.toString());
                        row << QLatin1Char(':') + name;
                    } else {
                        row << QString::number(value.toLongLong());
                    }
                }
                rows << QLatin1Char('(') + row.join(QLatin1String(", ")) + QLatin1Char(')');
            }
            Statement insert = statement(into + rows.join(QLatin1String(", ")));
            for (const auto &[name, text] : texts)
                insert.bind(name, text);
            insert.exec();
        }
    }
    transaction.commit();
}

// Sets the key counters of the player table and of the given seasons past the copied keys. It
// belongs after the rows are written, since it reads the highest key present; run earlier, the
// next new row could be given a key already in use.
void TDatenmodul1::RestartKeys(const std::vector<int> &seasons)
{
    // SQLite's AUTOINCREMENT follows the highest key written; PostgreSQL's identity does not.
    if (m_dialect.engine() != SqlDialect::Engine::PostgreSQL)
        return;
    std::vector<std::pair<QString, QString>> keys{{Spieler, SpielerNr}};
    for (const int year : seasons)
        keys.emplace_back(seasonName(year), lftNr);
    QStringList restarts;
    // The false makes the given number itself the next key: a highest key of 41 leads to 42, and
    // an empty table to 0 + 1 = 1. The function reads its first argument as an identifier, so the
    // table is quoted there, but takes the column name literally, so that one is not.
    for (const auto &[table, column] : keys)
        restarts << QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), "
                                   "COALESCE(MAX(%3), 0) + 1, false) FROM %1")
                        .arg(q(table), column, q(column));
    execAll(restarts);
}

} // namespace orbisk
