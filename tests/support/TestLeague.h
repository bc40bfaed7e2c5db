#pragma once

#include "store/Datenmodul.h"

#include <QString>
#include <QTemporaryDir>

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

// A fresh league database in a temporary folder, with the fixed tables.
class TestLeague {
public:
    TestLeague();
    TDatenmodul1 &store() { return *m_store; }
    QString path() const { return m_dir.path(); }
    QString databasePath() const { return m_dir.filePath(QStringLiteral("database/orbisk.db")); }

    // Creates a season table with these rows in order; each row stores as many match days as it
    // has points. Stores the last match day (default: the first row's length).
    void addSeason(int year, const std::vector<Row> &rows, int lastMatchday = -1);

    // Every table with its rows as text, for checking that nothing changed.
    QString dump();

private:
    QTemporaryDir m_dir;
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
