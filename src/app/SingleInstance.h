#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace orbisk::app {

// Keeps a second copy of the program from running: a lock file in the user's runtime
// folder. A lock left behind by a crashed copy is taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString &name);
    bool isFirst() const { return m_first; }

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_first = false;
};

} // namespace orbisk::app
