/*
 * Opens a league database in SQLite or PostgreSQL and reads and writes its catalogue, players and
 * season tables. TDatenmodul1::open() sets up a uniquely named Qt connection, tries it out and
 * returns the store that owns it; later calls fetch the connection by that name and run their SQL
 * through Statement, or through kept() for queries worth keeping prepared. What differs between
 * the engines comes from the dialect or from a few branches. Season methods without a season
 * argument work on the table chosen with setCurrentSeasonTable(). Transaction groups writes and
 * may be nested, with the outermost one beginning and ending it for all.
 */
#include "store/Datenmodul.h"

#include "Checked.h"
#include "Error.h"
#include "SeasonYear.h"
#include "store/Schema.h"
#include "store/Statement.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSqlError>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <atomic>

namespace orbisk {

using namespace schema;

namespace {

// Registers the connection and fills in its parts from the address, but does not open it; open()
// does that.
QSqlDatabase addPostgres(const QString &url, const QString &connectionName)
{
    const QUrl parsed(url);
    // Checked before addDatabase(), so a bad address leaves no registered connection behind.
    if (!parsed.isValid() || parsed.host().isEmpty())
        throw Error(
            Error::Kind::Input,
            QStringLiteral("Die Datenbankadresse ist keine gültige postgresql://-Adresse."));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(parsed.host());
    // QUrl gives -1 when the address names no port; the driver's default then stays.
    if (parsed.port() > 0)
        db.setPort(parsed.port());
    db.setUserName(parsed.userName());
    db.setPassword(parsed.password());
    // The URL's path begins with a slash: "/liga" becomes the database name "liga".
    db.setDatabaseName(parsed.path().mid(1));
    return db;
}

} // namespace

std::unique_ptr<TDatenmodul1> TDatenmodul1::open(const QString &database, OpenMode mode,
                                                 BusyWait wait)
{
    // Qt finds connections by name across the whole process, so each store needs its own. The
    // counter is atomic, so stores opened from several threads cannot get the same number.
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("orbisk-%1").arg(++counter);
    // Anything without one of these two prefixes is taken as the path of an SQLite file. `mode`
    // matters only for such files.
    const bool postgres = database.startsWith(QLatin1String("postgresql://")) ||
                          database.startsWith(QLatin1String("postgres://"));
    QString shownName = database;
    {
        // The handle lives in a block of its own: Qt wants no handle left when a connection is
        // removed, which the store's destructor does if a later step throws.
        QSqlDatabase db;
        if (postgres) {
            db = addPostgres(database, name);
            // Never show the password.
            shownName = QUrl(database).toString(QUrl::RemovePassword);
        } else {
            const QFileInfo file(database);
            // SQLite would otherwise create an empty file for a mistyped path instead of failing.
            if (mode == OpenMode::MustExist && !file.exists()) {
                throw Error(Error::Kind::File,
                            QStringLiteral("Die Datenbank %1 wurde nicht gefunden.")
                                .arg(QDir::toNativeSeparators(file.absoluteFilePath())));
            }
            // The result is not looked at; if the folder cannot be made, opening the file below
            // fails and gives the reason.
            if (mode == OpenMode::Create)
                QDir().mkpath(file.absolutePath());
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(database);
        }
        if (!db.open()) {
            // Fetched before the handle is let go, as the error text belongs to the connection.
            const QString reason = db.lastError().text();
            // Replaced by an empty handle so that removeDatabase() finds the connection unused.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw Error(Error::Kind::Database,
                        QStringLiteral("Die Datenbank %1 lässt sich nicht öffnen.").arg(shownName),
                        reason);
        }
    }
    // From here on the store owns the connection; if a step below throws, its destructor closes
    // and removes it.
    auto store = std::make_unique<TDatenmodul1>(name);
    if (!postgres) {
        // SQLite keeps a bare pointer to this object, so the store holds it on the heap, where it
        // stays until after the destructor has closed the connection.
        store->m_busyWait = std::make_unique<SqliteBusyWait>(std::move(wait));
        // Installed before the first statement, so that the statements below already wait for a
        // locked file.
        store->m_busyWait->install(store->database());
    }
    try {
        // Dropping a table that is not there is routine here, not news for the user.
        if (postgres)
            execSql(store->database(), QStringLiteral("SET client_min_messages TO WARNING"));
        // SQLite keeps a writing statement's rollback journal and its temporary tables in
        // memory: as files, each statement allocates and frees a spill buffer, and the heap
        // growing and shrinking around it cost a calculation run a fifth of its time.
        // A page cache of up to 32 MB holds a league of several hundred seasons whole; at
        // SQLite's 2 MB a run's all-time places read their pages again from the file.
        else {
            execSql(store->database(), QStringLiteral("PRAGMA temp_store = MEMORY"));
            // A negative value counts in KiB instead of pages: 32768 KiB are the 32 MB.
            execSql(store->database(), QStringLiteral("PRAGMA cache_size = -32768"));
        }
        // A file that is not a database fails here, not at some later statement.
        QStringList tables;
        store->ListTables(tables);
    } catch (const Error &e) {
        // A database locked by another program is readable, only not now.
        if (e.kind() == Error::Kind::Busy)
            throw;
        // Any other failure is reported as an unreadable database, with the first message kept as
        // its detail.
        throw Error(Error::Kind::Database,
                    QStringLiteral("%1 ist keine lesbare Liga-Datenbank.").arg(shownName),
                    e.message());
    }
    return store;
}

