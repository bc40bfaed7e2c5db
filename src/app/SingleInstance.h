#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace orbisk::app {

// Keeps a second copy of the program from running: a lock on a file in the user's runtime
// folder, which the system lets go when the copy ends, however it ends. The first copy listens
// on a local socket beside it so that a second one can ask it to bring its window forward
// before ending. The socket is a plain Unix socket: the program needs no network library.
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
    int m_lock = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    int m_socket = -1;
    bool m_first = false;
};

} // namespace orbisk::app
