#pragma once

#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

namespace orbisk::app {

// Keeps a second copy of the program from running: a lock file in the user's runtime folder.
// A lock left behind by a crashed copy is taken over. The first copy listens on a local socket
// so that a second one can ask it to bring its window forward before ending.
class SingleInstance {
public:
    explicit SingleInstance(const QString &name);
    ~SingleInstance();
    bool isFirst() const { return m_first; }

    // First copy: calls `raise` whenever a later copy starts.
    void listen(std::function<void()> raise);
    // Later copy: asks the first one to show its window; gives up quietly.
    void notifyFirst() const;

private:
    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
    bool m_first = false;
};

} // namespace orbisk::app
