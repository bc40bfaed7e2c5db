// Another program holding the SQLite file's lock: statements wait, say so, and fail with one
// clear line when it does not let go; a locked database is never called unreadable.
#include "Error.h"
#include "TestLeague.h"
#include "store/Datenmodul.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include <atomic>
#include <chrono>
#include <thread>

using namespace orbisk;
using orbisk::test::TestLeague;

namespace {

// A wait of `milliseconds` that counts its notices.
BusyWait shortWait(int milliseconds, std::atomic<int> &notices)
{
    BusyWait wait;
    wait.milliseconds = milliseconds;
    wait.noticeAfterMilliseconds = 100;
    wait.notice = [&notices] { ++notices; };
    return wait;
}

// Another program: its own connection holds an exclusive lock until released.
class LockHolder {
public:
    explicit LockHolder(const QString &path)
    {
        m_thread = std::thread([this, path] {
            const QString name = QStringLiteral("orbisk-test-lock-holder");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(path);
                db.open();
                QSqlQuery query(db);
                m_locked = query.exec(QStringLiteral("BEGIN EXCLUSIVE"));
                m_ready = true;
                while (!m_release)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                query.exec(QStringLiteral("COMMIT"));
                query.finish();
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
        while (!m_ready)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~LockHolder()
    {
        if (m_timer.joinable())
            m_timer.join();
        release();
    }
    bool locked() const { return m_locked; }
    void release()
    {
        m_release = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    // Lets go after `milliseconds`, while the caller waits.
    void releaseAfter(int milliseconds)
    {
        m_timer = std::thread([this, milliseconds] {
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            m_release = true;
        });
    }

private:
    std::thread m_thread;
    std::thread m_timer;
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_locked{false};
    std::atomic<bool> m_release{false};
};

// One season in a SQLite league; `notices` counts what the waits said.
class BusyDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ORBISK_SQLITE_ONLY();
        league.addSeason(2004, {{QStringLiteral("Anna Berg"), {1, 2}}});
    }

    TestLeague league;
    std::atomic<int> notices{0};
};

TEST_F(BusyDatabase, ASecondWriterWaitsSaysSoAndFailsClearly)
{
    const QString before = league.dump();
    TDatenmodul1::Transaction held(league.store()); // the first writer's lock, not let go
    auto second = TDatenmodul1::open(league.databasePath(), TDatenmodul1::OpenMode::MustExist,
                                     shortWait(400, notices));
    try {
        TDatenmodul1::Transaction transaction(*second);
        second->CreateSeasonTable(QStringLiteral("2005"));
        transaction.commit();
        ADD_FAILURE() << "the second writer did not wait for the lock";
    } catch (const Error &e) {
        EXPECT_EQ(e.kind(), Error::Kind::Busy) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("anderes Programm"))) << e.what();
        EXPECT_FALSE(e.message().contains(QLatin1Char('\n'))) << e.what();
    }
    EXPECT_EQ(notices, 1);
    held.commit();
    EXPECT_EQ(league.dump(), before);
}

TEST_F(BusyDatabase, ALockedDatabaseIsNeverCalledUnreadable)
{
    LockHolder other(league.databasePath());
    ASSERT_TRUE(other.locked());
    try {
        TDatenmodul1::open(league.databasePath(), TDatenmodul1::OpenMode::MustExist,
                           shortWait(300, notices));
        ADD_FAILURE() << "the database opened while locked";
    } catch (const Error &e) {
        EXPECT_EQ(e.kind(), Error::Kind::Busy) << e.what();
        EXPECT_FALSE(e.message().contains(QStringLiteral("lesbar"))) << e.what();
    }
}

TEST_F(BusyDatabase, AWriterGetsTheLockOnceTheOtherProgramLetsGo)
{
    LockHolder other(league.databasePath());
    ASSERT_TRUE(other.locked());
    other.releaseAfter(400);
    // Opening reads the catalogue: it waits for the lock already.
    auto store = TDatenmodul1::open(league.databasePath(), TDatenmodul1::OpenMode::MustExist,
                                    shortWait(20000, notices));
    TDatenmodul1::Transaction transaction(*store);
    store->StoreLastMatchday(QStringLiteral("2004"), 7);
    transaction.commit();
    EXPECT_EQ(notices, 1);
    store->setCurrentSeasonTable(QStringLiteral("2004"));
    EXPECT_EQ(store->ReadLastMatchday(), 7);
}

} // namespace
