// One copy of the program per user.
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostInfo>
#include <QStandardPaths>
#include <QUuid>

#include <gtest/gtest.h>

using orbisk::app::SingleInstance;

namespace {

// Creates several instances within one process to play the first, a later and a crashed copy of
// the program. A random name gives each test a lock and a socket of its own, apart from other
// tests and a running program. The tests on crashes put the leftover files in place before the
// first instance is created. Scopes matter, because the end of an instance is what frees its lock
// and socket.
QString uniqueName()
{
    return QStringLiteral("orbisk-test-") + QUuid::createUuid().toString(QUuid::Id128);
}

// Has to name the same file as the class does, or the planted lock would not be the one it finds.
// The temporary folder is used where the system has no runtime folder.
QString lockPath(const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(name + QStringLiteral(".lock"));
}

} // namespace

TEST(SingleInstance, SecondCopyIsRefusedWhileTheFirstRuns)
{
    const QString name = uniqueName();
    {
        SingleInstance first(name);
        EXPECT_TRUE(first.isFirst());
        SingleInstance second(name);
        EXPECT_FALSE(second.isFirst());
    }
    SingleInstance after(name);
    EXPECT_TRUE(after.isFirst());
}

TEST(SingleInstance, LockOfACrashedCopyIsTakenOver)
{
    const QString name = uniqueName();
    // open() creates the file but not its folder.
    QDir().mkpath(QFileInfo(lockPath(name)).absolutePath());
    QFile stale(lockPath(name));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // A process number that is not running, on this host.
    stale.write(QByteArray("999999\norbisk\n") + QHostInfo::localHostName().toUtf8() + '\n');
    // Writes the buffered text to disk before the instance reads it.
    stale.close();
    SingleInstance instance(name);
    EXPECT_TRUE(instance.isFirst());
}

TEST(SingleInstance, ALaterCopyBringsTheFirstForwardAlsoOverASocketLeftByACrash)
{
    const QString name = uniqueName();
    // What a crashed copy leaves beside its lock.
    const QString leftover =
        QFileInfo(lockPath(name)).absolutePath() + QLatin1Char('/') + name + QLatin1Char('-') +
        qEnvironmentVariable("USER", QStringLiteral("user")) + QStringLiteral(".socket");
    // An ordinary empty file is enough to occupy the socket's path.
    QFile stale(leftover);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    int raised = 0;
    {
        SingleInstance first(name);
        ASSERT_TRUE(first.isFirst());
        first.listen([&raised] { ++raised; });
        SingleInstance second(name);
        ASSERT_FALSE(second.isFirst());
        // The second call shows that the first copy goes on listening after it has answered once.
        for (int call = 1; call <= 2; ++call) {
            second.notifyFirst();
            QElapsedTimer clock;
            clock.start();
            // Both copies live in this thread, so the call arrives only while events are
            // processed. The limit of 5 seconds turns a lost call into a failure instead of an
            // endless loop.
            while (raised < call && clock.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            EXPECT_EQ(raised, call);
        }
    }
    // The first copy takes its socket with it; a later copy that finds none gives up quietly.
    EXPECT_FALSE(QFile::exists(leftover));
    SingleInstance alone(name);
    // This copy holds the lock itself and nobody listens; the test passes if the call simply
    // returns.
    alone.notifyFirst();
}
