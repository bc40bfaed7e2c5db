#pragma once

#include "store/Datenmodul.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace orbisk::test {

// One season row for a fixture: a display name and its points from match day 1 on.
struct Row {
    QString name;
    std::vector<int> points;
};

// The PostgreSQL server the tests run against (ORBISK_TEST_POSTGRES, a postgresql:// URL
// without a database); empty when they run on SQLite files.
QString testPostgresUrl();

// Skips a test that exercises SQLite itself (its shell, its triggers) on a PostgreSQL run.
#define ORBISK_SQLITE_ONLY()                                                                       \
    do {                                                                                           \
        if (!::orbisk::test::testPostgresUrl().isEmpty())                                          \
            GTEST_SKIP() << "SQLite only";                                                         \
    } while (false)

// A fresh league database with the fixed tables: a file in a temporary folder, or on a
// PostgreSQL run a database of its own that is dropped afterwards.
class TestLeague {
public:
    TestLeague();
    ~TestLeague();
    TDatenmodul1 &store() { return *m_store; }
    QString path() const { return m_dir.path(); }
    // What --database takes: the file's path or the database's URL.
    QString databasePath() const;
    // A table or column name as this engine's statements write it.
    QString q(const QString &identifier) const { return m_store->dialect().quote(identifier); }

    // Creates a season table with these rows in order; each row stores as many match days as it
    // has points. Stores the last match day (default: the first row's length).
    void addSeason(int year, const std::vector<Row> &rows, int lastMatchday = -1);

    // Every table with its rows as text, for checking that nothing changed.
    QString dump();

private:
    QTemporaryDir m_dir;
    QString m_postgresDatabase;
    std::unique_ptr<TDatenmodul1> m_store;
};

// Every table with its rows as text.
QString dumpDatabase(TDatenmodul1 &store);

} // namespace orbisk::test

// Readable QString values in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}