// Expects the connection to be registered under this name already. The `false` here and in the
// other lookups keeps Qt from opening it as a side effect.
TDatenmodul1::TDatenmodul1(const QString &connectionName)
    : m_connectionName(connectionName),
      m_dialect(SqlDialect::forDatabase(QSqlDatabase::database(connectionName, false)))
{
}

TDatenmodul1::~TDatenmodul1()
{
    // The kept statements belong to the connection that is closed next.
    m_kept.clear();
    {
        // This handle too has to be gone before removeDatabase(), hence the block.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        // A store destroyed in the middle of a transaction drops the unfinished changes.
        if (m_transactionDepth > 0)
            db.rollback();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

// Gives a new handle on each call. Callers should not keep it, since the destructor removes the
// connection by name.
QSqlDatabase TDatenmodul1::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

Statement TDatenmodul1::statement(const QString &sql) const
{
    return Statement(database(), sql);
}

// One Statement per SQL text, made at first use. The texts therefore have to be the same from call
// to call, with changing values bound as parameters; values written into the SQL would add an
// entry each time.
StatementUse TDatenmodul1::kept(const QString &sql)
{
    // A new key starts with a null pointer. If creating the Statement throws, the null stays and
    // the next call tries again. The Statement itself is on the heap, so it keeps its address
    // while the map grows.
    std::unique_ptr<Statement> &kept = m_kept[sql];
    if (!kept)
        kept = std::make_unique<Statement>(database(), sql);
    return StatementUse(*kept);
}

// PostgreSQL gets the statements joined by semicolons in a single trip, SQLite one after the
// other. No transaction is opened here: on SQLite a failure halfway keeps the earlier statements
// unless the caller holds a Transaction.
void TDatenmodul1::execAll(const QStringList &statements)
{
    if (m_dialect.engine() == SqlDialect::Engine::PostgreSQL) {
        statement(statements.join(QLatin1String("; "))).exec();
        return;
    }
    for (const QString &sql : statements)
        statement(sql).exec();
}

void TDatenmodul1::setCurrentSeasonTable(const QString &season)
{
    // Called for its check alone. The name later goes into the SQL as a table name, which cannot
    // be bound as a parameter.
    parseSeasonYear(season);
    m_currentSeasonTable = season;
}

// The way in for the methods that work on the chosen season: none of them gets as far as building
// SQL with an empty table name.
const QString &TDatenmodul1::requireSeason() const
{
    if (m_currentSeasonTable.isEmpty())
        throw Error(Error::Kind::Input, QStringLiteral("Es ist keine Saison ausgewählt."));
    return m_currentSeasonTable;
}

void TDatenmodul1::CreateFixedTables()
{
    // All fixed tables come into being together or not at all: if one statement throws, the
    // destructor rolls back those before it.
    Transaction transaction(*this);
    for (const QString &sql : createFixedTables(m_dialect))
        statement(sql).exec();
    transaction.commit();
}

// --- Transactions ---

TDatenmodul1::Transaction::Transaction(TDatenmodul1 &store)
    : m_store(store), m_outermost(store.m_transactionDepth == 0)
{
    // An inner transaction only raises the depth and joins the one already running.
    if (m_outermost) {
        // Comes before the depth is raised: if it throws, no object exists, no destructor runs,
        // and the depth is still right.
        execSql(store.database(), store.m_dialect.beginTransaction());
        store.m_listedTables.clear();
    }
    ++store.m_transactionDepth;
}

TDatenmodul1::Transaction::~Transaction()
{
    --m_store.m_transactionDepth;
    // An inner transaction left without commit() rolls nothing back by itself; the outermost one
    // decides for all.
    if (m_outermost && !m_done) {
        // The rollback may undo tables, columns and indexes made since the beginning, so what was
        // remembered about them is no longer reliable.
        m_store.m_knownColumns.clear();
        m_store.m_indexedTables.clear();
        m_store.m_listedTables.clear();
        try {
            execSql(m_store.database(), QStringLiteral("ROLLBACK"));
        } catch (const Error &) {
            // Nothing more can be done; the failure that got us here is what the caller sees.
        }
    }
}

void TDatenmodul1::Transaction::commit()
{
    // If COMMIT throws, m_done stays false and the destructor rolls back. For an inner transaction
    // only the mark is set, and the changes remain pending until the outermost commits.
    if (m_outermost && !m_done)
        execSql(m_store.database(), QStringLiteral("COMMIT"));
    m_done = true;
}

// --- Catalogue ---

void TDatenmodul1::ListTables(QStringList &list)
{
    // The caller's list is replaced, not added to.
    list.clear();
    struct Entry {
        QString name;
        bool view;
    };
    std::vector<Entry> entries;
    Statement query = statement(m_dialect.listTablesQuery());
    query.exec();
    while (query.next())
        entries.push_back({query.textValue(0), query.intValue(1) != 0});
    // Catalogue order: tables before views, each by name without regard to case, so season
    // tables come by year, each followed by its statistic tables, before the named tables.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.view != b.view)
            return !a.view;
        // Names that differ only in case are ordered by a second, exact comparison, so the result
        // does not depend on the order the database returned. Sorting here also keeps the engine's
        // collation out of it.
        const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.name < b.name;
    });
    for (const Entry &e : entries)
        list << e.name;
}

