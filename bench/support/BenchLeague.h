#pragma once

#include "demo/DemoLeague.h"
#include "store/Datenmodul.h"

#include <QTemporaryDir>

#include <memory>

namespace orbisk::bench {

// Writes the benchmark league into an empty database: `seasons` full seasons of `players`
// members from `firstYear` on, none calculated.
DemoLeague CreateBenchLeague(TDatenmodul1 &store, int seasons, int players, int firstYear = 1990);

// A generated league in a temporary folder: `seasons` full seasons of `players` members.
class BenchLeague {
public:
    BenchLeague(int seasons, int players, int firstYear = 1990);
    TDatenmodul1 &store() { return *m_store; }
    const DemoLeague &league() const { return m_league; }
    QString databasePath() const { return m_dir.filePath(QStringLiteral("orbisk.db")); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TDatenmodul1> m_store;
    DemoLeague m_league;
};

} // namespace orbisk::bench
