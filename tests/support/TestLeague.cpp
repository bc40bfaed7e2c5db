/*
 * Gives each TestLeague object a throwaway league database and turns databases into text for
 * comparison. The environment picks the engine: with a server URL set, the constructor creates a
 * database of its own there and the destructor drops it; otherwise the data goes into a file below
 * a temporary folder. Either way the store opens what databasePath() returns, so
 * m_postgresDatabase has to be set before that call. Errors throw during setup but become test
 * failures during teardown.
 */
#include "TestLeague.h"

#include "SeasonYear.h"
#include "store/Statement.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <gtest/gtest.h>

namespace orbisk::test {

QString testPostgresUrl()
{
    return qEnvironmentVariable("ORBISK_TEST_POSTGRES");
}

namespace {

// Runs one statement on the server's maintenance database.
void onServer(const QString &sql)
{
    const QString name = QStringLiteral("orbisk-test-admin");
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        const QUrl url(testPostgresUrl());
        admin.setHostName(url.host());
        admin.setPort(url.port(5432));
        admin.setUserName(url.userName());
        admin.setPassword(url.password());
        // PostgreSQL refuses to drop the database a session is connected to, so the statement runs
        // from a different one.
        admin.setDatabaseName(QStringLiteral("postgres"));
        if (!admin.open())
            throw std::runtime_error(admin.lastError().text().toStdString());
        QSqlQuery query(admin);
        if (!query.exec(sql))
            throw std::runtime_error(query.lastError().text().toStdString());
    }
    // Qt wants no QSqlDatabase or QSqlQuery left on a connection when its name is removed; the
    // block above has just destroyed both.
    QSqlDatabase::removeDatabase(name);
}

} // namespace

TestLeague::TestLeague()
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    if (!testPostgresUrl().isEmpty()) {
        static int counter = 0;
        // The process id keeps test programs running in parallel apart, the counter the leagues
        // within one: the second league of process 812 gets orbisk_test_812_2.
        m_postgresDatabase = QStringLiteral("orbisk_test_%1_%2")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(++counter);
        onServer(QStringLiteral("CREATE DATABASE %1").arg(m_postgresDatabase));
    }
    m_store = TDatenmodul1::open(databasePath(), TDatenmodul1::OpenMode::Create);
    m_store->CreateFixedTables();
}

TestLeague::~TestLeague()
{
    // The store is let go before its database is dropped; FORCE ends sessions that are still
    // connected.
    m_store.reset();
    if (!m_postgresDatabase.isEmpty()) {
        try {
            onServer(
                QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_postgresDatabase));
        } catch (const std::exception &e) {
            // An exception leaving a destructor would terminate the whole test program.
            ADD_FAILURE() << e.what();
        }
    }
}

QString TestLeague::databasePath() const
{
    // The name is appended as it stands, so the URL has to end in a slash.
    if (!m_postgresDatabase.isEmpty())
        return testPostgresUrl() + m_postgresDatabase;
    return m_dir.filePath(QStringLiteral("database/orbisk.db"));
}

void TestLeague::addSeason(int year, const std::vector<Row> &rows, int lastMatchday)
{
    // One transaction: a commit per row on a synced file is what makes a fixture slow.
    TDatenmodul1::Transaction transaction(*m_store);
    const QString season = seasonName(year);
    m_store->CreateSeasonTable(season);
    for (const Row &row : rows) {
        TArrayOfInteger points(row.points.begin(), row.points.end());
        // The points are padded with zeros to 34 values, while the real length goes along
        // separately: {90, 80, 10} becomes 34 values with a count of 3.
        points.resize(34, 0);
        m_store->InsertSeasonRow(m_store->FindOrAddPlayer(row.name), points, season,
                                 static_cast<int>(row.points.size()));
    }
    if (lastMatchday < 0)
        lastMatchday = rows.empty() ? 0 : static_cast<int>(rows.front().points.size());
    m_store->StoreLastMatchday(season, lastMatchday);
    transaction.commit();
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
        // Sorting by the first column keeps the text independent of the order in which the engine
        // returns rows.
        Statement query(
            store.database(),
            QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(store.dialect().quote(table)));
        query.exec();
        const int columns = query.columnCount();
        while (query.next()) {
            QStringList cells;
            // NULL is spelled out so that it differs from an empty text.
            for (int c = 0; c < columns; ++c)
                cells << (query.value(c).isNull() ? QStringLiteral("NULL")
                                                  : query.value(c).toString());
            text += cells.join(QLatin1Char('|')) + QLatin1Char('\n');
        }
    }
    return text;
}

} // namespace orbisk::test