bool TDatenmodul1::TableExists(const QString &table)
{
    QStringList tables;
    ListTables(tables);
    // Views count as tables here, and case is ignored. The catalogue is read anew on each call.
    return tables.contains(table, Qt::CaseInsensitive);
}

bool TDatenmodul1::ColumnExists(const QString &table, const QString &column)
{
    // Compared in the query: a statistic table has a column per season.
    const StatementUse query =
        kept(QStringLiteral("SELECT COUNT(*) FROM (%1) AS c WHERE LOWER(c.name) = LOWER(:column)")
                 .arg(m_dialect.listColumnsQuery()));
    // "name" is the parameter of the dialect's column query, which sits inside this one, so both
    // are bound on the same statement.
    query->bind("name", table).bind("column", column).exec();
    return query->next() && query->intValue(0) > 0;
}

std::vector<int> TDatenmodul1::SeasonYears()
{
    // The catalogue's rows as they come: a league holds four tables per season, and sorting
    // their names costs a season's calculation more than sorting the years.
    Statement query = statement(m_dialect.listTablesQuery());
    query.exec();
    std::vector<int> years;
    while (query.next()) {
        const QString name = query.textValue(0);
        // Season tables are recognised by their name alone; other tables and views in the
        // catalogue are passed over.
        if (isSeasonYear(name))
            years.push_back(name.toInt());
    }
    std::sort(years.begin(), years.end());
    return years;
}

// --- Players ---

std::vector<qint64> TDatenmodul1::PlayerNumbers()
{
    Statement query = statement(QStringLiteral("SELECT %1 FROM %2").arg(q(SpielerNr), q(Spieler)));
    query.exec();
    std::vector<qint64> numbers;
    while (query.next())
        numbers.push_back(query.intValue(0));
    return numbers;
}

