#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace orbisk::app {

// Keeps a second copy of the program from running: a lock file in the user's runtime folder.
// A lock left behind by a crashed copy is taken over. The first copy listens on a local socket
// beside the lock so that a second one can ask it to bring its window forward before ending.
// The socket is a plain Unix socket: the program needs no network library for it.
class SingleInstance {
public:
    explicit SingleInstance(const QString &name);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;
    bool isFirst() const { return m_first; }

    // First copy: calls `raise` whenever a later copy starts.
    void listen(std::function<void()> raise);
    // Later copy: asks the first one to show its window; gives up quietly.
    void notifyFirst() const;

private:
    QByteArray m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QSocketNotifier> m_notifier;
    int m_socket = -1;
    bool m_first = false;
};

} // namespace orbisk::app
