#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace orbisk::app {

namespace {

// False when the path does not fit a socket address.
bool socketAddress(const QByteArray &path, sockaddr_un &address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

} // namespace

SingleInstance::SingleInstance(const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    const QDir dir(folder);
    // A lock on the open file, not a file's existence: nothing is left to clear after a crash,
    // and nothing is synced to disk at start.
    m_lock = ::open(QFile::encodeName(dir.filePath(name + QLatin1String(".lock"))).constData(),
                    O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Where no lock can be had at all, the program runs rather than refusing to start.
    m_first = m_lock < 0 || ::flock(m_lock, LOCK_EX | LOCK_NB) == 0;
    // One per user: where the folder is shared, the socket's name carries the user too.
    m_socketPath = QFile::encodeName(dir.filePath(
        name + QLatin1Char('-') + qEnvironmentVariable("USER", QStringLiteral("user")) +
        QLatin1String(".socket")));
}

SingleInstance::~SingleInstance()
{
    m_notifier.reset();
    if (m_socket >= 0) {
        ::close(m_socket);
        ::unlink(m_socketPath.constData());
    }
    if (m_lock >= 0)
        ::close(m_lock);
}

void SingleInstance::listen(std::function<void()> raise)
{
    sockaddr_un address;
    if (!m_first || m_socket >= 0 || !socketAddress(m_socketPath, address))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    // Only the lock holder may clear a socket left by a crashed copy.
    ::unlink(m_socketPath.constData());
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0) {
        ::close(fd);
        return;
    }
    m_socket = fd;
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [fd, raise = std::move(raise)] {
                         bool called = false;
                         for (int client;
                              (client = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
                             ::close(client);
                             called = true;
                         }
                         if (called)
                             raise();
                     });
}

void SingleInstance::notifyFirst() const
{
    sockaddr_un address;
    if (!socketAddress(m_socketPath, address))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    // A local connect is answered at once, or refused when no copy listens.
    ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    ::close(fd);
}

} // namespace orbisk::app