int HighestPlayerNumberOf(const std::vector<qint64> &numbers)
{
    // With no players the result is 0, and negative numbers do not count. PlayerDisplayNames()
    // relies on this for the size of its list.
    qint64 highest = 0;
    for (const qint64 nr : numbers)
        highest = std::max(highest, nr);
    // Numbers are read as 64 bits and narrowed through checkedNarrow() instead of a plain cast,
    // which could silently give another player's number.
    return checkedNarrow<qint32>(highest, "SpielerNr");
}

int TDatenmodul1::HighestPlayerNumber()
{
    return HighestPlayerNumberOf(PlayerNumbers());
}

PlayerName SplitPlayerName(const QString &name)
{
    // The first blank divides: "Anna von Berg" becomes "Anna" and "von Berg", while "Berg" alone
    // is a surname with an empty first name. FindOrAddPlayer() and AddPlayer() both split this
    // way, so they look for what was stored.
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    PlayerName split;
    split.first = blank < 0 ? QString() : name.left(blank);
    split.surname = blank < 0 ? name : name.mid(blank + 1);
    // An empty name part is stored as '' (not NULL), so the lookup finds it again.
    if (split.first.isNull())
        split.first = QStringLiteral("");
    if (split.surname.isNull())
        split.surname = QStringLiteral("");
    return split;
}

int TDatenmodul1::FindOrAddPlayer(const QString &name)
{
    const PlayerName split = SplitPlayerName(name);
    Statement query =
        statement(QStringLiteral("SELECT %1 FROM %2 WHERE (%3 = :parname) AND (%4 = :parvorname)")
                      .arg(q(SpielerNr), q(Spieler), q(Spielername), q(Spielervorname)));
    query.bind("parname", split.surname).bind("parvorname", split.first).exec();
    // Kept apart from the number, so that a stored 0 is not mistaken for no match. If several
    // players share the name, the last row read counts.
    bool found = false;
    qint64 number = 0;
    while (query.next()) {
        found = true;
        number = query.intValue(0);
    }
    if (!found)
        return AddPlayer(name);
    return checkedNarrow<qint32>(number, "SpielerNr");
}

// Does not look whether the name exists already; FindOrAddPlayer() does that first.
int TDatenmodul1::AddPlayer(const QString &name)
{
    const PlayerName split = SplitPlayerName(name);
    {
        // The block ends the insert statement before the query below runs on the same connection.
        Statement insert = statement(
            QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (:parspielername, :parspielervorname)")
                .arg(q(Spieler), q(Spielername), q(Spielervorname)));
        insert.bind("parspielername", split.surname).bind("parspielervorname", split.first).exec();
    }
    // The database assigns the number, as the insert does not name it. It is read back by name, in
    // the same way on both engines.
    Statement query =
        statement(QStringLiteral("SELECT %1 FROM %2 WHERE (%3 = :parname) AND (%4 = :parvorname)")
                      .arg(q(SpielerNr), q(Spieler), q(Spielername), q(Spielervorname)));
    query.bind("parname", split.surname).bind("parvorname", split.first).exec();
    qint64 number = 0;
    while (query.next())
        number = query.intValue(0);
    return checkedNarrow<qint32>(number, "SpielerNr");
}

std::map<PlayerName, int> TDatenmodul1::PlayerNumbersByName()
{
    std::map<PlayerName, int> numbers;
    Statement query =
        statement(QStringLiteral("SELECT %1, %2, %3 FROM %4")
                      .arg(q(SpielerNr), q(Spielervorname), q(Spielername), q(Spieler)));
    query.exec();
    while (query.next()) {
        // A NULL name part compares as '' here, as a bound '' never finds it: keep it apart.
        if (query.value(1).isNull() || query.value(2).isNull())
            continue;
        // Where a name occurs twice, the later row replaces the earlier one, as in
        // FindOrAddPlayer().
        numbers[{query.textValue(1), query.textValue(2)}] =
            checkedNarrow<qint32>(query.intValue(0), "SpielerNr");
    }
    return numbers;
}

