#include "store/BusyWait.h"

#include "store/SqliteRows.h"

#include <QSqlDriver>

#include <sqlite3.h>

#include <algorithm>

namespace orbisk {

bool SqliteBusyWait::install(const QSqlDatabase &db)
{
    sqlite3 *connection = SqliteRows::connectionOf(db);
    return connection &&
           sqlite3_busy_handler(connection, &SqliteBusyWait::onBusy, this) == SQLITE_OK;
}

// SQLite calls this only where waiting is safe (never where two writers would deadlock); 0 gives
// up, and the statement fails with SQLITE_BUSY.
int SqliteBusyWait::onBusy(void *self, int count)
{
    auto &wait = *static_cast<SqliteBusyWait *>(self);
    if (count == 0) {
        wait.m_clock.start();
        wait.m_noticed = false;
    }
    const qint64 elapsed = wait.m_clock.elapsed();
    if (elapsed >= wait.m_wait.milliseconds)
        return 0;
    if (!wait.m_noticed && elapsed >= wait.m_wait.noticeAfterMilliseconds && wait.m_wait.notice) {
        wait.m_noticed = true;
        wait.m_wait.notice();
    }
    sqlite3_sleep(static_cast<int>(std::min<qint64>(50, wait.m_wait.milliseconds - elapsed)));
    return 1;
}

bool isBusyError(const QSqlDriver *driver, const QSqlError &error)
{
    if (!driver || driver->dbmsType() != QSqlDriver::SQLite)
        return false;
    bool ok = false;
    // The primary result code is the low byte of an extended one.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xFF;
    return ok && (code == SQLITE_BUSY || code == SQLITE_LOCKED);
}

Error busyError()
{
    return Error(Error::Kind::Busy,
                 QStringLiteral("Ein anderes Programm benutzt gerade die Liga-Datenbank und gibt "
                                "sie nicht frei; nichts wurde geändert. Bitte warten, bis es "
                                "fertig ist, und es dann noch einmal versuchen."));
}

} // namespace orbisk
