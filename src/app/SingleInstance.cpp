#include "SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace orbisk::app {

namespace {

QString serverName(const QString &name)
{
    // One per user: the lock folder is the user's, so the socket name carries the user too.
    return name + QLatin1Char('-') + qEnvironmentVariable("USER", QStringLiteral("user"));
}

} // namespace

SingleInstance::SingleInstance(const QString &name) : m_name(name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    m_lock = std::make_unique<QLockFile>(QDir(folder).filePath(name + QLatin1String(".lock")));
    // Zero: a lock whose owner is gone counts as stale at once.
    m_lock->setStaleLockTime(0);
    m_first = m_lock->tryLock(100);
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::listen(std::function<void()> raise)
{
    if (!m_first)
        return;
    m_server = std::make_unique<QLocalServer>();
    // Only the lock holder may clear a socket left by a crashed copy.
    QLocalServer::removeServer(serverName(m_name));
    if (!m_server->listen(serverName(m_name)))
        return;
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(),
                     [server = m_server.get(), raise = std::move(raise)] {
                         while (QLocalSocket *socket = server->nextPendingConnection()) {
                             socket->close();
                             socket->deleteLater();
                             raise();
                         }
                     });
}

void SingleInstance::notifyFirst() const
{
    QLocalSocket socket;
    socket.connectToServer(serverName(m_name));
    socket.waitForConnected(500);
}

} // namespace orbisk::app