QString PlayerDisplayNameOf(const QString &first, const QString &surname)
{
    // The blank is written even when the first name is empty: " Berg" splits again into an empty
    // first name and "Berg".
    return first + QLatin1Char(' ') + surname;
}

// `what` names the counted thing for checkedNarrow(). The table name goes into the SQL quoted, so
// it has to come from the schema or be checked first, as SeasonRowCount() does.
int TDatenmodul1::countRows(const QString &table, const char *what)
{
    Statement query = statement(QStringLiteral("SELECT COUNT(*) FROM %1").arg(q(table)));
    query.exec();
    qint64 count = 0;
    while (query.next())
        count = query.intValue(0);
    return checkedNarrow<qint32>(count, what);
}

int TDatenmodul1::PlayerRowCount()
{
    return countRows(Spieler, "Spielerzahl");
}

QString TDatenmodul1::PlayerDisplayName(int spielerNr)
{
    // Stays a null string when no player has this number.
    QString result;
    Statement query =
        statement(QStringLiteral("SELECT %1, %2 FROM %3 WHERE (%4 = :parspielernr)")
                      .arg(q(Spielervorname), q(Spielername), q(Spieler), q(SpielerNr)));
    query.bind("parspielernr", spielerNr).exec();
    while (query.next())
        result = PlayerDisplayNameOf(query.textValue(0), query.textValue(1));
    return result;
}

std::vector<QString> TDatenmodul1::PlayerDisplayNames()
{
    // Indexed by player number, so place 0 and the gaps stay empty: numbers 1, 2 and 5 give six
    // entries, with 0, 3 and 4 empty.
    std::vector<QString> names(static_cast<std::size_t>(HighestPlayerNumber()) + 1);
    Statement query =
        statement(QStringLiteral("SELECT %1, %2, %3 FROM %4")
                      .arg(q(SpielerNr), q(Spielervorname), q(Spielername), q(Spieler)));
    query.exec();
    while (query.next()) {
        const qint64 nr = query.intValue(0);
        // The list was sized by an earlier query, so a player added in between could lie beyond
        // its end; numbers below 1 are passed over as well.
        if (nr > 0 && nr < static_cast<qint64>(names.size()))
            names[static_cast<std::size_t>(nr)] =
                PlayerDisplayNameOf(query.textValue(1), query.textValue(2));
    }
    return names;
}

void TDatenmodul1::ListPlayersByName(QStringList &list)
{
    // Appends to the caller's list, unlike ListTables(), which clears it first.
    for (const PlayerListEntry &player : ListPlayersWithNumbers())
        list << player.name;
}

// --- Season table ---

int TDatenmodul1::SeasonRowCount()
{
    return SeasonRowCount(requireSeason());
}

int TDatenmodul1::SeasonRowCount(const QString &season)
{
    parseSeasonYear(season);
    return countRows(season, "Zeilenzahl");
}

qint16 TDatenmodul1::RowPlayerNumber(int lftNr)
{
    Statement query = statement(QStringLiteral("SELECT %1 FROM %2 WHERE (%3 = :parlftnr)")
                                    .arg(q(Spielernr), q(requireSeason()), q(schema::lftNr)));
    query.bind("parlftnr", lftNr).exec();
    // The result is 0 when no row has this lftNr.
    qint64 number = 0;
    while (query.next())
        number = query.intValue(0);
    return checkedNarrow<qint16>(number, "Spielernr");
}

static QString seasonColumnsSql(const SqlDialect &d)
{
    // The readers below depend on this order: column 0 is lftNr, column 1 the player's number, and
    // match day d stands in column d + 1.
    QStringList columns{d.quote(lftNr), d.quote(Spielernr)};
    for (int day = 1; day <= kMatchdays; ++day)
        columns << d.quote(matchdayColumn(day));
    return columns.join(QLatin1String(", "));
}

// The row with this lftNr; `read` is called for every matching row (the last one wins).
template <typename Read> static void forSeasonRow(Statement query, int lftNr, Read read)
{
    query.bind("parlftnr", lftNr).exec();
    while (query.next())
        read(query);
}

