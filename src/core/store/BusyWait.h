#pragma once

#include "Error.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>

#include <functional>

namespace orbisk {

// How long a statement waits while another program holds the league database's lock (SQLite
// takes one lock for the whole file), and whom to tell when the wait gets long.
struct BusyWait {
    int milliseconds = 30 * 1000;
    int noticeAfterMilliseconds = 1000;
    std::function<void()> notice; // called once per wait that passes noticeAfterMilliseconds
};

// The wait of one SQLite connection; must outlive the connection's statements.
class SqliteBusyWait {
public:
    explicit SqliteBusyWait(BusyWait wait) : m_wait(std::move(wait)) {}
    // Makes SQLite call this wait whenever the file is locked. False when `db` is no SQLite
    // connection.
    bool install(const QSqlDatabase &db);

private:
    static int onBusy(void *self, int count);

    BusyWait m_wait;
    QElapsedTimer m_clock;
    bool m_noticed = false;
};

// Whether a statement failed because another program holds the database's lock.
bool isBusyError(const QSqlDriver *driver, const QSqlError &error);
// The one message for that case: another program is using the league database.
Error busyError();

} // namespace orbisk