// The returned statement still lacks its value for :parlftnr; forSeasonRow() binds and runs it.
Statement TDatenmodul1::seasonRowQuery()
{
    return statement(QStringLiteral("SELECT %1 FROM %2 WHERE (%3 = :parlftnr)")
                         .arg(seasonColumnsSql(m_dialect), q(requireSeason()), q(schema::lftNr)));
}

void TDatenmodul1::ReadDayPoints(int lftNr, TArrayOfSmallint &row)
{
    // Place 0 takes the player's number and places 1 to kMatchdays the days. If no row matches,
    // values already in the caller's array stay as they were.
    row.resize(kMatchdays + 1);
    forSeasonRow(seasonRowQuery(), lftNr, [&](const Statement &query) {
        row[0] = checkedNarrow<qint16>(query.intValue(1), "Spielernr");
        for (int day = 1; day <= kMatchdays; ++day)
            row[static_cast<std::size_t>(day)] =
                checkedNarrow<qint16>(query.intValue(day + 1), "Spieltagspunkte");
    });
}

void TDatenmodul1::ReadRunningTotals(int lftNr, TArrayOfInteger &row)
{
    row.resize(kMatchdays + 1);
    forSeasonRow(seasonRowQuery(), lftNr, [&](const Statement &query) {
        row[0] = checkedNarrow<qint32>(query.intValue(1), "Spielernr");
        // Summed in 64 bits and checked on each day: points of 3, 0 and 5 give totals of 3, 3 and
        // 8.
        qint64 total = 0;
        for (int day = 1; day <= kMatchdays; ++day) {
            total += query.intValue(day + 1);
            row[static_cast<std::size_t>(day)] = checkedNarrow<qint32>(total, "Punktesumme");
        }
    });
}

std::vector<SeasonTableRow> TDatenmodul1::ReadSeasonTable()
{
    return ReadSeasonTable(requireSeason());
}

std::vector<SeasonTableRow> TDatenmodul1::ReadSeasonTable(const QString &season)
{
    // The name may come straight from the caller here, so it is checked before it becomes part of
    // the SQL.
    parseSeasonYear(season);
    std::vector<SeasonTableRow> rows;
    Statement query = statement(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                    .arg(seasonColumnsSql(m_dialect), q(season), q(lftNr)));
    query.exec();
    while (query.next()) {
        SeasonTableRow row;
        row.lftNr = query.intValue(0);
        row.spielerNr = query.intValue(1);
        // Counted from 0, unlike in ReadDayPoints(): points[0] is the first match day, read from
        // column 2.
        for (int day = 0; day < kMatchdays; ++day)
            row.points[static_cast<std::size_t>(day)] = query.intValue(day + 2);
        rows.push_back(row);
    }
    return rows;
}

TDatenmodul1::LastCalculation TDatenmodul1::ReadLastCalculation(const QString &season)
{
    // Returned with its defaults when the season has no entry. The season is bound as a value
    // here, so its name needs no check.
    LastCalculation last;
    const StatementUse query =
        kept(QStringLiteral("SELECT %1, %2 FROM %3 WHERE (%4 = :parsaison)")
                 .arg(q(Datum), q(Spieltag), q(letzteBerechnung), q(saison)));
    query->bind("parsaison", season).exec();
    while (query->next()) {
        const QString stored = query->textValue(0);
        // Only the first ten characters, the year-month-day part, are parsed, so a time stored
        // behind the date does no harm.
        const QDate date = QDate::fromString(stored.left(10), Qt::ISODate);
        // Shown in the short form of the program's default locale; text that is no valid date is
        // passed on as stored.
        last.date = date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : stored;
        last.matchday = query->intValue(1);
        // The date decides whether the season counts as calculated, not the match day.
        last.calculated = !stored.isEmpty();
    }
    return last;
}

QString TDatenmodul1::ReadLastCalculationDate()
{
    return ReadLastCalculation(requireSeason()).date;
}

int TDatenmodul1::ReadLastMatchday()
{
    return ReadLastMatchday(requireSeason());
}

int TDatenmodul1::ReadLastMatchday(const QString &season)
{
    // ReadLastCalculation() keeps the match day as read; the narrowing to int is checked here.
    return checkedNarrow<qint32>(ReadLastCalculation(season).matchday, "Spieltag");
}

} // namespace orbisk
